/*
 * Connects a windowed control to its QWidget. A TEventBridge filters the widget's events: it
 * offers them to onEvent first, then turns mouse, tooltip and shortcut events into calls on the
 * control or on a graphic child under the pointer. Paint events of a container that hosts graphic
 * controls are composed in the control's back buffer and copied to the screen. Handlers may
 * destroy children while they run, so child pointers kept across a handler call are checked with
 * IsChild. Detach cuts the link before the control or the widget goes.
 */
#include "toolkit/controls/WidgetImpl.h"

#include "toolkit/controls/Accessibility.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/SystemPalette.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QToolTip>

#include <algorithm>

namespace qel {

namespace {

TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}

// Right and bottom edges are excluded, so two controls that touch never both claim a pixel: with
// Left 0 and Right 10, x = 9 is inside and x = 10 is not.
bool Contains(const TRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

bool ContainsRect(const TRect& outer, const TRect& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    TShiftState s;
    if (mods & Qt::ShiftModifier)
        s.Include(ssShift);
    if (mods & Qt::AltModifier)
        s.Include(ssAlt);
    if (mods & Qt::ControlModifier)
        s.Include(ssCtrl);
    if (buttons & Qt::LeftButton)
        s.Include(ssLeft);
    if (buttons & Qt::RightButton)
        s.Include(ssRight);
    if (buttons & Qt::MiddleButton)
        s.Include(ssMiddle);
    return s;
}

// Returns false and leaves out untouched for further buttons such as back and forward, whose
// presses and releases Mouse then ignores.
bool ButtonOf(Qt::MouseButton b, TMouseButton& out) {
    switch (b) {
    case Qt::LeftButton:
        out = mbLeft;
        return true;
    case Qt::RightButton:
        out = mbRight;
        return true;
    case Qt::MiddleButton:
        out = mbMiddle;
        return true;
    default:
        return false;
    }
}

Qt::CursorShape CursorShapeOf(TCursor c) {
    switch (c) {
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Compares addresses only and never dereferences c, so it may be asked about a control that a
// handler has destroyed.
bool IsChild(const TWinControl& parent, const TControl* c) {
    for (int i = 0; i < parent.GetControlCount(); ++i)
        if (parent.GetControl(i) == c)
            return true;
    return false;
}

} // namespace

// The cast also fails for a null instance and for a plain QCoreApplication or QGuiApplication,
// neither of which can carry widgets.
void RequireWidgetApplication() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::logic_error("A windowed control needs the application object; call "
                               "Application->Initialize() (or create a QApplication) first");
}

// Watches one widget's events on behalf of its control.
class TEventBridge final : public QObject {
  public:
    // The widget is the QObject parent, so the bridge goes with it if it has not been deleted by
    // Detach before.
    TEventBridge(TWidgetImpl& impl, QWidget* widget) : QObject(widget), impl_(impl) {
        widget->installEventFilter(this);
    }
    TWidgetImpl& Impl() const { return impl_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != impl_.widget)
            return false;
        bool consumed = false;
        Dispatch([&] { consumed = Handle(event); });
        return consumed;
    }

  private:
    bool Handle(QEvent* event);
    TControl* HitTest(int x, int y) const;
    void Mouse(QMouseEvent* e);
    bool ToolTip(QHelpEvent* e);
    bool Mnemonic(QShortcutEvent* e);

    TWidgetImpl& impl_;
};

bool TEventBridge::Handle(QEvent* event) {
    if (impl_.onEvent && impl_.onEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::Paint:
        if (!impl_.hostsGraphicControls)
            return false;
        // Returning true keeps the widget's own paintEvent from running over the result; a native
        // widget takes the branch above and paints itself.
        impl_.PaintGraphicControls(static_cast<QPaintEvent*>(event)->rect());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        Mouse(static_cast<QMouseEvent*>(event));
        // The event goes on to the widget, so a native edit or button still reacts to the mouse
        // after the control's handlers have run.
        return false;
    case QEvent::ToolTip:
        return ToolTip(static_cast<QHelpEvent*>(event));
    case QEvent::Shortcut:
        return Mnemonic(static_cast<QShortcutEvent*>(event));
    default:
        return false;
    }
}

// Walks from the last child to the first because painting runs the other way, which leaves the
// last child on top. Hidden and disabled children are passed over, so the pointer reaches whatever
// lies below them, in the end the container itself.
TControl* TEventBridge::HitTest(int x, int y) const {
    const TWinControl& host = impl_.control;
    if (impl_.hostsGraphicControls)
        for (int i = host.GetControlCount() - 1; i >= 0; --i) {
            TControl* c = host.GetControl(i);
            if (dynamic_cast<TGraphicControl*>(c) && c->GetVisible() && c->GetEnabled() &&
                Contains(c->GetBoundsRect(), x, y))
                return c;
        }
    return &impl_.control;
}

void TEventBridge::Mouse(QMouseEvent* e) {
    TWinControl& self = impl_.control;
    const QPoint p = e->position().toPoint();
    const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
    // The remembered child may have been destroyed since the press, so it counts only while it is
    // still in the list.
    TControl* target =
        impl_.mouseTarget && IsChild(self, impl_.mouseTarget) ? impl_.mouseTarget : nullptr;
    // Converts to the target's own coordinates: a pointer at x = 42 over a graphic child with Left
    // 30 gives 12, while the container's own need no shift.
    auto local = [&](TControl* c, int& x, int& y) {
        x = p.x() - (c == &self ? 0 : c->GetLeft());
        y = p.y() - (c == &self ? 0 : c->GetTop());
    };
    int x = 0;
    int y = 0;
    TMouseButton button = mbLeft;
    switch (e->type()) {
    case QEvent::MouseMove: {
        // While a button is held, moves keep going to the child that took the press, even outside
        // its bounds; otherwise the child under the pointer gets them.
        if (!target || e->buttons() == Qt::NoButton)
            target = HitTest(p.x(), p.y());
        // Graphic children have no widget to carry a cursor, so the container's widget shows
        // theirs: first the child's, then the container's own, and with neither set the one
        // inherited from the parent widget.
        if (impl_.hostsGraphicControls) {
            if (target != &self && target->GetCursor() != crDefault)
                impl_.widget->setCursor(CursorShapeOf(target->GetCursor()));
            else if (self.GetCursor() != crDefault)
                impl_.widget->setCursor(CursorShapeOf(self.GetCursor()));
            else
                impl_.widget->unsetCursor();
        }
        local(target, x, y);
        target->MouseMove(shift, x, y);
        return;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!ButtonOf(e->button(), button))
            return;
        target = HitTest(p.x(), p.y());
        // Null stands for a press on the container itself; the release handling relies on that
        // together with clickArmed.
        impl_.mouseTarget = target == &self ? nullptr : target;
        impl_.clickArmed = button == mbLeft;
        local(target, x, y);
        if (e->type() == QEvent::MouseButtonDblClick) {
            TShiftState doubled = shift;
            doubled.Include(ssDouble);
            // A double click raises DblClick and then MouseDown with ssDouble. The DblClick
            // handler may destroy the target, hence the check in between.
            target->DblClick();
            if (target == &self || IsChild(self, target))
                target->MouseDown(button, doubled, x, y);
        } else {
            target->MouseDown(button, shift, x, y);
        }
        return;
    }
    case QEvent::MouseButtonRelease: {
        if (!ButtonOf(e->button(), button))
            return;
        // With no child remembered, a left press belongs to the container and so does its release,
        // even when the pointer is over a child by then.
        if (!target)
            target = impl_.clickArmed ? &self : HitTest(p.x(), p.y());
        // Worked out before the reset below clears clickArmed. Click is raised here only for
        // containers of graphic controls, not for native widgets.
        const bool click = impl_.clickArmed && button == mbLeft && impl_.hostsGraphicControls;
        // Qt leaves the released button out of buttons(), so with two buttons held the target is
        // kept until the last one comes up.
        if (e->buttons() == Qt::NoButton) {
            impl_.mouseTarget = nullptr;
            impl_.clickArmed = false;
        }
        local(target, x, y);
        target->MouseUp(button, shift, x, y);
        const TRect area = target == &self
                               ? TRect{0, 0, impl_.widget->width(), impl_.widget->height()}
                               : target->GetBoundsRect();
        if (click && (target == &self || IsChild(self, target)) && Contains(area, p.x(), p.y()))
            target->Click();
        return;
    }
    default:
        return;
    }
}

