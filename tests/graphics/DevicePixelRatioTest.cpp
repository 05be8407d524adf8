// A canvas at a device pixel ratio: logical rectangles land on whole blocks of
// device pixels with shared edges (no gaps, no overlaps, at fractional ratios
// too), primitives and single pixels scale with them, and bitmaps are copied
// pixel for pixel at the same ratio and by nearest neighbour otherwise.
#include "toolkit/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace qel::test {
namespace {

TColor DevicePixel(const TBitmap& b, int x, int y) {
    const std::uint32_t p = b.GetScanLine(y)[x];
    return TColor(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

int EdgeAt(int v, double ratio) {
    return int(std::floor(v * ratio + 0.5));
}

TEST(DevicePixelRatio, NeighbouringRectanglesShareTheirDeviceEdges) {
    const std::vector<int> edges = {0, 3, 4, 7, 11, 12, 17};
    const TColor colors[] = {clRed, clBlue, clLime, clYellow, clFuchsia, clNavy};
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        TBitmap bitmap;
        bitmap.SetSize(EdgeAt(edges.back(), ratio) + 2, 3);
        bitmap.SetDevicePixelRatio(ratio);
        TCanvas& canvas = bitmap.GetCanvas();
        // Drawn through an origin, as a control in a form draws.
        canvas.SetOrigin({2, 0});
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            canvas.GetBrush().SetColor(colors[i]);
            canvas.FillRect(Rect(edges[i] - 2, 0, edges[i + 1] - 2, 1));
        }
        for (std::size_t i = 0; i + 1 < edges.size(); ++i)
            for (int x = EdgeAt(edges[i], ratio); x < EdgeAt(edges[i + 1], ratio); ++x)
                EXPECT_EQ(DevicePixel(bitmap, x, 0), colors[i]) << "device column " << x;
        const int rowEnd = EdgeAt(1, ratio);
        for (int y = 0; y < bitmap.GetHeight(); ++y)
            EXPECT_EQ(DevicePixel(bitmap, bitmap.GetWidth() - 1, y), clWhite);
        for (int y = rowEnd; y < bitmap.GetHeight(); ++y)
            EXPECT_EQ(DevicePixel(bitmap, 3, y), clWhite) << "device row " << y;
    }
}

TEST(DevicePixelRatio, LinesAndPixelsCoverTheBlocksOfTheirLogicalPixels) {
    TBitmap bitmap;
    bitmap.SetSize(12, 8);
    bitmap.SetDevicePixelRatio(2);
    TCanvas& canvas = bitmap.GetCanvas();
    EXPECT_EQ(canvas.GetClipRect(), Rect(0, 0, 6, 4));
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1); // logical columns 1..4 of row 1
    canvas.SetPixel(0, 3, clRed);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool line = (y == 2 || y == 3) && x >= 2 && x < 10;
            const bool pixel = y >= 6 && x < 2;
            EXPECT_EQ(DevicePixel(bitmap, x, y), line    ? clBlack
                                                 : pixel ? clRed
                                                         : clWhite)
                << x << ", " << y;
        }
    EXPECT_EQ(canvas.GetPixel(4, 1), clBlack);
    EXPECT_EQ(canvas.GetPixel(0, 3), clRed);
    EXPECT_EQ(canvas.GetPixel(6, 0), -1); // beyond the logical extent
    EXPECT_EQ(canvas.ToDevice(Rect(1, 1, 5, 2)), Rect(2, 2, 10, 4));
}

