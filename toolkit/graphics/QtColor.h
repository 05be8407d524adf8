// The toolkit's colours as Qt's and back, the one place where the two meet.
// For the toolkit's own Qt plumbing and the components' Qt widgets;
// components and applications never include it.
//
// A colour reaches Qt with one of two meanings, each with its own pair:
// - as drawn, for what Qt paints for the toolkit (text, palettes, dialogs):
//   what a drawing primitive paints for the colour, system colours resolved
//   and clDefault and clNone as their low 24 bits (black and white);
// - as a property's value, for a Qt property: the same, except that clDefault
//   and clNone name no colour and are an invalid QColor, and an invalid
//   QColor has no toolkit colour.
// A QColor becomes the plain colour of its red, green and blue, its alpha
// ignored since the toolkit draws opaque pixels.
#pragma once

#include "toolkit/graphics/Color.h"

#include <QColor>

#include <optional>

namespace qel {

QColor QColorAsDrawn(TColor color);
TColor PlainColorOf(const QColor& color);

QColor QColorOfValue(TColor color);
std::optional<TColor> ValueOfQColor(const QColor& color);

} // namespace qel