// Without a hint to show, the event is ignored so that Qt offers it to the parent widget, yet true
// is returned so that this widget does not handle it itself.
bool TEventBridge::ToolTip(QHelpEvent* e) {
    TControl* c = HitTest(e->pos().x(), e->pos().y());
    if (c->HintShows() && !c->GetHint().empty()) {
        QToolTip::showText(e->globalPos(), ToQString(c->GetHint()), impl_.widget);
    } else {
        QToolTip::hideText();
        e->ignore();
    }
    return true;
}

bool TEventBridge::Mnemonic(QShortcutEvent* e) {
    const TWinControl& host = impl_.control;
    for (int i = 0; i < host.GetControlCount(); ++i)
        if (auto* label = dynamic_cast<TLabel*>(host.GetControl(i));
            label && label->GetMnemonicShortcut() == e->shortcutId()) {
            // Returning straight after the call means a handler that changes the control list
            // cannot upset the loop.
            label->MnemonicPressed();
            return true;
        }
    return false;
}

TWidgetImpl::TWidgetImpl(TWinControl& owner, QWidget* w) : control(owner), widget(w) {
    // Without tracking Qt sends moves only while a button is held, and neither MouseMove nor the
    // cursor choice would follow a hovering pointer.
    w->setMouseTracking(true);
    ApplyToolkitPalette(w);
    bridge_ = new TEventBridge(*this, w);
    AttachAccessibility(w);
}

