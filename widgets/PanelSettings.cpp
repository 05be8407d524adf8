#include "widgets/PanelSettings.h"

#include "toolkit/graphics/QtColor.h"
#include "widgets/EnumValues.h"

#include <QMetaProperty>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace qel::widgets {

namespace {

bool SetColor(TGradFill& panel, const QColor& value, TColor (TGradFill::*get)() const,
              void (TGradFill::*set)(TColor)) {
    const auto color = ValueOfQColor(value);
    if (!color || *color == (panel.*get)())
        return false;
    (panel.*set)(*color);
    return true;
}

// A value already converted to the property's type, set by the property's rule.
struct NamedSetter {
    const char* name;
    bool (*set)(TGradFill&, const QVariant&);
};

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

const NamedSetter* SetterNamed(const char* name) {
    const auto found =
        std::find_if(std::begin(NamedSetters), std::end(NamedSetters),
                     [&](const NamedSetter& s) { return !std::strcmp(s.name, name); });
    return found == std::end(NamedSetters) ? nullptr : found;
}

} // namespace

bool SetFillType(TGradFill& panel, QelGradientFill::FillType value) {
    if (!NamesAnEnumerator(value) || TGradType(value) == panel.GetFillType())
        return false;
    panel.SetFillType(TGradType(value));
    return true;
}

bool SetNrColors(TGradFill& panel, int value) {
    if (value == panel.GetNrColors())
        return false;
    panel.SetNrColors(value);
    return true;
}

bool SetColorFirst(TGradFill& panel, const QColor& value) {
    return SetColor(panel, value, &TGradFill::GetColorFirst, &TGradFill::SetColorFirst);
}

bool SetColorLast(TGradFill& panel, const QColor& value) {
    return SetColor(panel, value, &TGradFill::GetColorLast, &TGradFill::SetColorLast);
}

bool SetColorFlipped(TGradFill& panel, bool value) {
    if (value == panel.GetColorFlipped())
        return false;
    panel.SetColorFlipped(value);
    return true;
}

bool SetGridMode(TGradFill& panel, QelGradientFill::GridMode value) {
    if (!NamesAnEnumerator(value) || TGridMode(value) == panel.GetGridMode())
        return false;
    panel.SetGridMode(TGridMode(value));
    return true;
}

bool SetGridColor(TGradFill& panel, const QColor& value) {
    return SetColor(panel, value, &TGradFill::GetGridColor, &TGradFill::SetGridColor);
}

bool SetFrameStyle(TGradFill& panel, QelGradientFill::FrameStyle value) {
    if (!NamesAnEnumerator(value) || TFrameStyle(value) == panel.GetFrameStyle())
        return false;
    panel.SetFrameStyle(TFrameStyle(value));
    return true;
}

bool SetNamedProperties(TGradFill& panel, const QVariantMap& properties) {
    const QMetaObject& meta = QelGradientFill::staticMetaObject;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const QByteArray name = it.key().toUtf8();
        if (meta.indexOfProperty(name) < meta.propertyOffset() || !SetterNamed(name)) {
            qWarning("QelGradientFill::renderGradient: no property named \"%s\"", name.constData());
            return false;
        }
    }
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const auto given = properties.find(QString::fromLatin1(property.name()));
        if (given == properties.end())
            continue;
        QVariant value = *given;
        if (!value.convert(property.metaType())) {
            qWarning("QelGradientFill::renderGradient: %s cannot be a %s", property.name(),
                     property.typeName());
            return false;
        }
        SetterNamed(property.name())->set(panel, value);
    }
    return true;
}

} // namespace qel::widgets
