// Fills composed row by row: the row renderer asks a TRowFill for each row's
// final fill pixels, so that every pixel is written once however many bands
// overlap it. A row fill gives exactly the pixels of its painter's-order
// drawing (reference/ReferenceDrawing.h) on a bitmap whose canvas is in its plain state.
#pragma once

#include "components/gradient/ColorRamp.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace qel {
class TBitmap;
enum TGradType : std::uint8_t; // Qel_gradfl.h
} // namespace qel

namespace qel::gradfill {

class TRowFill {
  public:
    virtual ~TRowFill() = default;

    // Writes the fill's pixels of row y (W pixels); pixels the fill does not
    // cover are set to the fill's uncovered pixel when it was given one, and
    // otherwise keep what they hold. Returns whether the whole row was
    // written. Rows come in increasing order, some of them skipped.
    virtual bool ComposeRow(int y, std::uint32_t* row) = 0;

    // The rows from y up to end that repeat row y's fill (period 1), or row
    // y's and row y + 1's in turn (period 2); end is y + 1 when row y's fill
    // is not repeated next to it. When the rows were covered in full, the
    // renderer copies them on over the run in whole blocks, so that a tall
    // bitmap costs a copy per row, not a composition.
    struct TRun {
        int end;
        int period;
    };
    virtual TRun AlikeRows(int y) = 0;

    // A later row, outside row y's run, whose fill is the same as row y's,
    // or -1. When row y was covered in full, the renderer copies it there
    // while it is at hand, and goes on to that row's own repeat.
    virtual int NextSameRow(int y) const = 0;
};

// The pixel a row fill gives what it does not cover, decided once for a
// paint: white on a new bitmap, whose white the renderer writes itself, and
// none (the pixels keep what they hold) otherwise.
using TUncovered = std::optional<std::uint32_t>;

// The row fill of a type (its maker in FillTypes.h), or nullptr for what is
// drawn through the canvas: values outside the enumeration, and fills
// without a row form there (HasRowForm) or whose maker declines.
std::unique_ptr<TRowFill> MakeRowFill(TGradType type, const TBitmap& bitmap, int N,
                                      const TColorRamp& ramp, TUncovered uncovered);

// The row fills of the shapes, which the table of fill types names. midBand:
// the mid-band colours (ColorRamp.h) instead of the plain ones. The bands and
// the diagonal grid cover every row in full and so need no uncovered pixel.
std::unique_ptr<TRowFill> MakeRowBands(bool midBand, int W, int H, int N, const TColorRamp& ramp);
std::unique_ptr<TRowFill> MakeColumnBands(bool midBand, int W, int H, int N,
                                          const TColorRamp& ramp);
std::unique_ptr<TRowFill> MakeEllipticFullRowFill(int W, int H, int N, const TColorRamp& ramp,
                                                  TUncovered uncovered);
std::unique_ptr<TRowFill> MakeEllipticFitRowFill(int W, int H, int N, const TColorRamp& ramp);
std::unique_ptr<TRowFill> MakeNestedRectangles(int W, int H, int N, const TColorRamp& ramp,
                                               TUncovered uncovered);
std::unique_ptr<TRowFill> MakeDiagonalGridRowFill(int W, int H, const TColorRamp& ramp);
std::unique_ptr<TRowFill> MakeFanRowFill(int W, int H, int N, const TColorRamp& ramp,
                                         TUncovered uncovered);

// The largest side of a fan whose edges' steps fit in 32 bits, as the fan's
// edge steppers hold them (toolkit/graphics/raster/EdgeRows.h).
constexpr int kLargestFanSide = 1 << 28;

} // namespace qel::gradfill
