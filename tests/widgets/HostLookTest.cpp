// The widgets look like their neighbours: each takes the palette() and font()
// that Qt gives it (the application's, a parent's, or its own) and follows
// their changes in the next paint. Measured on the pixels the widgets paint.
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/QtEmbedding.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

QPalette DarkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7F, 0x7F, 0x7F));
    return p;
}

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb rgb) {
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour of an area, and the best contrast any pixel of it
// makes with that colour: for an area of text, its background and how well
// the glyphs stand out.
struct AreaColors {
    QRgb background = 0;
    double bestContrast = 1;
};

AreaColors ColorsOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    AreaColors result;
    result.background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    for (const auto& [rgb, n] : counts)
        result.bestContrast = std::max(result.bestContrast, Contrast(rgb, result.background));
    return result;
}

// The application's style, palette and font for one test, put back after it.
class HostLook : public ::testing::Test {
  protected:
    void SetUp() override {
        savedStyle_ = QApplication::style()->name();
        savedPalette_ = QApplication::palette();
        savedFont_ = QApplication::font();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(selector);
        layout->addWidget(number);
        layout->addWidget(panel);
        panel->setFrameStyle(QelGradientFill::FrameStyle::Lowered);
        window.resize(220, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        QApplication::setStyle(savedStyle_);
        QApplication::setPalette(savedPalette_);
        QApplication::setFont(savedFont_);
    }

    QComboBox* Combo() { return selector->findChild<QComboBox*>(); }
    QLineEdit* Line() { return number->findChild<QLineEdit*>(); }
    // The closed selector's name: right of the 30-pixel swatch, left of the arrow.
    AreaColors SelectorName() {
        QApplication::processEvents();
        const QImage image = selector->grab().toImage();
        return ColorsOf(image, QRect(40, 4, 50, image.height() - 8));
    }

    QWidget window;
    QelColorSelector* selector = new QelColorSelector;
    QelNumberEdit* number = new QelNumberEdit;
    QelGradientFill* panel = new QelGradientFill;

  private:
    QString savedStyle_;
    QPalette savedPalette_;
    QFont savedFont_;
};

TEST_F(HostLook, TheSelectorsNameReadsOnThePalettesBaseInALightAndADarkPalette) {
    for (const QPalette& palette : {QApplication::style()->standardPalette(), DarkPalette()}) {
        QApplication::setPalette(palette);
        const AreaColors name = SelectorName();
        EXPECT_EQ(name.background, palette.color(QPalette::Base).rgb());
        EXPECT_GE(name.bestContrast, 4.5);
        // The number edit's field and the panel's frame follow in the same paint.
        number->setText(QStringLiteral("0"));
        const QImage field = Line()->grab().toImage();
        const AreaColors digits = ColorsOf(field, field.rect().adjusted(3, 3, -3, -3));
        EXPECT_EQ(digits.background, palette.color(QPalette::Base).rgb());
        EXPECT_GE(digits.bestContrast, 4.5);
        const QImage panelPicture = panel->grab().toImage();
        EXPECT_EQ(panelPicture.pixel(0, 0), palette.color(QPalette::Dark).rgb()); // outer shadow
        EXPECT_EQ(panelPicture.pixel(panelPicture.width() - 1, panelPicture.height() - 1),
                  palette.color(QPalette::Light).rgb());
    }
}

TEST_F(HostLook, TheOpenListHighlightsItsCurrentEntryInThePalettesHighlight) {
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    Combo()->showPopup();
    QAbstractItemView* view = Combo()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    view->setCurrentIndex(view->model()->index(3, 0));
    QApplication::processEvents();
    const QImage list = view->viewport()->grab().toImage();
    for (int row : {2, 3}) {
        const QRect item = view->visualRect(view->model()->index(row, 0));
        const AreaColors name = ColorsOf(list, item.adjusted(40, 2, -2, -2));
        const QRgb background = dark.color(row == 3 ? QPalette::Highlight : QPalette::Base).rgb();
        const QRgb text = dark.color(row == 3 ? QPalette::HighlightedText : QPalette::Text).rgb();
        EXPECT_EQ(name.background, background) << row;
        // The glyphs' cores are the text colour: the contrast is the palette's own.
        EXPECT_NEAR(name.bestContrast, Contrast(text, background), 0.01) << row;
    }
    Combo()->hidePopup();
}

// A swatch keeps its exact colour, outlined in the text colour of its entry.
TEST_F(HostLook, ASwatchKeepsItsColourWithAnOutlineThatStandsOutFromTheBase) {
    QApplication::setPalette(DarkPalette());
    selector->setColor(QColor(0, 0, 0)); // black swatch on a near-black base
    QApplication::processEvents();
    const QImage image = selector->grab().toImage();
    // Across the middle of the swatch: its white outline, its black, the outline.
    const int y = image.height() / 2;
    const QRgb white = QColor(Qt::white).rgb();
    const QRgb black = qRgb(0, 0, 0);
    int x = 0;
    while (x + 1 < image.width() && !(image.pixel(x, y) == white && image.pixel(x + 1, y) == black))
        ++x;
    ASSERT_LT(x + 1, image.width()) << "no outlined black swatch";
    int end = x + 1;
    while (end < image.width() && image.pixel(end, y) == black)
        ++end;
    EXPECT_EQ(end - x - 1, 28); // 30 pixels wide, the outline included
    EXPECT_EQ(image.pixel(end, y), white);
}

TEST_F(HostLook, APaletteOrFontTheProgramSetsOnTheWidgetWinsOverTheApplications) {
    QPalette own = selector->palette();
    own.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    own.setColor(QPalette::Text, QColor(0x40, 0, 0));
    selector->setPalette(own);
    QApplication::setPalette(DarkPalette());
    const AreaColors name = SelectorName();
    EXPECT_EQ(name.background, qRgb(0xFF, 0xFF, 0xC0));
    EXPECT_GE(name.bestContrast, 4.5);
    EXPECT_EQ(Line()->palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));

