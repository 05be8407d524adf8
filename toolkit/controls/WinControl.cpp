/*
 * Keeps the tree of controls and the tree of Qt widgets behind them in step: a change goes to the
 * control first and then to its widget, if there still is one. controls_ holds the children in the
 * order they were placed, tabList_ the windowed ones in tab order. Graphic children have no
 * widget, so placing or removing one marks its area of the host for repainting. Size changes flow
 * down through BoundsChanged and AlignControls, while tab order requests climb to the top control,
 * where the chain is rebuilt for the whole window.
 */
#include "toolkit/controls/WinControl.h"

#include "toolkit/controls/Accessibility.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/controls/WidgetImpl.h"

#include <QPalette>

#include <algorithm>
#include <stdexcept>

namespace qel {

namespace {

QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Appends depth first: a control, then its children. One with TabStop off is left out itself, but
// its children are still visited.
void CollectTabChain(const std::vector<TWinControl*>& tabList, std::vector<QWidget*>& out) {
    for (TWinControl* c : tabList) {
        if (QWidget* w = WidgetOf(*c); w && c->GetTabStop())
            out.push_back(w);
        std::vector<TWinControl*> inner;
        for (int i = 0; i < c->GetControlCount(); ++i)
            if (auto* wc = dynamic_cast<TWinControl*>(c->GetControl(i)))
                inner.push_back(wc);
        // GetControl yields placing order, which SetTabOrder does not change, so the children need
        // sorting here.
        std::sort(inner.begin(), inner.end(), [](TWinControl* a, TWinControl* b) {
            return a->GetTabOrder() < b->GetTabOrder();
        });
        CollectTabChain(inner, out);
    }
}

} // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    // Must come before new QWidget, because Qt aborts the program when a widget is created without
    // an application object.
    RequireWidgetApplication();
    auto* w = new QWidget;
    // Qt then does not erase the background first; the paint cycle fills the update region itself.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    impl_ = std::make_unique<TWidgetImpl>(*this, w);
    impl_->hostsGraphicControls = true;
    FontChanged();
}

TWinControl::~TWinControl() {
    impl_->Detach();
    // What this control owns goes while its widget still holds theirs: taking
    // a widget out of a window walks the window's whole focus chain, so
    // handing each child its own widget back first would take time quadratic
    // in their number.
    DestroyComponents();
    // Children owned elsewhere outlive this widget: give them back their own.
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
    // This must happen here and not in the base destructor: RemoveControl's dynamic_cast still
    // sees a TWinControl now, and so also clears the entry in the parent's tabList_.
    if (GetParent())
        GetParent()->RemoveControl(this);
    impl_.reset();
}

void TWinControl::SetWidgetImpl(std::unique_ptr<TWidgetImpl> impl) {
    impl_ = std::move(impl);
    QWidget* w = impl_->widget;
    if (GetParent())
        w->setParent(WidgetOf(*GetParent()));
    w->setGeometry(GetLeft(), GetTop(), GetWidth(), GetHeight());
    w->setEnabled(GetEnabled());
    // Without a parent the widget stays hidden; showing it would open it as a separate window.
    if (GetParent())
        w->setVisible(GetVisible());
    FontChanged();
    ColorChanged();
    AccessibleChanged();
}

void TWinControl::InsertControl(TControl* c) {
    controls_.push_back(c);
    c->parent_ = this;
    if (auto* wc = dynamic_cast<TWinControl*>(c)) {
        // Saved because the append below overwrites it. With two siblings and a wanted position of
        // 0, the control first becomes 2, then SetTabOrder moves it to 0 and renumbers the others
        // to 1 and 2.
        const int wanted = wc->tabOrder_;
        tabList_.push_back(wc);
        wc->tabOrder_ = int(tabList_.size()) - 1;
        if (wanted >= 0)
            wc->SetTabOrder(wanted);
    } else {
        InvalidateRect(c->GetBoundsRect());
    }
}

