// The grid pass: 1-pixel lines at a fixed pitch of 2 pixels, independent of the
// bands. Vertical lines on columns 0, 2, ..., 2 * (W div 2), then horizontal
// ones on rows 0, 2, ..., 2 * (H div 2); the last of each set lies outside an
// even-sized bitmap and is clipped.
#include "components/gradient/GradientFills.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel::gradfill {

void DrawGridLines(TBitmap& bitmap, TGridMode mode, TColor color) {
    TCanvas& canvas = bitmap.GetCanvas();
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();
    // The toolkit's pen resolves a system colour itself.
    canvas.GetPen().SetColor(color);
    if (mode == gmVert || mode == gmBoth) {
        for (int i = 0; i <= W / 2; ++i) {
            canvas.MoveTo(2 * i, 0);
            canvas.LineTo(2 * i, H);
        }
    }
    if (mode == gmHoriz || mode == gmBoth) {
        for (int i = 0; i <= H / 2; ++i) {
            canvas.MoveTo(0, 2 * i);
            canvas.LineTo(W, 2 * i);
        }
    }
}

} // namespace qel::gradfill
