#include "components/gradient/reference/ReferenceDrawing.h"

#include "components/gradient/FillTypes.h"
#include "components/gradient/PanelFrame.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel::gradfill {

void DrawFill(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp) {
    if (const TFillType* fillType = FindFillType(type))
        fillType->drawInPaintersOrder(bitmap, N, ramp);
}

void DrawGradientReference(TGradFill& fill, TBitmap& bitmap) {
    const TColorRamp ramp(fill.GetColorFirst(), fill.GetColorLast());
    PrepareControlPen(fill.GetCanvas());
    DrawFill(bitmap, fill.GetFillType(), fill.GetNrColors(), ramp);
    DrawGridLines(bitmap, fill.GetGridMode(), fill.GetGridColor());
    DrawPanelFrame(bitmap, fill.GetFrameStyle(), Rect(0, 0, fill.GetWidth(), fill.GetHeight()), 1);
}

} // namespace qel::gradfill