void TWinControl::RemoveControl(TControl* c) {
    // Controls usually go last created first: search from the back.
    auto it = std::find(controls_.rbegin(), controls_.rend(), c);
    if (it == controls_.rend())
        return;
    // A reverse iterator's base() is one element further on, so the step by next makes it point at
    // c itself.
    controls_.erase(std::next(it).base());
    ForgetAccessible(*c);
    c->parent_ = nullptr;
    // Otherwise later mouse input would be routed to a control that has left or is being
    // destroyed.
    if (impl_ && impl_->mouseTarget == c) {
        impl_->mouseTarget = nullptr;
        impl_->clickArmed = false;
    }
    if (auto* wc = dynamic_cast<TWinControl*>(c)) {
        const auto at =
            tabList_.erase(std::find(tabList_.rbegin(), tabList_.rend(), wc).base() - 1);
        // Only the later siblings move up: taking out position 1 of 0 to 3 turns 2 and 3 into 1
        // and 2.
        for (auto i = at; i != tabList_.end(); ++i)
            (*i)->tabOrder_ = int(i - tabList_.begin());
    } else {
        InvalidateRect(c->GetBoundsRect());
    }
}

void TWinControl::SetParent(TWinControl* value) {
    // Starts at value itself, so it catches both this control and its descendants, before anything
    // has changed.
    for (TWinControl* p = value; p; p = p->GetParent())
        if (p == this)
            throw std::invalid_argument("A control cannot be placed inside itself");
    if (value == GetParent())
        return;
    TControl::SetParent(value);
    if (QWidget* w = WidgetOf(*this)) {
        w->setParent(value ? WidgetOf(*value) : nullptr);
        // Qt hides a reparented widget and moves it to (0, 0), so position and visibility have to
        // be applied again.
        w->setGeometry(GetLeft(), GetTop(), GetWidth(), GetHeight());
        if (value)
            w->setVisible(GetVisible());
    }
    // Runs after the widget has moved, since Qt links only widgets of the same window in a tab
    // chain.
    UpdateTabChain();
}

void TWinControl::BoundsChanged() {
    // The widget is resized first because AlignControls reads the client size from it.
    if (QWidget* w = WidgetOf(*this))
        w->setGeometry(GetLeft(), GetTop(), GetWidth(), GetHeight());
    AlignControls();
}

void TWinControl::SetVisible(bool value) {
    TControl::SetVisible(value);
    if (QWidget* w = WidgetOf(*this); w && GetParent())
        w->setVisible(value);
}

void TWinControl::SetEnabled(bool value) {
    TControl::SetEnabled(value);
    if (QWidget* w = WidgetOf(*this))
        w->setEnabled(value);
}

void TWinControl::SetCursor(TCursor value) {
    TControl::SetCursor(value);
    QWidget* w = WidgetOf(*this);
    if (!w)
        return;
    // An unset cursor lets the widget show its parent's; values not listed below give the arrow.
    if (value == crDefault)
        w->unsetCursor();
    else
        w->setCursor(value == crCross       ? Qt::CrossCursor
                     : value == crIBeam     ? Qt::IBeamCursor
                     : value == crHandPoint ? Qt::PointingHandCursor
                                            : Qt::ArrowCursor);
}

void TWinControl::Invalidate() {
    TControl::Invalidate();
    if (QWidget* w = WidgetOf(*this))
        w->update();
}

void TWinControl::Update() {
    if (QWidget* w = WidgetOf(*this))
        w->repaint();
}

void TWinControl::InvalidateRect(const TRect& r) {
    if (QWidget* w = WidgetOf(*this)) {
        const QRect area = ToQRect(r).intersected(w->rect());
        if (!area.isEmpty())
            w->update(area);
    }
}

void TWinControl::RepaintRect(const TRect& r) {
    if (QWidget* w = WidgetOf(*this)) {
        const QRect area = ToQRect(r).intersected(w->rect());
        if (!area.isEmpty())
            w->repaint(area);
    }
}

void TWinControl::AccessibleChanged() {
    UpdateAccessibleText(*this);
}

void TWinControl::FontChanged() {
    if (QWidget* w = WidgetOf(*this)) {
        w->setFont(ToQFont(GetFont()));
        QPalette p = w->palette();
        const QColor text = QColorAsDrawn(GetFont().GetColor());
        // Qt widgets differ in the role they draw text with, so all three are set. Without a
        // colour group, setColor covers the disabled state too.
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::ButtonText, text);
        w->setPalette(p);
    }
    for (TControl* c : controls_)
        c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    for (TControl* c : controls_)
        c->ParentColorChanged();
}

