#include "widgets/designer/WidgetCollection.h"

#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"
#include "widgets/designer/CustomWidget.h"

#include <utility>

namespace {

// The form snippet a new instance starts from: its object name (Designer
// numbers further ones) and a size that shows what the widget is.
QString DomXml(const QString& className, const QString& objectName, int width, int height) {
    // The two-string arg fills %1 and %2 in one pass; each later call fills the lowest marker
    // left, so width must come before height to land in %3 and %4.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="%1" name="%2">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>
  </property>
 </widget>
</ui>
)")
        .arg(className, objectName)
        .arg(width)
        .arg(height);
}

// Each widget's header is named after its class.
template <typename Widget>
WidgetDescription Describe(const char* icon, const char* objectName, QSize size, QString toolTip,
                           QString whatsThis) {
    // The name comes from the meta-object, so Widget needs its own Q_OBJECT; without it the base
    // class's name would be used. QelNumberEdit yields the header <qel/widgets/QelNumberEdit.h>.
    const QString className = QString::fromLatin1(Widget::staticMetaObject.className());
    return {className,
            QStringLiteral("<qel/widgets/%1.h>").arg(className),
            QStringLiteral(":/qel/designer/icons/%1").arg(QLatin1String(icon)),
            std::move(toolTip),
            std::move(whatsThis),
            DomXml(className, QLatin1String(objectName), size.width(), size.height()),
            [](QWidget* parent) { return new Widget(parent); }};
}

} // namespace

WidgetCollection::WidgetCollection(QObject* parent) : QObject(parent) {
    const WidgetDescription descriptions[] = {
        Describe<QelGradientFill>(
            "gradient-fill.png", "gradientFill", {200, 150}, tr("Gradient panel of colour bands"),
            tr("A panel filled with a gradient of 1 to 255 colour bands between two end "
               "colours, in one of nine fill types, with an optional grid and a frame.")),
        Describe<QelColorSelector>(
            "color-selector.png", "colorSelector", {145, 24}, tr("Drop-down colour selector"),
            tr("A drop-down list of colours, each entry showing a swatch and the colour's "
               "name. A colour set from code that the list does not offer takes the place "
               "of the selected entry.")),
        Describe<QelNumberEdit>(
            "number-edit.png", "numberEdit", {100, 24}, tr("Numeric field"),
            tr("A one-line field that accepts only numbers in a chosen notation (decimal, "
               "floating, fixed-point, hexadecimal, octal, binary or chosen by a prefix), "
               "within a chosen range, and fixes the text up when editing finishes.")),
    };
    for (const WidgetDescription& description : descriptions) {
        widgets_.append(new CustomWidget(description, this));
    }
}

QList<QDesignerCustomWidgetInterface*> WidgetCollection::customWidgets() const {
    return widgets_;
}
