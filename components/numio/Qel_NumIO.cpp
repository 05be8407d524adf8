/*
 * Keeps an edit field to text that reads as a number in the chosen notation and lies within a
 * range. Change converts the current text and tests it; an accepted text becomes lastValidText_, a
 * refused one is replaced by it, and a fixed-point entry is rewritten with its set decimals.
 * SetValue takes the opposite path, from number to text, and tests the result before it touches
 * the field. Outside loading, a new notation, separator or range goes through Revalidate, which
 * puts the present text to the same test. SetOwnText flags the field's own writes so that Change
 * does not test them again.
 */
#include "components/numio/Qel_NumIO.h"

#include "components/internal/ClassRegistrations.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <typeinfo>

namespace qel {

namespace {

// Characters (not bytes) of UTF-8 text from byte `from` on.
int CharCount(const std::string& text, std::size_t from = 0) {
    return int(std::count_if(text.begin() + std::ptrdiff_t(from), text.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted: the two bytes C3 A9
        // count once, for C3.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string_view SeparatorChars(int sepMode) {
    switch (sepMode) {
    case SepDot:
        return ".";
    case SepComma:
        return ",";
    case SepEither:
        return ".,";
    default:
        return "";
    }
}

// The 1-based position of the first separator at or after byte `from`, 0 if none.
int SeparatorPos(const std::string& text, std::string_view separators, std::size_t from = 0) {
    const std::size_t at = text.find_first_of(separators, from);
    return at == std::string::npos ? 0 : int(at) + 1;
}

} // namespace

TNumIO::TNumIO(TComponent* AOwner) : TCustomEdit(AOwner) {
    if (GetComponentState().Contains(csDesigning)) {
        rangeLow_ = -double(MaxNumValue);
        rangeHigh_ = double(MaxNumValue);
    }
}

TNumIO::~TNumIO() = default;

// From another TNumIO only entry settings are taken, not the text. They go straight into the
// fields without Revalidate, so the present text stays as it is until the next Change.
void TNumIO::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TNumIO*>(Source)) {
        inputFormat_ = other->inputFormat_;
        beep_ = other->beep_;
        rangeLow_ = other->rangeLow_;
        rangeHigh_ = other->rangeHigh_;
        decPlaceSep_ = other->decPlaceSep_;
        return;
    }
    TCustomEdit::Assign(Source);
}

void TNumIO::AssignTo(TPersistent* Dest) {
    // This field is an instance of Dest's class when that class is TNumIO
    // itself or exactly this field's class.
    auto* dest = dynamic_cast<TNumIO*>(Dest);
    if (dest && (typeid(*dest) == typeid(TNumIO) || typeid(*dest) == typeid(*this))) {
        dest->Assign(this);
        return;
    }
    TCustomEdit::AssignTo(Dest);
}

void TNumIO::SetInputFormat(TInFormat value) {
    if (value == inputFormat_)
        return;
    // Must be stored before Revalidate, which reads the text under the new notation. "1.5" entered
    // as itFloat does not scan whole as itInt, so that switch empties the field.
    inputFormat_ = value;
    Revalidate();
}

void TNumIO::SetDecPlaceSep(TDecPSep value) {
    if (value == decPlaceSep_)
        return;
    decPlaceSep_ = value;
    Revalidate();
}

void TNumIO::SetFixPointDecPlaces(int value) {
    // The text is not rewritten here; the new count applies from the next Change or SetValue on.
    fixPointDecPlaces_ = std::clamp(value, 1, 8);
}

// A stored layout holds the two ends one after the other, and either order
// can make the swap rule lose one of them; read, they wait for Loaded.
void TNumIO::SetRangeLow(double value) {
    if (std::isnan(value))
        return;
    if (GetComponentState().Contains(csLoading)) {
        rangeLow_ = value;
        return;
    }
    if (value < rangeHigh_) {
        rangeLow_ = value;
    } else {
        // A low end at or above the high end swaps roles with it instead of being refused: with 0
        // to 10, setting 20 gives 10 to 20.
        rangeLow_ = rangeHigh_;
        rangeHigh_ = value;
    }
    Revalidate();
}

void TNumIO::SetRangeHigh(double value) {
    if (std::isnan(value))
        return;
    if (GetComponentState().Contains(csLoading)) {
        rangeHigh_ = value;
        return;
    }
    if (value > rangeLow_) {
        rangeHigh_ = value;
    } else {
        // The mirror case: with 5 to 10, setting the high end to 2 gives 2 to 5.
        rangeHigh_ = rangeLow_;
        rangeLow_ = value;
    }
    Revalidate();
}

void TNumIO::SetRange(double low, double high) {
    // A NaN end would fail each comparison in PassesRange and leave zero as the one accepted
    // value.
    if (std::isnan(low) || std::isnan(high))
        return;
    rangeLow_ = std::min(low, high);
    rangeHigh_ = std::max(low, high);
    Revalidate();
}

void TNumIO::Loaded() {
    TCustomEdit::Loaded();
    // The ends read from the layout are put in order only now that both are known, and the text is
    // tested against them.
    SetRange(rangeLow_, rangeHigh_);
}

std::optional<TAccessibleValue> TNumIO::GetAccessibleValue() const {
    return TAccessibleValue{GetValue(), rangeLow_, rangeHigh_};
}

double TNumIO::GetValue() const {
    double value = 0;
    return TextToNum(GetText(), value) ? value : 0;
}

bool TNumIO::SetValue(long double value) {
    std::string text;
    double entered = 0;
    // The range test uses the number read back from the text, not the argument, because rounding
    // can move it over an end: 9.996 with two decimals becomes "10.00" and fails a high end of
    // 9.999. On failure the field is left alone.
    if (!EntryText(value, inputFormat_, SeparatorMode(), fixPointDecPlaces_, text) ||
        !TextToNum(text, entered) || !PassesRange(entered))
        return false;
    // Text the field already shows is validated again, as an entry.
    if (text == GetText())
        Change();
    else
        SetText(text);
    return true;
}

bool TNumIO::TextToNum(const std::string& text, double& value) const {
    return ConvertNumber(text, inputFormat_, SeparatorMode(), value);
}

int SeparatorModeOf(TDecPSep sep) {
    switch (sep) {
    case dsSystem:
        // Asked anew on each call, so no copy of the system setting can go stale. A system
        // separator other than the comma counts as the dot.
        return SystemDecimalSeparator() == ',' ? SepComma : SepDot;
    case dsDot:
        return SepDot;
    case dsComma:
        return SepComma;
    case dsBoth:
        return SepEither;
    default:
        return 0; // no separator
    }
}

void TNumIO::Change() {
    if (GetComponentState().Contains(csDesigning))
        return;
    if (ignoreNextChange_) {
        ignoreNextChange_ = false;
        return;
    }
    // The caret is placed before the test because PlaceFixPointCaret compares the new text with
    // lastValidText_, which an accepted entry overwrites below.
    const std::string text = GetText();
    if (inputFormat_ == itFixPoint)
        PlaceFixPointCaret(text);

    double value = 0;
    bool accepted = false;
    std::string replacement;
    bool replace = false;
    if (TextToNum(text, value)) {
        if (inputFormat_ == itFixPoint) {
            replacement = FixPointText(value, fixPointDecPlaces_, SeparatorMode());
            replace = true;
            SetSelStart(GetSelStart());
        }
        accepted = PassesRange(value);
        if (accepted) {
            // Holds the text as typed, before the fixed-point rewrite, and is set before the
            // inherited Change runs.
            lastValidText_ = text;
            TCustomEdit::Change();
        }
    }
    if (!accepted) {
        // This also covers an emptied field: an empty text does not convert, so the last valid
        // text returns.
        replacement = lastValidText_;
        replace = true;
        // A refused character that was just typed stands before the caret, so the caret steps back
        // over it, but not below 0.
        SetSelStart(std::max(0, GetSelStart() - 1));
        Update();
        if (beep_)
            MessageBeep(0);
    }
    if (replace)
        SetOwnText(replacement);
}

void TNumIO::PlaceFixPointCaret(const std::string& text) {
    const std::string_view separators = SeparatorChars(SeparatorMode());
    const int first = SeparatorPos(text, separators);
    // Being 1-based, first used as a byte offset already points past the first separator, so the
    // search cannot find that one again.
    const int second = first == 0 ? 0 : SeparatorPos(text, separators, std::size_t(first));
    const int lastValidSeparator = SeparatorPos(lastValidText_, separators);

    // The separator was deleted: the caret goes just before where it stood.
    int a = first;
    if (a == 0) {
        // With "12.34" as the last valid text the separator stood at 3; once it is deleted, "1234"
        // gets the caret at 2, between "12" and "34".
        a = lastValidSeparator > 1 ? lastValidSeparator - 1 : lastValidSeparator;
        SetSelStart(a);
    }
    // A second separator, or none anywhere: the caret goes after the old one.
    if (a < second || a == 0)
        SetSelStart(lastValidSeparator);
    // Too many decimals: the caret stays where it is, without a selection.
    const int decimalsTyped = first == 0 ? CharCount(text) : CharCount(text, std::size_t(first));
    if (decimalsTyped > fixPointDecPlaces_)
        SetSelStart(GetSelStart());
}

bool TNumIO::PassesRange(double value) const {
    // Both ends belong to the range. Zero passes even outside it, because a lone "-" or separator
    // reads as 0 and must be allowed while a number is being typed.
    return (rangeLow_ <= value && value <= rangeHigh_) || value == 0;
}

void TNumIO::TranslateTypedText(std::string& Text, bool FromKeypad) {
    // The keypad's decimal key sends "." under every locale.
    if (FromKeypad && Text == "." && SeparatorMode() == SepComma)
        Text.assign(1, ',');
}

void TNumIO::SetOwnText(const std::string& text) {
    if (text == GetText())
        return;
    // Set before the write, because SetText can run Change from within; that call clears the flag
    // and returns, which keeps a replacement from being tested in turn.
    ignoreNextChange_ = true;
    SetText(text);
    // Should the write not have run Change (nothing changed after all), the
    // flag must not swallow the next real edit.
    ignoreNextChange_ = false;
}

void TNumIO::Revalidate() {
    // The old text was accepted under the former settings and must not come back under the new
    // ones. With it cleared, a present text that now fails leaves the field empty.
    lastValidText_.clear();
    Change();
}

void RegisterNumIOClass() {
    // Stored layouts refer to properties by these strings, so renaming one cuts it off from
    // layouts already saved. RangeHigh and RangeLow can be read in either order, as their setters
    // only store the value during loading.
    TClassBuilder<TNumIO>("TNumIO", "TCustomEdit")
        .Boolean("TabStop", &TNumIO::GetTabStop, &TNumIO::SetTabStop, true)
        .Boolean("AutoSelect", &TNumIO::GetAutoSelect, &TNumIO::SetAutoSelect, true)
        .Boolean("Beep", &TNumIO::GetBeep, &TNumIO::SetBeep)
        .Enum<TDecPSep>("DecPlaceSep", &TNumIO::GetDecPlaceSep, &TNumIO::SetDecPlaceSep)
        .Integer("FixPointDecPlaces", &TNumIO::GetFixPointDecPlaces, &TNumIO::SetFixPointDecPlaces)
        .Font()
        .Enum<TInFormat>("InputFormat", &TNumIO::GetInputFormat, &TNumIO::SetInputFormat)
        .Boolean("ParentFont", &TNumIO::GetParentFont, &TNumIO::SetParentFont, true)
        .Float("RangeHigh", &TNumIO::GetRangeHigh, &TNumIO::SetRangeHigh)
        .Float("RangeLow", &TNumIO::GetRangeLow, &TNumIO::SetRangeLow)
        .Boolean("ReadOnly", &TNumIO::GetReadOnly, &TNumIO::SetReadOnly, false)
        .String("Text", &TNumIO::GetText, &TNumIO::SetText, std::string())
        .Event<TNotifyEvent>("OnChange", &TNumIO::OnChange)
        .Event<TNotifyEvent>("OnClick", &TNumIO::OnClick)
        .Event<TNotifyEvent>("OnDblClick", &TNumIO::OnDblClick)
        .Event<TMouseEvent>("OnMouseDown", &TNumIO::OnMouseDown)
        .Event<TMouseMoveEvent>("OnMouseMove", &TNumIO::OnMouseMove)
        .Event<TMouseEvent>("OnMouseUp", &TNumIO::OnMouseUp)
        .Register();
}

} // namespace qel
