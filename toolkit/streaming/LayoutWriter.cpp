// Turns live components into a layout tree and formats it.
#include "toolkit/streaming/LayoutWriter.h"

#include "toolkit/controls/Control.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/streaming/internal/LayoutFormatter.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace qel {

namespace {

class TLayoutSave {
  public:
    // Sorts the root's components by the object they are written in, once, so
    // that writing stays linear in their number.
    explicit TLayoutSave(const TComponent& root) : root_(root) {
        for (int k = 0; k < root_.GetComponentCount(); ++k) {
            const TComponent* child = root_.GetComponent(k);
            childrenOf_[PlaceOf(*child)].push_back(child);
        }
    }

    TLayoutObject Object(const TComponent& component, int depth) {
        const TClassInfo* info = TClassRegistry::Of(component);
        if (!info)
            throw ELayoutError(0, "class " + component.ClassName() + " is not registered");
        if (depth > MaxLayoutDepth)
            throw ELayoutError(0, "controls nested too deeply");
        TLayoutObject object;
        object.name = component.GetName();
        object.className = component.ClassName();
        for (const TPropertyInfo* property : info->GetProperties()) {
            if (!property->IsStored(component))
                continue;
            TLayoutValue value = property->Read(component);
            if (value.kind == TLayoutValue::Kind::Float && !std::isfinite(value.real))
                throw ELayoutError(0, Label(component) + "." + property->GetName() +
                                          ": a non-finite number cannot be stored");
            object.properties.push_back({property->GetName(), std::move(value), 0});
        }
        if (auto it = childrenOf_.find(&component); it != childrenOf_.end())
            for (const TComponent* child : it->second)
                object.children.push_back(Object(*child, depth + 1));
        return object;
    }

  private:
    // The object a component is written in: its parent when the root owns
    // that parent too, else the root.
    const TComponent* PlaceOf(const TComponent& component) const {
        const auto* control = dynamic_cast<const TControl*>(&component);
        const TWinControl* parent = control ? control->GetParent() : nullptr;
        if (parent && parent != &root_ && parent->GetOwner() == &root_)
            return parent;
        return &root_;
    }

    static std::string Label(const TComponent& c) {
        return c.GetName().empty() ? c.ClassName() : c.GetName();
    }

    const TComponent& root_;
    // In the root's order of creation.
    std::unordered_map<const TComponent*, std::vector<const TComponent*>> childrenOf_;
};

} // namespace

std::string WriteLayout(const TComponent& root) {
    return FormatLayout(TLayoutSave(root).Object(root, 1));
}

} // namespace qel
