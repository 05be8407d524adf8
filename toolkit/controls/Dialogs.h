/// @file
/// The colour dialog and the system services the components use: the beep and
/// the user's decimal separator.
///
/// Each can be replaced for tests (SetExecutor, SetBeeper,
/// SetSystemDecimalSeparator), so that code using them runs without a person
/// at the screen. The replacements are global to the program; set them on the
/// thread of the event loop.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/graphics/Color.h"

#include <functional>

namespace qel {

/// The platform's colour picker, shown modally by Execute.
///
/// @code
/// TColorDialog dialog(nullptr);
/// dialog.SetColor(panel->GetColorFirst());
/// if (dialog.Execute())
///     panel->SetColorFirst(dialog.GetColor());
/// @endcode
class QEL_TOOLKIT_EXPORT TColorDialog : public TComponent {
  public:
    /// Creates a dialog owned by AOwner, with Color clBlack; nothing shows
    /// until Execute.
    explicit TColorDialog(TComponent* AOwner);
    std::string ClassName() const override { return "TColorDialog"; }

    /// The colour the dialog starts with, and after a confirmed Execute the
    /// user's choice (a plain RGB colour); clBlack by default.
    ///
    /// Setting it only stores it for the next Execute.
    ///@{
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    ///@}
    /// Shows the dialog with Color selected and waits for the user.
    ///
    /// Returns true when the user confirmed, Color then holding the choice;
    /// false when the user cancelled, Color unchanged. Other windows take no
    /// input meanwhile, though the event loop keeps running. Throws
    /// std::logic_error without a Qt widget application, unless an executor
    /// replaces the dialog.
    bool Execute();

    /// Stands in for the user: receives the start colour, may change it, and
    /// returns whether the choice is confirmed.
    using TExecutor = std::function<bool(TColor& color)>;
    /// Replaces the real dialog of every TColorDialog by executor (tests); an
    /// empty function restores the real one.
    static void SetExecutor(TExecutor executor);

  private:
    TColor color_ = clBlack;
};

/// Sounds the system beep, the default sound whatever type says.
///
/// A field that refuses input calls it. Without a Qt widget application it
/// does nothing. type is handed to a beeper set with SetBeeper.
QEL_TOOLKIT_EXPORT void MessageBeep(unsigned type = 0);
/// Replaces the beep of MessageBeep by beeper, which receives its type (tests
/// count beeps this way); an empty function restores the real beep.
QEL_TOOLKIT_EXPORT void SetBeeper(std::function<void(unsigned type)> beeper);

/// The user's decimal separator.
///
/// TApplication::Initialize reads it once from the locale; it is '.' before
/// that, and when the locale's separator is not a single ASCII character.
QEL_TOOLKIT_EXPORT char SystemDecimalSeparator();
/// Overrides the decimal separator (tests, or a host that knows better) until
/// the next TApplication::Initialize reads the locale's.
QEL_TOOLKIT_EXPORT void SetSystemDecimalSeparator(char separator);

} // namespace qel
