// Direct pixel access for renderers that compose whole rows of a TBitmap
// (GetScanLine) themselves instead of drawing primitive by primitive: the
// pixel value that the canvas writes for a colour, and the fastest plain fill
// of a run of pixels, which the canvas uses for its own spans too.
#pragma once

#include "toolkit/graphics/Color.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace qel {

// The pixel 0xFFRRGGBB that the canvas writes for the colour; system colours
// are resolved to their current value.
std::uint32_t ColorToPixel(TColor color);

// Sets count pixels from first on to pixel. Long runs go through the C
// library's wide fill, whose vectorised stores are the fastest plain fill.
// Short runs, the common case for the shaped fills, are written with a fixed
// number of stores whose positions are clamped into the run, so that their
// varying lengths cost no mispredicted jumps.
inline void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (count >= 64) {
        std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), count);
        return;
    }
    if (count == 0)
        return;
    if (count < 4) {
        first[0] = pixel;
        first[count / 2] = pixel;
        first[count - 1] = pixel;
        return;
    }
    const std::uint32_t four[4] = {pixel, pixel, pixel, pixel};
    const auto lastFour = std::ptrdiff_t(count) - 4;
    if (count <= 32) {
        for (std::ptrdiff_t k = 0; k < 32; k += 4) {
            // min(k, lastFour) by masking, as compilers turn a comparison
            // here into a jump.
            const std::ptrdiff_t beyond = k - lastFour;
            std::memcpy(first + lastFour + (beyond & (beyond >> 63)), four, sizeof four);
        }
        return;
    }
    for (std::ptrdiff_t k = 0; k < lastFour; k += 4)
        std::memcpy(first + k, four, sizeof four);
    std::memcpy(first + lastFour, four, sizeof four);
}

} // namespace qel
