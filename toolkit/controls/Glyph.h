// Button glyphs: 16-colour bitmaps, stored as the bytes of a 4-bit BMP file.
//
// EncodeGlyph writes an uncompressed 4-bit BMP whose palette is the classic 16
// colours in their usual order (black, maroon, green, olive, navy, purple,
// teal, silver, gray, red, lime, yellow, blue, fuchsia, aqua, white); a pixel
// of any other colour is refused. DecodeGlyph reads any uncompressed 4-bit BMP
// with its own palette. Both throw EInvalidGraphic with the reason.
// When a button draws its glyph, pixels of the bottom-left pixel's colour are
// left out.
#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Color.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qel {

class EInvalidGraphic : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Replaces glyph's size and pixels with the image; glyph is unchanged when the
// bytes are refused.
void DecodeGlyph(const std::vector<std::uint8_t>& bmpBytes, TBitmap& glyph);
std::vector<std::uint8_t> EncodeGlyph(const TBitmap& glyph);

// The colour drawn transparent: the bottom-left pixel's (clNone for an empty
// bitmap).
TColor GlyphTransparentColor(const TBitmap& glyph);

} // namespace qel