void TWinControl::AlignControls() {
    QWidget* w = WidgetOf(*this);
    // SetBounds on an aligned child can lead back here; the flag ends that recursion.
    if (aligning_ || !w)
        return;
    aligning_ = true;
    // The space still free; each aligned child cuts its strip off. In a 200 by 100 client area, an
    // alTop child 20 high leaves 200 by 80, an alLeft child 50 wide then gets 50 by 80, and
    // alClient the remaining 150 by 80.
    TRect r{0, 0, w->width(), w->height()};
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* c : controls_) {
            if (c->GetAlign() != kind || !c->GetVisible())
                continue;
            const int cw = c->GetWidth();
            const int ch = c->GetHeight();
            switch (kind) {
            case alTop:
                c->SetBounds(r.Left, r.Top, r.Width(), ch);
                // Clamped so that a child taller than the free space leaves a height of zero, not
                // a negative one.
                r.Top = std::min(r.Bottom, r.Top + ch);
                break;
            case alBottom:
                c->SetBounds(r.Left, r.Bottom - ch, r.Width(), ch);
                r.Bottom = std::max(r.Top, r.Bottom - ch);
                break;
            case alLeft:
                c->SetBounds(r.Left, r.Top, cw, r.Height());
                r.Left = std::min(r.Right, r.Left + cw);
                break;
            case alRight:
                c->SetBounds(r.Right - cw, r.Top, cw, r.Height());
                r.Right = std::max(r.Left, r.Right - cw);
                break;
            default:
                // r is not reduced, so several alClient children share the same rectangle.
                c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                break;
            }
        }
    aligning_ = false;
}

void TWinControl::SetTabOrder(int value) {
    value = std::max(value, 0);
    TWinControl* parent = GetParent();
    if (!parent) {
        tabOrder_ = value;
        return;
    }
    auto& list = parent->tabList_;
    // Where the control is already (a layout storing every TabOrder in order).
    if (tabOrder_ == std::min<std::ptrdiff_t>(value, std::ptrdiff_t(list.size()) - 1))
        return;
    // The position counts in the list without this control: moving B to 2 in A, B, C, D gives A,
    // C, B, D.
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin() + std::min<std::ptrdiff_t>(value, std::ptrdiff_t(list.size())), this);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->tabOrder_ = int(i);
    UpdateTabChain();
}

void TWinControl::SetTabStop(bool value) {
    tabStop_ = value;
    // A widget that takes no focus keeps that policy, whatever TabStop says.
    if (QWidget* w = WidgetOf(*this); w && w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
    UpdateTabChain();
}

void TWinControl::UpdateTabChain() {
    TWinControl* root = this;
    while (root->GetParent())
        root = root->GetParent();
    // Rebuilding the chain walks the whole window: once per loaded control
    // would make reading a layout quadratic.
    if (root->GetComponentState().Contains(csLoading)) {
        // Set on the top control, not on this one, because its Loaded is what builds the chain.
        root->tabChainPending_ = true;
        return;
    }
    std::vector<QWidget*> chain;
    CollectTabChain(root->tabList_, chain);
    // Links neighbours from front to back; with fewer than two stops there is nothing to link.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    if (tabChainPending_) {
        // The base call must have ended the loading state by now, or UpdateTabChain would only
        // postpone again.
        tabChainPending_ = false;
        UpdateTabChain();
    }
}

bool TWinControl::CanFocus() const {
    QWidget* w = WidgetOf(*this);
    if (!w)
        return false;
    QWidget* target = w;
    // A widget may pass its focus on to another; the policy of the last one in line decides.
    while (target->focusProxy())
        target = target->focusProxy();
    if (target->focusPolicy() == Qt::NoFocus)
        return false;
    for (const TControl* c = this; c; c = c->GetParent())
        if (!c->GetVisible() || !c->GetEnabled())
            return false;
    return true;
}

bool TWinControl::Focused() const {
    QWidget* w = WidgetOf(*this);
    return w && w->hasFocus();
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        throw std::logic_error("Cannot focus a disabled or invisible window");
    // CanFocus is true only when there is a widget, so this pointer is not null.
    WidgetOf(*this)->setFocus(Qt::OtherFocusReason);
}

} // namespace qel
