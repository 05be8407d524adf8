// Private to toolkit/controls: the Qt widget behind a windowed control, and
// the one door through which Qt calls into our code.
//
// No public header includes this file. Every event, signal and paint that Qt
// delivers to a control runs through Dispatch, so that an exception thrown by a
// handler reaches the application's error report and never the Qt event loop.
#pragma once

#include "toolkit/controls/WinControl.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/graphics/QtColor.h"
#include "toolkit/graphics/QtFont.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <stdexcept>

class QEvent;

namespace qel {

// Shows the standard error report for e (Application.cpp).
void ReportException(const std::exception& e) noexcept;

template <class F> void Dispatch(F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        ReportException(e);
    } catch (...) {
        ReportException(std::runtime_error("Unknown error"));
    }
}

// Throws std::logic_error unless a QApplication exists: widgets need one.
void RequireWidgetApplication();

class TEventBridge;

struct TWidgetImpl {
    // Takes ownership of widget and watches its events.
    TWidgetImpl(TWinControl& owner, QWidget* widget);
    ~TWidgetImpl();
    TWidgetImpl(const TWidgetImpl&) = delete;
    TWidgetImpl& operator=(const TWidgetImpl&) = delete;

    TWinControl& control;
    // Null once Qt has destroyed the widget (say, with a foreign parent).
    QPointer<QWidget> widget;
    // The widget paints the graphic children and routes their mouse input.
    bool hostsGraphicControls = false;
    // A subclass's own handling of its widget's events; true consumes one.
    std::function<bool(QEvent*)> onEvent;

    // The object that carries a control's signal connections; they end with
    // Detach.
    QObject* Context() const;
    // Stops all calls from the widget into the control: the first step of a
    // control's destructor.
    void Detach();

    // The paint cycle of a host widget (see WinControl.h).
    void PaintGraphicControls(const QRect& updateRect);
    // Too large for a bitmap, a host paints a crossed-out placeholder, and a
    // graphic control or an owner-drawn item nothing; either is logged once.
    // A paint never opens the error report: its dialog would only paint the
    // widget again.
    void PaintPlaceholder(const QRect& updateRect, const EOutOfResources& e);
    void LogPaintFailure(const EOutOfResources& e);
    bool paintFailureLogged = false;

    // Mouse routing state of a host widget.
    TControl* mouseTarget = nullptr; // receives input until the button is released
    bool clickArmed = false;         // a press began on mouseTarget

  private:
    TEventBridge* bridge_ = nullptr;
};

QWidget* WidgetOf(const TWinControl& control);
// The control whose widget is w or holds w (null when none).
TWinControl* ControlOfWidget(QWidget* w);
// The control whose widget is w itself (null when none): unlike
// ControlOfWidget, it never searches the window around a foreign widget.
TWinControl* ControlWithWidget(const QWidget* w);

// The background of an editing field (the palette's Base role).
void SetBaseColor(QWidget* w, TColor color);

QString ToQString(const std::string& utf8);
std::string FromQString(const QString& s);

} // namespace qel
