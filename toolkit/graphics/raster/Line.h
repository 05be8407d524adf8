// Internal to the rasteriser: the pixels of a straight line.
//
// The line from a to b covers the pixels from a up to, but not including, b.
// Along the major axis (the longer of the two deltas) every position gets one
// pixel, whose minor coordinate is the exact line rounded to nearest with
// halves towards minus infinity; the rule does not depend on the direction, so
// a line drawn from b to a covers the same pixels apart from its two ends.
// A pen wider than 1 stamps a square of its width, centred on each pixel.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"

#include <string_view>

namespace qel::raster {

struct LineStyle {
    Coord width = 1;
    // On ('#') and off ('.') pixels repeated along the line; empty = solid.
    std::string_view dashes;
};

// Appends the clipped spans of the line and returns their direction. phase is
// the position in the dash pattern at a; it is advanced past the line so that
// the pattern runs on along a polyline.
SpanDirection LineSpans(Point64 a, Point64 b, const LineStyle& style, Coord& phase, const Box& clip,
                        SpanList& spans);

} // namespace qel::raster
