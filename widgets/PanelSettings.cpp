/*
 * Sets a gradient panel's properties from Qt values, one at a time or from a map of names. Each
 * single setter turns its value into the component's type, refuses one without a counterpart
 * there, and calls the panel only if the value differs, returning whether it did. The map form
 * checks the names first, then converts each value and reaches the same setters through a table.
 */
#include "widgets/PanelSettings.h"

#include "toolkit/graphics/QtColor.h"
#include "widgets/EnumValues.h"

#include <QMetaProperty>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace qel::widgets {

namespace {

// Sets the property unless it already has the value.
template <typename Value>
bool SetIfChanged(TGradFill& panel, std::type_identity_t<Value> value,
                  Value (TGradFill::*get)() const, void (TGradFill::*set)(Value)) {
    // Value is deduced from the two member pointers alone, since type_identity_t keeps the
    // argument out of the deduction. The comparison is therefore made in the property's own type.
    if (value == (panel.*get)())
        return false;
    (panel.*set)(value);
    return true;
}

// False has two meanings here: the QColor was invalid and has no toolkit colour, or the panel
// already had that colour. The panel is left alone in both cases.
bool SetColor(TGradFill& panel, const QColor& value, TColor (TGradFill::*get)() const,
              void (TGradFill::*set)(TColor)) {
    const auto color = ValueOfQColor(value);
    return color && SetIfChanged(panel, *color, get, set);
}

// A Qt enumerator sets the component's enumerator of the same number.
template <typename QtEnum, typename Value>
bool SetEnumerator(TGradFill& panel, QtEnum value, Value (TGradFill::*get)() const,
                   void (TGradFill::*set)(Value)) {
    // The check has to come before the cast: FillType runs from 0 to 8, so a 9 stops here and
    // never becomes a TGradType.
    return NamesAnEnumerator(value) && SetIfChanged(panel, static_cast<Value>(value), get, set);
}

// A value already converted to the property's type, set by the property's rule.
struct NamedSetter {
    const char* name;
    bool (*set)(TGradFill&, const QVariant&);
};

// One row for each property that can be set by name, spelled as QelGradientFill declares it. A
// declared property without a row is refused as unknown. The order of the rows has no effect,
// since SetNamedProperties follows the order of declaration.
const NamedSetter NamedSetters[] = {
    {"colorFlipped",
     [](TGradFill& p, const QVariant& v) { return SetColorFlipped(p, v.toBool()); }},
    {"colorFirst",
     [](TGradFill& p, const QVariant& v) { return SetColorFirst(p, v.value<QColor>()); }},
    {"colorLast",
     [](TGradFill& p, const QVariant& v) { return SetColorLast(p, v.value<QColor>()); }},
    {"fillType",
     [](TGradFill& p, const QVariant& v) {
         return SetFillType(p, v.value<QelGradientFill::FillType>());
     }},
    {"frameStyle",
     [](TGradFill& p, const QVariant& v) {
         return SetFrameStyle(p, v.value<QelGradientFill::FrameStyle>());
     }},
    {"gridColor",
     [](TGradFill& p, const QVariant& v) { return SetGridColor(p, v.value<QColor>()); }},
    {"gridMode",
     [](TGradFill& p, const QVariant& v) {
         return SetGridMode(p, v.value<QelGradientFill::GridMode>());
     }},
    {"nrColors", [](TGradFill& p, const QVariant& v) { return SetNrColors(p, v.toInt()); }},
};

// The match is exact, case included: "ColorFirst" does not find "colorFirst". Null means no row
// has the name.
const NamedSetter* SetterNamed(const char* name) {
    const auto found =
        std::find_if(std::begin(NamedSetters), std::end(NamedSetters),
                     [&](const NamedSetter& s) { return !std::strcmp(s.name, name); });
    return found == std::end(NamedSetters) ? nullptr : found;
}

} // namespace

bool SetFillType(TGradFill& panel, QelGradientFill::FillType value) {
    return SetEnumerator(panel, value, &TGradFill::GetFillType, &TGradFill::SetFillType);
}

// The number goes to the component as given, with no range check on this side.
bool SetNrColors(TGradFill& panel, int value) {
    return SetIfChanged(panel, value, &TGradFill::GetNrColors, &TGradFill::SetNrColors);
}

bool SetColorFirst(TGradFill& panel, const QColor& value) {
    return SetColor(panel, value, &TGradFill::GetColorFirst, &TGradFill::SetColorFirst);
}

bool SetColorLast(TGradFill& panel, const QColor& value) {
    return SetColor(panel, value, &TGradFill::GetColorLast, &TGradFill::SetColorLast);
}

bool SetColorFlipped(TGradFill& panel, bool value) {
    return SetIfChanged(panel, value, &TGradFill::GetColorFlipped, &TGradFill::SetColorFlipped);
}

bool SetGridMode(TGradFill& panel, QelGradientFill::GridMode value) {
    return SetEnumerator(panel, value, &TGradFill::GetGridMode, &TGradFill::SetGridMode);
}

bool SetGridColor(TGradFill& panel, const QColor& value) {
    return SetColor(panel, value, &TGradFill::GetGridColor, &TGradFill::SetGridColor);
}

bool SetFrameStyle(TGradFill& panel, QelGradientFill::FrameStyle value) {
    return SetEnumerator(panel, value, &TGradFill::GetFrameStyle, &TGradFill::SetFrameStyle);
}

// True means that the names were known and the values could be converted, not that the panel
// changed; an empty map returns true and sets nothing.
bool SetNamedProperties(TGradFill& panel, const QVariantMap& properties) {
    const QMetaObject& meta = QelGradientFill::staticMetaObject;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // indexOfProperty gives -1 for an unknown name and an index below the offset for an
        // inherited one such as objectName, so one comparison refuses both. This loop ends before
        // anything is set, so a mistyped name leaves the panel untouched.
        if (meta.indexOfProperty(name) < meta.propertyOffset() || !SetterNamed(name)) {
            qWarning("QelGradientFill::renderGradient: no property named \"%s\"", name.constData());
            return false;
        }
    }
    // Walks the declared properties rather than the map, whose keys are sorted, so that the
    // setters run in declaration order whatever names are given.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const auto given = properties.find(QString::fromLatin1(property.name()));
        if (given == properties.end())
            continue;
        // A copy, because convert changes the value in place and the map is const.
        QVariant value = *given;
        if (!value.convert(property.metaType())) {
            qWarning("QelGradientFill::renderGradient: %s cannot be a %s", property.name(),
                     property.typeName());
            return false;
        }
        // SetterNamed cannot return null here: the name is one of the map's keys, and the first
        // loop found a row for each of them.
        SetterNamed(property.name())->set(panel, value);
    }
    return true;
}

} // namespace qel::widgets
