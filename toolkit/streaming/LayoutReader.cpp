// Builds components from a parsed layout tree, with roll-back on any fault.
#include "toolkit/streaming/LayoutReader.h"

#include "toolkit/controls/WinControl.h"
#include "toolkit/streaming/internal/LayoutParser.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace qel {

namespace {

// Carries out one read: Run checks the root, builds the components depth first, and leaves
// references, Loaded calls and events to Finish. An instance serves a single read, as its lists
// are not reset for another.
class TLayoutLoad {
  public:
    explicit TLayoutLoad(TComponent& root) : root_(root), oldName_(root.GetName()) {}

    void Run(const TLayoutObject& tree) {
        // Both class checks come before the try block, so a layout for the wrong class leaves the
        // root untouched and needs no roll-back.
        const TClassInfo* info = TClassRegistry::Of(root_);
        if (!info)
            throw ELayoutError(tree.line, "class " + root_.ClassName() + " is not registered");
        if (tree.className != root_.ClassName())
            throw ELayoutError(tree.line, "the layout describes a " + tree.className + ", not a " +
                                              root_.ClassName());
        rootLine_ = tree.line;
        root_.SetLoading(true);
        try {
            if (!tree.name.empty())
                Guard(tree.line, [&] { root_.SetName(tree.name); });
            ApplyProperties(root_, *info, tree);
            for (const auto& child : tree.children)
                CreateComponent(child, root_);
            // Inside the try block, because a fault while binding a reference or event must also
            // remove the components already created.
            Finish();
        } catch (...) {
            RollBack();
            throw;
        }
    }

  private:
    struct TCreated {
        TComponent* component;
        int line;
    };
    // Holds a postponed reference as well as a postponed event. The stored pointer leads into the
    // parsed tree, which must therefore outlive the load; ReadLayout keeps it in a local until Run
    // returns.
    struct TPendingEvent {
        TComponent* target;
        const TPropertyInfo* property;
        const TLayoutProperty* stored;
    };

    // Runs one step for a line; a fault in it becomes an ELayoutError there.
    template <class Step> static void Guard(int line, Step step) {
        try {
            // An ELayoutError already names its line, so it passes unchanged; wrapping it would
            // put a second line prefix on the message.
            step();
        } catch (const ELayoutError&) {
            throw;
        } catch (const std::exception& e) {
            throw ELayoutError(line, e.what());
        }
    }

    void ApplyProperties(TComponent& target, const TClassInfo& info, const TLayoutObject& object) {
        for (const auto& stored : object.properties) {
            const TPropertyInfo* property = info.FindProperty(stored.name);
            if (!property)
                throw ELayoutError(stored.line,
                                   "unknown property '" + stored.name + "' of " + info.GetName());
            // Exactly 10000 strings pass and 10001 are refused, before the property's setter sees
            // the list.
            if (stored.value.kind == TLayoutValue::Kind::StringList &&
                stored.value.items.size() > std::size_t(MaxLayoutListItems))
                throw ELayoutError(stored.line, "more than " + std::to_string(MaxLayoutListItems) +
                                                    " items in " + stored.name);
            if (property->IsEvent() || property->IsReference()) {
                // Checked now although it is applied later, so that a value refused here is
                // reported in file order, before later objects are created.
                Guard(stored.line, [&] { property->Validate(stored.value, &root_); });
                (property->IsEvent() ? events_ : references_)
                    .push_back({&target, property, &stored});
            } else {
                Guard(stored.line, [&] { property->Apply(target, stored.value, &root_); });
            }
        }
    }