    QFont large(QStringLiteral("DejaVu Serif"));
    large.setPixelSize(24);
    number->setFont(large);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(10);
    QApplication::setFont(small);
    QApplication::processEvents();
    EXPECT_EQ(QFontInfo(Line()->font()).pixelSize(), 24);
    EXPECT_EQ(QFontInfo(Line()->font()).family(), QFontInfo(large).family());
    EXPECT_EQ(QFontInfo(Combo()->font()).pixelSize(), 10);
}

// The application's font reaches the text of every widget, and each entry of
// the list grows with it.
TEST_F(HostLook, TheApplicationsFontIsTheWidgetsAndTheEntriesGrowWithIt) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(22);
    QApplication::setFont(font);
    QApplication::processEvents();
    for (QWidget* inner : {static_cast<QWidget*>(Combo()), static_cast<QWidget*>(Line())}) {
        EXPECT_EQ(QFontInfo(inner->font()).family(), QFontInfo(font).family());
        EXPECT_EQ(QFontInfo(inner->font()).pixelSize(), 22);
    }
    const QAbstractItemView* view = Combo()->view();
    EXPECT_GE(view->visualRect(view->model()->index(0, 0)).height(), QFontMetrics(font).height());
    EXPECT_GE(selector->sizeHint().height(), QFontMetrics(font).height());
}

// A toolkit form placed in a Qt program keeps the look it was designed with.
TEST_F(HostLook, AnEmbeddedFormKeepsItsOwnLook) {
    QApplication::setPalette(DarkPalette());
    QWidget host;
    qel::TForm form(nullptr);
    auto* edit = new qel::TEdit(&form);
    edit->SetParent(&form);
    qel::TQtEmbedding embedding(host, form);
    const auto* line = host.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(line->palette().color(QPalette::Text), QColor(Qt::black));
}

} // namespace
