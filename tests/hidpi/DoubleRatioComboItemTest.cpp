// The owner-drawn items of a combo box at device pixel ratio 2: the colour
// selector's swatch and name are drawn into the device pixels, so the name's
// glyphs have detail finer than a logical pixel (not a 1x item with its pixels
// doubled) and the swatch keeps crisp edges on the logical grid, in the closed
// field and in the opened list alike.
#include "components/colsel/Qel_Colsel.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/testing/WidgetAccess.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qel::test {
namespace {

// The device pixels of a widget as it paints itself.
QImage DevicePixelsOf(QWidget* w) {
    const QPixmap pixmap = w->grab();
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Red() {
    return qRgb(255, 0, 0);
}

// The device columns of the swatch's red fill on its middle row, checked to
// be bounded by a black outline exactly two device pixels wide on each side
// that starts on an even (logical) column, with no blended colour between.
void ExpectCrispSwatch(const QImage& image) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == Red()) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    ASSERT_GE(top, 0) << "no swatch";
    const int y = (top + bottom) / 2;
    int left = 0;
    while (image.pixel(left, y) != Red())
        ++left;
    int right = left;
    while (right < image.width() && image.pixel(right, y) == Red())
        ++right;
    EXPECT_EQ(image.pixel(left - 1, y), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(left - 2, y), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(left - 3, y), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(right, y), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(right + 1, y), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(right + 2, y), qRgb(0, 0, 0));
    EXPECT_EQ((left - 2) % 2, 0);
    EXPECT_EQ(right % 2, 0);
    // Top and bottom outlines: two rows each.
    EXPECT_EQ(image.pixel(left, top - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(left, top - 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(left, bottom + 2), qRgb(0, 0, 0));
    EXPECT_EQ(top % 2, 0);
}

// Whether some aligned 2 x 2 block right of the swatch holds two colours: the
// glyphs of a name drawn at the device resolution.
bool NameHasFinerDetail(const QImage& image) {
    int swatchRight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == Red())
                swatchRight = std::max(swatchRight, x + 3);
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = swatchRight + swatchRight % 2; x + 1 < image.width() * 3 / 4; x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return true;
        }
    return false;
}

class DoubleRatioColourItems : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientWidth(300);
        form->SetClientHeight(200);
        selector = new TColSel(form.get());
        selector->SetParent(form.get());
        selector->SetBounds(10, 10, 160, 24);
        selector->SetSelColor(clRed);
        selector->Loaded();
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(testing::WidgetOf(*form)));
        QApplication::processEvents();
    }
    QComboBox* Combo() { return static_cast<QComboBox*>(testing::WidgetOf(*selector)); }

    std::unique_ptr<TForm> form;
    TColSel* selector = nullptr;
};

TEST_F(DoubleRatioColourItems, TheClosedFieldIsDrawnAtTheDeviceResolution) {
    ASSERT_EQ(Combo()->devicePixelRatioF(), 2.0);
    const QImage image = DevicePixelsOf(Combo());
    ExpectCrispSwatch(image);
    EXPECT_TRUE(NameHasFinerDetail(image));
}

TEST_F(DoubleRatioColourItems, ListItemsAreDrawnAtTheDeviceResolution) {
    QComboBox* combo = Combo();
    selector->SetDroppedDown(true);
    QAbstractItemView* view = combo->view();
    const QRect item = view->visualRect(combo->model()->index(combo->currentIndex(), 0));
    ASSERT_FALSE(item.isEmpty());
    // The selected item, cut out of the list's device pixels.
    const QImage list = DevicePixelsOf(view->viewport());
    const QImage image =
        list.copy(2 * item.left(), 2 * item.top(), 2 * item.width(), 2 * item.height());
    ExpectCrispSwatch(image);
    EXPECT_TRUE(NameHasFinerDetail(image));
    selector->SetDroppedDown(false);
}

} // namespace
} // namespace qel::test
