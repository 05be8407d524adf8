/*
 * Draws the reference picture straight onto the bitmap's canvas, the fill by replaying its
 * primitive list.
 */
#include "components/gradient/reference/ReferenceDrawing.h"

#include "components/gradient/PanelFrame.h"
#include "components/gradient/reference/Primitives.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel::gradfill {

void DrawFill(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp) {
    Replay(FillPrimitives(type, bitmap.GetWidth(), bitmap.GetHeight(), N, ramp),
           bitmap.GetCanvas());
}

void DrawGradientReference(TGradFill& fill, TBitmap& bitmap) {
    const TColorRamp ramp(fill.GetColorFirst(), fill.GetColorLast());
    PrepareControlPen(fill.GetCanvas());
    // Later steps paint over earlier ones, so the grid must follow the fill and the frame comes
    // last.
    DrawFill(bitmap, fill.GetFillType(), fill.GetNrColors(), ramp);
    DrawGridLines(bitmap, fill.GetGridMode(), fill.GetGridColor());
    // The frame follows the panel's size, whereas the fill takes the bitmap's.
    DrawPanelFrame(bitmap, fill.GetFrameStyle(), fill.GetFrameColors(),
                   Rect(0, 0, fill.GetWidth(), fill.GetHeight()), 1);
}

} // namespace qel::gradfill
