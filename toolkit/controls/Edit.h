// TCustomEdit: a one-line text field.
//
// Writing Text changes the text and runs Change once before the write
// returns (what Change throws reaches the writer); Change runs after every
// actual change of the text, typed, pasted or assigned, and may itself write
// Text. SelStart and SelLength count characters (code points), not bytes.
// What a key press is about to type passes through TranslateTypedText first,
// so that a field can type something else for a key.
#pragma once

#include "toolkit/controls/WinControl.h"

#include <string>

namespace qel {

class TCustomEdit : public TWinControl {
  public:
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;
    std::string ClassName() const override { return "TCustomEdit"; }

    std::string GetText() const;
    void SetText(const std::string& value);
    // Characters before the caret; writing places the caret there with an
    // empty selection.
    int GetSelStart() const;
    void SetSelStart(int value);
    int GetSelLength() const;
    void SetSelLength(int value);
    void SelectAll();

    bool GetReadOnly() const;
    void SetReadOnly(bool value);
    int GetMaxLength() const;
    void SetMaxLength(int value);
    bool GetAutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }

    TNotifyEvent OnChange;

    // Runs after every change of the text; the default raises OnChange.
    virtual void Change();

  protected:
    void ColorChanged() override;
    // Runs when a key press is about to type Text (UTF-8) into an editable
    // field, FromKeypad telling a key of the numeric keypad. Text may be
    // replaced; emptied, the key types nothing. Keys pressed with Ctrl, Alt or
    // Meta do not come here. The default types Text as it is.
    virtual void TranslateTypedText(std::string& Text, bool FromKeypad);

  private:
    bool autoSelect_ = true;
};

class TEdit : public TCustomEdit {
  public:
    using TCustomEdit::TCustomEdit;
    std::string ClassName() const override { return "TEdit"; }
};

} // namespace qel
