// The numeric input field TNumIO, with the number scanners and the formatter
// it rests on.
//
// TNumIO is a one-line edit field that accepts only text denoting a number in
// its InputFormat, with its DecPlaceSep and within RangeLow .. RangeHigh (0 is
// always accepted). It validates its text after every change: an accepted text
// becomes the last valid text and raises OnChange; any other text is replaced by
// the last valid text, the caret moves one place left and, with Beep, the
// system beep sounds. In itFixPoint the field rewrites every accepted entry
// with FixPointDecPlaces decimals, using the separator in force. Where that
// separator is the comma, the numeric keypad's decimal key types the comma.
//
// From code, SetRange sets both bounds in one step, and SetValue enters a
// number written in the field's own notation, reporting whether the field
// took it.
#pragma once

#include "components/base/Qel_qelbase.h"
#include "components/numio/FormatNum.h"
#include "components/numio/NumberScanners.h"
#include "components/numio/NumberText.h"
#include "toolkit/controls/Edit.h"

#include <optional>
#include <string>

namespace qel {

class TNumIO : public TCustomEdit {
  public:
    // At design time (the owner is being designed) the range is
    // -MaxNumValue .. MaxNumValue, otherwise 0 .. 0.
    explicit TNumIO(TComponent* AOwner);
    ~TNumIO() override;
    std::string ClassName() const override { return "TNumIO"; }

    // From another TNumIO: InputFormat, Beep, the range and DecPlaceSep, as
    // plain stores without re-validation. Other sources: the inherited rules.
    void Assign(TPersistent* Source) override;

    // Writing a different value empties the last valid text and re-validates.
    TInFormat GetInputFormat() const { return inputFormat_; }
    void SetInputFormat(TInFormat value);
    TDecPSep GetDecPlaceSep() const { return decPlaceSep_; }
    void SetDecPlaceSep(TDecPSep value);
    // 1 to 8; other values are clamped. No re-validation.
    int GetFixPointDecPlaces() const { return fixPointDecPlaces_; }
    void SetFixPointDecPlaces(int value);
    // A bound written on the wrong side of the other one exchanges places with
    // it. Every write empties the last valid text and re-validates; NaN is
    // ignored.
    double GetRangeLow() const { return rangeLow_; }
    void SetRangeLow(double value);
    double GetRangeHigh() const { return rangeHigh_; }
    void SetRangeHigh(double value);
    // Both bounds at once, given in either order: the smaller becomes RangeLow.
    // Empties the last valid text and re-validates once, as a single bound's
    // write does; a NaN in either leaves the range and the text alone.
    void SetRange(double low, double high);
    bool GetBeep() const { return beep_; }
    void SetBeep(bool value) { beep_ = value; }

    // The number the text shown denotes, or 0 when it does not convert.
    double GetValue() const;
    // Writes value in the field's notation and separator (see EntryText: in
    // itFixPoint with FixPointDecPlaces decimals) and validates it as an entry:
    // accepted, it becomes the last valid text and raises OnChange, also when
    // the field already showed that text. Returns false and changes nothing
    // (no beep) when the notation cannot hold the value or the entry lies
    // outside the range and is not 0.
    bool SetValue(long double value);
    // Value and range, for screen readers.
    std::optional<TAccessibleValue> GetAccessibleValue() const override;

    // Converts text under the current InputFormat and DecPlaceSep; true when it
    // is a valid entry (the range is not checked).
    bool TextToNum(const std::string& text, double& value) const;

    // Validates the text shown; see the paragraph at the top.
    void Change() override;

  protected:
    void AssignTo(TPersistent* Dest) override;
    void TranslateTypedText(std::string& Text, bool FromKeypad) override;

  private:
    // The separator mode of ScanFloat that DecPlaceSep stands for.
    int SeparatorMode() const;
    // Where the caret goes in fixed-point notation, decided from the text as
    // it stands and the last valid text.
    void PlaceFixPointCaret(const std::string& text);
    // Whether an entry of this value passes the range test.
    bool PassesRange(double value) const;
    // Replaces the text without validating or reporting it again.
    void SetOwnText(const std::string& text);
    void Revalidate();

    TInFormat inputFormat_ = itDynamic;
    int fixPointDecPlaces_ = 2;
    std::string lastValidText_;
    bool ignoreNextChange_ = false;
    bool beep_ = false;
    double rangeLow_ = 0;
    double rangeHigh_ = 0;
    TDecPSep decPlaceSep_ = dsSystem;
};

} // namespace qel
