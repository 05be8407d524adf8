/*
 * Supplies Qt with accessible objects for controls that have no widget of their own and for the
 * widgets that paint them. Qt calls the factory ToolkitInterfaces for a widget; a plain container
 * gets a TAccessibleHost, which lists its widget children first and then its graphic controls.
 * Those get a TAccessibleGraphic from GraphicInterface on first request, found again through the
 * id map in GraphicIds. NotifyAccessibleChange compares such an object with what it last reported
 * and sends events for the differences. ForgetAccessible has to run before a control dies, since
 * both the map and the object hold its bare address.
 */
#include "toolkit/controls/Accessibility.h"

#include "toolkit/controls/AccessibleCombo.h"
#include "toolkit/controls/AccessibleEdit.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/SpeedButton.h"
#include "toolkit/controls/WidgetImpl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QWindow>

#include <unordered_map>

namespace qel {

namespace {

class TAccessibleGraphic;

// The interface of each graphic control that has been asked for; the Qt cache
// owns them, the toolkit removes them when their control leaves its parent.
std::unordered_map<const TControl*, QAccessible::Id>& GraphicIds() {
    // Keyed by address, so an entry left behind by a dead control would be found by a new one
    // created at the same place.
    static std::unordered_map<const TControl*, QAccessible::Id> ids;
    return ids;
}

TAccessibleGraphic* FindGraphic(const TControl& control);

// The graphic children of a host widget, in creation order.
std::vector<TGraphicControl*> GraphicChildren(const TWinControl& host) {
    std::vector<TGraphicControl*> children;
    for (int i = 0; i < host.GetControlCount(); ++i)
        if (auto* g = dynamic_cast<TGraphicControl*>(host.GetControl(i)))
            children.push_back(g);
    return children;
}

// A control drawn by its parent, seen by assistive technology as if it were a
// widget of its own.
class TAccessibleGraphic final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit TAccessibleGraphic(TGraphicControl& control) : control_(&control) {}

    // Cuts the tie to the control: from then on Host() is null, isValid() is false, and text,
    // rectangle and actions come back empty.
    void Forget() { control_ = nullptr; }

    bool isValid() const override { return Host() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QWidget* host = Host();
        // windowHandle() is null until the top-level widget has a native window, so null is a
        // normal answer even for a valid control.
        return host ? host->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QWidget* host = Host();
        return host ? QAccessible::queryAccessibleInterface(host) : nullptr;
    }
    // A label is the label of its FocusControl.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        const auto* label = dynamic_cast<const TLabel*>(control_);
        TWinControl* named = label && Host() ? label->GetFocusControl() : nullptr;
        QWidget* w = named ? WidgetOf(*named) : nullptr;
        // Empty unless the caller asks for Labelled, the control is a label, and its FocusControl
        // already has a widget.
        if (!w || !(match & QAccessible::Labelled))
            return {};
        return {{QAccessible::queryAccessibleInterface(w), QAccessible::Labelled}};
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!control_)
            return {};
        switch (t) {
        case QAccessible::Name:
            return ToQString(control_->AccessibleNameText());
        case QAccessible::Description:
            return ToQString(control_->AccessibleDescriptionText());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QWidget* host = Host();
        if (!host)
            return {};
        // Left and Top count from the host's client origin, so the host does the mapping. With the
        // host's origin at (100, 50) on the screen, a control at (8, 4) is reported at (108, 54).
        return QRect(host->mapToGlobal(QPoint(control_->GetLeft(), control_->GetTop())),
                     QSize(control_->GetWidth(), control_->GetHeight()));
    }

