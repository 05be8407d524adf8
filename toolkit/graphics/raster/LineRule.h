// The line rule (Line.h) for one pixel, written once for the canvas and for
// every renderer that steps lines down the rows itself (EdgeRows.h): pixel t
// (0 <= t < n) of a line n pixels long along its major axis lies round(t dv
// / n) from its start along the minor axis, rounded to nearest with halves
// towards minus infinity, floor((2 t dv + n - 1) / 2n). The numerator grows
// by 2dv a pixel, so a stepper follows it with one addition a pixel; the same
// floor places the pixel of the line's mirror image.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/IntMath.h"

#include <type_traits>

namespace qel::raster {

// The numerator of pixel t's minor offset, over 2n, worked out in Int: 128
// bits hold any line's, 64 bits those of short ones (EdgeRows.h).
template <class Int = Int128>
Int LineMinorNumerator(std::type_identity_t<Int> t, Coord dv, Coord n) {
    return 2 * t * dv + n - 1;
}

// Pixel t's minor offset.
inline Coord LineMinorAt(Coord t, Coord dv, Coord n) {
    return Coord(FloorDiv(LineMinorNumerator(t, dv, n), 2 * Int128(n)));
}

// Whether pixel t's minor offset lies at an exact half, rounded down: the
// remainder of its numerator over 2n is 2n - 1.
template <class Int> constexpr bool LineMinorAtHalf(Int remainder, Int divisor) {
    return remainder == divisor - 1;
}

// The pixel of the line's mirror image about the vertical line x = axis, for
// a pixel at column x. A steep line's minor axis is x, and where its offset
// lay at an exact half the mirror's rounds down too, one column further left
// than the mirror of x; otherwise (any line's offset along y, or no half) it
// is the mirror of x.
template <class Int> constexpr Int MirroredLinePixel(Int axis, Int x, bool minorXAtHalf) {
    return 2 * axis - x - Int(minorXAtHalf);
}

// The rule turned round, for a line with 0 < dv <= n whose pixels run along
// the major axis: the first pixel at minor offset r is ceil(numerator / 2dv),
// worked out in Int as above.
template <class Int = Int128> Int LineFirstAtMinorNumerator(std::type_identity_t<Int> r, Coord n) {
    return 2 * n * r - n + 1;
}

template <class Int = Int128> Int LineFirstAtMinor(std::type_identity_t<Int> r, Coord dv, Coord n) {
    return CeilDiv(LineFirstAtMinorNumerator<Int>(r, n), 2 * Int(dv));
}

} // namespace qel::raster
