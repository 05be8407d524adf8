// The drawing primitives of TCanvas: they turn canvas coordinates into 64-bit
// logical surface coordinates, let the rasteriser produce spans clipped to the
// logical clip, and paint those with the brush or through the pen's raster
// operation, each logical pixel as its block of device pixels.
#include "toolkit/graphics/Canvas.h"

#include "toolkit/graphics/raster/DeviceScale.h"
#include "toolkit/graphics/raster/Ellipse.h"
#include "toolkit/graphics/raster/Line.h"
#include "toolkit/graphics/raster/PixelFormat.h"
#include "toolkit/graphics/raster/PixelRows.h"
#include "toolkit/graphics/raster/Polygon.h"
#include "toolkit/graphics/raster/SpanPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qel {
namespace {

using raster::Box;
using raster::Coord;
using raster::DeviceScale;
using raster::Point64;
using raster::SpanDirection;
using raster::SpanList;

// A plain field copy into the rasteriser's 64-bit box type, with no origin added, so it suits the
// clip rectangles, which are already in surface coordinates.
Box BoxOf(const TRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

// The target carries no width or height, so spans and rows must be clipped before they are painted
// through it.
raster::Target TargetOf(const TPixelSurface& surface) {
    return {surface.Bits, surface.Stride};
}

// Widening before the addition matters: x = 2147483647 with an origin of 10 gives 2147483657 here,
// where an int sum would overflow.
Point64 ToSurface(TPoint origin, int x, int y) {
    return {Coord(x) + origin.x, Coord(y) + origin.y};
}

// A box in surface coordinates with its corners sorted.
Box NormalisedBox(TPoint origin, int x1, int y1, int x2, int y2) {
    // Equal coordinates stay equal, so a box without width or height remains empty and the
    // callers' Empty test catches it.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const Point64 a = ToSurface(origin, x1, y1);
    const Point64 b = ToSurface(origin, x2, y2);
    return {a.x, a.y, b.x, b.y};
}

// Saturates instead of wrapping: a clip edge at 0 under an origin of -2147483648 works out at
// 2147483648 and comes back as 2147483647.
int ClampToInt(Coord value) {
    return int(
        std::clamp<Coord>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An empty pattern means an unbroken line, which is what wider pens get whatever their style. The
// views point at string literals, so a LineStyle may hold them after the call returns.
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

// Built afresh from the surface at each use, so there is no second copy of the ratio to keep in
// step.
DeviceScale ScaleOf(const TPixelSurface& surface) {
    return {surface.DevicePixelRatio};
}

// The device spans of logical spans: each logical pixel's block, row by row.
SpanList DeviceSpans(const SpanList& spans, SpanDirection direction, const DeviceScale& scale,
                     const Box& deviceClip) {
    SpanList out;
    for (const raster::Span& span : spans) {
        // A span runs along x or y depending on direction; as a box it is one pixel thick across
        // that axis, and scaling then treats both cases alike.
        const Box cells = direction == SpanDirection::Horizontal
                              ? Box{span.x, span.y, span.x + span.length, span.y + 1}
                              : Box{span.x, span.y, span.x + 1, span.y + span.length};
        // At ratio 1.5 a horizontal span at (1, 1) of length 2 is the box 1..3 by 1..2. Its edges
        // map to 2..5 and 2..3, so it yields device row 2, columns 2 to 4. Neighbouring blocks
        // share an edge and do not overlap, so a pen mode that combines with the old pixel is not
        // applied twice at the seams.
        const Box device = raster::Intersect(scale.Of(cells), deviceClip);
        for (Coord y = device.top; y < device.bottom; ++y)
            raster::AddRowSpan(out, device, y, device.left, device.right);
    }
    return out;
}

// The places where logical spans reach the pixels: through the pen's raster
// operation, or as a plain brush fill.
void PaintLogicalSpans(const TPixelSurface& surface, const Box& deviceClip, const SpanList& spans,
                       SpanDirection direction, std::uint32_t pixel, TPenMode mode) {
    const DeviceScale scale = ScaleOf(surface);
    // At ratio 1 logical and device coordinates coincide, so the spans go straight to the painter.
    // The device clip is not consulted on this path, which relies on the rasteriser having clipped
    // them to the logical clip.
    if (scale.Identity())
        return raster::PaintSpans(TargetOf(surface), spans, direction, pixel, mode);
    // DeviceSpans emits rows even for vertical input, so the direction passed on is Horizontal and
    // not the caller's.
    raster::PaintSpans(TargetOf(surface), DeviceSpans(spans, direction, scale, deviceClip),
                       SpanDirection::Horizontal, pixel, mode);
}

void FillLogicalSpans(const TPixelSurface& surface, const Box& deviceClip, const SpanList& spans,
                      std::uint32_t pixel) {
    const DeviceScale scale = ScaleOf(surface);
    if (scale.Identity())
        return raster::FillSpans(TargetOf(surface), spans, SpanDirection::Horizontal, pixel);
    raster::FillSpans(TargetOf(surface),
                      DeviceSpans(spans, SpanDirection::Horizontal, scale, deviceClip),
                      SpanDirection::Horizontal, pixel);
}

// Fills a logical box, clipped to the device clip.
void FillBox(const TPixelSurface& surface, const Box& deviceClip, const Box& box, TColor color) {
    // Clipping follows scaling because the clip passed in is in device pixels. A canvas without
    // memory has an empty clip, so its null Bits is not touched.
    const Box visible = raster::Intersect(ScaleOf(surface).Of(box), deviceClip);
    // This test must precede the loop: a negative width converted to size_t would become a huge
    // count.
    if (visible.Empty())
        return;
    const std::uint32_t pixel = raster::ToPixel(color);
    for (Coord y = visible.top; y < visible.bottom; ++y)
        FillPixels(surface.Bits + y * surface.Stride + visible.left,
                   std::size_t(visible.right - visible.left), pixel);
}

// Where the clip lives: in logical surface coordinates for the rasteriser and
// in device coordinates for the pixels.
struct TClip {
    Box logical;
    Box device;
};

// Draws the pen along the points, from each to the next, each end point left
// to the following segment; closed adds the segment back to the first point.
void StrokePath(const TPixelSurface& surface, const TClip& clip, const TPen& pen,
                std::span<const Point64> points, bool closed) {
    // Also keeps points.size() - 1 below from wrapping around for an empty path, and makes a
    // single point draw nothing.
    if (pen.GetStyle() == psClear || points.size() < 2 || clip.logical.Empty())
        return;
    const raster::LineStyle style{pen.GetWidth(), DashesOf(pen)};
    const std::uint32_t pixel = raster::ToPixel(pen.GetColor());
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    // Set once per path and handed to successive segments, so the dash pattern is not restarted at
    // a polygon's corners, while each LineTo begins at 0.
    Coord phase = 0;
    SpanList spans;
    for (std::size_t i = 0; i < segments; ++i) {
        spans.clear();
        // The modulo closes the path: with four corners and i = 3 the end point is points[0]. Each
        // segment is painted before the next is rasterised, so where two segments cross, the pen
        // mode is applied twice.
        const SpanDirection direction = raster::LineSpans(
            points[i], points[(i + 1) % points.size()], style, phase, clip.logical, spans);
        PaintLogicalSpans(surface, clip.device, spans, direction, pixel, pen.GetMode());
    }
}

} // namespace

void TCanvas::SetSurface(const TPixelSurface& surface, std::function<void()> beforeAccess) {
    // Checked before any member changes, so a throw leaves the previous surface, clip and origin
    // in place. The negated form also rejects NaN.
    if (!(std::isfinite(surface.DevicePixelRatio) && surface.DevicePixelRatio > 0))
        throw std::invalid_argument("A device pixel ratio must be positive and finite");
    // Anything unusable is replaced below by a surface of zero size, whose clips are empty; that
    // is how the primitives come to draw nothing.
    const bool usable = surface.Bits != nullptr && surface.Width > 0 && surface.Height > 0 &&
                        surface.Stride >= surface.Width;
    // The ratio stays even without memory, so that ToDevice can size a surface.
    surface_ = usable ? surface : TPixelSurface{.DevicePixelRatio = surface.DevicePixelRatio};
    // The callback is stored, not run; PrepareSurface calls it later. Without usable memory it is
    // dropped, so a primitive does not trigger it in vain.
    beforeAccess_ = usable ? std::move(beforeAccess) : std::function<void()>{};
    origin_ = {};
    clip_ = {0, 0, surface_.Width, surface_.Height};
    const DeviceScale scale = ScaleOf(surface_);
    logicalClip_ = {0, 0, int(scale.Cover(surface_.Width)), int(scale.Cover(surface_.Height))};
}

void TCanvas::SetClipRect(const TRect& clip) {
    const DeviceScale scale = ScaleOf(surface_);
    const Point64 a = ToSurface(origin_, clip.Left, clip.Top);
    const Point64 b = ToSurface(origin_, clip.Right, clip.Bottom);
    // The request is cut to the surface while still 64-bit, which keeps the narrowing to int below
    // from losing anything.
    const Box visible = raster::Intersect(
        {a.x, a.y, b.x, b.y}, {0, 0, scale.Cover(surface_.Width), scale.Cover(surface_.Height)});
    // Both clips must become empty together, since some primitives test the logical one and
    // FillRect uses just the device one.
    if (visible.Empty()) {
        clip_ = logicalClip_ = TRect{};
        return;
    }
    logicalClip_ =
        Rect(int(visible.left), int(visible.top), int(visible.right), int(visible.bottom));
    // Derived from the cut logical box through the same edge rule as the drawing, so the two clips
    // agree: at ratio 1.5 logical 1..3 becomes device 2..5.
    const Box device = scale.Of(visible);
    clip_ = Rect(int(device.left), int(device.top), int(device.right), int(device.bottom));
}

// Reads the logical clip and undoes the origin, the reverse of SetClipRect, so under an unchanged
// origin the result can be passed back to restore the clip.
TRect TCanvas::GetClipRect() const {
    return Rect(ClampToInt(Coord(logicalClip_.Left) - origin_.x),
                ClampToInt(Coord(logicalClip_.Top) - origin_.y),
                ClampToInt(Coord(logicalClip_.Right) - origin_.x),
                ClampToInt(Coord(logicalClip_.Bottom) - origin_.y));
}

TRect TCanvas::ToDevice(const TRect& r) const {
    const Point64 a = ToSurface(origin_, r.Left, r.Top);
    const Point64 b = ToSurface(origin_, r.Right, r.Bottom);
    const Box device = ScaleOf(surface_).Of({a.x, a.y, b.x, b.y});
    return Rect(ClampToInt(device.left), ClampToInt(device.top), ClampToInt(device.right),
                ClampToInt(device.bottom));
}

// Kept in canvas coordinates; the origin is added in LineTo, so changing the origin in between
// moves the start of the line too.
void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    PrepareSurface();
    const Point64 ends[] = {ToSurface(origin_, penPos_.x, penPos_.y), ToSurface(origin_, x, y)};
    StrokePath(surface_, {BoxOf(logicalClip_), BoxOf(clip_)}, pen_, ends, false);
    // Runs even when StrokePath returned early, so a clear pen or an empty clip still advances the
    // position.
    penPos_ = {x, y};
}

void TCanvas::FillRect(const TRect& r) {
    PrepareSurface();
    if (brush_.GetStyle() == bsClear)
        return;
    // The corners are not sorted here, unlike in Rectangle, so an inverted rectangle stays
    // inverted and FillBox paints nothing.
    const Point64 a = ToSurface(origin_, r.Left, r.Top);
    const Point64 b = ToSurface(origin_, r.Right, r.Bottom);
    FillBox(surface_, BoxOf(clip_), {a.x, a.y, b.x, b.y}, brush_.GetColor());
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    PrepareSurface();
    const Box box = NormalisedBox(origin_, x1, y1, x2, y2);
    const TClip clip{BoxOf(logicalClip_), BoxOf(clip_)};
    if (box.Empty() || clip.logical.Empty())
        return;
    const bool outlined = pen_.GetStyle() != psClear;
    if (brush_.GetStyle() != bsClear) {
        // With a pen, the fill leaves out the one-pixel border, so a 1-pixel pen's mode combines
        // with what was on the surface and not with fresh brush colour. For a box one pixel wide,
        // 0..1, this gives 1..0, which FillBox skips.
        const Box inside =
            outlined ? Box{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1} : box;
        FillBox(surface_, clip.device, inside, brush_.GetColor());
    }
    const Coord right = box.right - 1;
    const Coord bottom = box.bottom - 1;
    // The closed path would run there and back over the same pixels, applying the pen mode twice.
    // For a box 5 wide and 1 high the line goes from (0, 0) to (5, 0), and with its end excluded
    // covers columns 0 to 4.
    if (box.left == right || box.top == bottom) {
        // A box one pixel wide or high: its outline is a single line.
        const Point64 ends[] = {
            {box.left, box.top},
            {box.left == right ? right : box.right, box.left == right ? box.bottom : bottom}};
        StrokePath(surface_, clip, pen_, ends, false);
        return;
    }
    // Each side leaves its end to the next, so a 1-pixel pen paints every border pixel once: a 3
    // by 3 box gives four sides of two pixels, eight in all.
    const Point64 corners[] = {
        {box.left, box.top}, {right, box.top}, {right, bottom}, {box.left, bottom}};
    StrokePath(surface_, clip, pen_, corners, true);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    PrepareSurface();
    const Box box = NormalisedBox(origin_, x1, y1, x2, y2);
    const Box clip = BoxOf(logicalClip_);
    if (box.Empty() || clip.Empty())
        return;
    const bool outlined = pen_.GetStyle() != psClear;
    SpanList inside;
    SpanList outline;
    // Width 0 stands for no pen: the shape goes entirely to inside and outline stays empty, so
    // painting it below needs no style test. The dash style is not passed on.
    raster::EllipseSpans(box, outlined ? pen_.GetWidth() : 0, clip, inside, outline);
    if (brush_.GetStyle() != bsClear)
        FillLogicalSpans(surface_, BoxOf(clip_), inside, raster::ToPixel(brush_.GetColor()));
    PaintLogicalSpans(surface_, BoxOf(clip_), outline, SpanDirection::Horizontal,
                      raster::ToPixel(pen_.GetColor()), pen_.GetMode());
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    PrepareSurface();
    const TClip clip{BoxOf(logicalClip_), BoxOf(clip_)};
    if (points.empty() || clip.logical.Empty())
        return;
    std::vector<Point64> path;
    path.reserve(points.size());
    for (const TPoint& p : points)
        path.push_back(ToSurface(origin_, p.x, p.y));
    // The fill takes no account of the pen, unlike in Rectangle, so outline pixels that count as
    // inside get the brush first and the pen mode then works on that colour.
    if (brush_.GetStyle() != bsClear) {
        SpanList inside;
        raster::PolygonFillSpans(path, clip.logical, inside);
        FillLogicalSpans(surface_, clip.device, inside, raster::ToPixel(brush_.GetColor()));
    }
    StrokePath(surface_, clip, pen_, path, true);
}

TColor TCanvas::GetPixel(int x, int y) const {
    PrepareSurface();
    const Point64 p = ToSurface(origin_, x, y);
    // Upper bounds are exclusive. An empty clip fails this test for any point, which also keeps a
    // null Bits from being read.
    if (p.x < logicalClip_.Left || p.x >= logicalClip_.Right || p.y < logicalClip_.Top ||
        p.y >= logicalClip_.Bottom)
        return -1;
    // The top-left device pixel of the logical pixel's block.
    const DeviceScale scale = ScaleOf(surface_);
    // At ratio 1.5 pixel (1, 2) has its edges at column 2 and row 3, so this reads Bits[3 * Stride
    // + 2].
    return raster::FromPixel(surface_.Bits[scale.Edge(p.y) * surface_.Stride + scale.Edge(p.x)]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    PrepareSurface();
    const Point64 p = ToSurface(origin_, x, y);
    if (p.x < logicalClip_.Left || p.x >= logicalClip_.Right || p.y < logicalClip_.Top ||
        p.y >= logicalClip_.Bottom)
        return;
    // A box of one logical pixel, so the whole device block is set: at ratio 2, pixel (1, 1)
    // covers columns and rows 2 to 3.
    FillBox(surface_, BoxOf(clip_), {p.x, p.y, p.x + 1, p.y + 1}, color);
}

} // namespace qel
