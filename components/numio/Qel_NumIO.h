/// @file
/// The numeric input field TNumIO, with the number scanners, the formatter
/// and the notations it rests on (included from here, so this one header
/// gives all of them).
#pragma once

#include "components/base/Qel_qelbase.h"
#include "components/numio/FormatNum.h"
#include "components/numio/NumberScanners.h"
#include "components/numio/NumberText.h"
#include "qel/components/Export.h"
#include "toolkit/controls/Edit.h"

#include <optional>
#include <string>

namespace qel {

/// The ScanFloat separator mode that sep stands for: dsSystem the system's
/// decimal separator (SystemDecimalSeparator: the comma when that is ",", else
/// the point), dsDot SepDot, dsComma SepComma, dsBoth SepEither; a value
/// outside TDecPSep no separator at all (0).
QEL_COMPONENTS_EXPORT int SeparatorModeOf(TDecPSep sep);

/// A one-line edit field that accepts only numbers: in its InputFormat, with
/// its DecPlaceSep, and within RangeLow to RangeHigh.
///
/// @image html numeric-field.png "The band count of the demo window"
///
/// The field validates its text after every change, typed or set from code
/// (SetText). A text that converts to a number within the range, or to 0
/// whatever the range, is accepted: it becomes the last valid text and
/// OnChange is raised. Any other text is thrown away: the last valid text is
/// put back, the caret moves one place left, the field repaints at once and,
/// with Beep, the system beep sounds; OnChange is not raised. Deleting the
/// whole text therefore puts the last valid text back. In itFixPoint the field
/// also rewrites every accepted entry with exactly FixPointDecPlaces decimals,
/// after OnChange has seen the text as typed. The field's own rewrites and
/// reverts are never validated again and never raise OnChange.
///
/// <b>A field made in code accepts only 0 until it is given a range:</b> its
/// range starts as 0 to 0 (in a form designer, -MaxNumValue to MaxNumValue).
///
/// @code{.cpp}
/// auto* bands = new TNumIO(form); // the form owns it
/// bands->SetParent(form);
/// bands->SetBounds(112, 64, 57, 24);
/// bands->SetInputFormat(itInt);
/// bands->SetRange(1, 255);        // the default range 0..0 accepts only 0
/// bands->OnChange = [=](TObject*) { panel->SetNrColors(int(bands->GetValue())); };
/// bands->SetText("32");           // accepted: raises OnChange
/// bands->SetText("300");          // out of range: "32" comes back, no OnChange
/// @endcode
///
/// <b>Notations</b> (TInFormat): itDynamic (the default) reads "$ff" as 255,
/// "%101" as 5, "&17" as 15 and anything else as a floating-point number with
/// an optional exponent ("1e3"). Leading blanks are ignored, any other blank
/// rejects the text, and a text of blanks only is 0. A lone "-" is 0 and so
/// accepted; so is an exponent letter or sign still being typed ("1e", "1e-").
///
/// <b>In a stored layout</b> the field's own properties are stored in this
/// order (RangeHigh before RangeLow), each of the six always, then the
/// field's Text unless it is empty:
///
/// | Property | Type | New field | Setting it |
/// |---|---|---|---|
/// | Beep | bool | false | stores it |
/// | DecPlaceSep | TDecPSep | dsSystem | when it changes: forgets the last valid text, validates |
/// | FixPointDecPlaces | int | 2 | clamps to 1..8 |
/// | InputFormat | TInFormat | itDynamic | when it changes: forgets the last valid text, validates
/// | | RangeHigh | double | 0 | swaps with RangeLow when below it; forgets, validates | | RangeLow
/// | double | 0 | swaps with RangeHigh when above it; forgets, validates |
///
/// The field also publishes the toolkit's TabStop, AutoSelect, Font,
/// ParentFont, ReadOnly and Text, and the events OnChange, OnClick,
/// OnDblClick, OnMouseDown, OnMouseMove and OnMouseUp. While a layout is read
/// the range setters validate the text at once, and the stored Text comes
/// after them, so it is validated against the stored range.
class QEL_COMPONENTS_EXPORT TNumIO : public TCustomEdit {
  public:
    /// An empty field in itDynamic with dsSystem, 2 fixed-point decimals, no
    /// beep and the range 0 to 0 (in a form designer, -MaxNumValue to
    /// MaxNumValue, and no validation while designing). The owner destroys it;
    /// with nullptr the creator does.
    explicit TNumIO(TComponent* AOwner);
    /// Destroys the field and its last valid text.
    ~TNumIO() override;
    /// "TNumIO", the class's name in a stored layout.
    std::string ClassName() const override { return "TNumIO"; }

