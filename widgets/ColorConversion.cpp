/*
 * Converts between QColor and the toolkit's colour numbers, which hold red in the lowest byte:
 * $00FFFF reads as red 255, green 255, blue 0.
 */
#include "widgets/ColorConversion.h"

namespace qel::widgets {

QColor ToQColor(TColor color) {
    if (color == clDefault || color == clNone)
        return {};
    const TColor rgb = ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::optional<TColor> FromQColor(const QColor& color) {
    if (!color.isValid())
        return std::nullopt;
    // Converts other colour models, such as HSV, to RGB before the components are read.
    const QColor rgb = color.toRgb();
    return TColor(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

} // namespace qel::widgets
