// The panel's picture at a device pixel ratio: the same bands and colours as
// at ratio 1, their edges drawn at the device resolution, the grid and the
// frame scaled so that they keep their look.
#include "GradientTestSupport.h"

#include "toolkit/graphics/MulDiv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace qel::test {
namespace {

// A set drops how often and where a colour occurs, so the colours of a 337 x 273 picture can be
// compared with those of its 674 x 546 counterpart.
std::set<TColor> ColorsOf(const TBitmap& b) {
    std::set<TColor> colors;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x)
            colors.insert(Pixel(b, x, y));
    return colors;
}

// Whether some aligned 2 x 2 block holds more than one colour: a picture
// that is only a 1x picture with its pixels doubled has none.
bool HasMixedTwoByTwoBlock(const TBitmap& b) {
    // Steps of two keep each block on even coordinates, where the four copies of a doubled pixel
    // would lie. The bound y + 1 < height leaves out an odd last row, and likewise the last
    // column, so no read goes past the bitmap; one less than two pixels wide or high gives false.
    for (int y = 0; y + 1 < b.GetHeight(); y += 2)
        for (int x = 0; x + 1 < b.GetWidth(); x += 2) {
            const TColor c = Pixel(b, x, y);
            if (Pixel(b, x + 1, y) != c || Pixel(b, x, y + 1) != c || Pixel(b, x + 1, y + 1) != c)
                return true;
        }
    return false;
}

TEST(DeviceRatio, ShapedFillsKeepTheirColoursAndDrawSharpEdges) {
    for (TGradType type : {gtEllipticFull, gtEllipticFit, gtRadial, gtRect}) {
        SCOPED_TRACE(int(type));
        const auto configure = [&](TGradFill& f) { DemoPanel(f, type); };
        const auto plain = Render(DemoW, DemoH, configure);
        const auto doubled = Render(DemoW, DemoH, configure, 2);
        // Set equality works both ways: a blended colour along a smoothed edge fails it just as a
        // lost band does.
        EXPECT_EQ(ColorsOf(*doubled), ColorsOf(*plain));
        if (type != gtRect) { // rectangles have no curved edge to sharpen
            EXPECT_TRUE(HasMixedTwoByTwoBlock(*doubled));
        }
        // The centre band stays at the centre.
        EXPECT_EQ(Pixel(*doubled, DemoW, DemoH), Pixel(*plain, DemoW / 2, DemoH / 2));
    }
}

// At ratio 2 the height is 546, and band 1 runs from row MulDiv(1, 546, 32) = 17 to row 33. An odd
// starting row cannot come from doubling a picture drawn at ratio 1, so the boundaries must have
// been computed from 546.
TEST(DeviceRatio, LinearBandBoundariesAreComputedAtTheDeviceSize) {
    const auto doubled = Render(
        DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtHoriz); }, 2);
    const int H = doubled->GetHeight();
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const TColor band = StepColor(clYellow, clFuchsia, i, 32);
        // The first and the last row of a band are both checked, which pins its two boundaries
        // without visiting the rows between them.
        EXPECT_EQ(Pixel(*doubled, 5, MulDiv(i, H, 32)), band);
        EXPECT_EQ(Pixel(*doubled, 5, MulDiv(i + 1, H, 32) - 1), band);
    }
}

TEST(DeviceRatio, GridKeepsItsLookWithScaledPitchAndWidth) {
    struct Case {
        double ratio;
        // Device pixels from the start of one grid line to the start of the next: twice the ratio,
        // rounded with halves up, so 1.25 gives 2.5 and then 3.
        int pitch;
        // Device pixels a line covers: the ratio rounded with halves up, so 1.25 stays at 1 and
        // 1.5 becomes 2.
        int width;
    };
    for (const Case& c :
         {Case{1, 2, 1}, Case{1.25, 3, 1}, Case{1.5, 3, 2}, Case{2, 4, 2}, Case{3, 6, 3}}) {
        SCOPED_TRACE(c.ratio);
        const auto b = Render(
            40, 30,
            [](TGradFill& f) {
                // Equal end colours make the fill a single colour, so each pixel off the grid has
                // one expected value whatever band it falls in.
                f.SetColorFirst(clYellow);
                f.SetColorLast(clYellow);
                f.SetGridColor(clNavy);
                f.SetGridMode(gmBoth);
            },
            c.ratio);
        for (int y = 0; y < b->GetHeight(); ++y)
            for (int x = 0; x < b->GetWidth(); ++x) {
                // Lines start at column and row 0. At ratio 1.5, with pitch 3 and width 2, columns
                // 0 and 1 are line, 2 is fill, 3 and 4 are line again.
                const bool line = x % c.pitch < c.width || y % c.pitch < c.width;
                ASSERT_EQ(Pixel(*b, x, y), line ? clNavy : clYellow) << x << ", " << y;
            }
    }
}

TEST(DeviceRatio, FrameRingsAreRoundedRatioPixelsWide) {
    const auto b = Render(
        20, 16,
        [](TGradFill& f) {
            f.SetColorFirst(clYellow);
            f.SetColorLast(clYellow);
            f.SetFrameStyle(fsRaised);
        },
        2);
    // The 20 x 16 panel becomes 40 x 32 device pixels, so these are 39 and 31.
    const int right = b->GetWidth() - 1;
    const int bottom = b->GetHeight() - 1;
    // Down the middle of the left and right sides, and across the top and bottom.
    const TColor leftToRight[] = {clWhite, clWhite, clSilver, clSilver, clYellow};
    const TColor rightToLeft[] = {clBlack, clBlack, clGray, clGray, clYellow};
    // Steps 0 and 1 cross the outer ring, 2 and 3 the inner one, and 4 is the first fill pixel,
    // which proves that neither ring is wider than two.
    for (int k = 0; k < 5; ++k) {
        // Row 16 and column 20 are the middle of the bitmap, far from the corners where two sides
        // meet and one colour covers the other.
        EXPECT_EQ(Pixel(*b, k, 16), leftToRight[k]) << k;
        EXPECT_EQ(Pixel(*b, 20, k), leftToRight[k]) << k;
        EXPECT_EQ(Pixel(*b, right - k, 16), rightToLeft[k]) << k;
        EXPECT_EQ(Pixel(*b, 20, bottom - k), rightToLeft[k]) << k;
    }
}

