// Exact integer helpers, on 128-bit values so that products of two 64-bit
// coordinates never overflow, and on 64-bit ones for geometry known to be
// small enough: the rasteriser's arithmetic, shared with the renderers that
// step the same geometry row by row.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace qel::raster {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Quotient rounded towards minus infinity; divisor > 0.
inline std::int64_t FloorDiv(std::int64_t numerator, std::int64_t divisor) {
    return numerator / divisor - std::int64_t(numerator % divisor != 0 && numerator < 0);
}

// The same in 128 bits. Where both fit in 64 bits, as they mostly do, the
// division takes 64 bits: one of 128 costs many times more, and renderers
// set up many edges on every paint.
inline Int128 FloorDiv(Int128 numerator, Int128 divisor) {
    const auto fits = [](Int128 v) {
        return v >= std::numeric_limits<std::int64_t>::min() &&
               v <= std::numeric_limits<std::int64_t>::max();
    };
    if (fits(numerator) && fits(divisor))
        return FloorDiv(std::int64_t(numerator), std::int64_t(divisor));
    Int128 q = numerator / divisor;
    if (numerator % divisor != 0 && numerator < 0)
        --q;
    return q;
}

// Quotient rounded towards plus infinity; divisor > 0.
template <class Int> Int CeilDiv(Int numerator, Int divisor) {
    return -FloorDiv(-numerator, divisor);
}

// floor((numerator + k * step) / divisor) for k = 0, 1, 2, ..., one addition
// per step instead of a division. The divisor is positive and below 2^62, and
// every quotient fits in 64 bits.
class FloorDivSteps {
  public:
    FloorDivSteps() = default;
    FloorDivSteps(Int128 numerator, Int128 step, std::int64_t divisor)
        : quotient_(std::int64_t(FloorDiv(numerator, Int128(divisor)))),
          remainder_(std::int64_t(numerator - Int128(quotient_) * divisor)),
          stepQuotient_(std::int64_t(FloorDiv(step, Int128(divisor)))),
          stepRemainder_(std::int64_t(step - Int128(stepQuotient_) * divisor)), divisor_(divisor) {}

    std::int64_t Quotient() const { return quotient_; }
    void Next() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= divisor_) {
            remainder_ -= divisor_;
            ++quotient_;
        }
    }

  private:
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0; // 0 <= remainder_ < divisor_
    std::int64_t stepQuotient_ = 0;
    std::int64_t stepRemainder_ = 0; // 0 <= stepRemainder_ < divisor_
    std::int64_t divisor_ = 1;
};

// Largest r with r * r <= value.
inline std::uint64_t ISqrt(std::uint64_t value) {
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(value)));
    while (r > 0 && UInt128(r) * r > value)
        --r;
    while (UInt128(r + 1) * (r + 1) <= value)
        ++r;
    return r;
}

} // namespace qel::raster
