// Internal to the rasteriser: the pixels of an ellipse.
//
// The shape of a box is the set of pixels whose centres lie inside or on the
// ellipse inscribed in the box, decided exactly in integers; it is symmetric
// about both axes of the box, and the shapes of nested boxes about one centre
// are nested. The outline is the part of the shape with a 4-neighbour outside
// it. A pen wider than 1 draws the band between the shape of the box grown by
// half the width and the inside of the box shrunk by the rest.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"

namespace qel::raster {

// Appends the clipped row spans of the inside (brush) and of the outline (pen)
// of the ellipse in a normalised box. With penWidth 0 there is no outline and
// the inside is the whole shape.
void EllipseSpans(const Box& box, Coord penWidth, const Box& clip, SpanList& inside,
                  SpanList& outline);

} // namespace qel::raster
