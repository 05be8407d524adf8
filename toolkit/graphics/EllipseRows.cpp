#include "toolkit/graphics/EllipseRows.h"

#include "toolkit/graphics/raster/IntMath.h"

namespace qel {

using raster::ISqrt;
using raster::UInt128;

// With w, h the box size, the centre of pixel (i, y) lies at X = 2(i - left)
// + 1 - w, Y = 2(y - top) + 1 - h in half-pixel units from the box centre; it
// is inside when X^2 h^2 <= w^2 (h^2 - Y^2). X has the parity of w - 1. Both
// sides stay below 2^128 for boxes of 32-bit width and height.

TEllipseRows::TEllipseRows(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom),
      w_(right > left ? std::uint64_t(right - left) : 0),
      h_(bottom > top ? std::uint64_t(bottom - top) : 0) {}

bool TEllipseRows::Fits(std::int64_t x, std::uint64_t yy) const {
    const UInt128 hh = UInt128(h_) * h_;
    return UInt128(x) * UInt128(x) * hh <= UInt128(w_) * w_ * (hh - UInt128(yy) * yy);
}

TRowExtent TEllipseRows::Row(std::int64_t y) {
    if (w_ == 0 || h_ == 0 || y < top_ || y >= bottom_)
        return {};
    const std::int64_t signedY = 2 * (y - top_) + 1 - std::int64_t(h_);
    const auto yy = std::uint64_t(signedY < 0 ? -signedY : signedY);
    const std::int64_t parity = std::int64_t((w_ - 1) & 1);
    // Rows one or two apart are stepped to; any other row is computed afresh.
    const bool near = started_ && y - lastY_ <= 2 && lastY_ - y <= 2;
    lastY_ = y;
    if (!near) {
        const UInt128 hh = UInt128(h_) * h_;
        const auto bound = std::uint64_t((UInt128(w_) * w_ * (hh - UInt128(yy) * yy)) / hh);
        x_ = std::int64_t(ISqrt(bound));
        if ((x_ & 1) != parity)
            --x_;
        started_ = true;
    } else {
        // From the nearby row's half-width, step to this row's: outwards
        // while the next wider one still fits, inwards while this one does not.
        if (x_ < 0)
            x_ = parity - 2;
        while (Fits(x_ + 2, yy))
            x_ += 2;
        while (x_ >= 0 && !Fits(x_, yy))
            x_ -= 2;
    }
    if (x_ < 0)
        return {};
    const std::int64_t half = (std::int64_t(w_) - 1 - x_) / 2;
    return {left_ + half, right_ - 1 - half};
}

} // namespace qel
