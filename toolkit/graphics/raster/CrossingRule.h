// The polygon rule (Polygon.h) for one edge on one row, written once for the
// canvas and for every renderer that steps edges down the rows itself
// (EdgeRows.h): on a row whose pixel centres the edge crosses (CrossesRow),
// the crossing is the first column whose centre lies at or right of the edge,
// ceil(x - 1/2) for the exact x where the edge meets the line through the
// row's centres. That is minus the floor of a numerator over 2dy which grows
// by a fixed step a row, so a stepper follows it with one addition a row; the
// same floor gives the crossing of the edge's mirror image.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/IntMath.h"

namespace qel::raster {

// Whether an edge from row top down to row bottom crosses the centre line of
// row y: top <= y < bottom, so that a vertex row is counted once. Without a
// jump, for loops over many edges.
template <class Int> constexpr bool CrossesRow(Int top, Int bottom, Int y) {
    return (top <= y) & (y < bottom);
}

// Row y + k's crossing is -floor((numerator + k step) / divisor), worked
// out in Int: 128 bits hold any coordinates' numerators, 64 bits those of
// small ones (EdgeRows.h).
template <class Int = Int128> struct TCrossingSteps {
    Int numerator;
    Int step;
    Int divisor;
};

// The crossings of the edge from top to bottom (top.y < bottom.y) from row
// y on: ceil(x - 1/2) = ceil(num / 2dy) with num = 2dy top.x + (2(y - top.y)
// + 1) dx - dy, which grows by 2dx a row; the ceiling is minus the floor of
// the negated quotient.
template <class Int = Int128>
TCrossingSteps<Int> CrossingSteps(Point64 top, Point64 bottom, Coord y) {
    const Int dx = bottom.x - top.x;
    const Int dy = bottom.y - top.y;
    return {-(2 * dy * top.x + (2 * Int(y - top.y) + 1) * dx - dy), -2 * dx, 2 * dy};
}

// The crossing from the floor of the steps' quotient.
template <class Int> constexpr Int CrossingOf(Int quotient) {
    return -quotient;
}

// The crossing of the edge's mirror image about the vertical line x = axis,
// from the same floor: ceil(2 axis - x - 1/2) = 2 axis - 1 - floor(x - 1/2),
// and floor(x - 1/2) is -quotient less one unless the division was exact.
template <class Int> constexpr Int MirroredCrossingOf(Int axis, Int quotient, bool exact) {
    return 2 * axis + quotient - Int(exact);
}

} // namespace qel::raster