    void CreateComponent(const TLayoutObject& object, TComponent& enclosing) {
        const TClassInfo* info = TClassRegistry::Find(object.className);
        if (!info)
            throw ELayoutError(object.line, "unknown class " + object.className);
        // Only named objects are checked, so a layout may hold several components without names.
        if (!object.name.empty() && root_.FindComponent(object.name))
            throw ELayoutError(object.line,
                               "a component named '" + object.name + "' exists already");
        // Tested before creation: the 10000th component is still made, and the object after it is
        // refused.
        if (created_.size() == std::size_t(MaxLayoutComponents))
            throw ELayoutError(object.line, "more than " + std::to_string(MaxLayoutComponents) +
                                                " components in the layout");
        TComponent* component = nullptr;
        Guard(object.line, [&] { component = info->Create(&root_); });
        if (!component)
            throw ELayoutError(object.line, "class " + object.className + " cannot be created");
        // Recorded before the name, parent and properties are set, since each of those steps may
        // throw and RollBack deletes only what is listed here.
        created_.push_back({component, object.line});
        component->SetLoading(true);
        // Name and parent come before the properties, so setters run on a component already in its
        // place.
        Guard(object.line, [&] {
            if (!object.name.empty())
                component->SetName(object.name);
            PlaceOn(*component, enclosing, object);
        });
        ApplyProperties(*component, *info, object);
        for (const auto& child : object.children)
            CreateComponent(child, *component);
    }

    // Components that are not controls have no parent to set and may be nested in any object; the
    // root owns them all the same.
    void PlaceOn(TComponent& component, TComponent& enclosing, const TLayoutObject& object) {
        auto* control = dynamic_cast<TControl*>(&component);
        if (!control)
            return;
        auto* parent = dynamic_cast<TWinControl*>(&enclosing);
        if (!parent)
            throw ELayoutError(object.line, enclosing.ClassName() +
                                                " cannot hold controls, so it cannot hold " +
                                                object.className);
        control->SetParent(parent);
    }

    // The order matters: references first, so that Loaded sees them set, then Loaded for the root
    // and the components, and events last. The loading flag is cleared only after each Loaded
    // returns, so Loaded itself still runs with it set.
    void Finish() {
        // References may name components stored after them.
        for (const auto& r : references_)
            Guard(r.stored->line, [&] { r.property->Apply(*r.target, r.stored->value, &root_); });
        Guard(rootLine_, [&] {
            root_.Loaded();
            root_.SetLoading(false);
        });
        for (const auto& c : created_)
            Guard(c.line, [&] {
                c.component->Loaded();
                c.component->SetLoading(false);
            });
        for (const auto& e : events_)
            Guard(e.stored->line, [&] { e.property->Apply(*e.target, e.stored->value, &root_); });
    }

    // Called while an exception is being handled. It must not throw, or the program would
    // terminate instead of reporting the original fault. The pending lists may still point to
    // deleted components, but Run rethrows at once and does not use them again.
    void RollBack() noexcept {
        // Reverse creation order: children go before the controls they sit on.
        for (auto it = created_.rbegin(); it != created_.rend(); ++it)
            delete it->component;
        created_.clear();
        root_.SetLoading(false);
        try {
            root_.SetName(oldName_);
        } catch (...) {
            // The old name was valid before; keep whatever the root has.
        }
    }

    TComponent& root_;
    // Copied at construction, before Run can rename the root, so that RollBack can put it back.
    std::string oldName_;
    int rootLine_ = 0;
    // In creation order, which Finish follows and RollBack reverses. The root is not in it and is
    // handled separately.
    std::vector<TCreated> created_;
    std::vector<TPendingEvent> events_;
    std::vector<TPendingEvent> references_;
};

} // namespace

void ReadLayout(TComponent& root, std::string_view text) {
    if (text.size() > MaxLayoutBytes) {
        const auto lines = std::count(text.begin(), text.begin() + MaxLayoutBytes, '\n');
        throw ELayoutError(int(lines) + 1, "the layout is longer than " +
                                               std::to_string(MaxLayoutBytes) + " bytes");
    }
    const TLayoutObject tree = ParseLayout(text);
    TLayoutLoad(root).Run(tree);
}

} // namespace qel
