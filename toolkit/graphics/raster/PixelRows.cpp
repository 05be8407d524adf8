/*
 * Forwards the public colour conversion to the rasteriser's internal ToPixel.
 */
#include "toolkit/graphics/raster/PixelRows.h"

#include "toolkit/graphics/raster/PixelFormat.h"

namespace qel {

std::uint32_t ColorToPixel(TColor color) {
    return raster::ToPixel(color);
}

} // namespace qel
