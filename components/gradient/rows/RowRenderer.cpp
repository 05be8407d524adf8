// The row renderer: each row of the bitmap gets its fill and grid in one
// visit. A row under a horizontal grid line is only the line; any other row is
// composed by the fill and then gets the vertical grid's pixels. Where the
// fill covered it in full, it is copied at once, grid and all, over the run
// of alike rows that follows it (in whole blocks of rows, so that a tall thin
// bitmap costs no more than a square one), or else to the later rows whose
// fill is the same.
#include "components/gradient/rows/RowRenderer.h"

#include "components/gradient/FillTypes.h"
#include "components/gradient/reference/Primitives.h"
#include "components/gradient/reference/ReferenceDrawing.h"
#include "components/gradient/rows/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/PixelRows.h"
#include "toolkit/graphics/raster/VectorClones.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

namespace qel::gradfill {

namespace {

constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;

// Sets the even columns of a row to pixel. Pairs of columns are read and
// written as one 64-bit word, so the compiler writes several pairs a store
// instead of one column at a time.
QEL_VECTOR_CLONES void SetEvenColumns(std::uint32_t* row, int W, std::uint32_t pixel) {
    constexpr bool kLittle = std::endian::native == std::endian::little;
    constexpr std::uint64_t kOddColumn = kLittle ? 0xFFFFFFFF00000000u : 0xFFFFFFFFu;
    const std::uint64_t evenPixel = kLittle ? pixel : std::uint64_t(pixel) << 32;
    int x = 0;
    for (; x + 1 < W; x += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, row + x, sizeof pair);
        pair = (pair & kOddColumn) | evenPixel;
        std::memcpy(row + x, &pair, sizeof pair);
    }
    if (x < W)
        row[x] = pixel;
}

// The vertical lines of a grid of another pitch than the plain one.
void SetGridColumns(std::uint32_t* row, int W, TGridPitch grid, std::uint32_t pixel) {
    for (int x = 0; x < W; x += grid.Pitch)
        FillPixels(row + x, std::size_t(std::min(grid.Width, W - x)), pixel);
}

// Copies rows [first, first + period) on over the rows up to end, as whole
// blocks of rows that double in size up to a block that stays in the cache.
// Rows borrowed from a wider surface lie apart and are copied one by one.
void CopyRowsOn(TBitmap& bitmap, int first, int period, int end) {
    constexpr std::size_t kLargestBlock = std::size_t(1) << 16; // pixels
    const auto W = std::size_t(bitmap.GetWidth());
    if (bitmap.GetStride() != bitmap.GetWidth()) {
        for (int y = first + period; y < end; ++y)
            std::copy_n(bitmap.GetScanLine(first + (y - first) % period), W, bitmap.GetScanLine(y));
        return;
    }
    const std::uint32_t* source = bitmap.GetScanLine(first);
    int rows = period; // a whole number of periods
    for (int y = first + period; y < end;) {
        const int count = std::min(rows, end - y);
        std::memcpy(bitmap.GetScanLine(y), source, std::size_t(count) * W * sizeof *source);
        y += count;
        if (std::size_t(2 * rows) * W <= kLargestBlock)
            rows *= 2;
    }
}

} // namespace

std::unique_ptr<TRowFill> MakeRowFill(TGradType type, const TBitmap& bitmap, int N,
                                      const TColorRamp& ramp, TUncovered uncovered) {
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();
    const TFillType* fillType = FindFillType(type);
    if (!fillType || !HasRowForm(*fillType, W, H, N))
        return nullptr;
    return fillType->makeRowFill(W, H, N, ramp, uncovered);
}

bool DrawFillAndGridByRows(TBitmap& bitmap, TGradType type, int N, const TColorRamp& ramp,
                           TGridMode mode, TColor gridColor, TGridPitch grid) {
    if (!HasPlainCanvas(bitmap))
        return false;
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();
    const bool vertical = mode == gmVert || mode == gmBoth;
    const bool horizontal = mode == gmHoriz || mode == gmBoth;
    const std::uint32_t gridPixel = ColorToPixel(gridColor);

    // Every row below is written in full, so a new bitmap need not be whitened
    // first: the fill writes the white itself where it leaves a row untouched.
    const std::unique_ptr<TRowFill> fill = MakeRowFill(
        type, bitmap, N, ramp, bitmap.HasPendingWhite() ? TUncovered(kWhitePixel) : std::nullopt);
    if (fill)
        bitmap.ClaimPendingWhite();
    else
        DrawFill(bitmap, type, N, ramp);
    // Columns no wider than one vertical grid line are all grid.
    const bool allGrid = vertical && W <= grid.Width;
    const bool plainGrid = grid == TGridPitch{};
    const auto underGridLine = [&](int y) {
        return allGrid || (horizontal && y % grid.Pitch < grid.Width);
    };
    // Gives row y its final pixels; returns whether they were all written.
    const auto finishRow = [&](int y) {
        std::uint32_t* row = bitmap.GetScanLine(y);
        if (underGridLine(y)) {
            FillPixels(row, std::size_t(W), gridPixel);
            return true;
        }
        const bool complete = fill && fill->ComposeRow(y, row);
        if (vertical && plainGrid)
            SetEvenColumns(row, W, gridPixel);
        else if (vertical)
            SetGridColumns(row, W, grid, gridPixel);
        return complete;
    };
    // Rows already given their final pixels as copies of an earlier one.
    std::vector<bool> copied(std::size_t(H), false);
    for (int y = 0; y < H;) {
        if (copied[std::size_t(y)]) {
            ++y;
            continue;
        }
        const TRowFill::TRun run = allGrid || !fill ? TRowFill::TRun{H, 1} : fill->AlikeRows(y);
        // The horizontal grid lines repeat every grid.Pitch rows.
        const int period =
            std::min(run.end - y, horizontal ? std::lcm(run.period, grid.Pitch) : run.period);
        bool complete = true;
        for (int r = y; r < y + period; ++r)
            complete = finishRow(r) && complete;
        if (!complete) {
            y += period;
            continue;
        }
        if (run.end - y > period) {
            CopyRowsOn(bitmap, y, period, run.end);
            y = run.end;
            continue;
        }
        if (period == 1 && !underGridLine(y)) {
            const std::uint32_t* row = bitmap.GetScanLine(y);
            for (int same = fill->NextSameRow(y); same >= 0; same = fill->NextSameRow(same)) {
                if (underGridLine(same))
                    continue;
                std::copy_n(row, W, bitmap.GetScanLine(same));
                copied[std::size_t(same)] = true;
            }
        }
        y += period;
    }

    // The canvas as the drawing by shapes leaves it (which DrawFill has done
    // itself where there was no row fill).
    if (fill)
        LeaveCanvas(bitmap.GetCanvas(), CanvasAfterFill(type, W, H, N, ramp));
    LeaveCanvas(bitmap.GetCanvas(), CanvasAfterGridLines(mode, gridColor, W, H, grid));
    return true;
}

} // namespace qel::gradfill
