// The colour dialog and the system services the components use.
#pragma once

#include "toolkit/controls/Component.h"
#include "toolkit/graphics/Color.h"

#include <functional>

namespace qel {

class TColorDialog : public TComponent {
  public:
    explicit TColorDialog(TComponent* AOwner);
    std::string ClassName() const override { return "TColorDialog"; }

    TColor GetColor() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    // Shows the dialog; true when the user confirmed, with Color the choice.
    bool Execute();

    // Replaces the real dialog (tests): receives the start colour, returns
    // whether the user confirmed and may change the colour. Empty restores it.
    using TExecutor = std::function<bool(TColor& color)>;
    static void SetExecutor(TExecutor executor);

  private:
    TColor color_ = clBlack;
};

// The system beep with the default sound. Replaceable for tests; an empty
// function restores the real beep.
void MessageBeep(unsigned type = 0);
void SetBeeper(std::function<void(unsigned type)> beeper);

// The user's decimal separator, read from the locale once at start-up ('.' when
// nothing else is known).
char SystemDecimalSeparator();
// Overrides it (tests, or a host that knows better).
void SetSystemDecimalSeparator(char separator);

} // namespace qel
