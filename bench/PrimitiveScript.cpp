/*
 * Turns one benchmark case either into a list of primitives or into the settings of a live panel,
 * reading the same fields both times so that the two describe one picture.
 */
#include "PrimitiveScript.h"

#include "components/gradient/ColorRamp.h"

namespace qel::bench {

std::vector<TPrimitive> ScriptOf(const TGradientCase& c) {
    const gradfill::TColorRamp ramp(c.first, c.last);
    std::vector<TPrimitive> script =
        gradfill::FillPrimitives(c.fill, c.width, c.height, c.bands, ramp);
    // Appended after the fill, so replaying in order paints the grid over it.
    gradfill::AppendGridLines(script, c.grid, c.gridColor, c.width, c.height);
    return script;
}

void Configure(TGradFill& fill, const TGradientCase& c) {
    fill.SetWidth(c.width);
    fill.SetHeight(c.height);
    fill.SetColorFirst(c.first);
    fill.SetColorLast(c.last);
    fill.SetFillType(c.fill);
    fill.SetNrColors(c.bands);
    fill.SetGridMode(c.grid);
    fill.SetGridColor(c.gridColor);
}

} // namespace qel::bench
