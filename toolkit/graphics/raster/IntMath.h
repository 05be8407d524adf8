// Internal to the rasteriser: exact integer helpers on 128-bit values, so that
// products of two 64-bit coordinates never overflow.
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
