// Colour values of the toolkit.
//
// A TColor is a signed 32-bit value. A plain colour is 0x00BBGGRR. A value whose
// high byte is 0x80 names a system colour (low byte = system colour index 0..30),
// resolved to its current RGB value by ColorToRGB. clDefault and clNone are two
// special values that ColorToRGB leaves alone.
//
// Which palette the system colours follow is one rule for the whole toolkit:
// without a resolver they are the classic light scheme (white windows, silver
// button faces, black text), whatever the desktop's theme, so that a layout
// which fixes some of its colours (clBlack text on a clBtnFace form) looks as
// designed under a dark desktop too. An application opts in to the desktop's
// palette (TApplication::SetFollowDesktopPalette), which installs a resolver.
// A fresh canvas pairs its white brush with black text, so that text drawn
// with its defaults reads under either.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

using TColor = std::int32_t;

// Plain colours.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// System colours: 0x80000000 | index.
constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0x80000000u | unsigned(index));
}
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

// Special values.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr bool IsSystemColor(TColor c) {
    return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0;
}

// The current plain value of a colour: system colours are resolved, every other
// value (clDefault and clNone included) is returned unchanged. Without a
// resolver, an index the classic table lacks (25 and above) resolves to black.
// A drawing primitive that meets clDefault or clNone uses its low 24 bits.
TColor ColorToRGB(TColor color);

// The toolkit's identifier of a colour constant ("clYellow"), else "$" and the
// value in eight upper-case hexadecimal digits ("$00123456").
std::string ColorToString(TColor color);

// A name a listener understands, for screen readers: "Yellow", "Button face";
// a colour that is no constant of the toolkit reads as its current RGB value
// in the web's notation, red first ("#FF8000").
std::string ColorToReadableName(TColor color);

// The constant named by an identifier ("clYellow", in any letter case), if
// there is one.
std::optional<TColor> IdentToColor(std::string_view ident);

// Where system colours come from. Without a resolver (no application object)
// ColorToRGB uses a fixed classic table; an application that follows the
// desktop's palette installs one that reads it. Pass an empty function to go back. Only
// the low 24 bits of what the resolver returns are used.
using TSystemColorResolver = std::function<TColor(int index)>;
void SetSystemColorResolver(TSystemColorResolver resolver);

} // namespace qel
