#include "widgets/NumberNotation.h"

using namespace qel;

static_assert(EnumNamesOf(TInFormat{}).size() == 8, "a notation the Qt face does not name");
static_assert(QelNumberEdit::Scientific == int(itExp));
static_assert(QelNumberEdit::FloatingPoint == int(itFloat));
static_assert(QelNumberEdit::FixedPoint == int(itFixPoint));
static_assert(QelNumberEdit::Integer == int(itInt));
static_assert(QelNumberEdit::Hexadecimal == int(itHex));
static_assert(QelNumberEdit::Octal == int(itOct));
static_assert(QelNumberEdit::Binary == int(itBin));
static_assert(QelNumberEdit::Dynamic == int(itDynamic));

static_assert(EnumNamesOf(TDecPSep{}).size() == 4, "a separator the Qt face does not name");
static_assert(QelNumberEdit::System == int(dsSystem));
static_assert(QelNumberEdit::Dot == int(dsDot));
static_assert(QelNumberEdit::Comma == int(dsComma));
static_assert(QelNumberEdit::DotOrComma == int(dsBoth));

TInFormat ComponentFormat(QelNumberEdit::InputFormat format) {
    return TInFormat(format);
}

TDecPSep ComponentSeparator(QelNumberEdit::DecimalSeparator separator, const QLocale& locale) {
    if (separator == QelNumberEdit::System)
        return locale.decimalPoint() == QStringLiteral(",") ? dsComma : dsDot;
    return TDecPSep(separator);
}
