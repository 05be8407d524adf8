// The selector in a shown window, driven by simulated mouse and keyboard.
#include "components/colsel/Qel_Colsel.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/testing/WidgetAccess.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qel {
namespace {

// Shows a TColSel on a form and drives the Qt combo box behind it with QTest events, checking what
// the selector raises and which slot becomes current. SetUp waits until the window is exposed
// before it sets the focus, since simulated keys and popups need a window that is really shown.
// Record logs Click and Change with the colour reported at that moment, so one log shows both
// their order and whether the selection was already updated. The form is the selector's owner, so
// no test deletes sel.
class ColSelInput : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientWidth(200);
        form->SetClientHeight(80);
        sel = new TColSel(form.get());
        sel->SetParent(form.get());
        sel->SetBounds(8, 8, 129, 22);
        sel->SetNumColors(20);
        sel->OnClick = [this](TObject*) { Record("click"); };
        sel->OnChange = [this](TObject*) { Record("change"); };
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(testing::WidgetOf(*form)));
        sel->SetFocus();
    }
    // The executor outlives a test, and its lambda may refer to locals of the test body, so it is
    // cleared here.
    void TearDown() override { TColorDialog::SetExecutor({}); }

    // Each event with the colour SelColor reports while it runs.
    void Record(const char* event) {
        log.push_back(std::string(event) + " " + ColorToString(sel->GetSelColor()));
    }
    // The static_cast is unchecked: it relies on the selector's widget being a QComboBox.
    QComboBox* Combo() { return static_cast<QComboBox*>(testing::WidgetOf(*sel)); }

    std::unique_ptr<TForm> form;
    TColSel* sel = nullptr;
    std::vector<std::string> log;
};

TEST_F(ColSelInput, MousePickRaisesClickThenChangeWithTheNewColour) {
    int dropDowns = 0;
    sel->OnDropDown = [&](TObject*) { ++dropDowns; };
    QTest::mouseClick(Combo(), Qt::LeftButton);
    ASSERT_TRUE(sel->GetDroppedDown());
    EXPECT_EQ(dropDowns, 1);
    QAbstractItemView* view = Combo()->view();
    // Row 4 is slot 5, clNavy. visualRect answers in viewport coordinates, so the mouse events
    // below go to the viewport and not to the view.
    const QPoint item = view->visualRect(view->model()->index(4, 0)).center();
    QTest::mouseMove(view->viewport(), item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
    // Both entries name clNavy, so the selection is already in place when Click runs.
    EXPECT_EQ(log, (std::vector<std::string>{"click clNavy", "change clNavy"}));
    EXPECT_EQ(sel->GetCurrentSlot(), 5);
}

TEST_F(ColSelInput, KeyboardSelectionRaisesClickThenChange) {
    struct Case {
        TColor start;
        Qt::Key key;
        int slot;
    };
    const Case cases[] = {
        {clBlack, Qt::Key_Down, 2},
        {clYellow, Qt::Key_Up, 11},
        {clBlack, Qt::Key_End, 20},
        {clYellow, Qt::Key_Home, 1},
    };
    for (const Case& c : cases) {
        sel->SetSelColor(c.start);
        // Drops the entries of the previous row, so the log holds this key's events alone.
        log.clear();
        QTest::keyClick(Combo(), c.key);
        // StandardColors counts from 0, so slot 12 is element 11.
        const std::string name = ColorToString(StandardColors[std::size_t(c.slot - 1)]);
        EXPECT_EQ(log, (std::vector<std::string>{"click " + name, "change " + name}))
            << "key " << c.key;
        EXPECT_EQ(sel->GetCurrentSlot(), c.slot);
    }
}

TEST_F(ColSelInput, TypedPrefixSelectsThroughClickAndChange) {
    QTest::keyClicks(Combo(), "clY");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "change clYellow");
    EXPECT_EQ(log.size() % 2, 0u);
    // substr(5) cuts off "click" and keeps the blank and the name: "click clYellow" becomes "
    // clYellow", and with "change" in front it must equal the next entry. How many pairs three
    // keys raise is left open.
    for (std::size_t i = 0; i + 1 < log.size(); i += 2)
        EXPECT_EQ("change" + log[i].substr(5), log[i + 1]) << "each Click is followed by Change";
    EXPECT_EQ(sel->GetCurrentSlot(), 12);
}

