// The gradient panel widget in a real window: its pixels at the size a layout
// gives it, its repaints, and what a screen reader reads of it.
#include "widgets/QelGradientFill.h"

#include "AccessibleSearch.h"
#include "WidgetPixels.h"
#include "tests/gradient/GradientTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qel::test {
namespace {

void Radial(TGradFill& p) {
    p.SetFillType(gtRadial);
    p.SetNrColors(32);
    p.SetColorFirst(clYellow);
    p.SetColorLast(clFuchsia);
    p.SetGridMode(gmBoth);
    p.SetGridColor(clTeal);
    p.SetFrameStyle(fsRaised);
}

class GradientWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel);
        panel->setFillType(QelGradientFill::Radial);
        panel->setNrColors(32);
        panel->setColorFirst(QColor(0xFF, 0xFF, 0));
        panel->setColorLast(QColor(0xFF, 0, 0xFF));
        panel->setGridMode(QelGradientFill::Both);
        panel->setGridColor(QColor(0, 0x80, 0x80));
        panel->setFrameStyle(QelGradientFill::Raised);
        window.resize(180, 140);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // What the window shows now, as the last paint cycle left it.
    QImage Shown() {
        QApplication::processEvents();
        return window.screen()
            ->grabWindow(window.winId(), 0, 0, window.width(), window.height())
            .toImage();
    }

    QWidget window;
    QelGradientFill* panel = new QelGradientFill;
};

TEST_F(GradientWindow, ALayoutResizeRepaintsThePanelAtItsNewSize) {
    for (QSize size : {QSize(180, 140), QSize(337, 273), QSize(61, 200)}) {
        window.resize(size);
        QApplication::processEvents();
        ASSERT_EQ(panel->size(), size);
        const auto want = Render(size.width(), size.height(), Radial);
        // What the paint cycle left first: reading the picture sizes the panel.
        EXPECT_EQ(FirstDifference(Shown(), *want), "") << size.width();
        EXPECT_EQ(FirstDifference(panel->grab().toImage(), *want), "") << size.width();
        EXPECT_EQ(FirstDifference(panel->grabGradient(), *want), "") << size.width();
    }
}

TEST_F(GradientWindow, APropertySetRepaintsTheWindowInTheNextPaintCycle) {
    const auto vertical = [](TGradFill& p) {
        Radial(p);
        p.SetFillType(gtVert);
        p.SetColorFlipped(true);
    };
    Shown();
    panel->setFillType(QelGradientFill::Vertical);
    panel->setColorFlipped(true);
    EXPECT_EQ(FirstDifference(Shown(), *Render(180, 140, vertical)), "");
}

TEST(GradientWidget, HintsAndAnEmptyGrab) {
    QelGradientFill panel;
    EXPECT_EQ(panel.sizeHint(), QSize(121, 121));
    EXPECT_EQ(panel.minimumSizeHint(), QSize(4, 4));
    // Hidden, the widget has its size before it hears of it.
    panel.resize(40, 30);
    EXPECT_EQ(FirstDifference(panel.grabGradient(), *Render(40, 30, [](TGradFill&) {})), "");
    panel.resize(0, 10);
    EXPECT_TRUE(panel.grabGradient().isNull());
}

// The panel reads as an image named by its picture, below the widget.
TEST_F(GradientWindow, AScreenReaderReadsThePictureAndItsChanges) {
    QAccessibleInterface* image =
        FindRole(QAccessible::queryAccessibleInterface(panel), QAccessible::Graphic);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->text(QAccessible::Name).toStdString(),
              "Radial gradient, 32 bands, from Yellow to Fuchsia, grid in Teal, raised frame");
    panel->setFillType(QelGradientFill::Horizontal);
    panel->setGridMode(QelGradientFill::NoGrid);
    panel->setFrameStyle(QelGradientFill::NoFrame);
    EXPECT_EQ(image->text(QAccessible::Name).toStdString(),
              "Horizontal gradient, 32 bands, from Yellow to Fuchsia");
    EXPECT_EQ(image->rect(), QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()));
    // Up from the image a reader comes back to the widget the program placed.
    ASSERT_NE(image->parent(), nullptr);
    EXPECT_EQ(image->parent()->parent(), QAccessible::queryAccessibleInterface(panel));
}

// The Qt face mirrors the panel's fill types key for key, so a fill type
// added to the table cannot be missing from Designer's list.
TEST(GradientFillEnums, TheQtFillTypesAreTheTablesInItsOrder) {
    const QMetaEnum fills = QMetaEnum::fromType<QelGradientFill::FillType>();
    const std::vector<TGradType> types = AllFillTypes();
    ASSERT_EQ(std::size_t(fills.keyCount()), types.size());
    for (int k = 0; k < fills.keyCount(); ++k)
        EXPECT_EQ(fills.value(k), int(types[std::size_t(k)])) << fills.key(k);
}

} // namespace
} // namespace qel::test
