// Internal to the rasteriser: conversion between plain colours (0x00BBGGRR)
// and the pixels in memory (0xFFRRGGBB, the layout of QImage::Format_RGB32).
#pragma once

#include "toolkit/graphics/Color.h"

#include <cstdint>

namespace qel::raster {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Resolves system colours first; the special values keep their low 24 bits.
inline std::uint32_t ToPixel(TColor color) {
    const auto plain = static_cast<std::uint32_t>(ColorToRGB(color));
    return kOpaque | ((plain & 0xFFu) << 16) | (plain & 0xFF00u) | ((plain >> 16) & 0xFFu);
}

inline TColor FromPixel(std::uint32_t pixel) {
    return static_cast<TColor>(((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) |
                               ((pixel >> 16) & 0xFFu));
}

} // namespace qel::raster
