// The drawing steps of TGradFill::DrawGradient: one function per fill type
// plus the grid pass, drawn shape by shape in painter's order, and the row
// renderer that gives the same pixels faster. Each draws on the bitmap's
// canvas only, reads the bitmap's width and height itself and changes nothing
// of the canvas but its pen colour, brush colour and pen position. N is the
// number of bands.
#pragma once

#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"

namespace qel {
class TBitmap;
}

namespace qel::gradfill {

// Colour of band i of the plain and of the mid-band linear fills.
TColor LinearBandColor(int i, int N, const TColorRamp& ramp);
TColor MidBandColor(int i, int N, const TColorRamp& ramp);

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

// The fill of a type, shape by shape on the canvas in painter's order; a value
// outside the enumeration draws no fill.
void DrawFill(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp);

// The grid's lines: Width pixels wide, one every Pitch pixels from 0. The
// plain grid is {2, 1}.
struct TGridPitch {
    int Pitch = 2;
    int Width = 1;
    friend bool operator==(const TGridPitch&, const TGridPitch&) = default;
};

// The grid of a picture drawn at a device pixel ratio: it keeps the look of
// the plain grid, so pitch and width grow with the ratio (rounded, halves up),
// the pitch at least 2 and the width at least 1 and below the pitch.
TGridPitch GridPitchAt(double ratio);

// Lines on the columns and/or rows of the pitch, in the colour as given: the
// vertical set first, each line of a set from 0 to the bitmap's far edge.
void DrawGridLines(TBitmap& bitmap, TGridMode mode, TColor color, TGridPitch grid = {});

// The fill and then the grid with the same pixels and the same canvas state
// as DrawFill followed by DrawGridLines, but written row by row, each pixel a
// small bounded number of times. It relies on the bitmap's canvas being in
// its plain state (no origin or clip, a solid 1-pixel pen in copy mode, a
// solid brush); otherwise it draws nothing and returns false.
bool DrawFillAndGridByRows(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp,
                           TGridMode mode, TColor gridColor, TGridPitch grid = {});

} // namespace qel::gradfill
