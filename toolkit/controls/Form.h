/// @file
/// TForm: a top-level window that owns and hosts controls.
///
/// Left/Top are the screen position of the window frame; ClientWidth and
/// ClientHeight the size of the area inside it, where the controls live. Width
/// and Height are the frame size: the client size plus the frame the platform
/// reported when they were last set (none before the window first shows), or
/// what the platform reports when the user or window manager moves or resizes
/// the window. bsDialog gives a fixed-size window with a title bar and a close
/// box only. Showing the form raises OnShow before it first paints; when the
/// form becomes active and no control has the focus, the first focusable
/// control in tab order gets it. Closing the application's main form ends
/// Application->Run.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/WinControl.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

/// The frame of a form's window; see TForm::SetBorderStyle.
enum TFormBorderStyle : std::uint8_t {
    bsNone,       ///< No frame and no title bar; fixed size.
    bsSingle,     ///< Fixed size; title bar with minimise, maximise and close boxes.
    bsSizeable,   ///< Resizable by the user; the full title bar (the default).
    bsDialog,     ///< Fixed size; title bar with a close box only.
    bsToolWindow, ///< Fixed size; a tool window's title bar with a close box.
    bsSizeToolWin ///< Resizable tool window with a close box.
};
/// The names of the TFormBorderStyle values in a stored layout, in order of the values.
constexpr std::array<const char*, 6> EnumNamesOf(TFormBorderStyle) {
    return {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"};
}

/// A top-level window: the form a program shows, built in code or read from
/// a stored layout.
///
/// A form is usually a subclass that creates or loads its controls and holds
/// the handlers of their events. It is owned by the application object, which
/// destroys it at the end; the first form made with CreateForm (or given to
/// TApplication::SetMainForm) is the main form, whose closing ends the program.
/// @code
/// class TMyForm : public TForm {
///   public:
///     explicit TMyForm(TComponent* AOwner) : TForm(AOwner) {
///         SetCaption("Hello");
///         SetBorderStyle(bsDialog);
///         SetClientWidth(240);
///         SetClientHeight(80);
///         auto* exit = new TBitBtn(this);  // owned by the form
///         exit->SetParent(this);           // and shown on it
///         exit->SetBounds(80, 28, 80, 25);
///         exit->SetCaption("Exit");
///         exit->OnClick = [this](TObject*) { Close(); };
///     }
/// };
///
/// auto* form = new TMyForm(&application);
/// application.SetMainForm(form);
/// application.Run();                       // until the form closes
/// @endcode
///
/// A form read from a layout registers its handlers in its constructor
/// (TComponent::RegisterMethod) and is made with CreateForm<TMyForm>(layout);
/// the layout names them in its On... lines.
class QEL_TOOLKIT_EXPORT TForm : public TWinControl {
  public:
    /// Creates a hidden form owned by AOwner (normally the application object).
    ///
    /// The new form has no caption, border style bsSizeable, colour clBtnFace
    /// and the default font; Scaled true, PixelsPerInch 96 and TextHeight 13 as
    /// stored values. Show it with Show, or let TApplication::Run show the main
    /// form.
    explicit TForm(TComponent* AOwner);
    /// Destroys the window and the controls the form owns. Destroying the main
    /// form clears the application's main form and ends TApplication::Run.
    ~TForm() override;
    std::string ClassName() const override { return "TForm"; }

    /// The window's title; empty by default.
    ///@{
    std::string GetCaption() const;
    void SetCaption(const std::string& value);
    ///@}
    /// The window's frame and whether the user can resize it; bsSizeable by default.
    ///
    /// Setting a new style changes the window at once; a shown window stays
    /// shown. The fixed-size styles keep the current client size, which
    /// ClientWidth and ClientHeight still change. A form shown inside a widget
    /// (TQtEmbedding) has no frame of its own: changing its style then throws
    /// std::logic_error.
    ///@{
    TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value);
    ///@}

    /// The size of the area inside the frame, where the controls live.
    ///
    /// Setting one is clamped to 0..MaxCoordinate and resizes the window so
    /// that the client area gets that size; Width and Height follow by the
    /// frame's size. The controls aligned to the form are placed again.
    ///@{
    int GetClientWidth() const;
    void SetClientWidth(int value);
    int GetClientHeight() const;
    void SetClientHeight(int value);
    ///@}

    /// Scaling settings a stored layout records; Scaled true, PixelsPerInch 96
    /// and TextHeight 13 by default.
    ///
    /// They are kept for writing the layout back and change nothing: the
    /// toolkit never scales, so positions, sizes and font heights are used in
    /// pixels as they stand whatever these say.
    ///@{
    bool GetScaled() const { return scaled_; }
    void SetScaled(bool value) { scaled_ = value; }
    int GetPixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
    int GetTextHeight() const { return textHeight_; }
    void SetTextHeight(int value) { textHeight_ = value; }
    ///@}

    /// Shows the window, brings it to the front and activates it.
    ///
    /// The window raises OnShow before it paints; then, when no control has
    /// the focus, the first control in tab order that can take it gets it.
    /// Returns at once: the window paints when the event loop runs.
    void Show();
    /// Hides the window; the form and its controls stay as they are.
    void Hide();
    /// Closes the window: raises OnClose, then hides it.
    ///
    /// The form is not destroyed and can be shown again. Closing the main form
    /// (by Close, the close box or the system menu) ends TApplication::Run.
    void Close();
    /// Shows or hides the window; Show and Hide go through here. A form that
    /// is placed inside another control shows as a child instead.
    void SetVisible(bool value) override;

    /// The windowed control that has, or last had, the keyboard focus in this
    /// form, or null.
    ///
    /// Setting gives that control the focus (TWinControl::SetFocus, which
    /// throws std::logic_error when it cannot take it); null does nothing.
    ///@{
    TWinControl* GetActiveControl() const;
    void SetActiveControl(TWinControl* value);
    ///@}

    /// Raised each time the window is shown, before it paints and before the
    /// first control gets the focus.
    ///
    /// Raised by Show, by Visible set to true and by TApplication::Run. The
    /// place to set up what depends on the loaded controls.
    TNotifyEvent OnShow;
    /// Raised when the window closes, by Close or by the user, before it hides
    /// and (for the main form) before TApplication::Run ends.
    TNotifyEvent OnClose;

  protected:
    /// Raises OnShow; an override can act before or after the handler.
    virtual void DoShow();
    /// Raises OnClose; an override can act before or after the handler.
    virtual void DoClose();
    /// Moves and resizes the window to the new bounds (the client area being
    /// the bounds less the frame), then realigns the controls.
    void BoundsChanged() override;

  private:
    void ApplyBorderStyle();
    void FocusFirstControl();
    int FrameExtraWidth() const;
    int FrameExtraHeight() const;

    TFormBorderStyle borderStyle_ = bsSizeable;
    bool scaled_ = true;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool syncingFromWindow_ = false; // the window moved or resized itself
};

} // namespace qel