    /// From another TNumIO, copies InputFormat, Beep, the range and
    /// DecPlaceSep as plain stores, without validating the text; the field
    /// keeps its own FixPointDecPlaces and text. Other sources follow the
    /// toolkit's rules (TPersistent::Assign).
    void Assign(TPersistent* Source) override;

    /// The notation the field accepts. Default itDynamic. Setting a different
    /// value empties the last valid text and validates the text shown at once:
    /// accepted, it raises OnChange; rejected, the field becomes empty. Setting
    /// the present value does nothing.
    ///@{
    TInFormat GetInputFormat() const { return inputFormat_; }
    void SetInputFormat(TInFormat value);
    ///@}

    /// Which decimal separator the floating-point notations accept. Default
    /// dsSystem, the locale's. Setting a different value empties the last
    /// valid text and validates the text shown, as SetInputFormat does.
    ///@{
    TDecPSep GetDecPlaceSep() const { return decPlaceSep_; }
    void SetDecPlaceSep(TDecPSep value);
    ///@}

    /// The number of decimals itFixPoint rewrites an entry with, 1 to 8.
    /// Default 2. Setting it clamps the value (0 gives 1, 12 gives 8); the
    /// text shown is not validated again.
    ///@{
    int GetFixPointDecPlaces() const { return fixPointDecPlaces_; }
    void SetFixPointDecPlaces(int value);
    ///@}

    /// The smallest number accepted (0 is accepted whatever the range).
    /// Default 0. A value below RangeHigh becomes RangeLow; any other value
    /// swaps places: the old RangeHigh becomes RangeLow and the value RangeHigh
    /// (with the range 0 to 10, setting 20 gives 10 to 20). Every write, even
    /// of the present value, empties the last valid text and validates the
    /// text shown at once, so a text outside the new range is replaced by the
    /// empty text. NaN is ignored. While a stored layout is read, the value is
    /// kept as read and Loaded puts the two ends in order, so a stored range
    /// comes back as it was written, negative ones too.
    ///@{
    double GetRangeLow() const { return rangeLow_; }
    void SetRangeLow(double value);
    ///@}

    /// The largest number accepted. Default 0. A value above RangeLow becomes
    /// RangeHigh; any other value swaps places: the old RangeLow becomes
    /// RangeHigh and the value RangeLow (with the range 0 to 10, setting -5
    /// gives -5 to 0). Every write empties the last valid text and validates
    /// the text shown, as SetRangeLow does. NaN is ignored; while a stored
    /// layout is read, the value is kept as read, as SetRangeLow says.
    ///@{
    double GetRangeHigh() const { return rangeHigh_; }
    void SetRangeHigh(double value);
    ///@}

    /// Sets both bounds in one step, given in either order: the smaller
    /// becomes RangeLow. Empties the last valid text and validates the text
    /// shown once, as a single bound's write does; a NaN in either leaves the
    /// range and the text alone.
    void SetRange(double low, double high);

    /// Whether a rejected entry sounds the system beep. Default false.
    ///@{
    bool GetBeep() const { return beep_; }
    void SetBeep(bool value) { beep_ = value; }
    ///@}

    /// The number the text shown denotes, or 0 when it does not convert ("1,5"
    /// under dsComma is 1.5; "abc" and the empty text are 0).
    double GetValue() const;
    /// Writes value in the field's notation and separator (see EntryText: in
    /// itFixPoint with FixPointDecPlaces decimals) and validates it as an
    /// entry: accepted, it becomes the last valid text and raises OnChange,
    /// also when the field already showed that text.
    /// @return false, changing nothing (and without a beep), when the notation
    /// cannot hold the value or it lies outside the range and is not 0.
    bool SetValue(long double value);
    /// The value and the range, for screen readers.
    std::optional<TAccessibleValue> GetAccessibleValue() const override;

    /// Converts text under the current InputFormat and DecPlaceSep, without
    /// looking at the range.
    /// @return true when text is a valid entry, value then holding its number.
    bool TextToNum(const std::string& text, double& value) const;

    /// Validates the text shown, as the class description says; the toolkit
    /// runs it after every change of the text.
    void Change() override;

  protected:
    /// Puts the range read from a stored layout in order (as SetRange does)
    /// and validates the text against it.
    void Loaded() override;
    /// Into another TNumIO of this field's class (or TNumIO itself), through
    /// its Assign; otherwise the toolkit's rules.
    void AssignTo(TPersistent* Dest) override;
    /// Where the separator in force is the comma, the numeric keypad's decimal
    /// key types the comma.
    void TranslateTypedText(std::string& Text, bool FromKeypad) override;

  private:
    int SeparatorMode() const { return SeparatorModeOf(decPlaceSep_); }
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
