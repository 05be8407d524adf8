#include "toolkit/controls/QtEmbedding.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/WidgetImpl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <functional>
#include <stdexcept>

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

// Follows the host's size on behalf of the embedding.
class TEmbeddingFilter final : public QObject {
  public:
    TEmbeddingFilter(QWidget& host, std::function<void()> fit)
        : QObject(&host), fit_(std::move(fit)) {
        host.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            Dispatch(fit_);
        return false;
    }

  private:
    std::function<void()> fit_;
};

struct TQtEmbedding::TState {
    QPointer<QWidget> host;
    TControl& control;
    // The windowed control that shows a graphic one; null for a windowed control.
    std::unique_ptr<TWinControl> container;
    QPointer<QWidget> widget;
    Qt::WindowFlags formerFlags;
    QPointer<TEmbeddingFilter> filter;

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
    state_.reset(new TState{&host, control, nullptr, nullptr, {}, nullptr});
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    if (!windowed) {
        state_->container = std::make_unique<TWinControl>(nullptr);
        control.SetParent(state_->container.get());
    }
    QWidget* w = WidgetOf(state_->Shown());
    state_->widget = w;
    state_->formerFlags = w->windowFlags();
    w->setParent(&host);
    if (windowed)
        host.setFocusProxy(w);
    state_->Fit();
    w->show();
    state_->filter = new TEmbeddingFilter(host, [state = state_.get()] { state->Fit(); });
}

TQtEmbedding::~TQtEmbedding() {
    delete state_->filter.data();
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
