// Internal to widgets/: whether a value of a Qt enumeration names one of its
// enumerators. A property setter refuses any other value, so that a number
// from setProperty() or a .ui file never reaches the component as a value
// that its enumeration does not define.
#pragma once

#include <QMetaEnum>

namespace qel::widgets {

template <typename Enum> bool NamesAnEnumerator(Enum value) {
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)) != nullptr;
}

} // namespace qel::widgets
