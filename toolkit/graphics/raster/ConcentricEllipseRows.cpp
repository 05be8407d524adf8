#include "toolkit/graphics/raster/ConcentricEllipseRows.h"

#include "toolkit/graphics/raster/EllipseRule.h"
#include "toolkit/graphics/raster/IntMath.h"
#include "toolkit/graphics/raster/VectorClones.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr std::uint64_t kSmallSide = std::uint64_t(1) << 15;

// For small boxes the square root is within 10^-11 of the exact one, so its
// half-width is exact unless it comes this close to a whole number.
constexpr double kDoubtful = 1e-9;

} // namespace

TConcentricEllipseRows::TConcentricEllipseRows(std::int64_t cy,
                                               const std::vector<THalfSize>& halfSizes)
    : cy_(cy) {
    for (const THalfSize s : halfSizes) {
        const auto w = std::uint64_t(2 * s.a);
        const auto h = std::uint64_t(2 * s.b);
        small_ = small_ && w < kSmallSide && h < kSmallSide;
        w_.push_back(w);
        h_.push_back(h);
        const bool empty = w == 0 || h == 0;
        ww_.push_back(empty ? 0.0 : double(w) * double(w));
        hh_.push_back(double(h) * double(h));
        inverseHH_.push_back(empty ? 0.0 : 1.0 / (double(h) * double(h)));
    }
}

// In half-pixel units from the centre, the row is Y = 2(y - cy) + 1 and the
// columns of a box of size w x h are the odd X = 2m - 1; column X is in the
// shape by the ellipse rule (EllipseRule.h), X^2 h^2 <= w^2 (h^2 - Y^2). A row outside the box is
// taken as its edge, |Y| = h, where nothing fits, and a box without width or height has no shape.
// The half-width is the largest m with 2m - 1 at most the square root of w^2 (h^2 - Y^2) / h^2.
QEL_VECTOR_CLONES void TConcentricEllipseRows::SmallHalfWidths(std::int64_t y, std::size_t first,
                                                               std::size_t count,
                                                               std::int32_t* halfWidths) const {
    // Every term of a small box is a whole number below 2^53 and exact in a
    // double, except the products, which stay within a few units in the last
    // place; the rare doubtful ones are settled in integers afterwards. The
    // loop has no jumps, so the compiler works out several boxes at once.
    const double rowY = double(2 * (y - cy_) + 1);
    const double YY = rowY * rowY;
    constexpr std::size_t kPiece = 16;
    for (std::size_t done = 0; done < count; done += kPiece) {
        const std::size_t piece = std::min(kPiece, count - done);
        const double* const ww = ww_.data() + first + done;
        const double* const hh = hh_.data() + first + done;
        const double* const inverseHH = inverseHH_.data() + first + done;
        std::int32_t* const out = halfWidths + done;
        double nearness[kPiece]; // near 0 when a half-width is near a whole number
        for (std::size_t k = 0; k < piece; ++k) {
            const double below = hh[k] - YY;
            const double rest = below > 0 ? below : 0.0;
            const double half = (std::sqrt(ww[k] * rest * inverseHH[k]) + 1) * 0.5;
            const auto m = std::int32_t(half); // half > 0, so this is its floor
            const double fraction = half - double(m);
            nearness[k] = fraction * (1 - fraction);
            out[k] = m;
        }
        if (std::all_of(nearness, nearness + piece, [](double n) { return n >= kDoubtful; }))
            continue;
        for (std::size_t k = 0; k < piece; ++k)
            out[k] = ExactHalfWidth<std::uint64_t>(y, first + done + k, out[k]);
    }
}

void TConcentricEllipseRows::HalfWidths(std::int64_t y, std::size_t first, std::size_t count,
                                        std::int32_t* halfWidths) const {
    if (small_) {
        SmallHalfWidths(y, first, count, halfWidths);
        return;
    }
    for (std::size_t k = 0; k < count; ++k)
        halfWidths[k] = ExactHalfWidth<raster::UInt128>(y, first + k, 0);
}

// Half-width m fits on row Y when (2m - 1)^2 h^2 <= w^2 (h^2 - Y^2), that is
// when Y^2 <= h^2 (w^2 - (2m - 1)^2) / w^2, which is below h^2 and so below
// 2^62.
std::int64_t TConcentricEllipseRows::Reach(std::size_t i, std::int32_t halfWidth) const {
    const raster::UInt128 w = w_[i];
    const raster::UInt128 h = h_[i];
    const raster::UInt128 x = raster::UInt128(2 * std::int64_t(halfWidth) - 1);
    if (w == 0 || h == 0 || x >= w)
        return -1;
    return std::int64_t(raster::EllipseReach(w, h, x));
}

// The half-width settled in integers from a guess within one of it, or
// without a guess (0) from its own square root. Wide holds w^2 h^2 without
// overflow.
template <class Wide>
std::int32_t TConcentricEllipseRows::ExactHalfWidth(std::int64_t y, std::size_t i,
                                                    std::int32_t guess) const {
    const Wide w = w_[i];
    const Wide h = h_[i];
    if (w == 0 || h == 0)
        return 0;
    const std::int64_t Y = 2 * (y - cy_) + 1;
    const Wide rowY = std::min<Wide>(std::uint64_t(Y < 0 ? -Y : Y), h);
    const auto rule = raster::TEllipseRowRule<Wide>::ForRow(w * w, h * h, rowY);
    const auto fits = [&](std::int64_t halfWidth) { return rule.Covers(Wide(2 * halfWidth - 1)); };
    std::int64_t m =
        guess > 0 ? guess
                  : std::int64_t((std::sqrt(double(rule.bound) / double(rule.hh)) + 1) * 0.5);
    m += std::int64_t(fits(m + 1));
    m -= std::int64_t(m > 0 && !fits(m));
    return std::int32_t(m);
}

} // namespace qel
