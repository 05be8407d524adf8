/// @file
/// Colour values of the toolkit: TColor, the colour constants and the routines
/// that resolve, name and parse them.
///
/// A TColor is a signed 32-bit value. A plain colour is 0x00BBGGRR: red in bits
/// 0 to 7, green in bits 8 to 15, blue in bits 16 to 23 (so clRed is 0x0000FF and
/// clBlue 0xFF0000, the reverse of the web's \#RRGGBB). A value whose high byte is
/// 0x80 names a system colour (low byte = system colour index 0..30), resolved
/// to its current RGB value by ColorToRGB. clDefault and clNone are two special
/// values that ColorToRGB leaves alone.
///
/// Which palette the system colours follow is one rule for the whole toolkit:
/// without a resolver they are the classic light scheme (white windows, silver
/// button faces, black text), whatever the desktop's theme, so that a layout
/// which fixes some of its colours (clBlack text on a clBtnFace form) looks as
/// designed under a dark desktop too. An application opts in to the desktop's
/// palette (TApplication::SetFollowDesktopPalette), which installs a resolver.
/// A fresh canvas pairs its white brush with black text, so that text drawn
/// with its defaults reads under either.
#pragma once

#include "qel/toolkit/Export.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

/// A colour: plain 0x00BBGGRR, a system colour (0x80000000 | index), clDefault or
/// clNone. Signed, so a system colour is a negative number.
using TColor = std::int32_t;

// Plain colours.
constexpr TColor clBlack = 0x000000;      ///< Black, 0x000000.
constexpr TColor clMaroon = 0x000080;     ///< Maroon (dark red), 0x000080.
constexpr TColor clGreen = 0x008000;      ///< Green (dark), 0x008000.
constexpr TColor clOlive = 0x008080;      ///< Olive, 0x008080.
constexpr TColor clNavy = 0x800000;       ///< Navy (dark blue), 0x800000.
constexpr TColor clPurple = 0x800080;     ///< Purple, 0x800080.
constexpr TColor clTeal = 0x808000;       ///< Teal, 0x808000.
constexpr TColor clGray = 0x808080;       ///< Grey, 0x808080.
constexpr TColor clSilver = 0xC0C0C0;     ///< Silver (light grey), 0xC0C0C0.
constexpr TColor clRed = 0x0000FF;        ///< Red, 0x0000FF.
constexpr TColor clLime = 0x00FF00;       ///< Lime (bright green), 0x00FF00.
constexpr TColor clYellow = 0x00FFFF;     ///< Yellow, 0x00FFFF.
constexpr TColor clBlue = 0xFF0000;       ///< Blue, 0xFF0000.
constexpr TColor clFuchsia = 0xFF00FF;    ///< Fuchsia (magenta), 0xFF00FF.
constexpr TColor clAqua = 0xFFFF00;       ///< Aqua (cyan), 0xFFFF00.
constexpr TColor clWhite = 0xFFFFFF;      ///< White, 0xFFFFFF.
constexpr TColor clMoneyGreen = 0xC0DCC0; ///< Money green, 0xC0DCC0.
constexpr TColor clSkyBlue = 0xF0CAA6;    ///< Sky blue, 0xF0CAA6.
constexpr TColor clCream = 0xF0FBFF;      ///< Cream, 0xF0FBFF.
constexpr TColor clMedGray = 0xA4A0A0;    ///< Medium grey, 0xA4A0A0.

/// The system colour of an index: 0x80000000 | index. The constants below name
/// indices 0 to 24; the value in brackets after each is its classic value, used
/// while no resolver is installed.
constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0x80000000u | unsigned(index));
}
constexpr TColor clScrollBar = SystemColor(0);       ///< Scroll bar background (0xC8C8C8).
constexpr TColor clBackground = SystemColor(1);      ///< Desktop background (0x808000).
constexpr TColor clActiveCaption = SystemColor(2);   ///< Active window's title bar (0x800000).
constexpr TColor clInactiveCaption = SystemColor(3); ///< Inactive window's title bar (0x808080).
constexpr TColor clMenu = SystemColor(4);            ///< Menu background (0xC0C0C0).
constexpr TColor clWindow = SystemColor(5);          ///< Background of edits and lists (white).
constexpr TColor clWindowFrame = SystemColor(6);     ///< Window frame (black).
constexpr TColor clMenuText = SystemColor(7);        ///< Menu text (black).
/// Text of edits and lists, and the colour of a new TFont (black).
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);     ///< Title bar text (white).
constexpr TColor clActiveBorder = SystemColor(10);   ///< Active window's border (0xC0C0C0).
constexpr TColor clInactiveBorder = SystemColor(11); ///< Inactive window's border (0xC0C0C0).
constexpr TColor clAppWorkSpace = SystemColor(12);   ///< Application work space (0x808080).
constexpr TColor clHighlight = SystemColor(13);      ///< Background of selected items (0x800000).
constexpr TColor clHighlightText = SystemColor(14);  ///< Text of selected items (white).
/// Face of buttons and dialogs, the usual colour of a form (0xC0C0C0).
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16); ///< Shadowed edge of buttons (0x808080).
constexpr TColor clGrayText = SystemColor(17);  ///< Disabled text (0x808080).
constexpr TColor clBtnText = SystemColor(18);   ///< Button text (black).
/// Title bar text of an inactive window (0xC0C0C0).
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20); ///< Lit edge of buttons (white).
constexpr TColor cl3DDkShadow = SystemColor(21);   ///< Darkest edge of raised elements (black).
constexpr TColor cl3DLight = SystemColor(22);      ///< Light edge of raised elements (0xC0C0C0).
constexpr TColor clInfoText = SystemColor(23);     ///< Tooltip text (black).
constexpr TColor clInfoBk = SystemColor(24);       ///< Tooltip background (0xE1FFFF).

