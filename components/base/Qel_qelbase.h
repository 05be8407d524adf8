// What the visual components of the family share: the frame styles and the
// routine that draws them, and the choice of decimal separator of the numeric
// field.
//
// DrawFrame draws one of the frame styles around a rectangle whose four edges
// are given inclusive (the renderer of the gradient panel passes 0, 0, Width - 1,
// Height - 1). It uses only the canvas's pen colour, MoveTo and LineTo; after a
// drawing style the pen colour is the last colour used, and fsNone or an
// out-of-range style leaves the canvas untouched.
//
// DrawFrameRings draws the same styles with every ring RingWidth pixels wide,
// for a picture drawn at a device pixel ratio: ring k of a frame becomes the
// RingWidth rings of its colours starting RingWidth * k pixels inside the
// rectangle, so a raised frame keeps its two rings of equal width. Where a
// thick ring's top-left and bottom-right colours meet (the top-right and
// bottom-left corners) they split on the diagonal. RingWidth 1 (or less) is
// DrawFrame, step for step.
#pragma once

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Color.h"

#include <array>
#include <cstdint>

namespace qel {

enum TFrameStyle : std::uint8_t { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };
// The values' names in a stored layout (toolkit/streaming/EnumNames.h).
constexpr std::array<const char*, 6> EnumNamesOf(TFrameStyle) {
    return {"fsNone", "fsSimple", "fsLowered", "fsRaised", "fsEmbossed", "fsEngraved"};
}

// The decimal separator a numeric field accepts: the locale's, ".", "," or both.
enum TDecPSep : std::uint8_t { dsSystem, dsDot, dsComma, dsBoth };
constexpr std::array<const char*, 4> EnumNamesOf(TDecPSep) {
    return {"dsSystem", "dsDot", "dsComma", "dsBoth"};
}

void DrawFrame(TCanvas& Canvas, TFrameStyle Style, int Left, int Top, int Right, int Bottom,
               TColor HighlightColor, TColor LightColor, TColor ShadowColor, TColor DarkShadowColor,
               TColor LineColor);

void DrawFrameRings(TCanvas& Canvas, TFrameStyle Style, int Left, int Top, int Right, int Bottom,
                    TColor HighlightColor, TColor LightColor, TColor ShadowColor,
                    TColor DarkShadowColor, TColor LineColor, int RingWidth);

// A closed rectangle outline through the four inclusive corners, with the
// canvas's current pen.
void DrawOutline(TCanvas& Canvas, int Left, int Top, int Right, int Bottom);

} // namespace qel
