// The row renderer: each row of the bitmap gets its fill and grid in one
// visit. A row under a horizontal grid line is only the line; a row whose
// fill repeats one already written in full is copied, grid and all; any other
// row is composed by the fill and then gets the vertical grid's pixels. The
// fan of triangles is still drawn through the canvas, and only its grid goes
// by rows.
#include "components/gradient/GradientFills.h"
#include "components/gradient/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/PixelRows.h"

#include <algorithm>
#include <vector>

namespace qel::gradfill {

namespace {

bool HasPlainCanvas(const TBitmap& bitmap) {
    const TCanvas& canvas = bitmap.GetCanvas();
    const TPen& pen = canvas.GetPen();
    return bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0 && canvas.GetOrigin() == TPoint{} &&
           canvas.GetClipRect() == Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()) &&
           pen.GetWidth() == 1 && pen.GetStyle() == psSolid && pen.GetMode() == pmCopy &&
           canvas.GetBrush().GetStyle() == bsSolid;
}

// The pen as the grid pass leaves it: its colour, and the end of its last line.
void LeaveGridPen(TCanvas& canvas, bool vertical, bool horizontal, TColor color, int W, int H) {
    canvas.GetPen().SetColor(color);
    if (horizontal)
        canvas.MoveTo(W, 2 * (H / 2));
    else if (vertical)
        canvas.MoveTo(2 * (W / 2), H);
}

} // namespace

std::unique_ptr<TRowFill> MakeRowFill(TGradType type, const TBitmap& bitmap, int N,
                                      const TColorRamp& ramp) {
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();
    if (N < 1) // no bands: DrawFill then draws nothing
        return nullptr;
    switch (type) {
    case gtHoriz:
    case gtVert:
    case gtMidBandHoriz:
    case gtMidBandVert:
        return MakeBandRowFill(type, W, H, N, ramp);
    case gtEllipticFull:
    case gtEllipticFit:
    case gtRect:
        return MakeNestedRowFill(type, W, H, N, ramp);
    case gtDiagGrid:
        return MakeDiagonalGridRowFill(W, H, ramp);
    default:
        return nullptr;
    }
}

bool DrawFillAndGridByRows(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp,
                           TGridMode mode, TColor gridColor) {
    if (!HasPlainCanvas(bitmap))
        return false;
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();
    const bool vertical = mode == gmVert || mode == gmBoth;
    const bool horizontal = mode == gmHoriz || mode == gmBoth;
    const std::uint32_t grid = ColorToPixel(gridColor);

    const std::unique_ptr<TRowFill> fill = MakeRowFill(type, bitmap, N, ramp);
    if (!fill)
        DrawFill(bitmap, type, N, ramp);
    // Rows that hold the fill in full plus the vertical grid, ready to copy.
    std::vector<bool> complete(std::size_t(H), false);
    for (int y = 0; y < H; ++y) {
        std::uint32_t* row = bitmap.GetScanLine(y);
        if (horizontal && y % 2 == 0) {
            FillPixels(row, std::size_t(W), grid);
            continue;
        }
        if (fill) {
            int same = fill->SameFillAs(y);
            while (same >= 0 && !complete[std::size_t(same)])
                same = fill->SameFillAs(same);
            if (same >= 0) {
                std::copy_n(bitmap.GetScanLine(same), W, row);
                complete[std::size_t(y)] = true;
                continue;
            }
            complete[std::size_t(y)] = fill->ComposeRow(y, row);
        }
        if (vertical)
            for (int x = 0; x < W; x += 2)
                row[x] = grid;
    }

    if (fill)
        fill->LeaveCanvasAsDrawn(bitmap.GetCanvas());
    LeaveGridPen(bitmap.GetCanvas(), vertical, horizontal, gridColor, W, H);
    return true;
}

} // namespace qel::gradfill
