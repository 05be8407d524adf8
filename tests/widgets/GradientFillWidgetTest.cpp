// The gradient panel widget in a real window: its pixels at the size a layout
// gives it, its repaints, and what a screen reader reads of it.
#include "widgets/QelGradientFill.h"

#include "AccessibleSearch.h"
#include "ModalWatchdog.h"
#include "WidgetPixels.h"
#include "tests/gradient/GradientTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qel::test {
namespace {

// The frame colours the widget takes from the palette: the rings' lit and
// shaded edges in Light, Midlight, Dark and Shadow, the outline in WindowText.
TPanelFrameColors FrameColorsOf(const QPalette& palette) {
    auto plain = [&](QPalette::ColorRole role) {
        const QColor c = palette.color(role);
        return PackRGB(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
    };
    return {plain(QPalette::Light), plain(QPalette::Midlight), plain(QPalette::Dark),
            plain(QPalette::Shadow), plain(QPalette::WindowText)};
}

void Radial(TGradFill& p) {
    p.SetFrameColors(FrameColorsOf(QApplication::palette()));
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
        panel->setFillType(QelGradientFill::FillType::Radial);
        panel->setNrColors(32);
        panel->setColorFirst(QColor(0xFF, 0xFF, 0));
        panel->setColorLast(QColor(0xFF, 0, 0xFF));
        panel->setGridMode(QelGradientFill::GridMode::Both);
        panel->setGridColor(QColor(0, 0x80, 0x80));
        panel->setFrameStyle(QelGradientFill::FrameStyle::Raised);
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
    panel->setFillType(QelGradientFill::FillType::Vertical);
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
    // A frame takes the colours of the palette, changed or not.
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Light, QColor(0x11, 0x22, 0x33));
    palette.setColor(QPalette::Shadow, QColor(0x44, 0x55, 0x66));
    panel.setPalette(palette);
    panel.setFrameStyle(QelGradientFill::FrameStyle::Raised);
    const auto raised = [&](TGradFill& p) {
        p.SetFrameColors(FrameColorsOf(palette));
        p.SetFrameStyle(fsRaised);
    };
    EXPECT_EQ(FirstDifference(panel.grabGradient(), *Render(40, 30, raised)), "");
    panel.resize(0, 10);
    EXPECT_TRUE(panel.grabGradient().isNull());
}

// At a device pixel ratio the grab is the panel's picture as such a screen
// shows it: in device pixels, drawn at their resolution.
TEST(GradientWidget, AGrabAtARatioHoldsTheDevicePixels) {
    QelGradientFill panel;
    panel.setFillType(QelGradientFill::FillType::Radial);
    panel.setFrameStyle(QelGradientFill::FrameStyle::Raised);
    panel.resize(40, 30);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage grab = panel.grabGradient(ratio);
        TGradFill fill(nullptr);
        fill.SetBounds(0, 0, 40, 30);
        fill.SetFillType(gtRadial);
        fill.SetFrameStyle(fsRaised);
        fill.SetFrameColors(FrameColorsOf(panel.palette()));
        TBitmap want;
        want.SetSize(int(40 * ratio + 0.5), int(30 * ratio + 0.5));
        fill.DrawGradient(want, ratio);
        EXPECT_EQ(grab.devicePixelRatio(), ratio);
        EXPECT_EQ(FirstDifference(grab, want), "");
    }
    EXPECT_TRUE(panel.grabGradient(0).isNull());
    EXPECT_TRUE(panel.grabGradient(std::numeric_limits<double>::infinity()).isNull());
}

// The panel reads as an image named by its picture, below the widget.
TEST_F(GradientWindow, AScreenReaderReadsThePictureAndItsChanges) {
    QAccessibleInterface* image =
        FindRole(QAccessible::queryAccessibleInterface(panel), QAccessible::Graphic);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->text(QAccessible::Name).toStdString(),
              "Radial gradient, 32 bands, from Yellow to Fuchsia, grid in Teal, raised frame");
    panel->setFillType(QelGradientFill::FillType::Horizontal);
    panel->setGridMode(QelGradientFill::GridMode::NoGrid);
    panel->setFrameStyle(QelGradientFill::FrameStyle::NoFrame);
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

namespace qel::test {
namespace {

// The warnings Qt's log receives while it lives.
class WarningLog {
  public:
    WarningLog() {
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg)
                    lines().push_back(text.toStdString());
            });
    }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> received;
        return received;
    }

  private:
    QtMessageHandler previous_;
};

// Past the bitmap limit a paint draws a placeholder and logs once, and never
// opens the error report (a modal dialog inside a paint event, which would
// never return offscreen); a grab gives a null image.
TEST(GradientWidget, APanelTooLargeForABitmapPaintsAPlaceholderAndHasNoPicture) {
    QelGradientFill panel;
    panel.resize(16385, 16385);
    EXPECT_TRUE(panel.grabGradient().isNull());
    const qel::test::ModalWatchdog watchdog;
    WarningLog log;
    // Only a corner, so that the test needs no image of the whole panel.
    QImage corner(20, 10, QImage::Format_RGB32);
    corner.fill(Qt::white);
    for (int k = 0; k < 2; ++k)
        panel.render(&corner, QPoint(), QRegion(0, 0, 20, 10));
    EXPECT_FALSE(watchdog.DialogOpened());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find("16385 x 16385"), std::string::npos) << log.lines().front();
    // Painted, but not with the gradient's first band (maroon).
    EXPECT_NE(corner.pixel(10, 2), QColor(Qt::white).rgb());
    EXPECT_NE(corner.pixel(10, 2), QColor(0x80, 0, 0).rgb());
}

