// Replaying a primitive script on a fresh white image of cairo and of
// QPainter, antialiasing off, each created and freed per call as the panel's
// own bitmap is. On the toolkit's own canvas it is gradfill::Replay.
#pragma once

#include "PrimitiveScript.h"

#include <vector>

namespace qel::bench {

void DrawWithCairo(const std::vector<TPrimitive>& script, int width, int height);
void DrawWithQPainter(const std::vector<TPrimitive>& script, int width, int height);

} // namespace qel::bench
