/*
 * Converts colours between Qt and the toolkit by handing each call to toolkit/graphics/QtColor.h.
 */
#include "widgets/ColorConversion.h"

#include "toolkit/graphics/QtColor.h"

namespace qel::widgets {

QColor ToQColor(TColor color) {
    return QColorOfValue(color);
}

std::optional<TColor> FromQColor(const QColor& color) {
    return ValueOfQColor(color);
}

} // namespace qel::widgets
