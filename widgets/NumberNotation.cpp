/*
 * Casts the widget's notation enums to the component's, resolving the System separator from the
 * given locale first.
 */
#include "widgets/NumberNotation.h"

using namespace qel;

TInFormat ComponentFormat(QelNumberEdit::InputFormat format) {
    return TInFormat(format);
}

TDecPSep ComponentSeparator(QelNumberEdit::DecimalSeparator separator, const QLocale& locale) {
    // A decimal point other than a comma counts as a dot.
    if (separator == QelNumberEdit::System)
        return locale.decimalPoint() == QStringLiteral(",") ? dsComma : dsDot;
    return TDecPSep(separator);
}
