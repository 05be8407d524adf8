// What every drawing of the panel's picture does around its fill and grid,
// shared by TGradFill::DrawGradient and the painter's-order drawing so that
// both do it alike: the control's pen made plain before drawing, and the
// frame in the panel's frame colours. Internal to the component.
#pragma once

#include "components/base/Qel_qelbase.h"
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Bitmap.h"

namespace qel::gradfill {

// The control's own pen, solid and in copy mode, as a paint leaves it.
inline void PrepareControlPen(TCanvas& controlCanvas) {
    controlCanvas.GetPen().SetStyle(psSolid);
    controlCanvas.GetPen().SetMode(pmCopy);
}

// The frame of the style around frame (right and bottom exclusive), each of
// its rings ringWidth pixels wide.
inline void DrawPanelFrame(TBitmap& bitmap, TFrameStyle style, const TPanelFrameColors& colors,
                           const TRect& frame, int ringWidth) {
    DrawFrameRings(bitmap.GetCanvas(), style, frame.Left, frame.Top, frame.Right - 1,
                   frame.Bottom - 1, colors.Highlight, colors.Light, colors.Shadow,
                   colors.DarkShadow, colors.Line, ringWidth);
}

} // namespace qel::gradfill