// The widget-free renderer takes the properties by name, as a .ui loader
// does, and draws what the panel draws with them.
TEST(GradientRendering, EachPropertyByNameDrawsAsThePanel) {
    struct Case {
        QVariantMap properties;
        std::function<void(TGradFill&)> configure;
    };
    const Case cases[] = {
        {{{"fillType", QVariant::fromValue(QelGradientFill::FillType::Radial)}},
         [](TGradFill& p) { p.SetFillType(gtRadial); }},
        {{{"fillType", 7}}, [](TGradFill& p) { p.SetFillType(gtDiagGrid); }},
        {{{"fillType", "EllipticFit"}}, [](TGradFill& p) { p.SetFillType(gtEllipticFit); }},
        {{{"nrColors", 3}}, [](TGradFill& p) { p.SetNrColors(3); }},
        {{{"nrColors", 999}}, [](TGradFill& p) { p.SetNrColors(255); }},
        {{{"colorFirst", QColor(0x12, 0x34, 0x56)}},
         [](TGradFill& p) { p.SetColorFirst(0x563412); }},
        {{{"colorLast", "#00ff00"}}, [](TGradFill& p) { p.SetColorLast(clLime); }},
        {{{"colorFlipped", true}}, [](TGradFill& p) { p.SetColorFlipped(true); }},
        {{{"gridMode", QVariant::fromValue(QelGradientFill::GridMode::Both)}},
         [](TGradFill& p) { p.SetGridMode(gmBoth); }},
        {{{"gridMode", "Horizontal"}, {"gridColor", QColor(Qt::white)}},
         [](TGradFill& p) {
             p.SetGridMode(gmHoriz);
             p.SetGridColor(clWhite);
         }},
        {{{"frameStyle", "Engraved"}}, [](TGradFill& p) { p.SetFrameStyle(fsEngraved); }},
        // Refused as setProperty() refuses them: the default stays.
        {{{"fillType", 262}}, [](TGradFill&) {}},
        {{{"colorFirst", QColor()}}, [](TGradFill&) {}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (auto it = c.properties.begin(); it != c.properties.end(); ++it)
            trace += it.key().toStdString() + " = " + it->toString().toStdString() + "; ";
        SCOPED_TRACE(trace);
        const QImage image = QelGradientFill::renderGradient({41, 30}, c.properties);
        EXPECT_EQ(FirstDifference(image, *Render(41, 30, c.configure)), "");
    }
}

// Besides the frame, whose colours are the palette's in a widget, the
// renderer's picture is the widget's; the colours come back as saved
// whatever the flag, since the flag goes first.
TEST(GradientRendering, ThePictureIsTheWidgetsGrabAtAnyRatio) {
    const QVariantMap properties{{"colorLast", QColor(Qt::blue)},
                                 {"colorFirst", QColor(Qt::red)},
                                 {"colorFlipped", true},
                                 {"fillType", "Radial"},
                                 {"nrColors", 32},
                                 {"gridMode", "Vertical"}};
    QelGradientFill panel;
    panel.resize(57, 33);
    const QMetaObject& meta = QelGradientFill::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        if (const char* name = meta.property(i).name(); properties.contains(name))
            panel.setProperty(name, properties[name]);
    ASSERT_EQ(panel.colorFirst(), QColor(Qt::red));
    ASSERT_EQ(panel.fillType(), QelGradientFill::FillType::Radial);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = QelGradientFill::renderGradient(panel.size(), properties, ratio);
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(image, panel.grabGradient(ratio));
    }
}

TEST(GradientRendering, AnUnknownNameOrAnUnconvertibleValueGivesNoPicture) {
    const struct {
        QVariantMap properties;
        const char* warning;
    } cases[] = {
        {{{"bogus", 1}}, "no property named \"bogus\""},
        {{{"geometry", QRect(0, 0, 5, 5)}}, "no property named \"geometry\""},
        {{{"nrColors", QVariant::fromValue(QSize(1, 2))}}, "nrColors cannot be a int"},
        {{{"fillType", "Sideways"}}, "fillType cannot be a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        WarningLog log;
        EXPECT_TRUE(QelGradientFill::renderGradient({10, 10}, c.properties).isNull());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines().front().find(c.warning), std::string::npos) << log.lines().front();
    }
    EXPECT_TRUE(QelGradientFill::renderGradient({0, 10}).isNull());
    EXPECT_TRUE(QelGradientFill::renderGradient({16385, 16385}).isNull());
}

} // namespace
} // namespace qel::test