    QAccessible::Role role() const override {
        if (dynamic_cast<TLabel*>(control_))
            return QAccessible::StaticText;
        if (Button())
            return QAccessible::Button;
        return QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* host = Host();
        if (!host) {
            s.invalid = true;
            return s;
        }
        // Qt knows nothing of a graphic control's state, so the host's is merged in: a visible
        // label on a hidden panel is invisible, and an enabled button on a disabled panel is
        // disabled.
        s.invisible = !control_->GetVisible() || !host->isVisible();
        s.disabled = !control_->GetEnabled() || !host->isEnabled();
        if (const TSpeedButton* button = Button()) {
            // A group index above 0 makes the button stay down, so it is offered as a toggle;
            // actionNames() uses the same test, and the two have to agree.
            s.checkable = button->GetGroupIndex() > 0;
            s.checked = button->GetDown();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The caller casts the void pointer straight back to QAccessibleActionInterface. With two
        // base classes that part has an address of its own, so the conversion has to happen before
        // the type is lost.
        if (t == QAccessible::ActionInterface && Button())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        const TSpeedButton* button = Button();
        if (!button || !button->GetEnabled())
            return {};
        return {button->GetGroupIndex() > 0 ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        // The name has to be one offered at this moment, so a disabled button ignores the call,
        // and so does a grouped button asked to press instead of toggle.
        if (TSpeedButton* button = Button(); button && actionNames().contains(name))
            Dispatch([button] { button->Click(); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // What was last reported, to tell a change from a repaint.
    QString reportedName;
    QString reportedDescription;
    QAccessible::State reportedState;

  private:
    QWidget* Host() const {
        TWinControl* parent = control_ ? control_->GetParent() : nullptr;
        return parent ? WidgetOf(*parent) : nullptr;
    }
    TSpeedButton* Button() const { return dynamic_cast<TSpeedButton*>(control_); }

    TGraphicControl* control_;
};

TAccessibleGraphic* FindGraphic(const TControl& control) {
    // Looks up without creating. The map holds ids and not pointers, so an interface that Qt has
    // already dropped comes back as null. The static_cast relies on GraphicInterface being the one
    // place that fills the map, always with a TAccessibleGraphic.
    const auto it = GraphicIds().find(&control);
    if (it == GraphicIds().end())
        return nullptr;
    return static_cast<TAccessibleGraphic*>(QAccessible::accessibleInterface(it->second));
}

// A widget that paints graphic controls: its widget children, then them.
class TAccessibleHost final : public QAccessibleWidget {
  public:
    TAccessibleHost(QWidget* widget, TWinControl& control)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Pane),
          control_(&control) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(Graphics().size());
    }
    QAccessibleInterface* child(int index) const override {
        // Indexes run through the widgets first, then the graphic controls. With 2 widget children
        // and 3 graphic controls, index 3 is graphics[1], and index 5 gives null.
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const auto graphics = Graphics();
        const auto at = std::size_t(index - widgets);
        return at < graphics.size() ? GraphicInterface(*graphics[at]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A null object() marks a child without a widget. The search compares with interfaces that
        // already exist and makes none; the result is the inverse of child(), so graphics[1] after
        // 2 widgets is 3.
        if (child && !child->object()) {
            const auto graphics = Graphics();
            for (std::size_t i = 0; i < graphics.size(); ++i)
                if (FindGraphic(*graphics[i]) == child)
                    return QAccessibleWidget::childCount() + int(i);
            return -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // Windowed children lie above the graphic ones; among those the last
    // painted is on top.
    QAccessibleInterface* childAt(int x, int y) const override {
        // Runs backwards, as later siblings lie above earlier ones.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* above = QAccessibleWidget::child(i);
            if (above && !above->state().invisible && above->rect().contains(x, y))
                return above;
        }
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const auto graphics = Graphics();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            // Right and Bottom lie outside the control: one that spans 10 to 20 is hit at x = 10
            // and at 19, but not at 20, which belongs to its neighbour.
            const TRect r = (*it)->GetBoundsRect();
            if ((*it)->GetVisible() && local.x() >= r.Left && local.x() < r.Right &&
                local.y() >= r.Top && local.y() < r.Bottom)
                return GraphicInterface(**it);
        }
        return nullptr;
    }

  private:
    // Built anew at each call, so added and removed controls show at once. The order of the tests
    // matters: control_ may already dangle, and it is dereferenced only after the widget has been
    // found to still belong to it.
    std::vector<TGraphicControl*> Graphics() const {
        // The widget outlives its control by a little while being destroyed.
        if (!isValid() || ControlOfWidget(widget()) != control_ ||
            !control_->GetWidgetImpl()->hostsGraphicControls)
            return {};
        return GraphicChildren(*control_);
    }

    TWinControl* control_;
};

// The widgets whose interfaces the toolkit gives: plain containers, which may
// host graphic controls, and one-line edits.
// A combo box a Qt program hosts in a widget of its own, not a toolkit form.
bool IsHostedCombo(const QWidget* widget) {
    // A parent that no control claims is taken as the program's own. A combo box without a parent
    // does not count as hosted, so the accessible combo can be built around its parent's name and
    // labels.
    return qobject_cast<const QComboBox*>(widget) && widget->parentWidget() &&
           !ControlWithWidget(widget->parentWidget());
}

// Comparing meta-objects instead of casting keeps out subclasses that declare Q_OBJECT, so their
// own Qt interfaces stay in use.
bool TakesToolkitInterface(const QWidget* widget) {
    return widget->metaObject() == &QWidget::staticMetaObject ||
           qobject_cast<const QLineEdit*>(widget) || IsHostedCombo(widget);
}

// Has to name each kind that ToolkitInterfaces makes. A kind left out would be taken for Qt's own
// and deleted at each renewal.
bool IsToolkitInterface(const QAccessibleInterface* iface) {
    return dynamic_cast<const TAccessibleHost*>(iface) || IsAccessibleEdit(iface) ||
           IsAccessibleHostedCombo(iface);
}

// Null tells Qt to go on to its other factories. Beyond the type test, the widget has to be the
// control's main one, so an inner part of a composite control keeps Qt's interface.
QAccessibleInterface* ToolkitInterfaces(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    TWinControl* control = widget ? ControlWithWidget(widget) : nullptr;
    if (!control || WidgetOf(*control) != widget || !TakesToolkitInterface(widget))
        return nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return CreateAccessibleEdit(line, *control);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return CreateAccessibleHostedCombo(combo);
    return new TAccessibleHost(widget, *control);
}

} // namespace

QAccessibleInterface* GraphicInterface(TGraphicControl& control) {
    if (TAccessibleGraphic* known = FindGraphic(control))
        return known;
    auto* created = new TAccessibleGraphic(control);
    // Registering hands ownership to Qt's cache, and the id is the toolkit's way back to the
    // object. The reported fields are then filled with the present values, so the first
    // notification announces later changes and not the initial state.
    GraphicIds()[&control] = QAccessible::registerAccessibleInterface(created);
    created->reportedName = created->text(QAccessible::Name);
    created->reportedDescription = created->text(QAccessible::Description);
    created->reportedState = created->state();
    return created;
}

void AttachAccessibility(QWidget* widget) {
    // A static initialiser runs once per process, so the factory is not installed again for each
    // widget.
    static const bool installed = [] {
        QAccessible::installFactory(&ToolkitInterfaces);
        return true;
    }();
    (void)installed;
    // While a screen reader listens, Qt may have made the widget's interface
    // during its construction, before the toolkit knew it: make it again.
    if (QAccessible::isActive())
        RenewAccessibleInterface(widget);
}

void RenewAccessibleInterface(QWidget* widget) {
    if (!TakesToolkitInterface(widget))
        return;
    // The query makes an interface if there is none, with the toolkit's factory taking part, so a
    // toolkit interface is left alone. One of another kind is removed from the cache, and the next
    // query runs the factory again.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !IsToolkitInterface(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void UpdateAccessibleText(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w)
        return;
    w->setAccessibleName(ToQString(control.AccessibleNameText()));
    w->setAccessibleDescription(ToQString(control.AccessibleDescriptionText()));
}

void NotifyAccessibleChange(TGraphicControl& control) {
    // Uses FindGraphic, so a control nobody has asked about gets no interface here. While
    // accessibility is inactive nothing is compared and the reported values stay as they were; a
    // difference that remains is announced by the first call after activation.
    TAccessibleGraphic* iface = QAccessible::isActive() ? FindGraphic(control) : nullptr;
    if (!iface || !iface->isValid())
        return;
    auto report = [iface](QAccessible::Event type) {
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    };
    if (const QString name = iface->text(QAccessible::Name); name != iface->reportedName) {
        // Stored before the event goes out, so a nested notification for the same control finds no
        // difference and does not repeat it.
        iface->reportedName = name;
        report(QAccessible::NameChanged);
    }
    if (const QString d = iface->text(QAccessible::Description); d != iface->reportedDescription) {
        iface->reportedDescription = d;
        report(QAccessible::DescriptionChanged);
    }
    const QAccessible::State state = iface->state();
    QAccessible::State changed;
    // These bits say which flags differ, not their new values: a button released from down to up
    // gives changed.checked = 1 although state.checked is 0.
    changed.checked = state.checked != iface->reportedState.checked;
    changed.invisible = state.invisible != iface->reportedState.invisible;
    changed.disabled = state.disabled != iface->reportedState.disabled;
    iface->reportedState = state;
    if (changed.checked || changed.invisible || changed.disabled) {
        QAccessibleStateChangeEvent event(iface, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ForgetAccessible(TControl& control) {
    const auto it = GraphicIds().find(&control);
    if (it == GraphicIds().end())
        return;
    // The id is copied because erasing invalidates the iterator. The map entry goes first and the
    // control pointer next, so whatever looks at the interface while Qt deletes it finds it
    // invalid and does not touch the control.
    const QAccessible::Id id = it->second;
    GraphicIds().erase(it);
    if (auto* iface = static_cast<TAccessibleGraphic*>(QAccessible::accessibleInterface(id)))
        iface->Forget();
    QAccessible::deleteAccessibleInterface(id);
}

} // namespace qel
