// Exact integer helpers on 128-bit values, so that products of two 64-bit
// coordinates never overflow: the rasteriser's arithmetic, shared with the
// renderers that step the same geometry row by row.
#pragma once

#include <cmath>
#include <cstdint>

namespace qel::raster {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Quotient rounded towards minus infinity; divisor > 0.
inline Int128 FloorDiv(Int128 numerator, Int128 divisor) {
    Int128 q = numerator / divisor;
    if (numerator % divisor != 0 && numerator < 0)
        --q;
    return q;
}

// Quotient rounded towards plus infinity; divisor > 0.
inline Int128 CeilDiv(Int128 numerator, Int128 divisor) {
    return -FloorDiv(-numerator, divisor);
}

// floor((numerator + k * step) / divisor) for k = 0, 1, 2, ..., one addition
// per step instead of a division. The divisor is positive, twice it fits in
// Int, and every quotient fits in Int; the start is computed exactly.
template <typename Int>
class BasicFloorDivSteps {
  public:
    BasicFloorDivSteps() = default;
    BasicFloorDivSteps(Int128 numerator, Int128 step, std::int64_t divisor)
        : quotient_(Int(FloorDiv(numerator, divisor))),
          remainder_(Int(numerator - Int128(quotient_) * divisor)),
          stepQuotient_(Int(FloorDiv(step, divisor))),
          stepRemainder_(Int(step - Int128(stepQuotient_) * divisor)), divisor_(Int(divisor)) {}

    Int Quotient() const { return quotient_; }
    bool Exact() const { return remainder_ == 0; }
    // Whether the numerator is one short of a multiple of the divisor.
    bool OneShortOfExact() const { return remainder_ == divisor_ - 1; }
    // Without a branch: whether the remainder carries is as good as random
    // for most steps, and a mispredicted jump costs more than the masking.
    void Next() {
        remainder_ += stepRemainder_;
        const Int carry = -Int(remainder_ >= divisor_);
        remainder_ -= divisor_ & carry;
        quotient_ += stepQuotient_ - carry;
    }

  private:
    Int quotient_ = 0;
    Int remainder_ = 0; // 0 <= remainder_ < divisor_
    Int stepQuotient_ = 0;
    Int stepRemainder_ = 0; // 0 <= stepRemainder_ < divisor_
    Int divisor_ = 1;
};

// For the rasteriser's coordinates: divisors below 2^62.
using FloorDivSteps = BasicFloorDivSteps<std::int64_t>;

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
