// The drawing steps of TGradFill::DrawGradient, one function per fill type plus
// the grid pass. Each draws on the bitmap's canvas only, reads the bitmap's
// width and height itself and changes nothing of the canvas but its pen colour,
// brush colour and pen position. N is the number of bands.
#pragma once

#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"

namespace qel {
class TBitmap;
}

namespace qel::gradfill {

// Linear fills: bands of rows (horizontal) or of columns (vertical).
void DrawHorizontalBands(TBitmap& bitmap, int N, const TColorRamp& ramp);
void DrawVerticalBands(TBitmap& bitmap, int N, const TColorRamp& ramp);
void DrawMidBandHorizontal(TBitmap& bitmap, int N, const TColorRamp& ramp);
void DrawMidBandVertical(TBitmap& bitmap, int N, const TColorRamp& ramp);

// Shaped fills, built around the centre (W div 2, H div 2).
void DrawEllipticFull(TBitmap& bitmap, int N, const TColorRamp& ramp);
void DrawEllipticFit(TBitmap& bitmap, int N, const TColorRamp& ramp);
void DrawRadial(TBitmap& bitmap, int N, const TColorRamp& ramp);
void DrawDiagonalGrid(TBitmap& bitmap, const TColorRamp& ramp);
void DrawRectangles(TBitmap& bitmap, int N, const TColorRamp& ramp);

// 1-pixel lines on every even column and/or row, in the colour as given.
void DrawGridLines(TBitmap& bitmap, TGridMode mode, TColor color);

} // namespace qel::gradfill
