// A form at device pixel ratio 2: its back buffer holds the device pixels,
// text and the gradient panel's curved edges are drawn at that resolution
// (not a 1x picture with its pixels doubled), neighbouring controls keep their
// logical edges, and a glyph, which has no finer source, is enlarged.
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/SpeedButton.h"
#include "toolkit/controls/testing/WidgetAccess.h"
#include "toolkit/graphics/Bitmap.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qel::test {
namespace {

// Scan lines hold 0xAARRGGBB while a TColor has red in its lowest byte, so red and blue change
// places and the top byte is dropped: 0xFF0000FF becomes 0xFF0000, which is clBlue.
TColor DevicePixel(const TBitmap& b, int x, int y) {
    const std::uint32_t p = b.GetScanLine(y)[x];
    return TColor(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

// Whether some aligned 2 x 2 block of the device rectangle holds two colours.
bool HasMixedTwoByTwoBlock(const TBitmap& b, const TRect& device) {
    // A 1x picture with its pixels doubled has one colour in each block that starts on even
    // coordinates, so a single mixed block proves finer detail. The rectangle must therefore start
    // on even coordinates, as those from Doubled do; from an odd start, blocks would straddle
    // logical pixels and even a doubled picture would look mixed.
    for (int y = device.Top; y + 1 < device.Bottom; y += 2)
        for (int x = device.Left; x + 1 < device.Right; x += 2) {
            const TColor c = DevicePixel(b, x, y);
            if (DevicePixel(b, x + 1, y) != c || DevicePixel(b, x, y + 1) != c ||
                DevicePixel(b, x + 1, y + 1) != c)
                return true;
        }
    return false;
}

// Logical to device coordinates at ratio 2. The edges are scaled, not the size, so rectangles that
// touch still touch afterwards.
TRect Doubled(const TRect& r) {
    return {2 * r.Left, 2 * r.Top, 2 * r.Right, 2 * r.Bottom};
}

class DoubleRatioForm : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetColor(clBtnFace);
        form->SetClientWidth(300);
        form->SetClientHeight(200);
    }
    // Tests call this after adding their controls and before reading Buffer(). A failed ASSERT
    // here leaves only this helper, and the calling test runs on.
    void ShowForm() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(testing::WidgetOf(*form)));
        QApplication::processEvents();
        form->Update();
    }
    // A reference to the form's own buffer, not a copy. Coordinates into it are device pixels,
    // twice the logical ones.
    const TBitmap& Buffer() { return form->GetBackBuffer(); }

    std::unique_ptr<TForm> form;
};

TEST_F(DoubleRatioForm, BackBufferHoldsTheDevicePixels) {
    ShowForm();
    ASSERT_EQ(testing::WidgetOf(*form)->devicePixelRatioF(), 2.0);
    EXPECT_EQ(Buffer().GetWidth(), 600);
    EXPECT_EQ(Buffer().GetHeight(), 400);
    EXPECT_EQ(Buffer().GetDevicePixelRatio(), 2.0);
}

// Two sizes are checked, a small caption in the default font and a large slanted one, as either
// could be drawn at 1x and enlarged.
TEST_F(DoubleRatioForm, LabelTextIsDrawnAtTheDeviceResolution) {
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetLeft(10);
    label->SetTop(10);
    label->SetCaption("No. of colors:");
    auto* logo = new TLabel(form.get());
    logo->SetParent(form.get());
    logo->SetLeft(10);
    logo->SetTop(40);
    logo->GetFont().SetName("Times New Roman");
    logo->GetFont().SetHeight(-60);
    logo->GetFont().SetStyle({fsBold, fsItalic});
    logo->SetCaption("Qel");
    ShowForm();
    EXPECT_TRUE(HasMixedTwoByTwoBlock(Buffer(), Doubled(label->GetBoundsRect())));
    EXPECT_TRUE(HasMixedTwoByTwoBlock(Buffer(), Doubled(logo->GetBoundsRect())));
}

