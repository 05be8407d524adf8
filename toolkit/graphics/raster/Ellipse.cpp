/*
 * Splits an ellipse into clipped row spans of inside and outline. EllipseSpans walks the rows of
 * the pen-grown shape while a RowWindow slides down the shrunken box beside it; what the window's
 * interior leaves of each row is outline. The window advances once a row, even past skipped ones,
 * so both stay on the same y.
 */
#include "toolkit/graphics/raster/Ellipse.h"

#include "toolkit/graphics/raster/EllipseRows.h"

namespace qel::raster {
namespace {

TRowExtent Overlap(TRowExtent a, TRowExtent b) {
    return {std::max(a.First, b.First), std::min(a.Last, b.Last)};
}

void AddExtent(SpanList& spans, const Box& clip, Coord y, TRowExtent e) {
    if (!e.Empty())
        AddRowSpan(spans, clip, y, e.First, e.Last + 1);
}

// The rows of a box's shape taken in order, keeping the row above and the row
// below at hand, so that each pixel's four neighbours can be tested.
class RowWindow {
  public:
    RowWindow(const Box& box, Coord y)
        : rows_(box.left, box.top, box.right, box.bottom), above_(rows_.Row(y - 1)),
          row_(rows_.Row(y)), below_(rows_.Row(y + 1)) {}
    void Advance(Coord nextY) {
        above_ = row_;
        row_ = below_;
        below_ = rows_.Row(nextY + 1);
    }
    TRowExtent Row() const { return row_; }
    // The pixels of the row whose four neighbours are all in the shape.
    TRowExtent Interior() const {
        // A row without pixels is 0..-1, so overlapping with it gives First >= 0 and Last < 0,
        // empty wherever the box lies.
        return Overlap(Overlap({row_.First + 1, row_.Last - 1}, above_), below_);
    }

  private:
    TEllipseRows rows_;
    TRowExtent above_;
    TRowExtent row_;
    TRowExtent below_;
};

} // namespace

void EllipseSpans(const Box& box, Coord penWidth, const Box& clip, SpanList& inside,
                  SpanList& outline) {
    const Coord lo = penWidth / 2;
    // A pen of 4 gives lo 2 and hi 1: the band reaches two pixels out and one in, and Interior's
    // neighbour test adds the fourth.
    const Coord hi = penWidth > 0 ? penWidth - 1 - lo : 0;
    const Box outer{box.left - lo, box.top - lo, box.right + lo, box.bottom + lo};
    const Box inner{box.left + hi, box.top + hi, box.right - hi, box.bottom - hi};
    const Coord rowBegin = std::max(outer.top, clip.top);
    const Coord rowEnd = std::min(outer.bottom, clip.bottom);
    if (rowBegin >= rowEnd)
        return;
    TEllipseRows shapeRows(outer.left, outer.top, outer.right, outer.bottom);
    RowWindow innerRows(inner, rowBegin);
    for (Coord y = rowBegin; y < rowEnd; innerRows.Advance(++y)) {
        const TRowExtent shape = shapeRows.Row(y);
        if (shape.Empty())
            continue;
        if (penWidth == 0) {
            AddExtent(inside, clip, y, shape);
            continue;
        }
        const TRowExtent interior = innerRows.Interior();
        // A pen too wide for the box turns inner inside out; its rows are then empty and the whole
        // row is outline.
        if (interior.Empty()) {
            AddExtent(outline, clip, y, shape);
            continue;
        }
        AddExtent(inside, clip, y, interior);
        AddExtent(outline, clip, y, {shape.First, interior.First - 1});
        AddExtent(outline, clip, y, {interior.Last + 1, shape.Last});
    }
}

} // namespace qel::raster
