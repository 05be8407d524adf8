// Internal to the rasteriser: conversion between plain colours (0x00BBGGRR)
// and the pixels in memory (0xFFRRGGBB, the layout of QImage::Format_RGB32).
#pragma once

#include "toolkit/graphics/Color.h"

#include <cstdint>

namespace qel::raster {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Resolves system colours first; the special values keep their low 24 bits.
inline std::uint32_t ToPixel(TColor color) {
    const TColor plain = ColorToRGB(color);
    return kOpaque | std::uint32_t(RedOf(plain)) << 16 | std::uint32_t(GreenOf(plain)) << 8 |
           BlueOf(plain);
}

inline TColor FromPixel(std::uint32_t pixel) {
    return ColorFromRGB(std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel));
}

} // namespace qel::raster
