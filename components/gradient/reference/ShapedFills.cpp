// The shaped fills around the centre (cx, cy) = (W div 2, H div 2):
// concentric ellipses or rectangles from the outermost band inwards, a fan of
// triangles turning from straight down through both sides to straight up,
// and the interleaved line ramps of the diagonal grid. Each band's shape is
// one solid colour, outline and inside.
#include "components/gradient/reference/Primitives.h"

#include <cstdint>

namespace qel::gradfill {

namespace {

TPrimitive Shape(TPrimitive::TKind kind, TRect box, TColor color) {
    return {kind, box, {}, color, color};
}

TPrimitive LineOf(int x1, int y1, int x2, int y2, TColor pen) {
    return {TPrimitive::Line, {x1, y1, x2, y2}, {}, pen, pen};
}

void AppendEllipseBands(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp, int rx,
                        int ry, TListPart part) {
    const std::int64_t cx = W / 2;
    const std::int64_t cy = H / 2;
    for (int i = DownwardsFrom(part, N - 1, 0); i >= 0; --i)
        out.push_back(Shape(TPrimitive::Ellipse,
                            EllipseBandBox(cx, cy, BandRadius(i, rx, N), BandRadius(i, ry, N)),
                            ramp.Step(i, N)));
}

} // namespace

void AppendEllipticFull(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                        TListPart part) {
    AppendEllipseBands(out, W, H, N, ramp, EllipticFullRadius(W), EllipticFullRadius(H), part);
}

void AppendEllipticFit(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                       TListPart part) {
    out.push_back(Shape(TPrimitive::Rectangle, {0, 0, W, H}, ramp.Last()));
    AppendEllipseBands(out, W, H, N, ramp, W / 2, H / 2, part);
}

void AppendRadial(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp, TListPart part) {
    for (const TFanTriangle& t : FanTriangles(W, H, N, UpwardsFrom(part, 0, 2 * N))) {
        const TColor color = ramp.Step(t.band, N);
        out.push_back({TPrimitive::Triangle, {}, t.points, color, color});
    }
}

void AppendDiagonalGrid(TPrimitives& out, int W, int H, const TColorRamp& ramp, TListPart part) {
    out.push_back(Shape(TPrimitive::FillRect, {0, 0, W, H / 2}, ramp.First()));
    out.push_back(Shape(TPrimitive::FillRect, {0, H / 2, W, H}, ramp.Last()));
    // Even rows 0..2q in the top half, odd rows 2q-1..4q-1 below, then the
    // even columns over both.
    const int q = H / 4;
    for (int i = UpwardsFrom(part, 0, q + 1); i <= q; ++i)
        out.push_back(LineOf(0, 2 * i, W, 2 * i, ramp.Step(i, q)));
    for (int i = UpwardsFrom(part, 0, q + 1); i <= q; ++i)
        out.push_back(LineOf(0, 2 * i + 2 * q - 1, W, 2 * i + 2 * q - 1, ramp.Step(i, q)));
    const int p = W / 2;
    for (int i = UpwardsFrom(part, 0, p + 1); i <= p; ++i)
        out.push_back(LineOf(2 * i, 0, 2 * i, H, ramp.Step(i, p)));
}

void AppendRectangles(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                      TListPart part) {
    const int cx = W / 2;
    const int cy = H / 2;
    for (int i = DownwardsFrom(part, N - 1, 0); i >= 0; --i)
        out.push_back(Shape(TPrimitive::Rectangle,
                            RectBandBox(cx, cy, BandRadius(i, cx, N), BandRadius(i, cy, N)),
                            ramp.Step(i, N)));
}

} // namespace qel::gradfill
