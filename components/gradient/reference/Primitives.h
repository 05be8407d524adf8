// The painter's-order drawing as a list of primitive calls: each fill
// rectangle, rectangle, ellipse, triangle and line with its colours, in the
// order drawn. The reference drawing (ReferenceDrawing.h) is this list
// replayed on the bitmap's canvas, and the benchmarks give cairo and QPainter
// the same list, so that every drawing of the reference is written once; what
// a drawing leaves of the canvas (its last brush, pen and pen position)
// follows from the list's last primitives, which is how the row renderer
// leaves the canvas as the drawing would.
// Shape corners are computed in 64 bits and held at the int range, so huge
// bitmaps cannot overflow them; the canvas clips whatever lies outside the
// bitmap. N is the number of bands. Internal to the component; not installed.
#pragma once

#include "components/gradient/BandGeometry.h"
#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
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

// Which of a drawing's primitives to append: all of them, or only the last
// of each of its loops, which are enough to decide what the drawing leaves
// of the canvas (CanvasAfter) without the cost of the whole list.
enum class TListPart : std::uint8_t { All, LastOfEachLoop };

// Where a loop over i = first, first + 1, ..., end - 1 begins for the part:
// at first, or at its last index.
inline int UpwardsFrom(TListPart part, int first, int end) {
    return part == TListPart::All ? first : std::max(first, end - 1);
}

// Where a loop over i = first, first - 1, ..., last begins: at first, or at last.
inline int DownwardsFrom(TListPart part, int first, int last) {
    return part == TListPart::All ? first : std::min(first, last);
}

// Each fill type's primitives for a bitmap of W x H, appended to out; the
// table of fill types (FillTypes.h) names them. Linear fills are bands of
// rows (horizontal) or of columns (vertical); shaped fills are built around
// the centre (W div 2, H div 2).
void AppendHorizontalBands(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                           TListPart part);
void AppendVerticalBands(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                         TListPart part);
void AppendMidBandHorizontal(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                             TListPart part);
void AppendMidBandVertical(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                           TListPart part);
void AppendEllipticFull(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                        TListPart part);
void AppendEllipticFit(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                       TListPart part);
void AppendRadial(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp, TListPart part);
void AppendDiagonalGrid(TPrimitives& out, int W, int H, const TColorRamp& ramp, TListPart part);
void AppendRectangles(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                      TListPart part);

// The fill of a type; none for a value outside the enumeration.
TPrimitives FillPrimitives(TGradType type, int W, int H, int N, const TColorRamp& ramp,
                           TListPart part = TListPart::All);

// The grid's lines on the columns and/or rows of the pitch, in the colour as
// given: the vertical set first, each line of a set from 0 to the far edge.
void AppendGridLines(TPrimitives& out, TGridMode mode, TColor color, int W, int H,
                     TGridPitch grid = {}, TListPart part = TListPart::All);

// Draws the primitives on the canvas in order, each with its colours.
void Replay(const TPrimitives& primitives, TCanvas& canvas);

// What a drawing leaves of the canvas, where it changes it: the last brush
// colour, pen colour and pen position.
struct TCanvasAfter {
    std::optional<TColor> brush;
    std::optional<TColor> pen;
    std::optional<TPoint> penPos;
};

// The state after replaying the primitives on a canvas left as before.
TCanvasAfter CanvasAfter(const TPrimitives& primitives, TCanvasAfter before = {});

// What the fill of a type (DrawFill) and the grid pass (DrawGridLines) leave.
TCanvasAfter CanvasAfterFill(TGradType type, int W, int H, int N, const TColorRamp& ramp);
TCanvasAfter CanvasAfterGridLines(TGridMode mode, TColor color, int W, int H, TGridPitch grid);

// Puts the canvas in the state, where it says anything.
void LeaveCanvas(TCanvas& canvas, const TCanvasAfter& state);

} // namespace qel::gradfill
