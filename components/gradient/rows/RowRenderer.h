// The row renderer: the fast path of TGradFill::DrawGradient. It gives the
// fill and then the grid with the same pixels and the same canvas state as
// the painter's-order drawing (reference/ReferenceDrawing.h), but written row
// by row, each pixel a small bounded number of times. Internal to the
// component; not installed.
#pragma once

#include "components/gradient/BandGeometry.h"
#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"

namespace qel {
class TBitmap;
}

namespace qel::gradfill {

// DrawFill followed by DrawGridLines, by rows. It relies on the bitmap's
// canvas being in its plain state (HasPlainCanvas, FillTypes.h); otherwise it
// draws nothing and returns false.
bool DrawFillAndGridByRows(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp,
                           TGridMode mode, TColor gridColor, TGridPitch grid = {});

} // namespace qel::gradfill