TEST_F(DoubleRatioForm, PanelIsItsPictureAtTheDeviceResolution) {
    auto* panel = new TGradFill(form.get());
    panel->SetParent(form.get());
    // Odd sizes on purpose tell doubling apart from rounding: the panel covers 274 x 226 device
    // pixels from (40, 20).
    panel->SetBounds(20, 10, 137, 113);
    panel->SetColorFirst(clYellow);
    panel->SetColorLast(clFuchsia);
    panel->SetNrColors(32);
    panel->SetFillType(gtEllipticFull);
    panel->SetGridMode(gmBoth);
    panel->SetFrameStyle(fsRaised);
    ShowForm();
    TBitmap expected;
    expected.SetSize(2 * 137, 2 * 113);
    // The same panel draws itself at scale 2 into a separate bitmap, which gives the reference for
    // what the form must show. The comparison below asserts, so it stops at the first differing
    // pixel.
    panel->DrawGradient(expected, 2);
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x)
            ASSERT_EQ(DevicePixel(Buffer(), 40 + x, 20 + y), DevicePixel(expected, x, y))
                << x << ", " << y;
    // Frame rings 2 device pixels wide, then the grid's 2-pixel lines every 4.
    EXPECT_EQ(DevicePixel(Buffer(), 40, 120), clWhite);
    EXPECT_EQ(DevicePixel(Buffer(), 41, 120), clWhite);
    EXPECT_EQ(DevicePixel(Buffer(), 42, 120), clSilver);
    EXPECT_EQ(DevicePixel(Buffer(), 43, 120), clSilver);
    // The frame takes four device columns, 40 to 43, so the first grid line is at 44 and 45.
    EXPECT_EQ(DevicePixel(Buffer(), 44, 121), clNavy);
    EXPECT_EQ(DevicePixel(Buffer(), 45, 121), clNavy);
    // Rows 122 and 123 are chosen because they lie between horizontal grid lines: counted from the
    // frame's inner edge at row 24, 122 is 98 rows on, 2 past a multiple of 4. Row 121 above would
    // be navy here too.
    EXPECT_NE(DevicePixel(Buffer(), 46, 122), clNavy);
    EXPECT_NE(DevicePixel(Buffer(), 47, 123), clNavy);

    // With grid and frame gone, only the gradient's curved colour edges are left to produce a
    // mixed block.
    panel->SetGridMode(gmNone);
    panel->SetFrameStyle(fsNone);
    QApplication::processEvents();
    form->Update();
    EXPECT_TRUE(HasMixedTwoByTwoBlock(Buffer(), Doubled(panel->GetBoundsRect())));
}

TEST_F(DoubleRatioForm, GlyphsAreEnlargedAndNeighboursMeetWithoutGaps) {
    TBitmap glyph; // a 3 x 3 checkerboard on white, white transparent
    glyph.SetSize(3, 3);
    // Pixels with an odd x + y are opaque blue, the others, corners and centre included, white.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            glyph.GetScanLine(y)[x] = (x + y) % 2 == 1 ? 0xFF0000FFu : 0xFFFFFFFFu;
    auto* button = new TSpeedButton(form.get());
    button->SetParent(form.get());
    // The 3 x 3 glyph is centred in 23 x 23: (23 - 3) / 2 = 10, hence logical 110 and device 220
    // below.
    button->SetBounds(100, 100, 23, 23);
    button->SetGlyph(glyph);
    auto* left = new TGradFill(form.get());
    left->SetParent(form.get());
    // The shared edge is at the odd logical column 51, device column 102. Equal first and last
    // colours make each panel one flat colour, so a gap or overlap shows at once.
    left->SetBounds(0, 150, 51, 20);
    left->SetColorFirst(clRed);
    left->SetColorLast(clRed);
    auto* right = new TGradFill(form.get());
    right->SetParent(form.get());
    right->SetBounds(51, 150, 50, 20);
    right->SetColorFirst(clBlue);
    right->SetColorLast(clBlue);
    ShowForm();
    // The glyph's top-left pixel sits at logical (110, 110): each of its
    // pixels is a uniform 2 x 2 block.
    for (int gy = 0; gy < 3; ++gy)
        for (int gx = 0; gx < 3; ++gx) {
            // Where the glyph is white, the button's face shows through. clBtnFace is a system
            // colour, so it must be resolved with ColorToRGB before it can match a stored pixel.
            const TColor want = (gx + gy) % 2 == 1 ? clBlue : clBtnFace;
            // d runs over the four device pixels of one glyph pixel: d % 2 is the column, d / 2
            // the row.
            for (int d = 0; d < 4; ++d)
                EXPECT_EQ(DevicePixel(Buffer(), 220 + 2 * gx + d % 2, 220 + 2 * gy + d / 2),
                          ColorToRGB(want))
                    << gx << ", " << gy;
        }
    // Row 310 is logical row 155, inside both panels. Red ends at 101, blue runs from 102 to 201,
    // as 2 * (51 + 50) = 202, and then the form's colour returns.
    EXPECT_EQ(DevicePixel(Buffer(), 101, 310), clRed);
    EXPECT_EQ(DevicePixel(Buffer(), 102, 310), clBlue);
    EXPECT_EQ(DevicePixel(Buffer(), 201, 310), clBlue);
    EXPECT_EQ(DevicePixel(Buffer(), 202, 310), ColorToRGB(clBtnFace));
}

} // namespace
} // namespace qel::test