TWidgetImpl::~TWidgetImpl() {
    // Comes first so that events sent while the widget is being destroyed no longer reach the
    // control.
    Detach();
    delete widget.data();
}

// Connections to the widget's signals take this object as context so that Detach ends them; after
// Detach it is null.
QObject* TWidgetImpl::Context() const {
    return bridge_;
}

// May run twice: a control's destructor such as TRadioGroup's calls it while the control's members
// still exist, and the destructor above calls it again, finding bridge_ null.
void TWidgetImpl::Detach() {
    // Deleting the bridge removes its event filter and every connection made
    // with it as context, so nothing the widget does later reaches the control.
    delete bridge_;
    bridge_ = nullptr;
    onEvent = nullptr;
    mouseTarget = nullptr;
}

void TWidgetImpl::PaintGraphicControls(const QRect& updateRect) {
    QWidget* w = widget;
    // The buffer holds the screen's device pixels; controls draw in logical
    // ones, which the canvas maps onto them.
    const double ratio = w->devicePixelRatioF();
    TBitmap& buffer = control.backBuffer_;
    if (buffer.GetDevicePixelRatio() != ratio)
        buffer.SetDevicePixelRatio(ratio);
    // At a ratio of 1.5 a widget of 100 x 50 needs a buffer of 150 x 75 device pixels.
    const TRect device = buffer.GetCanvas().ToDevice({0, 0, w->width(), w->height()});
    try {
        buffer.SetSize(device.Width(), device.Height());
    } catch (const EOutOfResources& e) {
        PaintPlaceholder(updateRect, e);
        return;
    }
    const int width = buffer.GetWidth();
    const int height = buffer.GetHeight();
    // QRect's right() and bottom() name the last pixel inside, while TRect's edges are exclusive:
    // left 10 and width 20 give right() 29, hence Right 30.
    const TRect region = Intersect(
        {updateRect.left(), updateRect.top(), updateRect.right() + 1, updateRect.bottom() + 1},
        {0, 0, w->width(), w->height()});
    if (region.IsEmpty() || width == 0 || height == 0)
        return;

    // A copy of the list, since a Paint handler may add or remove controls during the loop below.
    std::vector<TGraphicControl*> children;
    for (int i = 0; i < control.GetControlCount(); ++i)
        if (auto* g = dynamic_cast<TGraphicControl*>(control.GetControl(i)); g && g->GetVisible())
            children.push_back(g);

    // Below an opaque child that covers the whole region nothing shows.
    std::size_t first = children.size();
    // Searches from the top down. With three children of which index 1 is opaque and covers the
    // region, it stops at first = 1, and child 0 and the background are skipped. If none
    // qualifies, the last decrement wraps first to size_t(-1), which the test below looks for.
    while (first-- > 0)
        if (children[first]->IsOpaque() && ContainsRect(children[first]->GetBoundsRect(), region))
            break;
    if (first == std::size_t(-1)) {
        first = 0;
        TCanvas& background = buffer.GetCanvas();
        background.GetBrush() = TBrush();
        background.GetBrush().SetColor(control.GetColor());
        background.FillRect(region);
    }

    const TPixelSurface surface{buffer.GetScanLine(0), width, height, width, ratio};
    for (std::size_t i = first; i < children.size(); ++i) {
        TGraphicControl* child = children[i];
        if (!IsChild(control, child))
            continue; // a handler painted earlier destroyed it
        const TRect area = Intersect(child->GetBoundsRect(), region);
        if (area.IsEmpty())
            continue;
        TCanvas& canvas = child->GetCanvas();
        canvas.SetSurface(surface);
        canvas.SetOrigin({child->GetLeft(), child->GetTop()});
        // The clip is relative to the child: an area starting at x = 40 in a child with Left 30
        // gives 10.
        canvas.SetClipRect({area.Left - child->GetLeft(), area.Top - child->GetTop(),
                            area.Right - child->GetLeft(), area.Bottom - child->GetTop()});
        // Each Paint starts from a default pen and brush, the child's font and position (0, 0), so
        // nothing set in an earlier Paint carries over.
        canvas.GetPen() = TPen();
        canvas.GetBrush() = TBrush();
        canvas.GetFont().Assign(child->GetFont());
        canvas.MoveTo(0, 0);
        Dispatch([&] {
            // Caught per child, so one that runs out of resources does not keep the others from
            // being painted.
            try {
                child->Paint();
            } catch (const EOutOfResources& e) {
                LogPaintFailure(e);
            }
        });
        // The canvas belongs to the child and may have gone with it. If not, it must let go of the
        // buffer, whose pixels a later SetSize may move.
        if (IsChild(control, child))
            canvas.SetSurface({});
    }

    // Qt clips to the update region; the rest of the buffer is still current.
    QPainter painter(w);
    // Wraps the buffer's pixels without copying them, so the buffer must stay unchanged until
    // drawImage returns. A row takes 4 bytes a pixel, 600 for a width of 150.
    QImage image(reinterpret_cast<const uchar*>(buffer.GetScanLine(0)), width, height,
                 qsizetype(width) * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), image);
}

