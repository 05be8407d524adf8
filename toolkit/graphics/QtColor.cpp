/*
 * Converts toolkit colours to QColor and back; the property-value pair handles the no-colour cases
 * itself and leaves the rest to the as-drawn pair.
 */
#include "toolkit/graphics/QtColor.h"

#include "toolkit/graphics/raster/PixelFormat.h"

namespace qel {

QColor QColorAsDrawn(TColor color) {
    return QColor::fromRgb(QRgb(raster::ToPixel(color)));
}

TColor PlainColorOf(const QColor& color) {
    const QColor rgb = color.toRgb();
    return ColorFromRGB(std::uint8_t(rgb.red()), std::uint8_t(rgb.green()),
                        std::uint8_t(rgb.blue()));
}

QColor QColorOfValue(TColor color) {
    if (color == clDefault || color == clNone)
        return {};
    return QColorAsDrawn(color);
}

std::optional<TColor> ValueOfQColor(const QColor& color) {
    // An invalid QColor reads as 0 for red, green and blue, so unchecked it would become black.
    if (!color.isValid())
        return std::nullopt;
    return PlainColorOf(color);
}

} // namespace qel
