// The benchmarks' cases of a gradient panel and their primitive scripts: the
// primitive calls that the painter's-order drawing makes (the reference's own
// list, components/gradient/reference/Primitives.h), so that other drawing
// libraries can be given exactly the same work. The benchmark checks that the
// scripts replayed on the toolkit's canvas give the renderer's pixels before
// it measures anything.
#pragma once

#include "components/gradient/Qel_gradfl.h"
#include "components/gradient/reference/Primitives.h"

#include <vector>

namespace qel::bench {

using gradfill::TPrimitive;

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

// The fill's primitives and then the grid's.
std::vector<TPrimitive> ScriptOf(const TGradientCase& c);

// A panel set up for the case, to render with the product's own renderer.
void Configure(TGradFill& fill, const TGradientCase& c);

} // namespace qel::bench
