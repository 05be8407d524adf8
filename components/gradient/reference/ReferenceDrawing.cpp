#include "components/gradient/reference/ReferenceDrawing.h"

#include "components/gradient/PanelFrame.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel::gradfill {

void DrawFill(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp) {
    switch (type) {
    case gtHoriz:
        DrawHorizontalBands(bitmap, N, ramp);
        break;
    case gtVert:
        DrawVerticalBands(bitmap, N, ramp);
        break;
    case gtMidBandHoriz:
        DrawMidBandHorizontal(bitmap, N, ramp);
        break;
    case gtMidBandVert:
        DrawMidBandVertical(bitmap, N, ramp);
        break;
    case gtEllipticFull:
        DrawEllipticFull(bitmap, N, ramp);
        break;
    case gtEllipticFit:
        DrawEllipticFit(bitmap, N, ramp);
        break;
    case gtRadial:
        DrawRadial(bitmap, N, ramp);
        break;
    case gtDiagGrid:
        DrawDiagonalGrid(bitmap, ramp);
        break;
    case gtRect:
        DrawRectangles(bitmap, N, ramp);
        break;
    default: // an out-of-range value draws no fill
        break;
    }
}

void DrawGradientReference(TGradFill& fill, TBitmap& bitmap) {
    const TColorRamp ramp(fill.GetColorFirst(), fill.GetColorLast());
    PrepareControlPen(fill.GetCanvas());
    DrawFill(bitmap, fill.GetFillType(), fill.GetNrColors(), ramp);
    DrawGridLines(bitmap, fill.GetGridMode(), fill.GetGridColor());
    DrawPanelFrame(bitmap, fill.GetFrameStyle(), Rect(0, 0, fill.GetWidth(), fill.GetHeight()), 1);
}

} // namespace qel::gradfill