TEST(DevicePixelRatio, BitmapsOfTheSameRatioCopyOthersEnlarge) {
    TBitmap glyph; // 2 x 1 at ratio 1
    glyph.SetSize(2, 1);
    glyph.GetScanLine(0)[0] = 0xFFFF0000u; // red
    glyph.GetScanLine(0)[1] = 0xFF0000FFu; // blue
    TBitmap fine;                          // 2 x 1 already at ratio 2
    fine.SetSize(2, 1);
    fine.SetDevicePixelRatio(2);
    fine.GetScanLine(0)[0] = 0xFF00FF00u; // lime
    fine.GetScanLine(0)[1] = 0xFFFF0000u;

    TBitmap target;
    target.SetSize(8, 4);
    target.SetDevicePixelRatio(2);
    target.GetCanvas().Draw(0, 0, glyph);
    target.GetCanvas().Draw(2, 1, fine);
    target.GetCanvas().DrawTransparent(2, 0, glyph, clBlue);
    EXPECT_EQ(DevicePixel(target, 0, 0), clRed);
    EXPECT_EQ(DevicePixel(target, 1, 1), clRed);
    EXPECT_EQ(DevicePixel(target, 2, 0), clBlue);
    EXPECT_EQ(DevicePixel(target, 3, 1), clBlue);
    EXPECT_EQ(DevicePixel(target, 4, 1), clRed);   // the transparent glyph's red block
    EXPECT_EQ(DevicePixel(target, 6, 1), clWhite); // its blue left out
    EXPECT_EQ(DevicePixel(target, 4, 2), clLime);  // the fine bitmap, one for one
    EXPECT_EQ(DevicePixel(target, 5, 2), clRed);
    EXPECT_EQ(DevicePixel(target, 4, 3), clWhite);
}

// A bitmap of another ratio, through an origin and a clip that cut its runs,
// against the rule written per device pixel: the pixel whose span holds it,
// each span from floor((left + i / bitmapRatio) * ratio + 1/2).
TEST(DevicePixelRatio, ResampledCopiesFollowTheEdgeRuleUnderAnyClip) {
    struct Case {
        double bitmapRatio;
        double ratio;
    };
    for (const Case c : {Case{1, 2}, Case{1, 3}, Case{1, 1.5}, Case{1, 1.25}, Case{2, 3},
                         Case{2, 1}, Case{1.5, 3}}) {
        SCOPED_TRACE(testing::Message() << c.bitmapRatio << " on " << c.ratio);
        TBitmap source; // every pixel its own colour
        source.SetSize(13, 7);
        source.SetDevicePixelRatio(c.bitmapRatio);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                source.GetScanLine(y)[x] = 0xFF000000u | std::uint32_t(y << 8 | x);
        for (const TRect clip : {Rect(-5, -5, 40, 40), Rect(3, 2, 9, 6), Rect(4, 0, 5, 20)}) {
            SCOPED_TRACE(testing::Message() << clip.Left << ", " << clip.Top);
            TBitmap target;
            target.SetSize(50, 30);
            target.SetDevicePixelRatio(c.ratio);
            TCanvas& canvas = target.GetCanvas();
            canvas.SetOrigin({1, 2});
            canvas.SetClipRect(clip);
            canvas.Draw(2, 1, source);
            const TRect visible = canvas.ToDevice(canvas.GetClipRect());
            const auto sourceAt = [&](int d, int start, int count) {
                for (int i = 0; i < count; ++i)
                    if (d < int(std::floor((start + (i + 1) / c.bitmapRatio) * c.ratio + 0.5)))
                        return d >= int(std::floor((start + i / c.bitmapRatio) * c.ratio + 0.5))
                                   ? i
                                   : -1;
                return -1;
            };
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 50; ++x) {
                    const int sx = sourceAt(x, 3, 13);
                    const int sy = sourceAt(y, 3, 7);
                    const bool inside = sx >= 0 && sy >= 0 && x >= visible.Left &&
                                        x < visible.Right && y >= visible.Top && y < visible.Bottom;
                    ASSERT_EQ(target.GetScanLine(y)[x],
                              inside ? source.GetScanLine(sy)[sx] : 0xFFFFFFFFu)
                        << x << ", " << y;
                }
        }
    }
}

TEST(DevicePixelRatio, OnlyPositiveFiniteRatiosAreTaken) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(bitmap.SetDevicePixelRatio(bad), std::invalid_argument);
    EXPECT_EQ(bitmap.GetDevicePixelRatio(), 1.0);
}

} // namespace
} // namespace qel::test
