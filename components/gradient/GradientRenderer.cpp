// TGradFill::DrawGradient: the set-up, the fill and grid, and the closing
// frame. DrawGradient composes the fill and grid row by row (rows/) where the
// bitmap's canvas allows, and otherwise draws them shape by shape in painter's
// order (reference/), the definition that the row renderer is tested against.
// At a device pixel ratio the same steps run on the device-sized bitmap with
// the grid's pitch and the frame's rings scaled.
#include "components/gradient/FillTypes.h"
#include "components/gradient/PanelFrame.h"
#include "components/gradient/Qel_gradfl.h"
#include "components/gradient/reference/ReferenceDrawing.h"
#include "components/gradient/rows/RowRenderer.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qel {

namespace gradfill {

namespace {

// The picture at the control's size over the device-sized target, each of its
// pixels as the block of device pixels that a canvas at the ratio gives it.
void Enlarge(const TBitmap& logical, TBitmap& target, double ratio) {
    const int W = target.GetWidth();
    const int H = target.GetHeight();
    // Every pixel is written below, so a new target need not be whitened first.
    const bool whiteBeyond = target.ClaimPendingWhite();
    TCanvas device;
    device.SetSurface({target.GetScanLine(0), W, H, target.GetStride(), ratio});
    device.Draw(0, 0, logical);
    if (!whiteBeyond)
        return;
    // A target larger than the control's device size keeps white beyond it.
    const TRect covered = device.ToDevice(Rect(0, 0, logical.GetWidth(), logical.GetHeight()));
    const int right = std::clamp(covered.Right, 0, W);
    const int bottom = std::clamp(covered.Bottom, 0, H);
    for (int y = 0; y < H; ++y) {
        const int from = y < bottom ? right : 0;
        FillPixels(target.GetScanLine(y) + from, std::size_t(W - from), 0xFFFFFFFFu);
    }
}

} // namespace

} // namespace gradfill

void TGradFill::DrawGradient(TBitmap& Bitmap) {
    DrawGradientAt(Bitmap, 1, Rect(0, 0, GetWidth(), GetHeight()));
}

void TGradFill::DrawGradient(TBitmap& Bitmap, double DevicePixelRatio) {
    if (!(std::isfinite(DevicePixelRatio) && DevicePixelRatio > 0))
        throw std::invalid_argument("A device pixel ratio must be positive and finite");
    DrawGradientAt(Bitmap, DevicePixelRatio, Rect(0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()));
}

void TGradFill::DrawGradientAt(TBitmap& Bitmap, double DevicePixelRatio, const TRect& frame) {
    const gradfill::TColorRamp ramp(colorFirst_, colorLast_);
    const gradfill::TGridPitch grid = gradfill::GridPitchAt(DevicePixelRatio);
    gradfill::PrepareControlPen(GetCanvas());
    const gradfill::TFillType* fillType = gradfill::FindFillType(fillType_);
    if (fillType && !fillType->finerAtDeviceRatio && DevicePixelRatio != 1) {
        // Its picture at the control's own size, enlarged.
        TBitmap logical;
        logical.SetSize(GetWidth(), GetHeight());
        if (!gradfill::DrawFillAndGridByRows(logical, fillType_, nrColors_, ramp, gmNone,
                                             gridColor_))
            gradfill::DrawFill(logical, fillType_, nrColors_, ramp);
        gradfill::Enlarge(logical, Bitmap, DevicePixelRatio);
        gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_, grid);
    } else if (!gradfill::DrawFillAndGridByRows(Bitmap, fillType_, nrColors_, ramp, gridMode_,
                                                gridColor_, grid)) {
        gradfill::DrawFill(Bitmap, fillType_, nrColors_, ramp);
        gradfill::DrawGridLines(Bitmap, gridMode_, gridColor_, grid);
    }
    gradfill::DrawPanelFrame(Bitmap, frameStyle_, frameColors_, frame,
                             std::max(1, int(std::floor(DevicePixelRatio + 0.5))));
}

} // namespace qel
