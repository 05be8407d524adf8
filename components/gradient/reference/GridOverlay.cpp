// The grid pass: lines at a fixed pitch, independent of the bands. Plain, they
// are 1 pixel wide on columns 0, 2, ..., 2 * (W div 2), then on rows 0, 2, ...,
// 2 * (H div 2); the last of each set lies outside an even-sized bitmap and is
// clipped. At a device pixel ratio each line is Width pixels side by side.
#include "components/gradient/reference/Primitives.h"
#include "components/gradient/reference/ReferenceDrawing.h"

#include "toolkit/graphics/Bitmap.h"

namespace qel::gradfill {

namespace {

// The pass takes up its pen even when it draws no line. The toolkit's pen
// resolves a system colour itself.
TCanvasAfter GridPassStart(TColor color) {
    TCanvasAfter start;
    start.pen = color;
    return start;
}

} // namespace

void AppendGridLines(TPrimitives& out, TGridMode mode, TColor color, int W, int H, TGridPitch grid,
                     TListPart part) {
    const auto line = [&](int x1, int y1, int x2, int y2) {
        out.push_back({TPrimitive::Line, {x1, y1, x2, y2}, {}, color, color});
    };
    if (mode == gmVert || mode == gmBoth) {
        for (int i = UpwardsFrom(part, 0, W / grid.Pitch + 1); i <= W / grid.Pitch; ++i)
            for (int j = UpwardsFrom(part, 0, grid.Width); j < grid.Width; ++j)
                line(grid.Pitch * i + j, 0, grid.Pitch * i + j, H);
    }
    if (mode == gmHoriz || mode == gmBoth) {
        for (int i = UpwardsFrom(part, 0, H / grid.Pitch + 1); i <= H / grid.Pitch; ++i)
            for (int j = UpwardsFrom(part, 0, grid.Width); j < grid.Width; ++j)
                line(0, grid.Pitch * i + j, W, grid.Pitch * i + j);
    }
}

void DrawGridLines(TBitmap& bitmap, TGridMode mode, TColor color, TGridPitch grid) {
    TPrimitives lines;
    AppendGridLines(lines, mode, color, bitmap.GetWidth(), bitmap.GetHeight(), grid);
    LeaveCanvas(bitmap.GetCanvas(), GridPassStart(color));
    Replay(lines, bitmap.GetCanvas());
}

TCanvasAfter CanvasAfterGridLines(TGridMode mode, TColor color, int W, int H, TGridPitch grid) {
    TPrimitives lines;
    AppendGridLines(lines, mode, color, W, H, grid, TListPart::LastOfEachLoop);
    return CanvasAfter(lines, GridPassStart(color));
}

} // namespace qel::gradfill
