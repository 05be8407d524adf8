/// @file
/// TCustomEdit: a one-line text field.
///
/// Writing Text changes the text and runs Change once before the write
/// returns (what Change throws reaches the writer); Change runs after every
/// actual change of the text, typed, pasted or assigned, and may itself write
/// Text. SelStart and SelLength count characters (code points), not bytes.
/// What a key press is about to type passes through TranslateTypedText first,
/// so that a field can type something else for a key.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/WinControl.h"

#include <string>

namespace qel {

/// The base of one-line text fields: the text, the caret and selection, and
/// the change protocol that a checking field (a numeric one) builds on.
///
/// A subclass that vets input overrides Change, which sees every new text
/// first and may put another one back, and TranslateTypedText, which can turn
/// a key into other text before it is typed (the keypad's decimal key into
/// the separator in use). TEdit is the plain field. Hosted in a Qt program,
/// the field's widget (TQtEmbedding::GetWidget) is a QLineEdit, whose signals,
/// undo history and validator a Qt face may use.
/// @code
/// class TUpperEdit : public TCustomEdit {
///   public:
///     using TCustomEdit::TCustomEdit;
///   protected:
///     void TranslateTypedText(std::string& Text, bool) override {
///         for (char& c : Text)
///             c = char(std::toupper(static_cast<unsigned char>(c)));
///     }
/// };
/// @endcode
class QEL_TOOLKIT_EXPORT TCustomEdit : public TWinControl {
  public:
    /// Creates an empty, editable field owned by AOwner, 121 x 21, with colour
    /// clWindow, TabStop on, AutoSelect on and no length limit.
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;
    std::string ClassName() const override { return "TCustomEdit"; }

    /// The text in the field (UTF-8); empty by default.
    ///
    /// Writing a different text replaces it, puts the caret at its end and
    /// runs Change once before the write returns; what Change throws reaches
    /// the writer. Writing the same text does nothing. The write is cut to
    /// MaxLength when there is a limit. Typing, pasting and deleting change the
    /// text as well and run Change the same way, from the event loop.
    ///@{
    std::string GetText() const;
    void SetText(const std::string& value);
    ///@}
    /// The characters before the caret, or before the selection when there is
    /// one.
    ///
    /// Counts characters (code points), not bytes. Writing places the caret
    /// there (a negative value counts as 0, one past the end as the end) with
    /// an empty selection.
    ///@{
    int GetSelStart() const;
    void SetSelStart(int value);
    ///@}
    /// How many characters are selected; 0 when none are.
    ///
    /// Writing selects that many characters from SelStart on, cut at the end
    /// of the text (a negative value counts as 0).
    ///@{
    int GetSelLength() const;
    void SetSelLength(int value);
    ///@}
    /// Selects the whole text.
    void SelectAll();

    /// Whether the user is kept from changing the text; false by default.
    ///
    /// The text can still be selected and copied, and written from code.
    ///@{
    bool GetReadOnly() const;
    void SetReadOnly(bool value);
    ///@}
    /// The longest text the field takes; 0 (the default) for no limit.
    ///
    /// Counted as Qt counts, in UTF-16 units: a character beyond the Basic
    /// Multilingual Plane (an emoji) counts twice. A negative value counts as
    /// 0. The native field holds at most 32767 units, with or without a limit.
    ///@{
    int GetMaxLength() const;
    void SetMaxLength(int value);
    ///@}
    /// Whether the whole text is selected when the field is entered with Tab
    /// or Shift+Tab; true by default.
    ///@{
    bool GetAutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }
    ///@}

    /// Raised by Change after every actual change of the text: typed, pasted,
    /// deleted or written to Text.
    TNotifyEvent OnChange;

    /// Runs after every actual change of the text; the default raises OnChange.
    ///
    /// An override may read the new text and write Text again (to undo a
    /// change, say); that write runs Change once more, nested, after the field
    /// has settled. Whether to raise OnChange is the override's choice.
    virtual void Change();

  protected:
    /// Sets the field's background to the new colour.
    void ColorChanged() override;
    /// Runs when a key press is about to type Text (UTF-8) into an editable
    /// field, FromKeypad telling a key of the numeric keypad.
    ///
    /// Text may be replaced, and the replacement is typed at the caret instead;
    /// emptied, the key types nothing. Keys pressed with Ctrl, Alt or Meta, keys
    /// that type nothing printable, and a read-only field do not come here. The
    /// default types Text as it is.
    virtual void TranslateTypedText(std::string& Text, bool FromKeypad);

  private:
    bool autoSelect_ = true;
};

/// The plain one-line text field, as stored layouts name it.
class QEL_TOOLKIT_EXPORT TEdit : public TCustomEdit {
  public:
    using TCustomEdit::TCustomEdit;
    std::string ClassName() const override { return "TEdit"; }
};

} // namespace qel
