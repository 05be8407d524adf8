// Private to toolkit/controls: how the toolkit's controls reach Qt's
// accessibility (QAccessible, and through it AT-SPI and screen readers).
//
// Windowed controls keep the interfaces Qt gives their native widgets; the
// toolkit sets their names and descriptions. A widget that hosts graphic
// controls gets an interface that lists them as children, each with its own
// interface: a label as static text, a speed button as a (toggle) button, any
// other graphic control (a gradient panel) as an image named by what it
// shows. A windowed control that offers a number (GetAccessibleValue) gets an
// editable-text interface that also gives the value and its range, and a combo
// box hosted in a Qt program's widget one that is labelled as its host is.
#pragma once

class QAccessibleInterface;
class QWidget;

namespace qel {

class TControl;
class TGraphicControl;
class TWinControl;

// Called for each new widget of the toolkit once its control knows it; the
// first call installs the toolkit's interface factory.
void AttachAccessibility(QWidget* widget);

// The widget was placed in a Qt program's widget (TQtEmbedding): an interface
// made for it before (Qt makes some as widgets are built) may not be the one
// the toolkit gives it there, so it is made again.
void RenewAccessibleInterface(QWidget* widget);

// A windowed control's name or description changed: hand them to its widget.
void UpdateAccessibleText(TWinControl& control);
// A graphic control may read differently now: tell the listening tools.
void NotifyAccessibleChange(TGraphicControl& control);
// The control leaves its parent: its interface goes.
void ForgetAccessible(TControl& control);
// The interface of a graphic control, made on first use.
QAccessibleInterface* GraphicInterface(TGraphicControl& control);

} // namespace qel
