// The colour selector widget in a real window, picked with the mouse and the
// keyboard, and set from code.
#include "ShownSelector.h"
#include "widgets/QelColorSelector.h"

#include "toolkit/graphics/Color.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Both spies are connected while the fixture is constructed and are not cleared later, so each
// expected count includes the signals from earlier steps of the same test.
class SelectorWindow : public qel::test::ShownSelector {
  protected:
    // The first click opens the list. visualRect answers in viewport coordinates, so the move and
    // the second click go to the viewport and not to the view itself.
    void PickWithMouse(int item) {
        QTest::mouseClick(Combo(), Qt::LeftButton);
        QAbstractItemView* view = Combo()->view();
        const QPoint at = view->visualRect(view->model()->index(item, 0)).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    // Reads the first argument of emission i, counted from 0. The spy must already hold more than
    // i emissions, so the tests assert the count before they call this.
    static QColor Arg(const QSignalSpy& spy, int i) { return spy.at(i).at(0).value<QColor>(); }

    QSignalSpy changed{selector, &QelColorSelector::colorChanged};
    QSignalSpy activated{selector, &QelColorSelector::activated};
};

TEST_F(SelectorWindow, TheListIsFilledAtOnceAndTakesTheFocus) {
    ASSERT_NE(Combo(), nullptr);
    ASSERT_EQ(Combo()->count(), 20);
    EXPECT_EQ(Combo()->itemText(0).toStdString(), "Black");
    EXPECT_EQ(Combo()->itemText(19).toStdString(), "Medium grey");
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_TRUE(Combo()->hasFocus());
}

TEST_F(SelectorWindow, AKeyboardPickReportsTheNewColour) {
    QTest::keyClick(Combo(), Qt::Key_Down);
    ASSERT_EQ(changed.count(), 1);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(Arg(changed, 0), QColor(0x80, 0, 0));
    EXPECT_EQ(Arg(activated, 0), QColor(0x80, 0, 0));
    EXPECT_EQ(selector->color(), QColor(0x80, 0, 0));
}

TEST_F(SelectorWindow, AMousePickReportsItsColourAndAPickOfTheSameColourOnlyActivates) {
    PickWithMouse(4);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(Arg(changed, 0), QColor(0, 0, 0x80)); // navy
    // Row 4 is already selected, so this pick raises activated from 1 to 2 and leaves changed at
    // 1.
    PickWithMouse(4);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(activated.count(), 2);
    EXPECT_EQ(Arg(activated, 1), QColor(0, 0, 0x80));
}

TEST_F(SelectorWindow, SettingFromCodeChangesButDoesNotActivate) {
    selector->setColor(QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(Combo()->currentIndex(), 11);
    selector->setColor(QColor(0x12, 0x34, 0x56)); // not offered: replaces the selected entry
    EXPECT_EQ(Combo()->currentIndex(), 11);
    EXPECT_EQ(selector->color(), QColor(0x12, 0x34, 0x56));
    selector->setNumColors(30);
    selector->setColorBarWidth(12);
    ASSERT_EQ(changed.count(), 3); // yellow, the new colour, black from the refill
    EXPECT_EQ(Arg(changed, 2), QColor(0, 0, 0));
    EXPECT_EQ(activated.count(), 0);
    // After a change from code, a pick of the colour shown is no change.
    selector->setColor(QColor(0x80, 0, 0));
    // The popup opens on the entry that setColor has just selected, and Return picks it again: the
    // fourth change came from setColor, the single activation from this key. Waiting for exposure
    // makes sure the popup is up before the key is sent.
    QTest::mouseClick(Combo(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Combo()->view()->window()));
    QTest::keyClick(Combo()->view(), Qt::Key_Return);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(activated.count(), 1);
}

TEST_F(SelectorWindow, SystemColoursReadAsTheirValueAndTheSpecialOnesAsNoColour) {
    selector->setNumColors(47);
    PickWithMouse(24); // clBtnFace
    const qel::TColor face = qel::ColorToRGB(qel::clBtnFace);
    // A TColor keeps red in its lowest byte and blue in its third, the reverse of web notation.
    // For example 0x00FF8000 splits into red 0x00, green 0x80 and blue 0xFF.
    EXPECT_EQ(selector->color(), QColor(face & 0xFF, (face >> 8) & 0xFF, (face >> 16) & 0xFF));
    PickWithMouse(29); // clDefault
    EXPECT_FALSE(selector->color().isValid());
    // The two changes are the two picks; growing the list to 47 kept black selected and reported
    // nothing.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(Arg(changed, 1).isValid());
}

// The selector's own drawing follows the widget's enabled state: a disabled
// entry has a silver swatch, never the slot's black.
TEST_F(SelectorWindow, DisablingTheWidgetGreysTheEntries) {
    // Counts the pure black pixels in a rendering of the selector; the mask drops the alpha byte
    // before the comparison.
    const auto blackPixels = [this] {
        const QImage image = selector->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFFu) == 0;
        return n;
    };
    const int enabled = blackPixels();
    EXPECT_GT(enabled, 200); // the swatch of clBlack and its outline
    // Disabling the window and not the selector also checks that the state reaches the inner combo
    // box through its parents.
    window.setEnabled(false);
    EXPECT_FALSE(Combo()->isEnabled());
    // With more than 200 black pixels before, the limit is at least 20, which leaves room for a
    // few stray dark pixels but not for a black swatch.
    EXPECT_LT(blackPixels(), enabled / 10);
    window.setEnabled(true);
    EXPECT_GT(blackPixels(), 200);
}

TEST(ColorSelectorWidget, SizeHintsAreTheDropDownBoxs) {
    QelColorSelector selector;
    const QComboBox* combo = selector.findChild<QComboBox*>();
    EXPECT_EQ(selector.sizeHint(), combo->sizeHint());
    EXPECT_EQ(selector.minimumSizeHint(), combo->minimumSizeHint());
    EXPECT_GE(selector.sizeHint().height(), 16);
}

} // namespace
