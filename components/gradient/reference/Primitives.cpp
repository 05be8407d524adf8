/*
 * Turns a fill type into its list of primitives, then either draws that list or works out what
 * drawing it would leave on the canvas. Replay and CanvasAfter share the two predicates for
 * colours, so both agree on what a primitive sets.
 */
#include "components/gradient/reference/Primitives.h"

#include "components/gradient/FillTypes.h"

#include "toolkit/graphics/Canvas.h"

namespace qel::gradfill {

namespace {

// A fill rectangle takes only the brush, a line only the pen.
bool TakesBrush(const TPrimitive& p) {
    return p.kind != TPrimitive::Line;
}

bool TakesPen(const TPrimitive& p) {
    return p.kind != TPrimitive::FillRect;
}

} // namespace

TPrimitives FillPrimitives(TGradType type, int W, int H, int N, const TColorRamp& ramp,
                           TListPart part) {
    TPrimitives primitives;
    // A null entry leaves the list empty, so Replay draws nothing and CanvasAfter returns its
    // starting state unchanged.
    if (const TFillType* fillType = FindFillType(type))
        fillType->appendPrimitives(primitives, W, H, N, ramp, part);
    return primitives;
}

void Replay(const TPrimitives& primitives, TCanvas& canvas) {
    for (const TPrimitive& p : primitives) {
        if (TakesBrush(p))
            canvas.GetBrush().SetColor(p.brush);
        if (TakesPen(p))
            canvas.GetPen().SetColor(p.pen);
        switch (p.kind) {
        case TPrimitive::FillRect:
            canvas.FillRect(p.box);
            break;
        case TPrimitive::Rectangle:
            canvas.Rectangle(p.box);
            break;
        case TPrimitive::Ellipse:
            canvas.Ellipse(p.box);
            break;
        case TPrimitive::Triangle:
            canvas.Polygon(p.points);
            break;
        case TPrimitive::Line:
            // The box holds two ends here, not a normalised rectangle; LineTo finishes at (Right,
            // Bottom), the position CanvasAfter records.
            canvas.MoveTo(p.box.Left, p.box.Top);
            canvas.LineTo(p.box.Right, p.box.Bottom);
            break;
        }
    }
}

TCanvasAfter CanvasAfter(const TPrimitives& primitives, TCanvasAfter before) {
    // Later primitives overwrite earlier ones: a fill rectangle followed by a line leaves the
    // rectangle's brush and the line's pen.
    for (const TPrimitive& p : primitives) {
        if (TakesBrush(p))
            before.brush = p.brush;
        if (TakesPen(p))
            before.pen = p.pen;
        // Only a line moves the pen, to its end.
        if (p.kind == TPrimitive::Line)
            before.penPos = TPoint{p.box.Right, p.box.Bottom};
    }
    return before;
}

TCanvasAfter CanvasAfterFill(TGradType type, int W, int H, int N, const TColorRamp& ramp) {
    // For the diagonal grid this means five primitives, two rectangles and three lines, however
    // large the bitmap.
    return CanvasAfter(FillPrimitives(type, W, H, N, ramp, TListPart::LastOfEachLoop));
}

void LeaveCanvas(TCanvas& canvas, const TCanvasAfter& state) {
    // An empty field means the drawing never set it, so the canvas keeps its own.
    if (state.brush)
        canvas.GetBrush().SetColor(*state.brush);
    if (state.pen)
        canvas.GetPen().SetColor(*state.pen);
    if (state.penPos)
        canvas.MoveTo(state.penPos->x, state.penPos->y);
}

} // namespace qel::gradfill
