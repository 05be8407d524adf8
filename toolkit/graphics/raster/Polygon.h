// Internal to the rasteriser: the inside of a polygon by the alternate
// (even-odd) rule, sampled at pixel centres: a pixel is inside when a ray from
// its centre crosses the closed outline an odd number of times. A polygon of
// no area (all points on one line) has no inside.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"

#include <span>

namespace qel::raster {

// Appends the clipped row spans of the inside of the closed polygon.
void PolygonFillSpans(std::span<const Point64> points, const Box& clip, SpanList& spans);

} // namespace qel::raster
