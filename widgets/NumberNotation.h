// Private to widgets/: the Qt face's notation enums (QelNumberEdit::InputFormat,
// DecimalSeparator) mapped onto the component's, which number them alike
// (checked at compile time in MirroredEnums.cpp).
#pragma once

#include "components/numio/Qel_NumIO.h"
#include "widgets/QelNumberEdit.h"

#include <QLocale>

qel::TInFormat ComponentFormat(QelNumberEdit::InputFormat format);

// System becomes the separator of locale, a dot or a comma, so the component
// never falls back on the environment's.
qel::TDecPSep ComponentSeparator(QelNumberEdit::DecimalSeparator separator, const QLocale& locale);
