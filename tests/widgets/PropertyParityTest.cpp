// Each component's published properties, as the registry lists them, against
// the Qt properties of its widget: a property the component gains shows up
// here until the widget offers it too, or is listed below as left out on
// purpose, with the reason.
#include "components/ComponentClasses.h"
#include "toolkit/streaming/PropertyRegistry.h"
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// The Qt name of a component property where it is not the lower camel case
// of the component's name.
const std::map<std::string, std::string> kQtNames{
    {"Left", "geometry"},  {"Top", "geometry"},
    {"Width", "geometry"}, {"Height", "geometry"},
    {"Hint", "toolTip"},   {"Font.Height", "font"},
    {"Font.Name", "font"}, {"Font.Style", "font"},
    {"SelColor", "color"}, {"DecPlaceSep", "decimalSeparator"},
};

// Component properties a Qt widget has no use for, since Qt has its own way.
const std::set<std::string> kLeftOut{
    "Tag",            // Qt programs keep their own data in dynamic properties
    "Align",          // a QLayout places the widget
    "ShowHint",       // Qt shows a toolTip whenever there is one
    "ParentShowHint", // ditto
    "TabOrder",       // QWidget::setTabOrder
    "TabStop",        // focusPolicy
    "Color",          // the palette's Base role
    "ParentColor",    // palette() resolution: the host's unless the widget's own
    "ParentFont",     // font() resolution, likewise
    "Font.Color",     // the palette's Text role
};

std::string QtNameOf(const std::string& name) {
    if (const auto it = kQtNames.find(name); it != kQtNames.end())
        return it->second;
    std::string qt = name;
    qt[0] = char(std::tolower(static_cast<unsigned char>(qt[0])));
    return qt;
}

struct Face {
    const char* component;
    std::unique_ptr<QWidget> widget;
};

TEST(PropertyParity, EveryPublishedPropertyHasItsQtPropertyOrIsLeftOutOnPurpose) {
    qel::RegisterComponentClasses();
    Face faces[] = {{"TGradFill", std::make_unique<QelGradientFill>()},
                    {"TColSel", std::make_unique<QelColorSelector>()},
                    {"TNumIO", std::make_unique<QelNumberEdit>()}};
    for (const Face& face : faces) {
        const qel::TClassInfo* info = qel::TClassRegistry::Find(face.component);
        ASSERT_NE(info, nullptr) << face.component;
        const QMetaObject* meta = face.widget->metaObject();
        int checked = 0;
        for (const qel::TPropertyInfo* property : info->GetProperties()) {
            if (property->IsEvent() || kLeftOut.contains(property->GetName()))
                continue;
            const std::string qtName = QtNameOf(property->GetName());
            const int index = meta->indexOfProperty(qtName.c_str());
            ASSERT_GE(index, 0) << meta->className() << " has no property " << qtName << " for "
                                << face.component << "." << property->GetName();
            EXPECT_TRUE(meta->property(index).isWritable()) << meta->className() << "." << qtName;
            ++checked;
        }
        // The component's own properties are there, not only the inherited ones.
        EXPECT_GT(checked, 12) << face.component;
    }
}

} // namespace
