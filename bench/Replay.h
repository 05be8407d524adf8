// Replaying a primitive script: on the toolkit's own canvas (to check the
// script against the renderer), and on a fresh white image of cairo and of
// QPainter, antialiasing off, each created and freed per call as the panel's
// own bitmap is.
#pragma once

#include "PrimitiveScript.h"

#include "toolkit/graphics/Canvas.h"

#include <vector>

namespace qel::bench {

void ReplayOnCanvas(const std::vector<TPrimitive>& script, TCanvas& canvas);
void DrawWithCairo(const std::vector<TPrimitive>& script, int width, int height);
void DrawWithQPainter(const std::vector<TPrimitive>& script, int width, int height);

} // namespace qel::bench
