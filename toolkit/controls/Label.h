// TLabel: a line of text drawn by its parent.
//
// With AutoSize (the default) the label takes the size of its caption in its
// font (TextWidth x TextHeight); a right-justified label keeps its right edge.
// While a layout loads, sizing waits for Loaded. A transparent label draws
// only its text, so whatever its parent painted beneath shows around it; an
// opaque one fills its rectangle with Color first.
//
// FocusControl names the control the label stands for: the label's caption
// becomes that control's accessible name unless the control has its own. With
// ShowAccelChar (the default) an "&" in the caption marks the next character
// as the mnemonic: it is drawn underlined, without the "&", and Alt with it
// moves the focus to FocusControl ("&&" stands for one "&").
#pragma once

#include "toolkit/controls/GraphicControl.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
// The values' names in a stored layout (streaming/EnumNames.h).
constexpr std::array<const char*, 3> EnumNamesOf(TAlignment) {
    return {"taLeftJustify", "taRightJustify", "taCenter"};
}

class TLabel : public TGraphicControl {
  public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;
    std::string ClassName() const override { return "TLabel"; }

    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool value);
    TWinControl* GetFocusControl() const { return focusControl_; }
    // Null unlinks; a destroyed control unlinks itself.
    void SetFocusControl(TWinControl* value);
    bool GetShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);

    // The caption as drawn, without the mnemonic's marker.
    std::string DescribeForAccessibility() const override;
    void SetParent(TWinControl* value) override;
    // Alt with the mnemonic was pressed: the focus goes to FocusControl.
    void MnemonicPressed();
    // Toolkit internal: the id of the window shortcut for the mnemonic, 0 for none.
    int GetMnemonicShortcut() const { return mnemonicShortcut_; }

    void Paint() override;
    void Loaded() override;

  protected:
    void FontChanged() override;

  private:
    friend class TControl;
    void AdjustSize();
    void GrabMnemonic();
    void ReleaseMnemonic();
    // The control this label names now reads differently.
    static void Renamed(TControl& control) { control.AccessibleChanged(); }

    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = false;
    TWinControl* focusControl_ = nullptr;
    bool showAccelChar_ = true;
    int mnemonicShortcut_ = 0;
};

} // namespace qel
