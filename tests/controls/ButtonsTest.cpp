/*
 * Drives graphic controls, speed buttons, bit buttons and radio groups with simulated mouse and
 * key input on a shown form, then checks events, state and painted pixels. Clicks for graphic
 * controls go to the form's window, which passes them on, while bit buttons and radio items
 * receive input on their own widgets. Tests attach handlers and set up state before ShowForm, then
 * send the input.
 */
#include "Fixtures.h"

#include "toolkit/controls/BitBtn.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/SpeedButton.h"

#include <QRadioButton>

#include <string>
#include <vector>

namespace qel::test {
namespace {

using Buttons = FormTest;

// The form is both owner and parent, so the caller gets a pointer it need not delete. Later calls
// place their control on top of earlier ones.
template <class T> T* Place(TForm& form, int left, int top, int width, int height) {
    auto* c = new T(&form);
    c->SetParent(&form);
    c->SetBounds(left, top, width, height);
    return c;
}

// The position is relative to w: window coordinates for a graphic control, the widget's own for a
// control with a widget.
void ClickAt(QWidget* w, int x, int y) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, y));
}

TEST_F(Buttons, MouseInputGoesToTheTopmostEnabledGraphicControlInItsCoordinates) {
    std::vector<std::string> log;
    auto* below = Place<TSolid>(*form, 0, 0, 100, 100);
    auto* above = Place<TSolid>(*form, 50, 50, 50, 50);
    auto* disabled = Place<TSolid>(*form, 0, 0, 30, 30);
    disabled->SetEnabled(false);
    auto record = [&](std::string name) {
        return [&log, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            log.push_back(name + " " + std::to_string(x) + "," + std::to_string(y));
        };
    };
    below->OnMouseDown = record("below down");
    above->OnMouseDown = record("above down");
    above->OnMouseUp = record("above up");
    disabled->OnMouseDown = record("disabled down");
    above->OnClick = [&](TObject*) { log.push_back("above click"); };
    above->OnDblClick = [&](TObject*) { log.push_back("above dblclick"); };
    ShowForm();

    // The upper control starts at (50, 50), so window point (60, 70) reaches it as (10, 20).
    ClickAt(Window(), 60, 70);
    // The disabled control lies on top here, but it is passed over and the press goes to the one
    // below.
    ClickAt(Window(), 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"above down 10,20", "above up 10,20", "above click",
                                             "below down 10,10"}));
    log.clear();
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, QPoint(55, 55));
    // Searches for one entry instead of comparing the whole log, because a double click also
    // brings ordinary press and release events.
    EXPECT_NE(std::find(log.begin(), log.end(), "above dblclick"), log.end());

    // A press that is released outside is no click.
    log.clear();
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(60, 60));
    // The pressed control still gets the release, in its own coordinates even when outside: (150,
    // 110) becomes (100, 60), beyond its 50 by 50 area.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(150, 110));
    EXPECT_EQ(log, (std::vector<std::string>{"above down 10,10", "above up 100,60"}));
}

TEST_F(Buttons, LatchingSpeedButtonTogglesOnEachClickBeforeOnClick) {
    auto* toggle = Place<TSpeedButton>(*form, 10, 10, 40, 40);
    toggle->SetGroupIndex(99);
    toggle->SetAllowAllUp(true);
    std::vector<bool> seen;
    // Reading Down inside the handler shows that the state has changed before OnClick runs.
    toggle->OnClick = [&](TObject*) { seen.push_back(toggle->GetDown()); };
    ShowForm();

    ClickAt(Window(), 20, 20);
    ClickAt(Window(), 20, 20);
    ClickAt(Window(), 20, 20);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(toggle->GetDown());
}

TEST_F(Buttons, SpeedButtonGroupKeepsOneButtonDown) {
    auto* a = Place<TSpeedButton>(*form, 10, 10, 30, 30);
    auto* b = Place<TSpeedButton>(*form, 50, 10, 30, 30);
    auto* plain = Place<TSpeedButton>(*form, 90, 10, 30, 30);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    ShowForm();

    ClickAt(Window(), 20, 20);
    EXPECT_TRUE(a->GetDown());
    ClickAt(Window(), 60, 20);
    EXPECT_TRUE(b->GetDown());
    EXPECT_FALSE(a->GetDown());
    ClickAt(Window(), 60, 20); // without AllowAllUp it stays down
    EXPECT_TRUE(b->GetDown());
    // Code cannot release the last button of the group either, as long as AllowAllUp is off.
    b->SetDown(false);
    EXPECT_TRUE(b->GetDown());
    ClickAt(Window(), 100, 20);
    plain->SetDown(true);
    EXPECT_FALSE(plain->GetDown()); // GroupIndex 0 never latches
}

