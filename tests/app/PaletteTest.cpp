// The palette rule under a light and a dark desktop palette: the demo keeps
// the look its layout was designed with, its native widgets stay legible, and
// an application that follows the desktop gets dark forms with light text.
#include "tests/app/DemoWindowFixture.h"
#include "toolkit/controls/Label.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace qel::test {
namespace {

// WCAG relative luminance and contrast ratio.
double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TInkOnGround {
    QRgb ground = 0; // the colour of median luminance: the background
    QRgb ink = 0;    // the colour that stands out most from it
    double contrast = 1;
};

// The text of an area: what stands out most from its background. Gradients
// and see-through corners of native widgets leave the median as the ground.
TInkOnGround InkOnGround(const QImage& image, const QRect& area) {
    std::vector<QRgb> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    TInkOnGround r;
    if (pixels.empty())
        return r;
    const auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](QRgb a, QRgb b) { return Luminance(a) < Luminance(b); });
    r.ground = *middle;
    for (QRgb colour : pixels)
        if (const double c = Contrast(colour, r.ground); c > r.contrast) {
            r.contrast = c;
            r.ink = colour;
        }
    return r;
}

QImage BackBufferImage(const TBitmap& b) {
    return QImage(reinterpret_cast<const uchar*>(b.GetScanLine(0)), b.GetWidth(), b.GetHeight(),
                  qsizetype(b.GetWidth()) * 4, QImage::Format_RGB32)
        .copy();
}

QPalette DarkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x2B, 0x2B, 0x2B));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    return p;
}

QPalette LightPalette() {
    QPalette p(QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::Base, Qt::white);
    return p;
}

// The desktop palette a test runs under, given back afterwards.
class DesktopPalette {
  public:
    explicit DesktopPalette(const QPalette& p) : saved_(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

  private:
    QPalette saved_;
};

enum class Desktop { Light, Dark };

class DemoUnderDesktopPalette : public DemoWindow, public ::testing::WithParamInterface<Desktop> {
  protected:
    void SetUp() override {
        desktop_.emplace(GetParam() == Desktop::Dark ? DarkPalette() : LightPalette());
        DemoWindow::SetUp();
    }
    void TearDown() override {
        DemoWindow::TearDown();
        desktop_.reset();
    }

    // The widget as it draws itself, in the part of it that holds its text
    // (given as fractions of its size).
    static TInkOnGround Drawn(QWidget* w, double left, double right) {
        const QImage image = w->grab().toImage();
        const int x0 = int(image.width() * left), x1 = int(image.width() * right);
        return InkOnGround(image, QRect(x0, 4, x1 - x0, image.height() - 8));
    }

  private:
    std::optional<DesktopPalette> desktop_;
};

TEST_P(DemoUnderDesktopPalette, KeepsItsDesignedColoursAndLegibleText) {
    ShowWindow();
    const QImage shown = BackBufferImage(BackBuffer());
    // The form keeps its classic button face, whatever the desktop.
    EXPECT_EQ(ColorToRGB(clBtnFace), clSilver);
    for (TLabel* label : {form->Label2, form->Label4, form->Label5}) {
        SCOPED_TRACE(label->GetCaption());
        const TInkOnGround text = InkOnGround(
            shown, QRect(label->GetLeft(), label->GetTop(), label->GetWidth(), label->GetHeight()));
        EXPECT_EQ(text.ground & 0xFFFFFFu, 0xC0C0C0u);
        EXPECT_EQ(text.ink & 0xFFFFFFu, 0u) << "the text is not drawn in its clBlack";
        EXPECT_GE(text.contrast, 7.0);
    }
}

TEST_P(DemoUnderDesktopPalette, NativeWidgetsMatchTheClassicScheme) {
    ShowWindow();
    auto* edit = static_cast<QLineEdit*>(WidgetOf(*form->NIONumColors));
    auto* exit = static_cast<QPushButton*>(WidgetOf(*form->BButExit));
    QRadioButton* radio = WidgetOf(*form->RGSelect)->findChild<QRadioButton*>();
    ASSERT_NE(radio, nullptr);
    QWidget* grid = WidgetOf(*form->CBoxGridMode);

    struct Case {
        const char* what;
        QWidget* widget;
        double left, right; // where its text stands
    };
    for (const Case& c :
         {Case{"edit", edit, 0.05, 0.95}, Case{"button", exit, 0.5, 0.9},
          Case{"radio item", radio, 0.2, 0.9}, Case{"combo box", grid, 0.05, 0.6}}) {
        SCOPED_TRACE(c.what);
        const TInkOnGround drawn = Drawn(c.widget, c.left, c.right);
        EXPECT_GE(drawn.contrast, 4.5);
        EXPECT_GT(Luminance(drawn.ground), 0.4) << "the widget is not drawn light";
    }
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Palettes, DemoUnderDesktopPalette,
                         ::testing::Values(Desktop::Light, Desktop::Dark), [](const auto& info) {
                             return info.param == Desktop::Dark ? "Dark" : "Light";
                         });

// A form of system colours only, in an application that follows the desktop.
TEST(FollowingTheDesktopPalette, GivesDarkFormsWithLightTextUnderADarkDesktop) {
    DesktopPalette dark(DarkPalette());
    TApplication application(nullptr);
    application.SetFollowDesktopPalette(true);
    application.Initialize();
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x353535);

    auto* form = new TForm(&application);
    form->SetClientWidth(160);
    form->SetClientHeight(60);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(8, 8, 100, 20);
    label->SetCaption("Band count");
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(testing::WidgetOf(*form)));
    application.ProcessMessages();
    form->Update();

    const TInkOnGround text = InkOnGround(
        BackBufferImage(form->GetBackBuffer()),
        QRect(label->GetLeft(), label->GetTop(), label->GetWidth(), label->GetHeight()));
    EXPECT_LT(Luminance(text.ground), 0.1);
    EXPECT_GE(text.contrast, 7.0);

    // A fresh canvas still draws black on white.
    TBitmap fresh;
    fresh.SetWidth(80);
    fresh.SetHeight(20);
    fresh.GetCanvas().TextOut(2, 2, "Bands");
    const TInkOnGround canvasText = InkOnGround(BackBufferImage(fresh), QRect(0, 0, 80, 20));
    EXPECT_EQ(canvasText.ground & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_GE(canvasText.contrast, 7.0);
}

} // namespace
} // namespace qel::test
