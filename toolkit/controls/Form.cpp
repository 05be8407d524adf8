/*
 * Keeps a form's stored bounds and visibility in step with its Qt window, in both directions.
 * Changes made in code reach the window through SetVisible and BoundsChanged; what the window does
 * itself comes back through the event hook that the constructor installs. While the hook writes
 * such a change back, syncingFromWindow_ is set, so the same setters store the value without
 * driving the window again. Stored sizes include the frame, and the FrameExtra methods convert
 * between them and Qt's client sizes.
 */
#include "toolkit/controls/Form.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/WidgetImpl.h"

#include <QCloseEvent>
#include <QEvent>

#include <algorithm>
#include <stdexcept>

namespace qel {

namespace {

bool IsFixedSize(TFormBorderStyle style) {
    return style != bsSizeable && style != bsSizeToolWin;
}

// The first control in tab order, depth first, that can take the focus.
TWinControl* FirstFocusable(const TWinControl& parent) {
    std::vector<TWinControl*> windowed;
    for (int i = 0; i < parent.GetControlCount(); ++i)
        if (auto* wc = dynamic_cast<TWinControl*>(parent.GetControl(i)))
            windowed.push_back(wc);
    std::sort(windowed.begin(), windowed.end(),
              [](TWinControl* a, TWinControl* b) { return a->GetTabOrder() < b->GetTabOrder(); });
    for (TWinControl* c : windowed) {
        // A control is tried before its children. One that is no tab stop or cannot take the focus
        // is still searched, so a plain container leads to the fields inside it.
        if (c->GetTabStop() && c->CanFocus())
            return c;
        if (TWinControl* inner = FirstFocusable(*c))
            return inner;
    }
    return nullptr;
}

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    TWidgetImpl* impl = GetWidgetImpl();
    impl->onEvent = [this](QEvent* e) {
        QWidget* w = WidgetOf(*this);
        switch (e->type()) {
        case QEvent::Show:
            // Spontaneous show events come from the window system, as when a minimised window is
            // restored; they must not raise OnShow again.
            if (!e->spontaneous()) {
                syncingFromWindow_ = true;
                SetVisible(true);
                syncingFromWindow_ = false;
                Dispatch([this] { DoShow(); });
                // Runs after DoShow, so controls that an OnShow handler sets up are considered
                // too.
                FocusFirstControl();
            }
            return false;
        case QEvent::Hide:
            if (!e->spontaneous()) {
                syncingFromWindow_ = true;
                SetVisible(false);
                syncingFromWindow_ = false;
            }
            return false;
        case QEvent::WindowActivate:
            FocusFirstControl();
            return false;
        case QEvent::Close:
            Dispatch([this] { DoClose(); });
            if (Application && Application->GetMainForm() == this)
                Application->MainFormClosed();
            return false;
        case QEvent::Move:
        case QEvent::Resize:
            // Only the platform's own moves (the user, the window manager)
            // change the stored bounds; ours are already there.
            if (!e->spontaneous())
                return false;
            syncingFromWindow_ = true;
            SetBounds(w->frameGeometry().x(), w->frameGeometry().y(), w->frameGeometry().width(),
                      w->frameGeometry().height());
            syncingFromWindow_ = false;
            return false;
        default:
            return false;
        }
    };
    // Records the form as hidden without touching the window, which has not been shown yet.
    syncingFromWindow_ = true;
    SetVisible(false);
    syncingFromWindow_ = false;
    ApplyBorderStyle();
}

TForm::~TForm() {
    GetWidgetImpl()->Detach();
    // The main form is cleared before MainFormClosed runs, so the application no longer refers to
    // a form that is being destroyed.
    if (Application && Application->GetMainForm() == this) {
        Application->SetMainForm(nullptr);
        Application->MainFormClosed();
    }
}

std::string TForm::GetCaption() const {
    return FromQString(WidgetOf(*this)->windowTitle());
}

void TForm::SetCaption(const std::string& value) {
    WidgetOf(*this)->setWindowTitle(ToQString(value));
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
    if (value == borderStyle_)
        return;
    // Its window flags would make a window of it while it still has a parent.
    if (WidgetOf(*this)->parentWidget())
        throw std::logic_error("The border style of a form shown inside a widget cannot change");
    borderStyle_ = value;
    ApplyBorderStyle();
}

void TForm::ApplyBorderStyle() {
    QWidget* w = WidgetOf(*this);
    // setWindowFlags hides a visible window, so the state is read first and the window shown again
    // at the end.
    const bool wasVisible = w->isVisible();
    // CustomizeWindowHint switches off Qt's default title bar hints; each framed style then lists
    // the buttons it wants.
    const Qt::WindowFlags framed = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (borderStyle_) {
    case bsNone:
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case bsSingle:
        w->setWindowFlags(Qt::Window | framed | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint);
        break;
    case bsDialog:
        w->setWindowFlags(Qt::Dialog | framed | Qt::WindowCloseButtonHint);
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        w->setWindowFlags(Qt::Tool | framed | Qt::WindowCloseButtonHint);
        break;
    default:
        w->setWindowFlags(Qt::Window);
        break;
    }
    if (IsFixedSize(borderStyle_)) {
        w->setFixedSize(w->size());
    } else {
        // setFixedSize sets both the minimum and the maximum size. Both must be lifted here, or a
        // form leaving a fixed style would stay locked at its old size.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (wasVisible)
        w->show();
}

int TForm::FrameExtraWidth() const {
    QWidget* w = WidgetOf(*this);
    // Before the window has a frame both widths are equal and the result is 0; a frame 408 wide
    // around a client area of 400 gives 8.
    return std::max(0, w->frameGeometry().width() - w->width());
}

int TForm::FrameExtraHeight() const {
    QWidget* w = WidgetOf(*this);
    return std::max(0, w->frameGeometry().height() - w->height());
}

int TForm::GetClientWidth() const {
    return WidgetOf(*this)->width();
}

int TForm::GetClientHeight() const {
    return WidgetOf(*this)->height();
}

void TForm::SetClientWidth(int value) {
    // With a frame extra of 8, a value of 240 is stored as Width 248, and BoundsChanged takes the
    // 8 off again before sizing the window.
    SetBounds(GetLeft(), GetTop(), std::clamp(value, 0, MaxCoordinate) + FrameExtraWidth(),
              GetHeight());
}

void TForm::SetClientHeight(int value) {
    SetBounds(GetLeft(), GetTop(), GetWidth(),
              std::clamp(value, 0, MaxCoordinate) + FrameExtraHeight());
}

void TForm::BoundsChanged() {
    if (!syncingFromWindow_) {
        QWidget* w = WidgetOf(*this);
        // For a top-level window Qt's move places the frame but resize sets the client area, so
        // only the size has the frame subtracted.
        w->move(GetLeft(), GetTop());
        const QSize client(std::max(0, GetWidth() - FrameExtraWidth()),
                           std::max(0, GetHeight() - FrameExtraHeight()));
        // A plain resize would be held to the old fixed size, so the limits are set anew.
        if (IsFixedSize(borderStyle_))
            w->setFixedSize(client);
        else
            w->resize(client);
    }
    AlignControls();
}

void TForm::SetVisible(bool value) {
    TWinControl::SetVisible(value);
    // A form placed inside another control leaves its visibility to the base class.
    if (!syncingFromWindow_ && !GetParent())
        WidgetOf(*this)->setVisible(value);
}

void TForm::Show() {
    SetVisible(true);
    QWidget* w = WidgetOf(*this);
    w->raise();
    w->activateWindow();
}

void TForm::Hide() {
    SetVisible(false);
}

void TForm::Close() {
    // Qt sends a close event, which the hook turns into DoClose, and then hides the window, which
    // updates the stored visibility.
    WidgetOf(*this)->close();
}

TWinControl* TForm::GetActiveControl() const {
    QWidget* focus = WidgetOf(*this)->focusWidget();
    TWinControl* c = focus ? ControlOfWidget(focus) : nullptr;
    // Focus on the form's own widget counts as no active control, so FocusFirstControl still looks
    // for one.
    return c == this ? nullptr : c;
}

void TForm::SetActiveControl(TWinControl* value) {
    if (value)
        value->SetFocus();
}

void TForm::FocusFirstControl() {
    // Keeps the focus where the user left it when the window is activated again.
    if (GetActiveControl())
        return;
    if (TWinControl* first = FirstFocusable(*this))
        first->SetFocus();
}

void TForm::DoShow() {
    if (OnShow)
        OnShow(this);
}

void TForm::DoClose() {
    if (OnClose)
        OnClose(this);
}

} // namespace qel
