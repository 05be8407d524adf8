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
#include <QWidget>

#include <cstdint>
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

// The length of the span from first to last, as Qt's rectangles compute it:
// wrapping, since a geometry at the int limits wraps the right edge.
int SpanLength(int first, int last) {
    return int(std::uint32_t(last) - std::uint32_t(first) + 1u);
}

// Follows the host's size on behalf of the embedding, and hands a windowed
// control's name to its native widget again when it takes the focus: that is
// when screen readers read it, and the host's name may have changed since.
//
// A child of the host made before the control's widget becomes one, it goes
// first when the host is destroyed, and takes the control's widget out of it
// (takeOut), so that the host's destruction never destroys that widget.
class TEmbeddingFilter final : public QObject {
  public:
    TEmbeddingFilter(QWidget& host, std::function<void()> fit, std::function<void()> takeOut)
        : QObject(&host), fit_(std::move(fit)), takeOut_(std::move(takeOut)) {
        host.installEventFilter(this);
    }
    ~TEmbeddingFilter() override { takeOut_(); }

    // Follows the focus of a windowed control's widget.
    void Watch(TWinControl& windowed) {
        windowed_ = &windowed;
        windowedWidget_ = WidgetOf(windowed);
        windowedWidget_->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            Dispatch(fit_);
        else if (event->type() == QEvent::FocusIn && windowedWidget_ && watched == windowedWidget_)
            Dispatch([this] { UpdateAccessibleText(*windowed_); });
        return false;
    }

  private:
    std::function<void()> fit_;
    std::function<void()> takeOut_;
    TWinControl* windowed_ = nullptr;
    QPointer<QWidget> windowedWidget_; // null once the control is gone
};

// Reports running now (ReportToQtProgram).
int runningReports = 0;

// Owns a control handed to DestroyHostedControl inside a report until the
// event loop deletes it.
class TControlKeeper final : public QObject {
  public:
    explicit TControlKeeper(std::unique_ptr<TComponent> control) : control_(std::move(control)) {}

  private:
    std::unique_ptr<TComponent> control_;
};

// A program that quits without running its event loop again still destroys
// what waits, while the QApplication and the widgets still exist.
void DestroyWaitingControls() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    // Whether the control still exists: a windowed control's widget goes with
    // it, and a graphic one leaves its container as it goes.
    bool ControlAlive() const { return container ? container->GetControlCount() > 0 : !!widget; }
    void Fit() {
        if (!host || !ControlAlive())
            return;
        const QRect g = host->geometry();
        const int w = SpanLength(g.left(), g.right());
        const int h = SpanLength(g.top(), g.bottom());
        Shown().SetBounds(0, 0, w, h);
        if (container)
            control.SetBounds(0, 0, w, h);
    }
    // Takes the control's widget out of the host, hidden, with the focus
    // given up first: Qt keeps pointers to a focused widget in its ancestors.
    void TakeOut() {
        QWidget* w = widget;
        if (!w || w->parentWidget() != host)
            return;
        if (QWidget* focused = w->focusWidget())
            focused->clearFocus();
        if (host->focusProxy() == w)
            host->setFocusProxy(nullptr);
        w->hide();
        w->setParent(nullptr, formerFlags);
    }
};

TQtEmbedding::TQtEmbedding(QWidget& host, TControl& control) {
    AttachToolkitToQtApplication();
    if (control.GetParent())
        throw std::logic_error("A control that has a parent cannot be hosted in a widget");
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    if (windowed) {
        QWidget* own = WidgetOf(*windowed);
        if (own->parentWidget())
            throw std::logic_error("A control can be hosted in one widget at a time");
        if (own == &host || own->isAncestorOf(&host))
            throw std::logic_error("A control cannot be hosted in a widget inside itself");
    }
    state_.reset(new TState{&host, control, nullptr, nullptr, {}, nullptr, nullptr});
    if (!windowed) {
        state_->container = std::make_unique<TWinControl>(nullptr);
        control.SetParent(state_->container.get());
    }
    TState* state = state_.get();
    state->filter = new TEmbeddingFilter(
        host, [state] { state->Fit(); }, [state] { state->TakeOut(); });
    QWidget* w = WidgetOf(state->Shown());
    state->widget = w;
    state->formerFlags = w->windowFlags();
    w->setParent(&host);
    RenewAccessibleInterface(w);
    if (windowed) {
        host.setFocusProxy(w);
        state->filter->Watch(*windowed);
    }
    control.hostName_ = [host = state->host] { return HostAccessibleName(host); };
    if (windowed)
        UpdateAccessibleText(*windowed);
    state->Fit();
    w->show();
    // A form is a window designed as a whole: it keeps its own look.
    if (!dynamic_cast<TForm*>(&control))
        state->look = new THostLook(host, state->Shown());
}

TQtEmbedding::~TQtEmbedding() {
    delete state_->filter.data();
    delete state_->look.data();
    if (!state_->ControlAlive())
        return;
    state_->control.hostName_ = nullptr;
    if (state_->container)
        state_->control.SetParent(nullptr);
    else
        UpdateAccessibleText(static_cast<TWinControl&>(state_->control));
}

TControl& TQtEmbedding::GetControl() const {
    if (!state_->ControlAlive())
        throw std::logic_error("The hosted control has been destroyed");
    return state_->control;
}

QWidget& TQtEmbedding::GetHost() const {
    if (!state_->host)
        throw std::logic_error("The host widget has been destroyed");
    return *state_->host;
}

QWidget& TQtEmbedding::GetWidget() const {
    if (!state_->widget)
        throw std::logic_error("The hosted control has been destroyed");
    return *state_->widget;
}

void ReportToQtProgram(const std::function<void()>& report) {
    ++runningReports;
    struct TLeave {
        ~TLeave() { --runningReports; }
    } leave;
    report();
}

void DestroyHostedControl(std::unique_ptr<TComponent> control,
                          std::unique_ptr<TQtEmbedding> embedding) {
    if (runningReports == 0 || !control) {
        control.reset();
        return;
    }
    embedding.reset();
    static const bool cleanupRegistered = (qAddPostRoutine(&DestroyWaitingControls), true);
    (void)cleanupRegistered;
    (new TControlKeeper(std::move(control)))->deleteLater();
}

} // namespace qel