void TWidgetImpl::LogPaintFailure(const EOutOfResources& e) {
    // A failing control fails again on every repaint, so only the first failure is logged.
    if (paintFailureLogged)
        return;
    paintFailureLogged = true;
    qWarning("%s: %s; it is not painted", control.ClassName().c_str(), e.what());
}

// Draws straight on the widget because the buffer could not be had. The cross spans the whole
// widget, so partial updates add up to one picture.
void TWidgetImpl::PaintPlaceholder(const QRect& updateRect, const EOutOfResources& e) {
    LogPaintFailure(e);
    QPainter painter(widget);
    painter.fillRect(updateRect, QColorAsDrawn(control.GetColor()));
    painter.setPen(widget->palette().color(QPalette::WindowText));
    painter.drawLine(widget->rect().topLeft(), widget->rect().bottomRight());
    painter.drawLine(widget->rect().topRight(), widget->rect().bottomLeft());
}

QWidget* WidgetOf(const TWinControl& control) {
    TWidgetImpl* impl = control.GetWidgetImpl();
    return impl ? impl->widget.data() : nullptr;
}

// Starts at w itself and climbs, so an inner widget of a composite control leads to the nearest
// control around it.
TWinControl* ControlOfWidget(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (TWinControl* control = ControlWithWidget(w))
            return control;
    return nullptr;
}

// Expects a non-null w. After Detach the bridge is gone, and the widget no longer leads to its
// control.
TWinControl* ControlWithWidget(const QWidget* w) {
    // The bridge has no meta-object of its own, so findChild cannot tell it apart.
    for (QObject* child : w->children())
        if (auto* bridge = dynamic_cast<TEventBridge*>(child))
            return &bridge->Impl().control;
    return nullptr;
}

// Changes a copy of the widget's current palette so that its other roles stay as they are; Base is
// set for all colour groups, disabled included.
void SetBaseColor(QWidget* w, TColor color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColorAsDrawn(color));
    w->setPalette(p);
}

// Both conversions use UTF-8; malformed bytes become replacement characters, so such a string does
// not come back unchanged.
QString ToQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string FromQString(const QString& s) {
    return s.toStdString();
}

} // namespace qel
