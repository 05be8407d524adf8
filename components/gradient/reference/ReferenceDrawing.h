// The painter's-order drawing of the gradient panel: each fill type shape by
// shape through the canvas (its primitives, Primitives.h, replayed), the grid
// pass, and the whole picture of a panel (DrawGradientReference). It is slow
// and plain on purpose: it is the definition that the row renderer (rows/)
// must equal pixel for pixel, and the tests and benchmarks compare the two.
// Each step draws on the bitmap's canvas only, reads the bitmap's width and
// height itself and changes nothing of the canvas but its pen colour, brush
// colour and pen position. N is the number of bands. Internal to the
// component; not installed.
#pragma once

#include "components/gradient/BandGeometry.h"
#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"

namespace qel {
class TBitmap;
}

namespace qel::gradfill {

// The fill of a type, shape by shape on the canvas in painter's order; a value
// outside the enumeration draws no fill.
void DrawFill(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp);

// Lines on the columns and/or rows of the pitch, in the colour as given: the
// vertical set first, each line of a set from 0 to the bitmap's far edge.
void DrawGridLines(TBitmap& bitmap, TGridMode mode, TColor color, TGridPitch grid = {});

// The panel's picture as TGradFill::DrawGradient(Bitmap) draws it (fill, grid
// and frame, from the panel's properties), drawn shape by shape in painter's
// order.
void DrawGradientReference(TGradFill& fill, TBitmap& bitmap);

} // namespace qel::gradfill
