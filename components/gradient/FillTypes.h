// The fill types of the panel, declared once: one row per value of TGradType
// with what the panel needs of it, its words for screen readers, its
// painter's-order primitives (reference/) and the maker of its row fill
// (rows/).
// Everything that goes through the fill types (drawing, row composition,
// description, the tests' and benchmarks' lists) reads this table; a value
// outside it draws no fill. Its names are declared beside TGradType
// (Qel_gradfl.h). Internal to the component; not installed.
#pragma once

#include "components/gradient/ColorRamp.h"
#include "components/gradient/Qel_gradfl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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
    // The fill by rows for a bitmap of W x H (N >= 1), giving uncovered
    // pixels the one given, if any; or nullptr where the fill must be drawn
    // through the canvas (rows/RowFills.h).
    std::unique_ptr<TRowFill> (*makeRowFill)(int W, int H, int N, const TColorRamp& ramp,
                                             std::optional<std::uint32_t> uncovered);
};

// Every fill type, in the order of TGradType's values.
std::span<const TFillType> FillTypes();

// The row of type, or nullptr for a value outside the enumeration.
const TFillType* FindFillType(TGradType type);

} // namespace qel::gradfill
