// TGradFill::DrawGradient: the set-up, the dispatch on the fill type and the
// closing sequence (grid, then frame) that follows every fill.
#include "components/gradient/GradientFills.h"
#include "components/gradient/Qel_gradfl.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel {

namespace {

void DrawFill(TBitmap& bitmap, TGradType type, int N, const gradfill::TColorRamp& ramp) {
    using namespace gradfill;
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

} // namespace

void TGradFill::DrawGradient(TBitmap& Bitmap) {
    const gradfill::TColorRamp ramp(colorFirst_, colorLast_);
    GetCanvas().GetPen().SetStyle(psSolid);
    GetCanvas().GetPen().SetMode(pmCopy);

    DrawFill(Bitmap, fillType_, nrColors_, ramp);

    gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_);
    DrawFrame(Bitmap.GetCanvas(), frameStyle_, 0, 0, GetWidth() - 1, GetHeight() - 1, clWhite,
              clSilver, clGray, clBlack, clBlack);
}

} // namespace qel
