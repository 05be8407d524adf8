/*
 * Looks up a fill type's builder to get its list of primitives, and plays such a list on a canvas;
 * grid lines go through the same replay.
 */
#include "components/gradient/reference/Primitives.h"

#include "components/gradient/FillTypes.h"

#include "toolkit/graphics/Canvas.h"

namespace qel::gradfill {

TPrimitives FillPrimitives(TGradType type, int W, int H, int N, const TColorRamp& ramp) {
    TPrimitives primitives;
    // A type without an entry leaves the list empty, so replaying it changes neither pixels nor
    // pen and brush.
    if (const TFillType* fillType = FindFillType(type))
        fillType->appendPrimitives(primitives, W, H, N, ramp);
    return primitives;
}

void Replay(const TPrimitives& primitives, TCanvas& canvas) {
    for (const TPrimitive& p : primitives) {
        // A line leaves the brush at the last shape's colour.
        if (p.kind != TPrimitive::Line)
            canvas.GetBrush().SetColor(p.brush);
        if (p.kind != TPrimitive::FillRect)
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
            // The box holds two end points here: {0, 4, 10, 4} runs from (0, 4) to (10, 4).
            canvas.MoveTo(p.box.Left, p.box.Top);
            canvas.LineTo(p.box.Right, p.box.Bottom);
            break;
        }
    }
}

} // namespace qel::gradfill
