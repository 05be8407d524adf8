/// @file
/// What the visual components of the family share: the frame styles and the
/// routines that draw them, and the choice of decimal separator of the numeric
/// field.
#pragma once

#include "qel/components/Export.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Color.h"

#include <array>
#include <cstdint>

namespace qel {

/// The frames DrawFrame draws, one byte wide; TGradFill::SetFrameStyle picks
/// one for the panel. The three-dimensional styles are two 1-pixel rings, each
/// with a top-left and a bottom-right colour.
///
/// @image html frame-simple.png "fsSimple"
/// @image html frame-lowered.png "fsLowered"
/// @image html frame-raised.png "fsRaised"
/// @image html frame-embossed.png "fsEmbossed"
/// @image html frame-engraved.png "fsEngraved"
enum TFrameStyle : std::uint8_t {
    fsNone,     ///< No frame; the canvas is not touched.
    fsSimple,   ///< A 1-pixel outline in the line colour.
    fsLowered,  ///< Two rings, the whole frame sunk into the surface.
    fsRaised,   ///< Two rings, the whole frame raised above the surface.
    fsEmbossed, ///< Outer ring raised, inner ring sunken: a ridge.
    fsEngraved  ///< Outer ring sunken, inner ring raised: a groove.
};
/// The names of the frame styles in a stored layout, in the order of the values.
constexpr std::array<const char*, 6> EnumNamesOf(TFrameStyle) {
    return {"fsNone", "fsSimple", "fsLowered", "fsRaised", "fsEmbossed", "fsEngraved"};
}

/// The decimal separator a TNumIO accepts (TNumIO::SetDecPlaceSep), one byte
/// wide.
enum TDecPSep : std::uint8_t {
    dsSystem, ///< The locale's separator, read when the application starts: "," or ".".
    dsDot,    ///< "." only.
    dsComma,  ///< "," only.
    dsBoth    ///< Either "." or ",".
};
/// The names of the separator choices in a stored layout, in the order of the
/// values.
constexpr std::array<const char*, 4> EnumNamesOf(TDecPSep) {
    return {"dsSystem", "dsDot", "dsComma", "dsBoth"};
}

/// Draws a frame of Style around the rectangle whose outermost columns and rows
/// are Left, Top, Right and Bottom, all four inclusive (the gradient panel
/// passes 0, 0, Width - 1, Height - 1).
///
/// The styles use the colours as follows, top-left colour before bottom-right
/// colour of each ring:
///
/// | Style | Outer ring | Inner ring |
/// |---|---|---|
/// | fsSimple | LineColor all round | none |
/// | fsLowered | ShadowColor, HighlightColor | DarkShadowColor, LightColor |
/// | fsRaised | HighlightColor, DarkShadowColor | LightColor, ShadowColor |
/// | fsEmbossed | HighlightColor, ShadowColor | ShadowColor, HighlightColor |
/// | fsEngraved | ShadowColor, HighlightColor | HighlightColor, ShadowColor |
///
/// In each ring the top-left colour owns the whole top row, the top-right
/// corner included, and the bottom-right colour the whole bottom row, the
/// bottom-left corner included. For a rectangle at least 3 pixels wide and 4
/// high the frame lies inside it; a smaller one gets what the same strokes
/// draw, some reaching up to two pixels beyond it, clipped by the canvas.
///
/// Only the pen colour, MoveTo and LineTo are used: afterwards the pen colour
/// is the last colour used and the pen's width, style and mode and the brush
/// are as the caller left them. fsNone, or a value outside TFrameStyle,
/// leaves the canvas untouched. Colours are handed to the pen unchanged, so a
/// system colour is resolved by the canvas.
QEL_COMPONENTS_EXPORT void DrawFrame(TCanvas& Canvas, TFrameStyle Style, int Left, int Top,
                                     int Right, int Bottom, TColor HighlightColor,
                                     TColor LightColor, TColor ShadowColor, TColor DarkShadowColor,
                                     TColor LineColor);

/// DrawFrame with every ring RingWidth pixels wide, for a picture drawn at a
/// device pixel ratio: ring k of a frame becomes the RingWidth rings of its
/// colours starting RingWidth * k pixels inside the rectangle, so a raised
/// frame keeps its two rings of equal width. Where a thick ring's top-left and
/// bottom-right colours meet (the top-right and bottom-left corners) they split
/// on the diagonal. RingWidth 1 (or less) is DrawFrame, step for step.
QEL_COMPONENTS_EXPORT void DrawFrameRings(TCanvas& Canvas, TFrameStyle Style, int Left, int Top,
                                          int Right, int Bottom, TColor HighlightColor,
                                          TColor LightColor, TColor ShadowColor,
                                          TColor DarkShadowColor, TColor LineColor, int RingWidth);

/// A closed rectangle outline through the four inclusive corners, with the
/// canvas's current pen: every pixel of the border, corners included, and
/// nothing inside. A 1 x 1 rectangle draws nothing.
QEL_COMPONENTS_EXPORT void DrawOutline(TCanvas& Canvas, int Left, int Top, int Right, int Bottom);

} // namespace qel
