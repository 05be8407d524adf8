/*
 * Keeps one constant row per gradient type and answers lookups and precondition checks on it. A
 * row's position equals its enumeration value, which two compile-time checks enforce, so a lookup
 * is a plain index. Lambdas fit makers with fewer parameters to the table's one signature.
 */
#include "components/gradient/FillTypes.h"

#include "components/gradient/reference/Primitives.h"
#include "components/gradient/rows/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/streaming/EnumNames.h"

#include <cstddef>

namespace qel::gradfill {

namespace {

// The makers of the fills that cover every row in full take no uncovered pixel.
constexpr TFillType kFillTypes[] = {
    {gtHoriz, "Horizontal gradient", AppendHorizontalBands, kAnySide, true,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeRowBands(false, W, H, N, ramp);
     }},
    {gtVert, "Vertical gradient", AppendVerticalBands, kAnySide, true,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeColumnBands(false, W, H, N, ramp);
     }},
    {gtMidBandHoriz, "Horizontal mid-band gradient", AppendMidBandHorizontal, kAnySide, true,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         // The same maker as the plain horizontal fill; only the flag, true here, selects the
         // mid-band form.
         return MakeRowBands(true, W, H, N, ramp);
     }},
    {gtMidBandVert, "Vertical mid-band gradient", AppendMidBandVertical, kAnySide, true,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeColumnBands(true, W, H, N, ramp);
     }},
    {gtEllipticFull, "Full elliptic gradient", AppendEllipticFull, kAnySide, true,
     MakeEllipticFullRowFill},
    // Its background rectangle covers every row in full.
    {gtEllipticFit, "Fitted elliptic gradient", AppendEllipticFit, kAnySide, true,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeEllipticFitRowFill(W, H, N, ramp);
     }},
    {gtRadial, "Radial gradient", AppendRadial, kLargestFanSide, true, MakeFanRowFill},
    {gtDiagGrid, "Diagonal grid gradient",
     [](TPrimitives& out, int W, int H, int, const TColorRamp& ramp, TListPart part) {
         // The band count is dropped here and in the maker below, as the diagonal grid takes only
         // the size and the ramp.
         AppendDiagonalGrid(out, W, H, ramp, part);
     },
     kAnySide, false,
     [](int W, int H, int, const TColorRamp& ramp, TUncovered) {
         return MakeDiagonalGridRowFill(W, H, ramp);
     }},
    {gtRect, "Rectangular gradient", AppendRectangles, kAnySide, true, MakeNestedRectangles},
};

constexpr bool InEnumerationOrder() {
    for (std::size_t k = 0; k < std::size(kFillTypes); ++k)
        if (kFillTypes[k].type != k)
            return false;
    return true;
}

// The order check alone would pass if the last row were missing, so the count is compared as well.
static_assert(std::size(kFillTypes) == EnumNames<TGradType>().size(),
              "every fill type has its row, and every row its name");
static_assert(InEnumerationOrder(), "the rows follow TGradType's values");

} // namespace

std::span<const TFillType> FillTypes() {
    return kFillTypes;
}

// The bound is tested before indexing: with nine rows, 8 finds the last one and 9 gives nullptr.
const TFillType* FindFillType(TGradType type) {
    return type < std::size(kFillTypes) ? &kFillTypes[type] : nullptr;
}

// Row fills write pixels directly, past the canvas, so an origin, a clip or a pen mode would have
// no effect on them. The clip must equal the whole bitmap, and pen and brush colours are not
// tested because they may differ freely.
bool HasPlainCanvas(const TBitmap& bitmap) {
    const TCanvas& canvas = bitmap.GetCanvas();
    const TPen& pen = canvas.GetPen();
    return bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0 && canvas.GetOrigin() == TPoint{} &&
           canvas.GetClipRect() == Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()) &&
           pen.GetWidth() == 1 && pen.GetStyle() == psSolid && pen.GetMode() == pmCopy &&
           canvas.GetBrush().GetStyle() == bsSolid;
}

// Both side limits are inclusive.
bool HasRowForm(const TFillType& fill, int W, int H, int N) {
    return fill.makeRowFill && N >= 1 && W <= fill.largestRowSide && H <= fill.largestRowSide;
}

} // namespace qel::gradfill
