#include "components/gradient/FillTypes.h"

#include "components/gradient/reference/Primitives.h"
#include "components/gradient/rows/RowFills.h"

#include "toolkit/streaming/EnumNames.h"

#include <cstddef>

namespace qel::gradfill {

namespace {

// The makers of the fills that cover every row in full take no uncovered pixel.
constexpr TFillType kFillTypes[] = {
    {gtHoriz, "Horizontal gradient", AppendHorizontalBands,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeRowBands(false, W, H, N, ramp);
     }},
    {gtVert, "Vertical gradient", AppendVerticalBands,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeColumnBands(false, W, H, N, ramp);
     }},
    {gtMidBandHoriz, "Horizontal mid-band gradient", AppendMidBandHorizontal,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeRowBands(true, W, H, N, ramp);
     }},
    {gtMidBandVert, "Vertical mid-band gradient", AppendMidBandVertical,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeColumnBands(true, W, H, N, ramp);
     }},
    {gtEllipticFull, "Full elliptic gradient", AppendEllipticFull, MakeEllipticFullRowFill},
    // Its background rectangle covers every row in full.
    {gtEllipticFit, "Fitted elliptic gradient", AppendEllipticFit,
     [](int W, int H, int N, const TColorRamp& ramp, TUncovered) {
         return MakeEllipticFitRowFill(W, H, N, ramp);
     }},
    {gtRadial, "Radial gradient", AppendRadial, MakeFanRowFill},
    {gtDiagGrid, "Diagonal grid gradient",
     [](TPrimitives& out, int W, int H, int, const TColorRamp& ramp, TListPart part) {
         AppendDiagonalGrid(out, W, H, ramp, part);
     },
     [](int W, int H, int, const TColorRamp& ramp, TUncovered) {
         return MakeDiagonalGridRowFill(W, H, ramp);
     }},
    {gtRect, "Rectangular gradient", AppendRectangles, MakeNestedRectangles},
};

constexpr bool InEnumerationOrder() {
    for (std::size_t k = 0; k < std::size(kFillTypes); ++k)
        if (kFillTypes[k].type != k)
            return false;
    return true;
}

static_assert(std::size(kFillTypes) == EnumNames<TGradType>().size(),
              "every fill type has its row, and every row its name");
static_assert(InEnumerationOrder(), "the rows follow TGradType's values");

} // namespace

std::span<const TFillType> FillTypes() {
    return kFillTypes;
}

const TFillType* FindFillType(TGradType type) {
    return type < std::size(kFillTypes) ? &kFillTypes[type] : nullptr;
}

} // namespace qel::gradfill
