// The grid pass: lines at a fixed pitch, independent of the bands. Plain, they
// are 1 pixel wide on columns 0, 2, ..., 2 * (W div 2), then on rows 0, 2, ...,
// 2 * (H div 2); the last of each set lies outside an even-sized bitmap and is
// clipped. At a device pixel ratio each line is Width pixels side by side.
#include "components/gradient/reference/ReferenceDrawing.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel::gradfill {

void DrawGridLines(TBitmap& bitmap, TGridMode mode, TColor color, TGridPitch grid) {
    TCanvas& canvas = bitmap.GetCanvas();
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();
    // The toolkit's pen resolves a system colour itself.
    canvas.GetPen().SetColor(color);
    if (mode == gmVert || mode == gmBoth) {
        for (int i = 0; i <= W / grid.Pitch; ++i)
            for (int j = 0; j < grid.Width; ++j) {
                canvas.MoveTo(grid.Pitch * i + j, 0);
                canvas.LineTo(grid.Pitch * i + j, H);
            }
    }
    if (mode == gmHoriz || mode == gmBoth) {
        for (int i = 0; i <= H / grid.Pitch; ++i)
            for (int j = 0; j < grid.Width; ++j) {
                canvas.MoveTo(0, grid.Pitch * i + j);
                canvas.LineTo(W, grid.Pitch * i + j);
            }
    }
}

} // namespace qel::gradfill
