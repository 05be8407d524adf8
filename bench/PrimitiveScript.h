// The primitive calls that the painter's-order drawing of a gradient panel
// makes, as a list, so that other drawing libraries can be given exactly the
// same work: each fill rectangle, rectangle, ellipse, triangle and line with
// its colours, in order. Replaying a script on a TCanvas must give the
// renderer's pixels; the benchmark checks that before it measures anything.
#pragma once

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Types.h"

#include <array>
#include <vector>

namespace qel::bench {

struct TPrimitive {
    enum TKind { FillRect, Rectangle, Ellipse, Triangle, Line } kind;
    TRect box;                    // FillRect, Rectangle, Ellipse; a line's two ends
    std::array<TPoint, 3> points; // Triangle
    TColor brush;                 // plain colours only
    TColor pen;
};

struct TGradientCase {
    TGradType fill;
    int width;
    int height;
    int bands;
    TGridMode grid;
    TColor first = 0x00FFFF;
    TColor last = 0xFF00FF;
    TColor gridColor = 0x800000;
};

std::vector<TPrimitive> ScriptOf(const TGradientCase& c);

// A panel set up for the case, to render with the product's own renderer.
void Configure(TGradFill& fill, const TGradientCase& c);

} // namespace qel::bench
