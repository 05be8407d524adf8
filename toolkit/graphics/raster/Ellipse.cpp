#include "toolkit/graphics/raster/Ellipse.h"

#include "toolkit/graphics/raster/IntMath.h"

namespace qel::raster {
namespace {

// Columns first..last (inclusive) of one row; empty when first > last.
struct RowExtent {
    Coord first = 0;
    Coord last = -1;
    bool Empty() const { return first > last; }
};

RowExtent Overlap(RowExtent a, RowExtent b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The pixels of row y inside the ellipse inscribed in box.
//
// With w, h the box size, the centre of pixel (i, y) lies at X = 2(i - left)
// + 1 - w, Y = 2(y - top) + 1 - h in half-pixel units from the box centre; it
// is inside when X^2 h^2 + Y^2 w^2 <= w^2 h^2, i.e. X^2 <= w^2 (h^2 - Y^2) / h^2.
// X has the parity of w - 1.
RowExtent EllipseRow(const Box& box, Coord y) {
    if (box.Empty() || y < box.top || y >= box.bottom)
        return {};
    const auto w = UInt128(box.right - box.left);
    const auto h = UInt128(box.bottom - box.top);
    const Coord signedY = 2 * (y - box.top) + 1 - Coord(h);
    const auto yy = UInt128(signedY < 0 ? -signedY : signedY);
    const UInt128 hh = h * h;
    const auto bound = std::uint64_t((w * w * (hh - yy * yy)) / hh);
    Coord x = Coord(ISqrt(bound));
    if ((x & 1) != Coord((w - 1) & 1))
        --x;
    if (x < 0)
        return {};
    const Coord half = (Coord(w) - 1 - x) / 2;
    return {box.left + half, box.right - 1 - half};
}

void AddExtent(SpanList& spans, const Box& clip, Coord y, RowExtent e) {
    if (!e.Empty())
        AddRowSpan(spans, clip, y, e.first, e.last + 1);
}

// The pixels of the row's shape whose four neighbours are all in the shape.
RowExtent InteriorRow(const Box& box, Coord y) {
    RowExtent row = EllipseRow(box, y);
    row = {row.first + 1, row.last - 1};
    return Overlap(Overlap(row, EllipseRow(box, y - 1)), EllipseRow(box, y + 1));
}

} // namespace

void EllipseSpans(const Box& box, Coord penWidth, const Box& clip, SpanList& inside,
                  SpanList& outline) {
    const Coord lo = penWidth / 2;
    const Coord hi = penWidth > 0 ? penWidth - 1 - lo : 0;
    const Box outer{box.left - lo, box.top - lo, box.right + lo, box.bottom + lo};
    const Box inner{box.left + hi, box.top + hi, box.right - hi, box.bottom - hi};
    const Coord rowEnd = std::min(outer.bottom, clip.bottom);
    for (Coord y = std::max(outer.top, clip.top); y < rowEnd; ++y) {
        const RowExtent shape = EllipseRow(outer, y);
        if (shape.Empty())
            continue;
        if (penWidth == 0) {
            AddExtent(inside, clip, y, shape);
            continue;
        }
        const RowExtent interior = InteriorRow(inner, y);
        if (interior.Empty()) {
            AddExtent(outline, clip, y, shape);
            continue;
        }
        AddExtent(inside, clip, y, interior);
        AddExtent(outline, clip, y, {shape.first, interior.first - 1});
        AddExtent(outline, clip, y, {interior.last + 1, shape.last});
    }
}

} // namespace qel::raster
