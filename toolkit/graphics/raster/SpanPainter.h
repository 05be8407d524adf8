// Internal to the rasteriser: writes lists of clipped spans into pixel memory,
// either as a plain copy (the brush) or through one of the sixteen raster
// operations of the pen, chosen once for the whole list.
#pragma once

#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/graphics/raster/Geometry.h"

#include <cstddef>
#include <cstdint>

namespace qel::raster {

struct Target {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
};

void FillSpans(const Target& target, const SpanList& spans, SpanDirection direction,
               std::uint32_t pixel);
void PaintSpans(const Target& target, const SpanList& spans, SpanDirection direction,
                std::uint32_t pixel, TPenMode mode);

} // namespace qel::raster
