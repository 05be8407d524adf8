// The shaped fills, drawn in painter's order around the centre (cx, cy) =
// (W div 2, H div 2): concentric ellipses or rectangles from the outermost band
// inwards, a fan of triangles turning from straight down through both sides to
// straight up, and the interleaved line ramps of the diagonal grid.
//
// Each band's shape is one solid colour: the band colour is set as brush and
// then as pen before the shape is drawn. Shape corners are computed in 64 bits
// and held at the int range, so huge bitmaps cannot overflow them; the canvas
// clips whatever lies outside the bitmap.
#include "components/gradient/GradientFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/MulDiv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace qel::gradfill {

namespace {

int Coord(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// Nearest integer, halves to even (the default rounding mode).
std::int64_t RoundHalfEven(long double v) {
    return std::int64_t(std::nearbyint(v));
}

void UseColor(TCanvas& canvas, TColor color) {
    canvas.GetBrush().SetColor(color);
    canvas.GetPen().SetColor(color);
}

// Band i's half-size along one axis: 0 for band 0 up to the full radius for
// band N - 1. A single band is drawn at the full radius.
int BandRadius(int i, int radius, int N) {
    return N == 1 ? radius : MulDiv(i, radius, N - 1);
}

void DrawEllipseBands(TBitmap& bitmap, int N, const TColorRamp& ramp, int rx, int ry) {
    TCanvas& canvas = bitmap.GetCanvas();
    const std::int64_t cx = bitmap.GetWidth() / 2;
    const std::int64_t cy = bitmap.GetHeight() / 2;
    for (int i = N - 1; i >= 0; --i) {
        UseColor(canvas, ramp.Step(i, N));
        const int ax = BandRadius(i, rx, N);
        const int ay = BandRadius(i, ry, N);
        canvas.Ellipse(Coord(cx - ax), Coord(cy - ay), Coord(cx + ax), Coord(cy + ay));
    }
}

} // namespace

void DrawEllipticFull(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    // The ellipse through the corners (0, 0) and (2cx, 2cy) has semi-axes
    // sqrt(2) * cx and sqrt(2) * cy; one more pixel covers the corners fully.
    const long double sqrt2 = std::sqrt(2.0L);
    const int rx = int(RoundHalfEven(sqrt2 * (bitmap.GetWidth() / 2)) + 1);
    const int ry = int(RoundHalfEven(sqrt2 * (bitmap.GetHeight() / 2)) + 1);
    DrawEllipseBands(bitmap, N, ramp, rx, ry);
}

void DrawEllipticFit(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    TCanvas& canvas = bitmap.GetCanvas();
    UseColor(canvas, ramp.Last());
    canvas.Rectangle(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    DrawEllipseBands(bitmap, N, ramp, bitmap.GetWidth() / 2, bitmap.GetHeight() / 2);
}

void DrawRadial(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    TCanvas& canvas = bitmap.GetCanvas();
    const long double W = bitmap.GetWidth();
    const long double H = bitmap.GetHeight();
    const std::int64_t cx = bitmap.GetWidth() / 2;
    const std::int64_t cy = bitmap.GetHeight() / 2;
    const long double rad = (long double)RoundHalfEven(0.5L * std::sqrt(W * W + H * H));
    const long double slice = std::numbers::pi_v<long double> / N;
    for (int i = 0; i < N; ++i) {
        UseColor(canvas, ramp.Step(i, N));
        // Angles from straight down (positive y), turning towards the right.
        const long double a = slice * i;
        const long double b = slice * (i + 1);
        const std::int64_t sa = RoundHalfEven(std::sin(a) * rad);
        const std::int64_t ca = RoundHalfEven(std::cos(a) * rad);
        const std::int64_t sb = RoundHalfEven(std::sin(b) * rad);
        const std::int64_t cb = RoundHalfEven(std::cos(b) * rad);
        const TPoint centre{Coord(cx), Coord(cy)};
        const std::array right{centre, TPoint{Coord(cx + sa), Coord(cy + ca)},
                               TPoint{Coord(cx + sb), Coord(cy + cb)}};
        const std::array left{centre, TPoint{Coord(cx - sa), Coord(cy + ca)},
                              TPoint{Coord(cx - sb), Coord(cy + cb)}};
        canvas.Polygon(right);
        canvas.Polygon(left);
    }
}

void DrawDiagonalGrid(TBitmap& bitmap, const TColorRamp& ramp) {
    TCanvas& canvas = bitmap.GetCanvas();
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();

    canvas.GetBrush().SetColor(ramp.First());
    canvas.FillRect({0, 0, W, H / 2});
    canvas.GetBrush().SetColor(ramp.Last());
    canvas.FillRect({0, H / 2, W, H});

    // Even rows 0..2q in the top half, odd rows 2q-1..4q-1 below, then the
    // even columns over both.
    const int q = H / 4;
    for (int i = 0; i <= q; ++i) {
        canvas.GetPen().SetColor(ramp.Step(i, q));
        canvas.MoveTo(0, 2 * i);
        canvas.LineTo(W, 2 * i);
    }
    for (int i = 0; i <= q; ++i) {
        canvas.GetPen().SetColor(ramp.Step(i, q));
        canvas.MoveTo(0, 2 * i + 2 * q - 1);
        canvas.LineTo(W, 2 * i + 2 * q - 1);
    }
    const int p = W / 2;
    for (int i = 0; i <= p; ++i) {
        canvas.GetPen().SetColor(ramp.Step(i, p));
        canvas.MoveTo(2 * i, 0);
        canvas.LineTo(2 * i, H);
    }
}

void DrawRectangles(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    TCanvas& canvas = bitmap.GetCanvas();
    const int cx = bitmap.GetWidth() / 2;
    const int cy = bitmap.GetHeight() / 2;
    for (int i = N - 1; i >= 0; --i) {
        UseColor(canvas, ramp.Step(i, N));
        const std::int64_t ax = BandRadius(i, cx, N);
        const std::int64_t ay = BandRadius(i, cy, N);
        // The + 1 makes each band symmetric about the pixel (cx, cy).
        canvas.Rectangle(Coord(cx - ax), Coord(cy - ay), Coord(cx + ax + 1), Coord(cy + ay + 1));
    }
}

} // namespace qel::gradfill
