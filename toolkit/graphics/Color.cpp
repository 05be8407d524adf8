#include "toolkit/graphics/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace qel {
namespace {

struct NamedColor {
    TColor value;
    std::string_view name;
    std::string_view readable; // what a listener hears
};

// Every colour constant of the toolkit, in the order of the standard colour
// table, so that a value shared by two names would take the first.
constexpr std::array<NamedColor, 47> kNamedColors{{
    {clBlack, "clBlack", "Black"},
    {clMaroon, "clMaroon", "Maroon"},
    {clGreen, "clGreen", "Green"},
    {clOlive, "clOlive", "Olive"},
    {clNavy, "clNavy", "Navy"},
    {clPurple, "clPurple", "Purple"},
    {clTeal, "clTeal", "Teal"},
    {clGray, "clGray", "Grey"},
    {clSilver, "clSilver", "Silver"},
    {clRed, "clRed", "Red"},
    {clLime, "clLime", "Lime"},
    {clYellow, "clYellow", "Yellow"},
    {clBlue, "clBlue", "Blue"},
    {clFuchsia, "clFuchsia", "Fuchsia"},
    {clAqua, "clAqua", "Aqua"},
    {clWhite, "clWhite", "White"},
    {clMoneyGreen, "clMoneyGreen", "Money green"},
    {clSkyBlue, "clSkyBlue", "Sky blue"},
    {clCream, "clCream", "Cream"},
    {clMedGray, "clMedGray", "Medium grey"},
    {clActiveBorder, "clActiveBorder", "Active window border"},
    {clActiveCaption, "clActiveCaption", "Active title bar"},
    {clAppWorkSpace, "clAppWorkSpace", "Application workspace"},
    {clBackground, "clBackground", "Desktop background"},
    {clBtnFace, "clBtnFace", "Button face"},
    {clBtnHighlight, "clBtnHighlight", "Button highlight"},
    {clBtnShadow, "clBtnShadow", "Button shadow"},
    {clBtnText, "clBtnText", "Button text"},
    {clCaptionText, "clCaptionText", "Title bar text"},
    {clDefault, "clDefault", "Default colour"},
    {clGrayText, "clGrayText", "Disabled text"},
    {clHighlight, "clHighlight", "Selection background"},
    {clHighlightText, "clHighlightText", "Selected text"},
    {clInactiveBorder, "clInactiveBorder", "Inactive window border"},
    {clInactiveCaption, "clInactiveCaption", "Inactive title bar"},
    {clInactiveCaptionText, "clInactiveCaptionText", "Inactive title bar text"},
    {clInfoBk, "clInfoBk", "Tooltip background"},
    {clInfoText, "clInfoText", "Tooltip text"},
    {clMenu, "clMenu", "Menu background"},
    {clMenuText, "clMenuText", "Menu text"},
    {clNone, "clNone", "No colour"},
    {clScrollBar, "clScrollBar", "Scroll bar"},
    {cl3DDkShadow, "cl3DDkShadow", "3-D dark shadow"},
    {cl3DLight, "cl3DLight", "3-D light"},
    {clWindow, "clWindow", "Window background"},
    {clWindowFrame, "clWindowFrame", "Window frame"},
    {clWindowText, "clWindowText", "Window text"},
}};

// The classic desktop scheme, indexed by system colour number; used when no
// resolver is installed (no application object, or a headless test).
constexpr std::array<TColor, 25> kClassicSystemColors{
    0xC8C8C8, // scroll bar
    0x808000, // desktop background
    0x800000, // active caption
    0x808080, // inactive caption
    0xC0C0C0, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC0C0C0, // active border
    0xC0C0C0, // inactive border
    0x808080, // application work space
    0x800000, // highlight
    0xFFFFFF, // highlight text
    0xC0C0C0, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC0C0C0, // inactive caption text
    0xFFFFFF, // button highlight
    0x000000, // 3-D dark shadow
    0xC0C0C0, // 3-D light
    0x000000, // tooltip text
    0xE1FFFF, // tooltip background
};

TSystemColorResolver& InstalledResolver() {
    static TSystemColorResolver resolver;
    return resolver;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

TColor ColorToRGB(TColor color) {
    if (!IsSystemColor(color))
        return color;
    const int index = static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFu);
    if (const auto& resolver = InstalledResolver())
        return resolver(index) & 0xFFFFFF;
    // Indices the classic scheme does not define resolve to black.
    return index < int(kClassicSystemColors.size()) ? kClassicSystemColors[index] : clBlack;
}

std::string ColorToString(TColor color) {
    for (const NamedColor& named : kNamedColors)
        if (named.value == color)
            return std::string(named.name);
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
    return text;
}

std::string ColorToReadableName(TColor color) {
    for (const NamedColor& named : kNamedColors)
        if (named.value == color)
            return std::string(named.readable);
    const TColor rgb = ColorToRGB(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
    return text;
}

std::optional<TColor> IdentToColor(std::string_view ident) {
    for (const NamedColor& named : kNamedColors)
        if (EqualsIgnoringCase(named.name, ident))
            return named.value;
    return std::nullopt;
}

void SetSystemColorResolver(TSystemColorResolver resolver) {
    InstalledResolver() = std::move(resolver);
}

} // namespace qel
