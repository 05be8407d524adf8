// Internal to widgets/: the one conversion between Qt's colours and the
// toolkit's, used by every widget of the folder.
//
// A toolkit colour reads as its current RGB value (a system colour such as
// clBtnFace resolved now); clDefault and clNone name no colour and read as an
// invalid QColor. A QColor becomes the plain colour of its red, green and blue,
// its alpha ignored since the components draw opaque pixels; an invalid QColor
// has no toolkit colour.
#pragma once

#include "toolkit/graphics/Color.h"

#include <QColor>

#include <optional>

namespace qel::widgets {

QColor ToQColor(TColor color);
std::optional<TColor> FromQColor(const QColor& color);

} // namespace qel::widgets
