// The drawing primitives of TCanvas: they turn canvas coordinates into 64-bit
// surface coordinates, let the rasteriser produce clipped spans, and paint
// those with the brush or through the pen's raster operation.
#include "toolkit/graphics/Canvas.h"

#include "toolkit/graphics/raster/PixelRows.h"
#include "toolkit/graphics/raster/Ellipse.h"
#include "toolkit/graphics/raster/Line.h"
#include "toolkit/graphics/raster/PixelFormat.h"
#include "toolkit/graphics/raster/Polygon.h"
#include "toolkit/graphics/raster/SpanPainter.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace qel {
namespace {

using raster::Box;
using raster::Coord;
using raster::Point64;
using raster::SpanDirection;
using raster::SpanList;

Box BoxOf(const TRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

raster::Target TargetOf(const TPixelSurface& surface) {
    return {surface.Bits, surface.Stride};
}

Point64 ToSurface(TPoint origin, int x, int y) {
    return {Coord(x) + origin.x, Coord(y) + origin.y};
}

// A box in surface coordinates with its corners sorted.
Box NormalisedBox(TPoint origin, int x1, int y1, int x2, int y2) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const Point64 a = ToSurface(origin, x1, y1);
    const Point64 b = ToSurface(origin, x2, y2);
    return {a.x, a.y, b.x, b.y};
}

int ClampToInt(Coord value) {
    return int(
        std::clamp<Coord>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string_view DashesOf(const TPen& pen) {
    if (pen.GetWidth() != 1)
        return {};
    switch (pen.GetStyle()) {
    case psDash:
        return "######..";
    case psDot:
        return "#.";
    case psDashDot:
        return "######..#..";
    case psDashDotDot:
        return "######..#..#..";
    default:
        return {};
    }
}

void FillBox(const TPixelSurface& surface, const Box& clip, const Box& box, TColor color) {
    const Box visible = raster::Intersect(box, clip);
    if (visible.Empty())
        return;
    const std::uint32_t pixel = raster::ToPixel(color);
    for (Coord y = visible.top; y < visible.bottom; ++y)
        FillPixels(surface.Bits + y * surface.Stride + visible.left,
                   std::size_t(visible.right - visible.left), pixel);
}

// Draws the pen along the points, from each to the next, each end point left
// to the following segment; closed adds the segment back to the first point.
void StrokePath(const TPixelSurface& surface, const Box& clip, const TPen& pen,
                std::span<const Point64> points, bool closed) {
    if (pen.GetStyle() == psClear || points.size() < 2 || clip.Empty())
        return;
    const raster::LineStyle style{pen.GetWidth(), DashesOf(pen)};
    const std::uint32_t pixel = raster::ToPixel(pen.GetColor());
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    Coord phase = 0;
    SpanList spans;
    for (std::size_t i = 0; i < segments; ++i) {
        spans.clear();
        const SpanDirection direction = raster::LineSpans(
            points[i], points[(i + 1) % points.size()], style, phase, clip, spans);
        raster::PaintSpans(TargetOf(surface), spans, direction, pixel, pen.GetMode());
    }
}

} // namespace

void TCanvas::SetSurface(const TPixelSurface& surface, std::function<void()> beforeAccess) {
    const bool usable = surface.Bits != nullptr && surface.Width > 0 && surface.Height > 0 &&
                        surface.Stride >= surface.Width;
    surface_ = usable ? surface : TPixelSurface{};
    beforeAccess_ = usable ? std::move(beforeAccess) : std::function<void()>{};
    origin_ = {};
    clip_ = {0, 0, surface_.Width, surface_.Height};
}

void TCanvas::SetClipRect(const TRect& clip) {
    const Point64 a = ToSurface(origin_, clip.Left, clip.Top);
    const Point64 b = ToSurface(origin_, clip.Right, clip.Bottom);
    const Box visible =
        raster::Intersect({a.x, a.y, b.x, b.y}, BoxOf(Rect(0, 0, surface_.Width, surface_.Height)));
    clip_ = visible.Empty() ? TRect{}
                            : Rect(int(visible.left), int(visible.top), int(visible.right),
                                   int(visible.bottom));
}

TRect TCanvas::GetClipRect() const {
    return Rect(ClampToInt(Coord(clip_.Left) - origin_.x), ClampToInt(Coord(clip_.Top) - origin_.y),
                ClampToInt(Coord(clip_.Right) - origin_.x),
                ClampToInt(Coord(clip_.Bottom) - origin_.y));
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    PrepareSurface();
    const Point64 ends[] = {ToSurface(origin_, penPos_.x, penPos_.y), ToSurface(origin_, x, y)};
    StrokePath(surface_, BoxOf(clip_), pen_, ends, false);
    penPos_ = {x, y};
}

void TCanvas::FillRect(const TRect& r) {
    PrepareSurface();
    if (brush_.GetStyle() == bsClear)
        return;
    const Point64 a = ToSurface(origin_, r.Left, r.Top);
    const Point64 b = ToSurface(origin_, r.Right, r.Bottom);
    FillBox(surface_, BoxOf(clip_), {a.x, a.y, b.x, b.y}, brush_.GetColor());
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    PrepareSurface();
    const Box box = NormalisedBox(origin_, x1, y1, x2, y2);
    const Box clip = BoxOf(clip_);
    if (box.Empty() || clip.Empty())
        return;
    const bool outlined = pen_.GetStyle() != psClear;
    if (brush_.GetStyle() != bsClear) {
        const Box inside =
            outlined ? Box{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1} : box;
        FillBox(surface_, clip, inside, brush_.GetColor());
    }
    const Coord right = box.right - 1;
    const Coord bottom = box.bottom - 1;
    if (box.left == right || box.top == bottom) {
        // A box one pixel wide or high: its outline is a single line.
        const Point64 ends[] = {
            {box.left, box.top},
            {box.left == right ? right : box.right, box.left == right ? box.bottom : bottom}};
        StrokePath(surface_, clip, pen_, ends, false);
        return;
    }
    const Point64 corners[] = {
        {box.left, box.top}, {right, box.top}, {right, bottom}, {box.left, bottom}};
    StrokePath(surface_, clip, pen_, corners, true);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    PrepareSurface();
    const Box box = NormalisedBox(origin_, x1, y1, x2, y2);
    const Box clip = BoxOf(clip_);
    if (box.Empty() || clip.Empty())
        return;
    const bool outlined = pen_.GetStyle() != psClear;
    SpanList inside;
    SpanList outline;
    raster::EllipseSpans(box, outlined ? pen_.GetWidth() : 0, clip, inside, outline);
    if (brush_.GetStyle() != bsClear)
        raster::FillSpans(TargetOf(surface_), inside, SpanDirection::Horizontal,
                          raster::ToPixel(brush_.GetColor()));
    raster::PaintSpans(TargetOf(surface_), outline, SpanDirection::Horizontal,
                       raster::ToPixel(pen_.GetColor()), pen_.GetMode());
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    PrepareSurface();
    const Box clip = BoxOf(clip_);
    if (points.empty() || clip.Empty())
        return;
    std::vector<Point64> path;
    path.reserve(points.size());
    for (const TPoint& p : points)
        path.push_back(ToSurface(origin_, p.x, p.y));
    if (brush_.GetStyle() != bsClear) {
        SpanList inside;
        raster::PolygonFillSpans(path, clip, inside);
        raster::FillSpans(TargetOf(surface_), inside, SpanDirection::Horizontal,
                          raster::ToPixel(brush_.GetColor()));
    }
    StrokePath(surface_, clip, pen_, path, true);
}

TColor TCanvas::GetPixel(int x, int y) const {
    PrepareSurface();
    const Point64 p = ToSurface(origin_, x, y);
    if (p.x < clip_.Left || p.x >= clip_.Right || p.y < clip_.Top || p.y >= clip_.Bottom)
        return -1;
    return raster::FromPixel(surface_.Bits[p.y * surface_.Stride + p.x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    PrepareSurface();
    const Point64 p = ToSurface(origin_, x, y);
    if (p.x < clip_.Left || p.x >= clip_.Right || p.y < clip_.Top || p.y >= clip_.Bottom)
        return;
    surface_.Bits[p.y * surface_.Stride + p.x] = raster::ToPixel(color);
}

} // namespace qel
