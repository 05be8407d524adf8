// TGradFill::DrawGradient: the set-up, the fill and grid, and the closing
// frame. DrawGradient composes the fill and grid row by row where the bitmap's
// canvas allows; DrawGradientReference draws them shape by shape in painter's
// order, the definition that the row renderer is tested against.
#include "components/gradient/GradientFills.h"
#include "components/gradient/Qel_gradfl.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel {

namespace gradfill {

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

} // namespace gradfill

void TGradFill::DrawGradient(TBitmap& Bitmap) {
    const gradfill::TColorRamp ramp(colorFirst_, colorLast_);
    PrepareControlPen();
    if (!gradfill::DrawFillAndGridByRows(Bitmap, fillType_, nrColors_, ramp, gridMode_,
                                         gridColor_)) {
        gradfill::DrawFill(Bitmap, fillType_, nrColors_, ramp);
        gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_);
    }
    DrawFrameAround(Bitmap);
}

void TGradFill::DrawGradientReference(TBitmap& Bitmap) {
    const gradfill::TColorRamp ramp(colorFirst_, colorLast_);
    PrepareControlPen();
    gradfill::DrawFill(Bitmap, fillType_, nrColors_, ramp);
    gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_);
    DrawFrameAround(Bitmap);
}

void TGradFill::PrepareControlPen() {
    GetCanvas().GetPen().SetStyle(psSolid);
    GetCanvas().GetPen().SetMode(pmCopy);
}

void TGradFill::DrawFrameAround(TBitmap& Bitmap) {
    DrawFrame(Bitmap.GetCanvas(), frameStyle_, 0, 0, GetWidth() - 1, GetHeight() - 1, clWhite,
              clSilver, clGray, clBlack, clBlack);
}

} // namespace qel