// Special values.
/// No colour: a property that may hold it says what it means there. Neither
/// plain nor system; a drawing primitive that meets it draws its low 24 bits
/// (white).
constexpr TColor clNone = 0x1FFFFFFF;
/// The colour a control chooses itself: a property that may hold it says what it
/// means there. Neither plain nor system; a drawing primitive that meets it draws
/// its low 24 bits (black).
constexpr TColor clDefault = 0x20000000;

/// The plain colour of red, green and blue: 0x00BBGGRR.
constexpr TColor ColorFromRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

/// The red of a plain colour: its bits 0 to 7. The high byte is not looked at,
/// so resolve a system colour first (ColorToRGB); the same holds for GreenOf
/// and BlueOf.
constexpr std::uint8_t RedOf(TColor c) {
    return std::uint8_t(c & 0xFF);
}
/// The green of a plain colour: its bits 8 to 15.
constexpr std::uint8_t GreenOf(TColor c) {
    return std::uint8_t((c >> 8) & 0xFF);
}
/// The blue of a plain colour: its bits 16 to 23.
constexpr std::uint8_t BlueOf(TColor c) {
    return std::uint8_t((c >> 16) & 0xFF);
}

/// Whether c names a system colour: true for every value with the top bit set,
/// whatever its other bits (ColorToRGB then reads the index from the low byte).
constexpr bool IsSystemColor(TColor c) {
    return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0;
}

/// The current plain value of a colour: system colours are resolved, every other
/// value (clDefault and clNone included) is returned unchanged.
///
/// A system colour's index is its low byte. With a resolver installed
/// (SetSystemColorResolver) the result is the low 24 bits of what it returns;
/// without one it is the classic value noted on each constant, and an index the
/// classic table lacks (25 and above) resolves to black.
///
/// @code
/// ColorToRGB(clYellow);  // 0x00FFFF, unchanged
/// ColorToRGB(clBtnFace); // 0xC0C0C0 in the classic scheme
/// @endcode
QEL_TOOLKIT_EXPORT TColor ColorToRGB(TColor color);

/// The toolkit's identifier of a colour constant ("clYellow", "clBtnFace",
/// "clNone"), else "$" and the value in eight upper-case hexadecimal digits
/// ("$00123456", "$8000001E"). This is how a stored layout writes a colour, and
/// IdentToColor reads the identifiers back.
QEL_TOOLKIT_EXPORT std::string ColorToString(TColor color);

/// A name a listener understands, for screen readers: "Yellow", "Button face",
/// "No colour"; a colour that is no constant of the toolkit reads as its current
/// RGB value in the web's notation, red first ("#FF8000"), system colours
/// resolved.
QEL_TOOLKIT_EXPORT std::string ColorToReadableName(TColor color);

/// The constant named by an identifier ("clYellow", in any letter case), if
/// there is one. Accepts every name that ColorToString gives, so the two round-trip.
QEL_TOOLKIT_EXPORT std::optional<TColor> IdentToColor(std::string_view ident);

/// Where system colours come from: the plain colour (0x00BBGGRR) of a system
/// colour index. The index is a colour's low byte, so a resolver is asked for
/// any value from 0 to 255 and answers those it has no colour for itself.
using TSystemColorResolver = std::function<TColor(int index)>;

/// Installs the resolver that ColorToRGB asks for system colours, for the whole
/// program; an empty function goes back to the classic table. Only the low 24
/// bits of what the resolver returns are used. TApplication installs one when
/// it follows the desktop's palette; an application normally has no reason to
/// call this itself. Not thread-safe: install before drawing starts.
QEL_TOOLKIT_EXPORT void SetSystemColorResolver(TSystemColorResolver resolver);

} // namespace qel
