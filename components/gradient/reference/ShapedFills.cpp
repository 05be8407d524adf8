// The shaped fills, drawn in painter's order around the centre (cx, cy) =
// (W div 2, H div 2): concentric ellipses or rectangles from the outermost band
// inwards, a fan of triangles turning from straight down through both sides to
// straight up, and the interleaved line ramps of the diagonal grid.
//
// Each band's shape is one solid colour: the band colour is set as brush and
// then as pen before the shape is drawn. Shape corners are computed in 64 bits
// and held at the int range, so huge bitmaps cannot overflow them; the canvas
// clips whatever lies outside the bitmap.
#include "components/gradient/BandGeometry.h"
#include "components/gradient/reference/ReferenceDrawing.h"

#include "toolkit/graphics/Bitmap.h"

#include <cstdint>
#include <vector>

namespace qel::gradfill {

namespace {

void UseColor(TCanvas& canvas, TColor color) {
    canvas.GetBrush().SetColor(color);
    canvas.GetPen().SetColor(color);
}

void DrawEllipseBands(TBitmap& bitmap, int N, const TColorRamp& ramp, int rx, int ry) {
    TCanvas& canvas = bitmap.GetCanvas();
    const std::int64_t cx = bitmap.GetWidth() / 2;
    const std::int64_t cy = bitmap.GetHeight() / 2;
    for (int i = N - 1; i >= 0; --i) {
        UseColor(canvas, ramp.Step(i, N));
        canvas.Ellipse(EllipseBandBox(cx, cy, BandRadius(i, rx, N), BandRadius(i, ry, N)));
    }
}

} // namespace

void DrawEllipticFull(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    DrawEllipseBands(bitmap, N, ramp, EllipticFullRadius(bitmap.GetWidth()),
                     EllipticFullRadius(bitmap.GetHeight()));
}

void DrawEllipticFit(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    TCanvas& canvas = bitmap.GetCanvas();
    UseColor(canvas, ramp.Last());
    canvas.Rectangle(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    DrawEllipseBands(bitmap, N, ramp, bitmap.GetWidth() / 2, bitmap.GetHeight() / 2);
}

void DrawRadial(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    TCanvas& canvas = bitmap.GetCanvas();
    for (const TFanTriangle& t : FanTriangles(bitmap.GetWidth(), bitmap.GetHeight(), N)) {
        UseColor(canvas, ramp.Step(t.band, N));
        canvas.Polygon(t.points);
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
        canvas.Rectangle(RectBandBox(cx, cy, BandRadius(i, cx, N), BandRadius(i, cy, N)));
    }
}

} // namespace qel::gradfill
