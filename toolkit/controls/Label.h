/// @file
/// TLabel: a line of text drawn by its parent.
///
/// With AutoSize (the default) the label takes the size of its caption in its
/// font (TextWidth x TextHeight); a right-justified label keeps its right edge.
/// While a layout loads, sizing waits for Loaded. A transparent label draws
/// only its text, so whatever its parent painted beneath shows around it; an
/// opaque one fills its rectangle with Color first.
///
/// FocusControl names the control the label stands for: the label's caption
/// becomes that control's accessible name unless the control has its own. With
/// ShowAccelChar (the default) an "&" in the caption marks the next character
/// as the mnemonic: it is drawn underlined, without the "&", and Alt with it
/// moves the focus to FocusControl ("&&" stands for one "&").
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/GraphicControl.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

/// Where a label's text sits across its width.
enum TAlignment : std::uint8_t {
    taLeftJustify,  ///< Against the left edge (the default).
    taRightJustify, ///< Against the right edge; an auto-sized label keeps its right edge.
    taCenter        ///< Centred.
};
/// The names of the TAlignment values in a stored layout, in order of the values.
constexpr std::array<const char*, 3> EnumNamesOf(TAlignment) {
    return {"taLeftJustify", "taRightJustify", "taCenter"};
}

/// A caption on a window, drawn by the window itself, that can name another
/// control and give it a keyboard mnemonic.
///
/// @code
/// auto* label = new TLabel(form);
/// label->SetParent(form);
/// label->SetLeft(8);
/// label->SetTop(12);
/// label->SetCaption("&Bands:");          // Alt+B focuses the field
/// label->SetFocusControl(bandsField);   // and names it for screen readers
/// @endcode
///
/// A label never takes the focus; screen readers read it as static text.
class QEL_TOOLKIT_EXPORT TLabel : public TGraphicControl {
  public:
    /// Creates an empty label owned by AOwner: 65 x 17 until its caption sizes
    /// it, opaque, left-justified, AutoSize and ShowAccelChar on.
    explicit TLabel(TComponent* AOwner);
    /// Gives up the mnemonic and unlinks FocusControl, which then reads by its
    /// own name again.
    ~TLabel() override;
    std::string ClassName() const override { return "TLabel"; }

    /// The text the label shows (UTF-8); empty by default.
    ///
    /// Setting a different text resizes the label when AutoSize is on,
    /// repaints it, takes the new mnemonic and renames FocusControl for screen
    /// readers. An "&" marks the mnemonic while ShowAccelChar is on.
    ///@{
    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    ///@}
    /// Where the text sits across the label; taLeftJustify by default.
    ///
    /// Setting it repaints. It also decides which edge an auto-sized label
    /// keeps when its caption or font changes: the right one for
    /// taRightJustify, the left one otherwise.
    ///@{
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    ///@}
    /// Whether the label takes the size of its caption; true by default.
    ///
    /// While on, the label is as wide as the caption drawn in its font and as
    /// high as a line of that font, after each change of caption, font or
    /// ShowAccelChar; turning it on sizes the label at once. Turning it off
    /// keeps the current size. While a layout loads, sizing waits for Loaded.
    ///@{
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    ///@}
    /// Whether only the text is drawn, with whatever lies beneath showing
    /// around it; false by default.
    ///
    /// An opaque label fills its rectangle with Color first. Setting it repaints.
    ///@{
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool value);
    ///@}
    /// The control the label stands for; null by default.
    ///
    /// The label's caption (as drawn) becomes that control's accessible name
    /// unless the control has an AccessibleName, and the mnemonic moves the
    /// focus to it. Null unlinks; a destroyed control unlinks itself. Several
    /// labels may name one control; the first with a caption gives the name.
    ///@{
    TWinControl* GetFocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* value);
    ///@}
    /// Whether an "&" in the caption marks a mnemonic; true by default.
    ///
    /// While on, "&x" draws x underlined and makes Alt+x move the focus to
    /// FocusControl, and "&&" draws one "&"; only the first marked character
    /// counts, and only an ASCII letter or digit gets the Alt shortcut. Off,
    /// the caption is drawn as it stands. Setting it resizes (AutoSize),
    /// repaints and renames FocusControl.
    ///@{
    bool GetShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    ///@}

    /// The caption as drawn, without the mnemonic's marker.
    std::string DescribeForAccessibility() const override;
    /// Also moves the mnemonic's shortcut to the new parent's window.
    void SetParent(TWinControl* value) override;
    /// Handles Alt with the mnemonic: FocusControl gets the focus when it can
    /// take it; nothing happens otherwise.
    void MnemonicPressed();
    /// Toolkit internal: the id of the window shortcut for the mnemonic, 0 for none.
    int GetMnemonicShortcut() const { return mnemonicShortcut_; }

    /// Draws the caption at the top of the label, placed by Alignment, in the
    /// label's font (in clGrayText while disabled), over Color unless
    /// Transparent, with the mnemonic underlined.
    void Paint() override;
    /// Sizes the label, now that its caption, font and alignment are all read.
    void Loaded() override;

  protected:
    /// Resizes the label to the new font when AutoSize is on.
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
