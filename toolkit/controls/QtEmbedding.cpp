#include "toolkit/controls/QtEmbedding.h"

#include "toolkit/controls/Accessibility.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/HostLook.h"
#include "toolkit/controls/WidgetImpl.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <functional>
#include <stdexcept>
#include <string>

namespace qel {

namespace {

// The application object made for a program that has none of its own.
TApplication* attachedApplication = nullptr;

void DestroyAttachedApplication() {
    delete attachedApplication;
    attachedApplication = nullptr;
}

} // namespace

void AttachToolkitToQtApplication() {
    RequireWidgetApplication();
    if (Application)
        return;
    attachedApplication = new TApplication(nullptr);
    attachedApplication->Initialize();
    // Runs while the QApplication is being destroyed, before its widgets go.
    qAddPostRoutine(&DestroyAttachedApplication);
}

namespace {

// The host's name as Qt gives it to assistive technology: its accessibleName,
// else its buddy label's text (or a window's title). Asked afresh each time,
// since the program may rename the host or relabel it at any moment.
std::string HostAccessibleName(const QPointer<QWidget>& host) {
    QAccessibleInterface* iface = host ? QAccessible::queryAccessibleInterface(host) : nullptr;
    return iface ? FromQString(iface->text(QAccessible::Name)) : std::string();
}

// Follows the host's size on behalf of the embedding, and hands a windowed
// control's name to its native widget again when it takes the focus: that is
// when screen readers read it, and the host's name may have changed since.
class TEmbeddingFilter final : public QObject {
  public:
    TEmbeddingFilter(QWidget& host, std::function<void()> fit, TWinControl* windowed)
        : QObject(&host), fit_(std::move(fit)), windowed_(windowed) {
        host.installEventFilter(this);
        if (windowed_)
            WidgetOf(*windowed_)->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            Dispatch(fit_);
        else if (windowed_ && event->type() == QEvent::FocusIn && watched == WidgetOf(*windowed_))
            Dispatch([this] { UpdateAccessibleText(*windowed_); });
        return false;
    }

  private:
    std::function<void()> fit_;
    TWinControl* windowed_;
};

} // namespace

struct TQtEmbedding::TState {
    QPointer<QWidget> host;
    TControl& control;
    // The windowed control that shows a graphic one; null for a windowed control.
    std::unique_ptr<TWinControl> container;
    QPointer<QWidget> widget;
    Qt::WindowFlags formerFlags;
    QPointer<TEmbeddingFilter> filter;
    QPointer<THostLook> look;

    TWinControl& Shown() const {
        return container ? *container : static_cast<TWinControl&>(control);
    }
    void Fit() {
        if (!host)
            return;
        const int w = host->width();
        const int h = host->height();
        Shown().SetBounds(0, 0, w, h);
        if (container)
            control.SetBounds(0, 0, w, h);
    }
};

TQtEmbedding::TQtEmbedding(QWidget& host, TControl& control) {
    AttachToolkitToQtApplication();
    if (control.GetParent())
        throw std::logic_error("A control that has a parent cannot be hosted in a widget");
    state_.reset(new TState{&host, control, nullptr, nullptr, {}, nullptr, nullptr});
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    if (!windowed) {
        state_->container = std::make_unique<TWinControl>(nullptr);
        control.SetParent(state_->container.get());
    }
    QWidget* w = WidgetOf(state_->Shown());
    state_->widget = w;
    state_->formerFlags = w->windowFlags();
    w->setParent(&host);
    RenewAccessibleInterface(w);
    if (windowed)
        host.setFocusProxy(w);
    control.hostName_ = [host = state_->host] { return HostAccessibleName(host); };
    if (windowed)
        UpdateAccessibleText(*windowed);
    state_->Fit();
    w->show();
    state_->filter = new TEmbeddingFilter(
        host, [state = state_.get()] { state->Fit(); }, windowed);
    // A form is a window designed as a whole: it keeps its own look.
    if (!dynamic_cast<TForm*>(&control))
        state_->look = new THostLook(host, state_->Shown());
}

TQtEmbedding::~TQtEmbedding() {
    delete state_->filter.data();
    delete state_->look.data();
    state_->control.hostName_ = nullptr;
    if (!state_->container)
        UpdateAccessibleText(static_cast<TWinControl&>(state_->control));
    if (state_->host && state_->host->focusProxy() == state_->widget)
        state_->host->setFocusProxy(nullptr);
    if (state_->container)
        state_->control.SetParent(nullptr);
    else if (QWidget* w = state_->widget) {
        w->hide();
        w->setParent(nullptr, state_->formerFlags);
    }
}

TControl& TQtEmbedding::GetControl() const {
    return state_->control;
}

QWidget& TQtEmbedding::GetHost() const {
    return *state_->host;
}

QWidget& TQtEmbedding::GetWidget() const {
    return *state_->widget;
}

} // namespace qel
