// TForm: a top-level window that owns and hosts controls.
//
// Left/Top are the screen position of the window frame; ClientWidth and
// ClientHeight the size of the area inside it, where the controls live. Width
// and Height are the frame size: the client size plus the frame the platform
// reported when they were last set (none before the window first shows), or
// what the platform reports when the user or window manager moves or resizes
// the window. bsDialog gives
// a fixed-size window with a title bar and a close box only. Showing the form
// raises OnShow before it first paints; when the form becomes active and no
// control has the focus, the first focusable control in tab order gets it.
// Closing the application's main form ends Application->Run.
#pragma once

#include "toolkit/controls/WinControl.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

enum TFormBorderStyle : std::uint8_t {
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin
};
// The values' names in a stored layout (streaming/EnumNames.h).
constexpr std::array<const char*, 6> EnumNamesOf(TFormBorderStyle) {
    return {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"};
}

class TForm : public TWinControl {
  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    std::string ClassName() const override { return "TForm"; }

    std::string GetCaption() const;
    void SetCaption(const std::string& value);
    TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value);

    int GetClientWidth() const;
    void SetClientWidth(int value);
    int GetClientHeight() const;
    void SetClientHeight(int value);

    // Stored scaling settings; with Scaled false (the only mode) sizes and
    // font heights are used in pixels as they stand.
    bool GetScaled() const { return scaled_; }
    void SetScaled(bool value) { scaled_ = value; }
    int GetPixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
    int GetTextHeight() const { return textHeight_; }
    void SetTextHeight(int value) { textHeight_ = value; }

    void Show();
    void Hide();
    // Closes the window (raising OnClose); for the main form this ends Run.
    void Close();
    void SetVisible(bool value) override;

    // The windowed control that has (or last had) the keyboard focus in this
    // form, or null.
    TWinControl* GetActiveControl() const;
    void SetActiveControl(TWinControl* value);

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

  protected:
    // Raise OnShow and OnClose.
    virtual void DoShow();
    virtual void DoClose();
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
