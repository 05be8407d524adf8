/// @file
/// Button glyphs: 16-colour bitmaps, stored as the bytes of a 4-bit BMP file.
///
/// EncodeGlyph writes an uncompressed 4-bit BMP whose palette is the classic 16
/// colours in their usual order (black, maroon, green, olive, navy, purple,
/// teal, silver, gray, red, lime, yellow, blue, fuchsia, aqua, white); a pixel
/// of any other colour is refused. DecodeGlyph reads any uncompressed 4-bit BMP
/// with its own palette. Both throw EInvalidGraphic with the reason.
/// When a button draws its glyph, pixels of the bottom-left pixel's colour are
/// left out.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Color.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qel {

/// Thrown by DecodeGlyph and EncodeGlyph for bytes or pixels they cannot take.
///
/// The message begins "Invalid glyph: " and gives the reason, with the
/// offending pixel's position where there is one.
class QEL_TOOLKIT_EXPORT EInvalidGraphic : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Replaces glyph's size and pixels with the image that bmpBytes holds.
///
/// Takes an uncompressed 4-bit BMP, bottom-up or top-down, with a palette of
/// up to 16 colours, at most 4096 pixels a side. Anything else, or bytes cut
/// short, throws EInvalidGraphic and leaves glyph unchanged.
/// @code
/// TBitmap glyph;
/// DecodeGlyph(EncodeGlyph(art), glyph);   // art of the 16 colours: glyph equals it
/// button->SetGlyph(glyph);
/// @endcode
QEL_TOOLKIT_EXPORT void DecodeGlyph(const std::vector<std::uint8_t>& bmpBytes, TBitmap& glyph);
/// The bytes of an uncompressed 4-bit BMP file holding glyph, with the classic
/// 16-colour palette.
///
/// Throws EInvalidGraphic for an empty bitmap and for a pixel that is none of
/// the 16 colours (the message names its colour and position).
QEL_TOOLKIT_EXPORT std::vector<std::uint8_t> EncodeGlyph(const TBitmap& glyph);

/// The colour a button leaves out of its glyph: the bottom-left pixel's
/// (clNone for an empty bitmap).
QEL_TOOLKIT_EXPORT TColor GlyphTransparentColor(const TBitmap& glyph);

} // namespace qel
