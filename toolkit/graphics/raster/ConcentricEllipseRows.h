// TConcentricEllipseRows: the shapes of ellipses that share one centre, all
// of them at once on one row.
//
// Box i spans (cx - a_i, cy - b_i) to (cx + a_i, cy + b_i), as handed to
// TCanvas::Ellipse; its shape (TEllipseRows.h) on a row is the columns
// cx - m .. cx + m - 1 for a half-width m >= 0. Renderers that compose rows of
// many nested ellipses ask for every half-width of a row in one call: each is
// worked out afresh from the row, a square root checked exactly in integers,
// with no stepping from row to row and no jumps. Renderers of rows narrower
// than the number of boxes ask instead, once, how far from the centre each
// box stays at least so wide (Reach), and then find a row's boxes by search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qel {

class TConcentricEllipseRows {
  public:
    struct THalfSize {
        std::int64_t a; // both at least 0 and below 2^30
        std::int64_t b;
    };

    TConcentricEllipseRows(std::int64_t cy, const std::vector<THalfSize>& halfSizes);

    // The half-widths on row y of boxes first, first + 1, ..., first + count - 1,
    // written to halfWidths[0 .. count - 1]: 0 where the row misses the shape.
    void HalfWidths(std::int64_t y, std::size_t first, std::size_t count,
                    std::int32_t* halfWidths) const;

    // The rows on which box i's half-width is at least halfWidth (>= 1): those
    // whose |2(y - cy) + 1| is at most the value returned, which is below 1
    // when there are none. It never grows with halfWidth, and never shrinks
    // from a box to a larger one.
    std::int64_t Reach(std::size_t i, std::int32_t halfWidth) const;

  private:
    // The half-widths of small boxes, in a version for each processor
    // (VectorClones.h); the versions are chosen inside this class's own
    // file, as some compilers cannot choose them across files.
    void SmallHalfWidths(std::int64_t y, std::size_t first, std::size_t count,
                         std::int32_t* halfWidths) const;

    template <class Wide>
    std::int32_t ExactHalfWidth(std::int64_t y, std::size_t i, std::int32_t guess) const;

    std::int64_t cy_;
    // Every box under 2^15 pixels each way: worked out in doubles, and
    // checked in 64 bits where in doubt.
    bool small_ = true;
    std::vector<std::uint64_t> w_; // 2a and 2b, the box's size
    std::vector<std::uint64_t> h_;
    std::vector<double> ww_; // w^2, or 0 for an empty box
    std::vector<double> hh_;
    std::vector<double> inverseHH_; // 1 / h^2, or 0 for an empty box
};

} // namespace qel
