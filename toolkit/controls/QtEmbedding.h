/// @file
/// Hosting a toolkit control inside a Qt Widgets program.
///
/// A TQtEmbedding places one control of the toolkit (windowed or graphic, or a
/// whole TForm) inside a QWidget of the program and keeps the control's bounds
/// equal to that widget's rectangle, so that Qt's layouts size the control as
/// they size the widget. A graphic control gets a container of its own that
/// paints it into its back buffer and repaints it whenever it is invalidated,
/// just as a form would. The toolkit attaches itself to the running
/// QApplication on first use (AttachToolkitToQtApplication), leaving the
/// program's settings as they are.
///
/// @code
/// auto panel = std::make_unique<qel::TGradFill>(nullptr);
/// qel::TQtEmbedding embedding(*hostWidget, *panel); // panel outlives embedding
/// @endcode
///
/// A Qt widget that makes its control for itself holds both in a
/// TQtHostedControl, which lets the program delete the widget at any moment,
/// even from a slot of the widget's own signal:
///
/// @code
/// qel::TQtHostedControl<qel::TEdit> edit(*this, nullptr); // in the widget
/// edit->OnChange = [self = QPointer(this)](qel::TObject*) {
///     qel::ReportToQtProgram([&] { if (self) Q_EMIT self->textChanged(); });
/// };
/// @endcode
///
/// This header names Qt's QWidget only by declaration; it needs no Qt header.
#pragma once

#include "qel/toolkit/Export.h"

#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace qel {

class TComponent;
class TControl;

/// Makes sure the toolkit's application object exists, attached to the running
/// QApplication, creating one when the program has none.
///
/// The object created here changes none of the program's settings (quit policy,
/// name, style, palette, fonts) and is destroyed with the QApplication. A
/// program that made its own TApplication keeps it. Throws std::logic_error
/// when no QApplication exists.
QEL_TOOLKIT_EXPORT void AttachToolkitToQtApplication();

/// One toolkit control shown inside a QWidget, filling it.
///
/// The embedding owns neither the control nor the host: the control must outlive
/// the embedding, and the host must outlive it too or be the one destroying it
/// (a host widget that holds its embedding as a member). While it lives, every
/// resize of the host sets the control's bounds to (0, 0, host width, host
/// height), and the host's keyboard focus goes to a windowed control's widget.
/// Screen readers hear the control by the name the program gives the host
/// (setAccessibleName, or a QLabel whose buddy the host is) unless the control
/// has a name of its own; TControl::AccessibleNameText gives the order.
///
/// The host also stands in for the control's parent in its look, except for a
/// TForm, which keeps its own: a control whose ParentFont is on takes the
/// host's font(), and the control's native widgets take the host's palette(),
/// where only the colours the control was given as plain values (not system
/// colours such as clWindow) stay the control's own. Both follow every font,
/// palette and style change of the host, so a palette or font the program
/// sets on the host wins over the application's, as in any Qt widget.
/// Destroying the embedding takes the control's widget back out of the host,
/// hidden, so the host's destruction never deletes it.
///
/// Either may still go first, as with a QPointer: a host destroyed before the
/// embedding gives the control's widget back, hidden and without a parent,
/// before the host's children go; a control destroyed before the embedding is
/// no longer resized, and GetControl() and GetWidget() then throw
/// std::logic_error, as GetHost() does once the host has gone.
class QEL_TOOLKIT_EXPORT TQtEmbedding {
  public:
    /// Places control inside host at once, sized to host's rectangle, and
    /// shows it there.
    ///
    /// Attaches the toolkit first (AttachToolkitToQtApplication). Throws
    /// std::logic_error when the control already has a parent control (it
    /// would then be shown by that parent), when it is hosted already, and
    /// when host lies inside the control's own widget.
    TQtEmbedding(QWidget& host, TControl& control);
    /// Takes the control out of the host; the control itself stays as it is.
    ~TQtEmbedding();
    TQtEmbedding(const TQtEmbedding&) = delete;
    TQtEmbedding& operator=(const TQtEmbedding&) = delete;

    /// The hosted control.
    TControl& GetControl() const;
    /// The host widget given to the constructor.
    QWidget& GetHost() const;
    /// The child of the host that shows the control: a windowed control's own
    /// widget, or the container that paints a graphic control.
    ///
    /// For size hints and the like; the toolkit keeps it, so do not delete or
    /// reparent it.
    QWidget& GetWidget() const;

  private:
    struct TState;
    std::unique_ptr<TState> state_;
};

/// Runs report, a call from the toolkit out into the Qt program (the emission
/// of a widget's signals for a change of its control), such that the program
/// may delete the widget, or its window, inside it: a control handed to
/// DestroyHostedControl meanwhile waits for the event loop, so that the calls
/// of the toolkit that led to the report return into a control that still
/// exists.
QEL_TOOLKIT_EXPORT void ReportToQtProgram(const std::function<void()>& report);

/// Destroys a control that a Qt widget held, and the embedding that showed it.
///
/// Outside any report (ReportToQtProgram) the control goes at once, first, so
/// that its widget is deleted where it stands, as any child of the host is
/// (taking it out of the host first would walk the window's whole focus chain
/// for every widget destroyed). Inside a report the embedding takes the
/// control's widget out of the host, and the control waits for the event loop
/// (or, at the latest, for the QApplication to go).
QEL_TOOLKIT_EXPORT void DestroyHostedControl(std::unique_ptr<TComponent> control,
                                             std::unique_ptr<TQtEmbedding> embedding);

/// A control that a Qt widget makes for itself and shows filling itself.
///
/// Made in the widget's constructor and destroyed with the widget, through
/// DestroyHostedControl.
template <class Control> class TQtHostedControl {
  public:
    /// Makes the control from args and embeds it in host.
    template <class... Args>
    explicit TQtHostedControl(QWidget& host, Args&&... args)
        : control_(std::make_unique<Control>(std::forward<Args>(args)...)),
          embedding_(std::make_unique<TQtEmbedding>(host, *control_)) {}
    ~TQtHostedControl() { DestroyHostedControl(std::move(control_), std::move(embedding_)); }
    TQtHostedControl(const TQtHostedControl&) = delete;
    TQtHostedControl& operator=(const TQtHostedControl&) = delete;

    /// The control.
    Control& operator*() const { return *control_; }
    /// The control's members.
    Control* operator->() const { return control_.get(); }
    /// The embedding that shows the control.
    TQtEmbedding& GetEmbedding() const { return *embedding_; }

  private:
    std::unique_ptr<Control> control_;
    std::unique_ptr<TQtEmbedding> embedding_;
};

} // namespace qel
