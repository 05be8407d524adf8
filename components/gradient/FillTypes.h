// The fill types of the panel, declared once: one row per value of TGradType
// with what the panel needs of it, its words for screen readers, its
// painter's-order primitives (reference/), the conditions of its row form
// and the maker of its row fill (rows/).
// Everything that goes through the fill types (drawing, row composition,
// description, the tests' and benchmarks' lists) reads this table; a value
// outside it draws no fill. Its names are declared beside TGradType
// (Qel_gradfl.h). Internal to the component; not installed.
#pragma once

#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qel {
class TBitmap;
}

namespace qel::gradfill {

class TRowFill;
struct TPrimitive;
enum class TListPart : std::uint8_t;

struct TFillType {
    TGradType type;
    const char* description; // "Radial gradient"
    // Appends the fill's primitives for a bitmap of W x H, in painter's
    // order: all, or the last of each loop (reference/Primitives.h).
    void (*appendPrimitives)(std::vector<TPrimitive>& out, int W, int H, int N,
                             const TColorRamp& ramp, TListPart part);
    // The largest width and height its row form steps (HasRowForm).
    int largestRowSide;
    // Whether it has a finer form at a device pixel ratio than its picture
    // at the control's size enlarged: a pattern of single-pixel lines has
    // none.
    bool finerAtDeviceRatio;
    // The fill by rows where HasRowForm holds, giving uncovered pixels the
    // one given, if any (rows/RowFills.h); none for a fill without a row
    // form. It declines (nullptr) where the shapes of the bitmap's size do
    // not suit its rows: the fan's, where the bands that reach a row are not
    // one run.
    std::unique_ptr<TRowFill> (*makeRowFill)(int W, int H, int N, const TColorRamp& ramp,
                                             std::optional<std::uint32_t> uncovered);
};

// No limit on a row form's sides.
constexpr int kAnySide = std::numeric_limits<int>::max();

// Every fill type, in the order of TGradType's values.
std::span<const TFillType> FillTypes();

// The row of type, or nullptr for a value outside the enumeration.
const TFillType* FindFillType(TGradType type);

// Whether the bitmap's canvas is in the plain state that the row renderer
// relies on: no origin or clip, a solid 1-pixel pen in copy mode, a solid
// brush, and pixels to write.
bool HasPlainCanvas(const TBitmap& bitmap);

// Whether the fill has a row form for N bands on a bitmap of W x H: it has
// a maker, there are bands (with none, the shapes draw through the canvas)
// and both sides are within its limit.
bool HasRowForm(const TFillType& fill, int W, int H, int N);

} // namespace qel::gradfill
