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
/// This header names Qt's QWidget only by declaration; it needs no Qt header.
#pragma once

#include "qel/toolkit/Export.h"

#include <memory>

class QWidget;

namespace qel {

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
/// Destroying the embedding takes the control's widget back out of the host,
/// hidden, so the host's destruction never deletes it.
class QEL_TOOLKIT_EXPORT TQtEmbedding {
  public:
    /// Places control inside host at once, sized to host's rectangle, and
    /// shows it there.
    ///
    /// Attaches the toolkit first (AttachToolkitToQtApplication). Throws
    /// std::logic_error when the control already has a parent control: it
    /// would then be shown by that parent.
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

} // namespace qel