// Render without a ratio calls the one-argument DrawGradient, and with 1 the overload taking a
// ratio. Grid and frame are switched on so that their scaling is compared too, for each fill type.
TEST(DeviceRatio, RatioOneIsTheOneArgumentPicture) {
    for (const TGradType type : AllFillTypes()) {
        SCOPED_TRACE(type);
        const auto configure = [&](TGradFill& f) {
            DemoPanel(f, TGradType(type));
            f.SetGridMode(gmBoth);
            f.SetFrameStyle(fsEngraved);
        };
        const auto plain = Render(61, 47, configure);
        const auto atOne = Render(61, 47, configure, 1);
        for (int y = 0; y < 47; ++y)
            for (int x = 0; x < 61; ++x)
                ASSERT_EQ(Pixel(*atOne, x, y), Pixel(*plain, x, y)) << x << ", " << y;
    }
}

// Unlike the shaped fills, this pattern must be doubled pixel for pixel: device pixels (4, 2), (5,
// 2), (4, 3) and (5, 3) all match (2, 1) of the plain picture.
TEST(DeviceRatio, DiagonalGridIsItsPictureEnlarged) {
    const auto configure = [](TGradFill& f) { DemoPanel(f, gtDiagGrid); };
    const auto plain = Render(41, 33, configure);
    const auto doubled = Render(41, 33, configure, 2);
    for (int y = 0; y < doubled->GetHeight(); ++y)
        for (int x = 0; x < doubled->GetWidth(); ++x)
            ASSERT_EQ(Pixel(*doubled, x, y), Pixel(*plain, x / 2, y / 2)) << x << ", " << y;
}

// Paint draws a wholly visible panel straight into the buffer and a clipped
// one through a bitmap of its own: both give the panel's device picture, and
// nothing outside the clip changes.
TEST(DeviceRatio, PaintLandsTheDevicePictureWholeOrClipped) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        for (TGradType type : {gtHoriz, gtDiagGrid, gtEllipticFit}) {
            for (const TRect clip : {Rect(0, 0, 41, 33), Rect(5, 3, 30, 20)}) {
                // The clip's left edge, 0 or 5, is enough to tell the whole clip from the partial
                // one in a failure message.
                SCOPED_TRACE(testing::Message() << ratio << " " << int(type) << " " << clip.Left);
                const auto configure = [&](TGradFill& f) {
                    DemoPanel(f, type);
                    f.SetGridMode(gmBoth);
                    f.SetFrameStyle(fsRaised);
                };
                TBitmap buffer;
                // The ratio has to be set before the next line, which uses the buffer's canvas to
                // turn 60 x 50 into a device size.
                buffer.SetDevicePixelRatio(ratio);
                const TRect size = buffer.GetCanvas().ToDevice(Rect(0, 0, 60, 50));
                buffer.SetSize(size.Width(), size.Height());
                TGradFill panel(nullptr);
                // The panel spans 7 to 48 across and 9 to 42 down within the 60 x 50 buffer,
                // leaving a margin on all four sides where stray painting would show.
                panel.SetBounds(7, 9, 41, 33);
                configure(panel);
                TCanvas& canvas = panel.GetCanvas();
                // The panel's canvas draws into the buffer's own memory, so the surface is taken
                // after SetSize, and the buffer, declared first, outlives the panel.
                canvas.SetSurface({buffer.GetScanLine(0), buffer.GetWidth(), buffer.GetHeight(),
                                   buffer.GetStride(), ratio});
                // The origin is in unscaled units, and the clip and the rectangles given to
                // ToDevice below are relative to the panel, not to the buffer.
                canvas.SetOrigin({7, 9});
                canvas.SetClipRect(clip);
                panel.Paint();
                // At ratio 1.5 the width 41 comes to 61.5, so the size is read from the device
                // rectangle, whose edges are already whole pixels, instead of being rounded here a
                // second time.
                const TRect device = canvas.ToDevice(Rect(0, 0, 41, 33));
                TBitmap expected;
                expected.SetSize(device.Width(), device.Height());
                panel.DrawGradient(expected, ratio);
                const TRect visible = canvas.ToDevice(clip);
                for (int y = 0; y < buffer.GetHeight(); ++y)
                    for (int x = 0; x < buffer.GetWidth(); ++x) {
                        const bool inside = x >= visible.Left && x < visible.Right &&
                                            y >= visible.Top && y < visible.Bottom;
                        // Whole 32-bit values are compared, the top byte included. Pixels outside
                        // the clip must still hold the opaque white of a fresh bitmap.
                        ASSERT_EQ(buffer.GetScanLine(y)[x],
                                  inside ? expected.GetScanLine(y - device.Top)[x - device.Left]
                                         : 0xFFFFFFFFu)
                            << x << ", " << y;
                    }
            }
        }
    }
}

TEST(DeviceRatio, OnlyPositiveFiniteRatiosAreTaken) {
    TGradFill fill(nullptr);
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    // NaN needs its own case because it compares false with everything, so a plain check for ratio
    // <= 0 would let it through.
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(fill.DrawGradient(bitmap, bad), std::invalid_argument);
}

} // namespace
} // namespace qel::test