TEST_F(Buttons, SpeedButtonGlyphLeavesOutItsBottomLeftColour) {
    auto* button = Place<TSpeedButton>(*form, 0, 0, 25, 25);
    TBitmap glyph; // white with a blue centre; white is the bottom-left colour
    glyph.SetSize(5, 5);
    // Row 2, column 2 is the centre of the 5 by 5 bitmap, and the value is opaque blue in ARGB
    // order.
    glyph.GetScanLine(2)[2] = 0xFF0000FFu;
    button->SetGlyph(glyph);
    ShowForm();

    const TColor face = ColorToRGB(clBtnFace);
    // Without this the transparency checks would prove nothing, as white corners and the face
    // would look alike.
    ASSERT_NE(face, clWhite);
    // The glyph starts at (25 - 5) / 2 = 10, so its centre pixel falls on 10 + 2 = 12.
    EXPECT_EQ(PixelOf(Buffer(), 12, 12), clBlue); // glyph centred at (10, 10)
    EXPECT_EQ(PixelOf(Buffer(), 10, 10), face);
    EXPECT_EQ(PixelOf(Buffer(), 14, 14), face);

    button->SetGroupIndex(1);
    button->SetDown(true);
    // The buffer has to be painted again before reading, or it would still show the raised button.
    Paint();
    EXPECT_EQ(PixelOf(Buffer(), 13, 13), clBlue); // shifted by one when down
}

TEST_F(Buttons, FocusedBitBtnIsPressedBySpaceAndEnter) {
    auto* button = Place<TBitBtn>(*form, 10, 10, 80, 30);
    button->SetCaption("Exit");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    QWidget* w = testing::WidgetOf(*button);
    button->SetFocus();
    ASSERT_TRUE(button->Focused());

    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(w, Qt::Key_Return);
    // Qt reports the main Return key and the keypad Enter as different keys, so both are tried.
    QTest::keyClick(w, Qt::Key_Enter);
    EXPECT_EQ(clicks, 3);
    ClickAt(w, 40, 15);
    EXPECT_EQ(clicks, 4);
}

TEST_F(Buttons, RadioGroupRaisesOnClickOnlyForAUserChoice) {
    auto* group = Place<TRadioGroup>(*form, 10, 10, 150, 100);
    group->SetCaption(" Select ");
    group->SetItems({"Horizontal", "Vertical", "Radial"});
    std::vector<int> clicked;
    group->OnClick = [&](TObject*) { clicked.push_back(group->GetItemIndex()); };
    group->SetItemIndex(0);
    // An index past the end clears the choice instead of keeping the old one.
    group->SetItemIndex(7); // out of range: nothing checked
    EXPECT_EQ(group->GetItemIndex(), -1);
    group->SetItemIndex(0);
    ShowForm();
    EXPECT_TRUE(clicked.empty());

    const QList<QRadioButton*> buttons = testing::WidgetOf(*group)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    // Aims at the round indicator near the left edge, halfway down the item.
    const QPoint indicator(6, buttons[2]->height() / 2);
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, indicator);
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, indicator); // already checked: no change
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_TRUE(buttons[2]->isChecked());
    QTest::keyClick(buttons[2], Qt::Key_Up); // arrows move the choice too
    // Up moves from item 2 to item 1, and that counts as a user choice as well.
    EXPECT_EQ(clicked, (std::vector<int>{2, 1}));
}

// Nine items in a frame 185 high must still fit, each at least as tall as its font.
TEST_F(Buttons, RadioItemsShareTheFrameAndTakeClicksAcrossTheirWholeRow) {
    auto* group = Place<TRadioGroup>(*form, 10, 10, 177, 185);
    group->SetCaption(" Select Gradient ");
    group->SetItems({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
    group->SetItemIndex(0);
    std::vector<int> clicked;
    group->OnClick = [&](TObject*) { clicked.push_back(group->GetItemIndex()); };
    ShowForm();

    const QList<QRadioButton*> buttons = testing::WidgetOf(*group)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 9);
    for (QRadioButton* b : buttons) // every item tall enough for its text
        EXPECT_GE(b->height(), b->fontMetrics().height()) << b->text().toStdString();
    QRadioButton* last = buttons[8];
    EXPECT_LE(last->geometry().bottom(), testing::WidgetOf(*group)->height());
    // Far to the right of the one-letter text, still inside the item's row.
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(last->width() - 3, last->height() / 2));
    EXPECT_EQ(clicked, std::vector<int>{8});
}

} // namespace
} // namespace qel::test
