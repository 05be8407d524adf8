// Glyph pictures kept as text art: one character per pixel, '#' lines are
// comments, and a legend maps each character to a colour. The demo's layout
// stores the glyphs as bitmaps; the art files are their readable source.
#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Color.h"

#include <map>
#include <string>

namespace qel {

// The colours of the characters used by the art files.
const std::map<char, TColor>& GlyphArtLegend();

// Reads an art file into bitmap; throws std::runtime_error naming the file and
// line for a ragged row or a character without a colour.
void ReadGlyphArt(const std::string& path, TBitmap& bitmap);

} // namespace qel
