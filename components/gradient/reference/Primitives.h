// The painter's-order drawing as a list of primitive calls: each fill
// rectangle, rectangle, ellipse, triangle and line with its colours, in the
// order drawn. The reference drawing (ReferenceDrawing.h) is this list
// replayed on the bitmap's canvas, and the benchmarks give cairo and QPainter
// the same list, so that every drawing of the reference is written once.
// Shape corners are computed in 64 bits and held at the int range, so huge
// bitmaps cannot overflow them; the canvas clips whatever lies outside the
// bitmap. N is the number of bands. Internal to the component; not installed.
#pragma once

#include "components/gradient/BandGeometry.h"
#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qel {
class TCanvas;
}

namespace qel::gradfill {

// A fill rectangle takes the brush colour, a line the pen colour, and the
// other shapes both: a band's shape is one solid colour, outline and inside.
struct TPrimitive {
    enum TKind : std::uint8_t { FillRect, Rectangle, Ellipse, Triangle, Line } kind;
    TRect box;                    // FillRect, Rectangle, Ellipse; a line's two ends
    std::array<TPoint, 3> points; // Triangle
    TColor brush;
    TColor pen;
};

using TPrimitives = std::vector<TPrimitive>;

// Each fill type's primitives for a bitmap of W x H, appended to out; the
// table of fill types (FillTypes.h) names them. Linear fills are bands of
// rows (horizontal) or of columns (vertical); shaped fills are built around
// the centre (W div 2, H div 2).
void AppendHorizontalBands(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);
void AppendVerticalBands(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);
void AppendMidBandHorizontal(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);
void AppendMidBandVertical(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);
void AppendEllipticFull(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);
void AppendEllipticFit(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);
void AppendRadial(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);
void AppendDiagonalGrid(TPrimitives& out, int W, int H, const TColorRamp& ramp);
void AppendRectangles(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp);

// The fill of a type; none for a value outside the enumeration.
TPrimitives FillPrimitives(TGradType type, int W, int H, int N, const TColorRamp& ramp);

// The grid's lines on the columns and/or rows of the pitch, in the colour as
// given: the vertical set first, each line of a set from 0 to the far edge.
void AppendGridLines(TPrimitives& out, TGridMode mode, TColor color, int W, int H,
                     TGridPitch grid = {});

// Draws the primitives on the canvas in order, each with its colours.
void Replay(const TPrimitives& primitives, TCanvas& canvas);

} // namespace qel::gradfill
