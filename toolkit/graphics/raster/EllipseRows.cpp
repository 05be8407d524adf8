/*
 * Computes the rows that the inline 64-bit path does not take. RowSlow steps from the last
 * half-width when the row is near, else takes a root, and keeps the result for the next call. Rows
 * outside the box leave that state alone.
 */
#include "toolkit/graphics/raster/EllipseRows.h"

#include "toolkit/graphics/raster/IntMath.h"

namespace qel {

using raster::ISqrt;
using raster::UInt128;

// A box of 32-bit width and height keeps every term below 2^128; one under
// 2^15 pixels each way keeps w^2 h^2 below 2^60.
namespace {
constexpr std::uint64_t kSmallSide = std::uint64_t(1) << 15;
}

TEllipseRows::TEllipseRows(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom),
      w_(right > left ? std::uint64_t(right - left) : 0),
      h_(bottom > top ? std::uint64_t(bottom - top) : 0), parity_(std::int64_t((w_ - 1) & 1)),
      small_(w_ < kSmallSide && h_ < kSmallSide) {
    if (small_) {
        ww_ = w_ * w_;
        hh_ = h_ * h_;
    }
}

TRowExtent TEllipseRows::RowSlow(std::int64_t y) {
    if (w_ == 0 || h_ == 0 || y < top_ || y >= bottom_)
        return {};
    const auto rule =
        raster::TEllipseRowRule<UInt128>::ForRow(UInt128(w_) * w_, UInt128(h_) * h_, AbsY(y));
    if (NearLastRow(y)) {
        StepEdge(rule);
    } else {
        // Top row of a 4 by 4 box: |Y| is 3, 112 / 16 = 7 has root 2, and parity 1 lowers it to 1.
        // Root 0 may drop to -1, an empty row.
        x_ = std::int64_t(ISqrt(std::uint64_t(rule.bound / rule.hh)));
        if ((x_ & 1) != parity_)
            --x_;
    }
    started_ = true;
    lastY_ = y;
    return Extent();
}

} // namespace qel