TEST_F(ColSelInput, TypedNamesNeedNotBeginWithThePrefix) {
    // Text matches with or without the leading "cl", so "r" and "clr" both end at slot 10.
    const struct {
        TColor start;
        const char* typed;
        int slot;
    } cases[] = {
        {clBlack, "r", 10},    {clBlack, "y", 12},  {clBlack, "fu", 14}, {clBlack, "me", 20},
        {clBlack, "sk", 18},   {clBlack, "cr", 19}, // "c" alone goes to "clMaroon" first
        {clBlack, "clr", 10},  {clBlack, "clY", 12},
        {clRed, "s", 18},      // the next match after the selected entry
        {clBlack, "zz", 1},    // no match: nothing happens
    };
    for (const auto& c : cases) {
        sel->SetSelColor(c.start);
        // Qt joins keys typed within this interval into one search string; without the wait, "r"
        // and then "y" would be looked up as "ry".
        QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search
        log.clear();
        QTest::keyClicks(Combo(), c.typed);
        EXPECT_EQ(sel->GetCurrentSlot(), c.slot) << c.typed;
        const std::string name = ColorToString(StandardColors[std::size_t(c.slot - 1)]);
        // Only the "zz" row expects slot 1, so that slot also stands for an empty log.
        if (c.slot == 1)
            EXPECT_TRUE(log.empty()) << c.typed;
        else
            EXPECT_EQ(log.back(), "change " + name) << c.typed;
    }
}

TEST_F(ColSelInput, TypedNameInTheOpenList) {
    QTest::mouseClick(Combo(), Qt::LeftButton);
    ASSERT_TRUE(sel->GetDroppedDown());
    // In the open list the keys go to the view. The log ends with a single pair, so typing there
    // raises nothing until Return commits the choice.
    QTest::keyClicks(Combo()->view(), "te");
    QTest::keyClick(Combo()->view(), Qt::Key_Return);
    EXPECT_EQ(sel->GetSelColor(), clTeal);
    EXPECT_EQ(log, (std::vector<std::string>{"click clTeal", "change clTeal"}));
}

TEST_F(ColSelInput, AssignmentsFromCodeRaiseNothing) {
    sel->SetSelColor(clTeal);
    sel->SetSelColor(0x123456);
    sel->SetNumColors(30);
    sel->SetColorBarWidth(12);
    sel->SetEnabled(false);
    sel->SetEnabled(true);
    // Delivers queued events first, so a notification raised late would still reach the log.
    QApplication::processEvents();
    EXPECT_TRUE(log.empty());
}

TEST_F(ColSelInput, ClosedControlShowsTheSelectedSwatch) {
    auto count = [this](TColor color) {
        const QImage image = Combo()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // TColor holds red in its low byte: 0x00204060 is red 0x60, green 0x40 and blue 0x20. qRgb
        // wants the channels in the order red, green, blue.
        const QRgb wanted = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == wanted;
        return n;
    };
    sel->SetSelColor(clFuchsia);
    const int fuchsia = count(clFuchsia);
    // The bar is 30 pixels wide and loses one to the outline on each side, which leaves 28; four
    // rows are merely a lower bound for the height.
    EXPECT_GT(fuchsia, 28 * 4) << "a swatch 28 pixels wide inside its outline";
    sel->SetSelColor(clLime);
    EXPECT_EQ(count(clFuchsia), 0);
    EXPECT_EQ(count(clLime), fuchsia);
}

TEST_F(ColSelInput, PressOnTheSwatchOfAMarkedSlotOpensTheColourDialog) {
    sel->SetSelColor(clYellow);
    sel->SetSlotMarked(12, true);
    std::vector<TColor> offered;
    TColorDialog::SetExecutor([&](TColor& color) {
        offered.push_back(color);
        color = 0x00204060;
        return true;
    });
    const QPoint overName(100, 11);
    // The dialog depends on the last mouse move, so the pointer is moved before each click. At x =
    // 100 it is far right of the 30-pixel swatch.
    QTest::mouseMove(Combo(), overName);
    QTest::mouseClick(Combo(), Qt::LeftButton, {}, overName);
    EXPECT_TRUE(offered.empty()) << "the name column just opens the list";
    // The list is closed so that the next click opens it anew.
    Combo()->hidePopup();

    const QPoint overSwatch(10, 11);
    QTest::mouseMove(Combo(), overSwatch);
    QTest::mouseClick(Combo(), Qt::LeftButton, {}, overSwatch);
    Combo()->hidePopup();
    EXPECT_EQ(offered, std::vector<TColor>{clYellow});
    EXPECT_EQ(sel->GetSelColor(), 0x00204060);
    EXPECT_EQ(sel->GetSlotName(12), "$00204060");
    // Redefining the slot through the dialog changes SelColor but raises neither Click nor Change.
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace qel
