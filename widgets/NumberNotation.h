// Private to widgets/: the Qt face's notation enums (QelNumberEdit::InputFormat,
// DecimalSeparator) mapped onto the component's, which number them alike
// (checked at compile time in NumberNotation.cpp), and the test that a value
// arriving through the meta-object system names an enumerator at all.
#pragma once

#include "components/numio/Qel_NumIO.h"
#include "widgets/QelNumberEdit.h"

#include <QLocale>
#include <QMetaEnum>

// Whether value is one of E's enumerators; setProperty and .ui files can
// deliver any int.
template <class E> bool NamesAnEnumerator(E value) {
    return QMetaEnum::fromType<E>().valueToKey(int(value)) != nullptr;
}

qel::TInFormat ComponentFormat(QelNumberEdit::InputFormat format);

// System becomes the separator of locale, a dot or a comma, so the component
// never falls back on the environment's.
qel::TDecPSep ComponentSeparator(QelNumberEdit::DecimalSeparator separator, const QLocale& locale);
