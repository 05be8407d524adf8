// The line rule (Line.h) for one pixel, written once for the canvas and for
// every renderer that steps lines down the rows itself (EdgeRows.h): pixel t
// (0 <= t < n) of a line n pixels long along its major axis lies round(t dv
// / n) from its start along the minor axis, rounded to nearest with halves
// towards minus infinity, floor((2 t dv + n - 1) / 2n). The numerator grows
// by 2dv a pixel, so a stepper follows it with one addition a pixel.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/IntMath.h"

namespace qel::raster {

// The numerator of pixel t's minor offset, over 2n.
inline Int128 LineMinorNumerator(Int128 t, Coord dv, Coord n) {
    return 2 * t * dv + n - 1;
}

// Pixel t's minor offset.
inline Coord LineMinorAt(Coord t, Coord dv, Coord n) {
    return Coord(FloorDiv(LineMinorNumerator(t, dv, n), 2 * Int128(n)));
}

// The rule turned round, for a line with 0 < dv <= n whose pixels run along
// the major axis: the first pixel at minor offset r is ceil(numerator / 2dv).
inline Int128 LineFirstAtMinorNumerator(Int128 r, Coord n) {
    return 2 * n * r - n + 1;
}

inline Int128 LineFirstAtMinor(Int128 r, Coord dv, Coord n) {
    return CeilDiv(LineFirstAtMinorNumerator(r, n), 2 * Int128(dv));
}

} // namespace qel::raster
