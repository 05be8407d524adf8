// TGradFill::DrawGradient: the set-up, the fill and grid, and the closing
// frame. DrawGradient composes the fill and grid row by row where the bitmap's
// canvas allows; DrawGradientReference draws them shape by shape in painter's
// order, the definition that the row renderer is tested against. At a device
// pixel ratio the same steps run on the device-sized bitmap with the grid's
// pitch and the frame's rings scaled.
#include "components/gradient/GradientFills.h"
#include "components/gradient/Qel_gradfl.h"

#include "toolkit/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qel {

namespace gradfill {

namespace {

// The pixels of source spread over the whole of target by nearest neighbour;
// a row that repeats the source row of the one above is copied from it.
void Enlarge(const TBitmap& source, TBitmap& target) {
    const int W = target.GetWidth();
    const int H = target.GetHeight();
    const int sourceW = source.GetWidth();
    const int sourceH = source.GetHeight();
    if (sourceW == 0 || sourceH == 0)
        return;
    std::vector<int> columns(static_cast<std::size_t>(W));
    for (int x = 0; x < W; ++x)
        columns[std::size_t(x)] = int((std::int64_t(2 * x + 1) * sourceW) / (2 * std::int64_t(W)));
    int previous = -1;
    for (int y = 0; y < H; ++y) {
        const int sourceY = int((std::int64_t(2 * y + 1) * sourceH) / (2 * std::int64_t(H)));
        std::uint32_t* to = target.GetScanLine(y);
        if (sourceY == previous) {
            std::copy_n(target.GetScanLine(y - 1), W, to);
            continue;
        }
        const std::uint32_t* from = source.GetScanLine(sourceY);
        for (int x = 0; x < W; ++x)
            to[x] = from[columns[std::size_t(x)]];
        previous = sourceY;
    }
}

} // namespace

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
    DrawFrameAround(Bitmap, Rect(0, 0, GetWidth(), GetHeight()), 1);
}

void TGradFill::DrawGradient(TBitmap& Bitmap, double DevicePixelRatio) {
    if (!(std::isfinite(DevicePixelRatio) && DevicePixelRatio > 0))
        throw std::invalid_argument("A device pixel ratio must be positive and finite");
    const gradfill::TColorRamp ramp(colorFirst_, colorLast_);
    const gradfill::TGridPitch grid = gradfill::GridPitchAt(DevicePixelRatio);
    PrepareControlPen();
    if (fillType_ == gtDiagGrid && DevicePixelRatio != 1) {
        // A pattern of single-pixel lines, which has no finer form: its
        // picture at the control's own size, enlarged.
        TBitmap logical;
        logical.SetSize(GetWidth(), GetHeight());
        if (!gradfill::DrawFillAndGridByRows(logical, gtDiagGrid, nrColors_, ramp, gmNone,
                                             gridColor_))
            gradfill::DrawDiagonalGrid(logical, ramp);
        gradfill::Enlarge(logical, Bitmap);
        gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_, grid);
    } else if (!gradfill::DrawFillAndGridByRows(Bitmap, fillType_, nrColors_, ramp, gridMode_,
                                                gridColor_, grid)) {
        gradfill::DrawFill(Bitmap, fillType_, nrColors_, ramp);
        gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_, grid);
    }
    DrawFrameAround(Bitmap, Rect(0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()),
                    std::max(1, int(std::floor(DevicePixelRatio + 0.5))));
}

void TGradFill::DrawGradientReference(TBitmap& Bitmap) {
    const gradfill::TColorRamp ramp(colorFirst_, colorLast_);
    PrepareControlPen();
    gradfill::DrawFill(Bitmap, fillType_, nrColors_, ramp);
    gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_);
    DrawFrameAround(Bitmap, Rect(0, 0, GetWidth(), GetHeight()), 1);
}

void TGradFill::PrepareControlPen() {
    GetCanvas().GetPen().SetStyle(psSolid);
    GetCanvas().GetPen().SetMode(pmCopy);
}

void TGradFill::DrawFrameAround(TBitmap& Bitmap, const TRect& frame, int ringWidth) {
    DrawFrameRings(Bitmap.GetCanvas(), frameStyle_, frame.Left, frame.Top, frame.Right - 1,
                   frame.Bottom - 1, clWhite, clSilver, clGray, clBlack, clBlack, ringWidth);
}

} // namespace qel
