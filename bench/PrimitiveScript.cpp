#include "PrimitiveScript.h"

#include "components/gradient/BandGeometry.h"
#include "components/gradient/ColorRamp.h"

namespace qel::bench {

namespace {

using gradfill::BandRadius;
using gradfill::TColorRamp;

TPrimitive Shape(TPrimitive::TKind kind, TRect box, TColor color) {
    return {kind, box, {}, color, color};
}

TPrimitive LineOf(int x1, int y1, int x2, int y2, TColor pen) {
    return {TPrimitive::Line, {x1, y1, x2, y2}, {}, pen, pen};
}

void Bands(std::vector<TPrimitive>& out, const TGradientCase& c, const TColorRamp& ramp) {
    const bool rows = c.fill == gtHoriz || c.fill == gtMidBandHoriz;
    const bool mid = c.fill == gtMidBandHoriz || c.fill == gtMidBandVert;
    const int N = c.bands;
    for (int i = 0; i < N; ++i) {
        const TColor color =
            mid ? gradfill::MidBandColor(i, N, ramp) : gradfill::LinearBandColor(i, N, ramp);
        const TRect band =
            rows ? TRect{0, MulDiv(i, c.height, N), c.width, MulDiv(i + 1, c.height, N)}
                 : TRect{MulDiv(i, c.width, N), 0, MulDiv(i + 1, c.width, N), c.height};
        out.push_back(Shape(TPrimitive::FillRect, band, color));
    }
}

void Ellipses(std::vector<TPrimitive>& out, const TGradientCase& c, const TColorRamp& ramp, int rx,
              int ry) {
    const int N = c.bands;
    for (int i = N - 1; i >= 0; --i)
        out.push_back(Shape(TPrimitive::Ellipse,
                            gradfill::EllipseBandBox(c.width / 2, c.height / 2,
                                                     BandRadius(i, rx, N), BandRadius(i, ry, N)),
                            ramp.Step(i, N)));
}

void Fan(std::vector<TPrimitive>& out, const TGradientCase& c, const TColorRamp& ramp) {
    for (const gradfill::TFanTriangle& t : gradfill::FanTriangles(c.width, c.height, c.bands)) {
        const TColor color = ramp.Step(t.band, c.bands);
        out.push_back({TPrimitive::Triangle, {}, t.points, color, color});
    }
}

void DiagonalGrid(std::vector<TPrimitive>& out, const TGradientCase& c, const TColorRamp& ramp) {
    const int W = c.width;
    const int H = c.height;
    out.push_back(Shape(TPrimitive::FillRect, {0, 0, W, H / 2}, ramp.First()));
    out.push_back(Shape(TPrimitive::FillRect, {0, H / 2, W, H}, ramp.Last()));
    const int q = H / 4;
    for (int i = 0; i <= q; ++i)
        out.push_back(LineOf(0, 2 * i, W, 2 * i, ramp.Step(i, q)));
    for (int i = 0; i <= q; ++i)
        out.push_back(LineOf(0, 2 * i + 2 * q - 1, W, 2 * i + 2 * q - 1, ramp.Step(i, q)));
    const int p = W / 2;
    for (int i = 0; i <= p; ++i)
        out.push_back(LineOf(2 * i, 0, 2 * i, H, ramp.Step(i, p)));
}

void Rectangles(std::vector<TPrimitive>& out, const TGradientCase& c, const TColorRamp& ramp) {
    const int N = c.bands;
    const int cx = c.width / 2;
    const int cy = c.height / 2;
    for (int i = N - 1; i >= 0; --i)
        out.push_back(
            Shape(TPrimitive::Rectangle,
                  gradfill::RectBandBox(cx, cy, BandRadius(i, cx, N), BandRadius(i, cy, N)),
                  ramp.Step(i, N)));
}

void Grid(std::vector<TPrimitive>& out, const TGradientCase& c) {
    if (c.grid == gmVert || c.grid == gmBoth)
        for (int i = 0; i <= c.width / 2; ++i)
            out.push_back(LineOf(2 * i, 0, 2 * i, c.height, c.gridColor));
    if (c.grid == gmHoriz || c.grid == gmBoth)
        for (int i = 0; i <= c.height / 2; ++i)
            out.push_back(LineOf(0, 2 * i, c.width, 2 * i, c.gridColor));
}

} // namespace

std::vector<TPrimitive> ScriptOf(const TGradientCase& c) {
    const TColorRamp ramp(c.first, c.last);
    std::vector<TPrimitive> out;
    switch (c.fill) {
    case gtHoriz:
    case gtVert:
    case gtMidBandHoriz:
    case gtMidBandVert:
        Bands(out, c, ramp);
        break;
    case gtEllipticFull:
        Ellipses(out, c, ramp, gradfill::EllipticFullRadius(c.width),
                 gradfill::EllipticFullRadius(c.height));
        break;
    case gtEllipticFit:
        out.push_back(Shape(TPrimitive::Rectangle, {0, 0, c.width, c.height}, ramp.Last()));
        Ellipses(out, c, ramp, c.width / 2, c.height / 2);
        break;
    case gtRadial:
        Fan(out, c, ramp);
        break;
    case gtDiagGrid:
        DiagonalGrid(out, c, ramp);
        break;
    case gtRect:
        Rectangles(out, c, ramp);
        break;
    default:
        break;
    }
    Grid(out, c);
    return out;
}

void Configure(TGradFill& fill, const TGradientCase& c) {
    fill.SetWidth(c.width);
    fill.SetHeight(c.height);
    fill.SetColorFirst(c.first);
    fill.SetColorLast(c.last);
    fill.SetFillType(c.fill);
    fill.SetNrColors(c.bands);
    fill.SetGridMode(c.grid);
    fill.SetGridColor(c.gridColor);
}

} // namespace qel::bench
