// Internal to widgets/: how a Qt value sets one property of a gradient panel.
// QelGradientFill's setters and its widget-free renderer share these rules, so
// a property refuses the same values in both.
#pragma once

#include "components/gradient/Qel_gradfl.h"
#include "widgets/QelGradientFill.h"

#include <QColor>
#include <QVariantMap>

namespace qel::widgets {

// Each sets one property and says whether the panel changed. A value that the
// property refuses (an invalid colour, a number that names no enumerator)
// changes nothing.
bool SetFillType(TGradFill& panel, QelGradientFill::FillType value);
bool SetNrColors(TGradFill& panel, int value);
bool SetColorFirst(TGradFill& panel, const QColor& value);
bool SetColorLast(TGradFill& panel, const QColor& value);
bool SetColorFlipped(TGradFill& panel, bool value);
bool SetGridMode(TGradFill& panel, QelGradientFill::GridMode value);
bool SetGridColor(TGradFill& panel, const QColor& value);
bool SetFrameStyle(TGradFill& panel, QelGradientFill::FrameStyle value);

// Sets the named properties (QelGradientFill's property names) in the order
// the widget declares them, as a .ui loader would. False, with a warning in
// Qt's log, for a name that is no property of the widget or a value that does
// not convert to the property's type; the panel may then be partly set.
bool SetNamedProperties(TGradFill& panel, const QVariantMap& properties);

} // namespace qel::widgets
