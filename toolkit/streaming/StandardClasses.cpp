// The published properties of the toolkit's own classes, in the order in which
// layouts store them. Defaults equal what the constructors set.
#include "toolkit/streaming/internal/StandardClasses.h"

#include "toolkit/controls/BitBtn.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Glyph.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/SpeedButton.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <limits>

namespace qel {

namespace {

// Tag holds a pointer-sized integer; a layout stores any value it can hold.
std::shared_ptr<const TPropertyInfo> TagProperty() {
    using TTag = detail::TValueProperty<TComponent, std::intptr_t>;
    // Built by hand from its parts: name, type, getter, setter, a converter from the layout value,
    // a converter back to one, and the default 0. RegisterBases adds the result through Custom, so
    // this conversion replaces the int-sized one that the plain Integer entries use.
    return std::make_shared<TTag>(
        "Tag", TPropertyType{"Integer", {}, {}}, [](const TComponent& c) { return c.GetTag(); },
        [](TComponent& c, std::intptr_t v) { c.SetTag(v); },
        [](const TLayoutValue& v, const std::string& p) {
            // Only an integer literal can pass. ToInt32 is called here for the error it raises on
            // other kinds, not for a number, so Tag values beyond 32 bits never go through it.
            if (v.kind != TLayoutValue::Kind::Integer)
                return std::intptr_t(detail::ToInt32(v, p)); // refuses with the usual message
            // The bounds are tested before the cast at the end, which would otherwise narrow the
            // number silently. Where intptr_t has 32 bits, 2147483648 is one past the maximum and
            // is refused; where it has 64, that number passes.
            if (v.integer < std::numeric_limits<std::intptr_t>::min() ||
                v.integer > std::numeric_limits<std::intptr_t>::max())
                detail::ThrowOutOfRange(v, p);
            return static_cast<std::intptr_t>(v.integer);
        },
        [](const std::intptr_t& v) { return TLayoutValue::Int(v); }, std::intptr_t(0));
}

// The layout delivers Cursor as an int. The limits are compared while the value is still an int,
// because after the cast to TCursor a number that does not fit would have turned into a different
// cursor. A refused value throws before SetCursor, so the control keeps the cursor it had.
void SetCursorChecked(TControl& c, int value) {
    if (value < std::numeric_limits<TCursor>::min() || value > std::numeric_limits<TCursor>::max())
        throw EPropertyError("Cursor: " + std::to_string(value) + " is out of range");
    c.SetCursor(static_cast<TCursor>(value));
}

// A glyph as the bytes of its bitmap file; an empty glyph has none.
template <class C> std::vector<std::uint8_t> GlyphBytes(const C& c) {
    const TBitmap& glyph = c.GetGlyph();
    // One zero dimension is enough to count as empty. The empty vector returned then is what
    // SetGlyphBytes turns back into an empty bitmap, so a control without a glyph survives storing
    // and loading, and EncodeGlyph is never asked for an image without pixels.
    if (glyph.GetWidth() == 0 || glyph.GetHeight() == 0)
        return {};
    return EncodeGlyph(glyph);
}

// The reverse of GlyphBytes, usable for each class that has SetGlyph. The bytes are decoded into a
// local bitmap first, so if DecodeGlyph throws, the control still has its former glyph.
template <class C> void SetGlyphBytes(C& c, std::vector<std::uint8_t> bytes) {
    TBitmap glyph;
    // Without bytes the decoder is skipped and the default-constructed bitmap is still passed on.
    // An empty value therefore replaces a glyph that the control already holds; it does not mean
    // "leave it alone".
    if (!bytes.empty())
        DecodeGlyph(bytes, glyph);
    c.SetGlyph(glyph);
}

// Registers the ancestors from the root down. The second builder argument names the parent class,
// and throughout these functions a parent is registered before a class that names it; keep to that
// when adding one. The trailing false is the same that TForm passes as a class no layout creates.
void RegisterBases() {
    // Tag is the one property published at this level. Custom takes a finished property object,
    // which TagProperty supplies.
    TClassBuilder<TComponent>("TComponent", "", false).Custom(TagProperty()).Register();
    TClassBuilder<TControl>("TControl", "TComponent", false)
        // Geometry beyond the toolkit's range (Control.h) is refused, not clamped.
        // A negative size within it still reads, as 0, as it always has.
        .BoundedInteger("Left", &TControl::GetLeft, &TControl::SetLeft, -MaxCoordinate,
                        MaxCoordinate)
        .BoundedInteger("Top", &TControl::GetTop, &TControl::SetTop, -MaxCoordinate, MaxCoordinate)
        .BoundedInteger("Width", &TControl::GetWidth, &TControl::SetWidth, -MaxCoordinate,
                        MaxCoordinate)
        .BoundedInteger("Height", &TControl::GetHeight, &TControl::SetHeight, -MaxCoordinate,
                        MaxCoordinate)
        .Integer(
            "Cursor", [](const TControl& c) { return int(c.GetCursor()); }, &SetCursorChecked,
            int(crDefault))
        .String(
            "Hint", [](const TControl& c) { return c.GetHint(); },
            [](TControl& c, std::string v) { c.SetHint(v); }, std::string())
        .String(
            "AccessibleName", [](const TControl& c) { return c.GetAccessibleName(); },
            [](TControl& c, std::string v) { c.SetAccessibleName(v); }, std::string())
        .String(
            "AccessibleDescription", [](const TControl& c) { return c.GetAccessibleDescription(); },
            [](TControl& c, std::string v) { c.SetAccessibleDescription(v); }, std::string())
        .Register();
    // Publishes nothing of its own, but TLabel and TSpeedButton name it as their parent, so it
    // needs an entry.
    TClassBuilder<TGraphicControl>("TGraphicControl", "TControl", false).Register();
    // TabStop defaults to false at this level. TBitBtn, TRadioGroup, TComboBox and TEdit each
    // publish it again with true; a new windowed control whose constructor turns it on has to do
    // the same.
    TClassBuilder<TWinControl>("TWinControl", "TControl", false)
        .Integer("TabOrder", &TWinControl::GetTabOrder, &TWinControl::SetTabOrder, -1)
        .Boolean("TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop, false)
        .Register();
}

// Width and Height are published again here, as derived values, although TControl already has
// them. Dotted names such as Font.Name are single identifiers in the layout text, so each font
// attribute is an entry of its own whose setter changes the form's font through GetFont. Those
// entries are given no default; adding one would go against the rule that they are always stored.
void RegisterForm() {
    // Forms are the roots of layouts, never created by one.
    TClassBuilder<TForm>("TForm", "TWinControl", false)
        // The frame size depends on the platform's frame; the client size is stored.
        .DerivedInteger("Width", &TForm::GetWidth, &TForm::SetWidth, -MaxCoordinate, MaxCoordinate)
        .DerivedInteger("Height", &TForm::GetHeight, &TForm::SetHeight, -MaxCoordinate,
                        MaxCoordinate)
        .String("Caption", &TForm::GetCaption, &TForm::SetCaption)
        .Enum<TFormBorderStyle>("BorderStyle", &TForm::GetBorderStyle, &TForm::SetBorderStyle,
                                bsSizeable)
        .BoundedInteger("ClientHeight", &TForm::GetClientHeight, &TForm::SetClientHeight,
                        -MaxCoordinate, MaxCoordinate)
        .BoundedInteger("ClientWidth", &TForm::GetClientWidth, &TForm::SetClientWidth,
                        -MaxCoordinate, MaxCoordinate)
        .Color("Color", &TForm::GetColor, &TForm::SetColor, clBtnFace)
        // A form's font is the one its controls inherit: always stored.
        .Color(
            "Font.Color", [](const TForm& f) { return f.GetFont().GetColor(); },
            [](TForm& f, TColor v) { f.GetFont().SetColor(v); })
        .Integer(
            "Font.Height", [](const TForm& f) { return f.GetFont().GetHeight(); },
            [](TForm& f, int v) { f.GetFont().SetHeight(v); })
        .String(
            "Font.Name", [](const TForm& f) { return f.GetFont().GetName(); },
            [](TForm& f, std::string v) { f.GetFont().SetName(v); })
        .FontStyles(
            "Font.Style", [](const TForm& f) { return f.GetFont().GetStyle(); },
            [](TForm& f, TFontStyles v) { f.GetFont().SetStyle(v); })
        .Boolean("Scaled", &TForm::GetScaled, &TForm::SetScaled, true)
        .Integer("PixelsPerInch", &TForm::GetPixelsPerInch, &TForm::SetPixelsPerInch)
        .Integer("TextHeight", &TForm::GetTextHeight, &TForm::SetTextHeight)
        .Event<TNotifyEvent>("OnClose", &TForm::OnClose)
        .Event<TNotifyEvent>("OnShow", &TForm::OnShow)
        .Register();
}

// Registers the controls whose parent is TGraphicControl. They have no TabOrder or TabStop, since
// TWinControl is the class that publishes those.
void RegisterGraphicControls() {
    // FocusControl refers to another component and is typed as TWinControl, so a TSpeedButton or
    // another label does not qualify as its target. Caption is given no default here, unlike in
    // TSpeedButton, where it is the empty string. Moving an entry in the chain changes the order
    // in which layouts store it.
    TClassBuilder<TLabel>("TLabel", "TGraphicControl")
        .Enum<TAlignment>("Alignment", &TLabel::GetAlignment, &TLabel::SetAlignment, taLeftJustify)
        .Boolean("AutoSize", &TLabel::GetAutoSize, &TLabel::SetAutoSize, true)
        .String("Caption", &TLabel::GetCaption, &TLabel::SetCaption)
        .Color("Color", &TLabel::GetColor, &TLabel::SetColor, clBtnFace)
        .Font()
        .Boolean("ParentFont", &TLabel::GetParentFont, &TLabel::SetParentFont, true)
        .Boolean("ShowAccelChar", &TLabel::GetShowAccelChar, &TLabel::SetShowAccelChar, true)
        .Boolean("Transparent", &TLabel::GetTransparent, &TLabel::SetTransparent, false)
        .Reference<TWinControl>("FocusControl", &TLabel::GetFocusControl, &TLabel::SetFocusControl)
        .Event<TNotifyEvent>("OnClick", &TLabel::OnClick)
        .Event<TNotifyEvent>("OnDblClick", &TLabel::OnDblClick)
        .Register();
    // GroupIndex and AllowAllUp come before Down, which depends on them.
    TClassBuilder<TSpeedButton>("TSpeedButton", "TGraphicControl")
        .Boolean("AllowAllUp", &TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp, false)
        .Integer("GroupIndex", &TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex, 0)
        .Boolean("Down", &TSpeedButton::GetDown, &TSpeedButton::SetDown, false)
        .String("Caption", &TSpeedButton::GetCaption, &TSpeedButton::SetCaption, std::string())
        .Boolean("Flat", &TSpeedButton::GetFlat, &TSpeedButton::SetFlat, false)
        .Binary("Glyph", &GlyphBytes<TSpeedButton>, &SetGlyphBytes<TSpeedButton>)
        .Boolean("ParentShowHint", &TSpeedButton::GetParentShowHint,
                 &TSpeedButton::SetParentShowHint, true)
        .ShowHint()
        .Event<TNotifyEvent>("OnClick", &TSpeedButton::OnClick)
        .Register();
}

// Registers the controls that descend from TWinControl. The two TCustom classes come directly
// before the class that names them as parent.
void RegisterWindowedControls() {
    // TabStop is repeated because the default must equal what the constructor sets: true here,
    // against false in TWinControl. Glyph goes through the same two templates as in TSpeedButton,
    // instantiated for this class.
    TClassBuilder<TBitBtn>("TBitBtn", "TWinControl")
        .Boolean("TabStop", &TBitBtn::GetTabStop, &TBitBtn::SetTabStop, true)
        .String("Caption", &TBitBtn::GetCaption, &TBitBtn::SetCaption)
        .Binary("Glyph", &GlyphBytes<TBitBtn>, &SetGlyphBytes<TBitBtn>)
        .Event<TNotifyEvent>("OnClick", &TBitBtn::OnClick)
        .Register();
    // Items before ItemIndex, which must find them.
    TClassBuilder<TRadioGroup>("TRadioGroup", "TWinControl")
        .Boolean("TabStop", &TRadioGroup::GetTabStop, &TRadioGroup::SetTabStop, true)
        .String("Caption", &TRadioGroup::GetCaption, &TRadioGroup::SetCaption)
        .Integer("Columns", &TRadioGroup::GetColumns, &TRadioGroup::SetColumns, 1)
        .Strings("Items", &TRadioGroup::GetItems, &TRadioGroup::SetItems)
        .Integer("ItemIndex", &TRadioGroup::GetItemIndex, &TRadioGroup::SetItemIndex, -1)
        .Event<TNotifyEvent>("OnClick", &TRadioGroup::OnClick)
        .Register();
    // Adds no property; it provides the parent that TComboBox names next. With false it is, like
    // the control bases, not a class for layouts to create.
    TClassBuilder<TCustomComboBox>("TCustomComboBox", "TWinControl", false).Register();
    // Items needs lambdas because GetItems returns a list object: reading takes its strings, and
    // writing assigns the whole vector to it in one call. TRadioGroup can pass its accessors
    // directly. Items stands before ItemIndex here too: ItemIndex = 2 needs at least three items
    // in place. ItemHeight is given no default, unlike DropDownCount with its 8.
    TClassBuilder<TComboBox>("TComboBox", "TCustomComboBox")
        .Boolean("TabStop", &TComboBox::GetTabStop, &TComboBox::SetTabStop, true)
        .Enum<TComboBoxStyle>("Style", &TComboBox::GetStyle, &TComboBox::SetStyle, csDropDown)
        .Integer("DropDownCount", &TComboBox::GetDropDownCount, &TComboBox::SetDropDownCount, 8)
        .Font()
        .Integer("ItemHeight", &TComboBox::GetItemHeight, &TComboBox::SetItemHeight)
        .Boolean("ParentFont", &TComboBox::GetParentFont, &TComboBox::SetParentFont, true)
        .Boolean("Sorted", &TComboBox::GetSorted, &TComboBox::SetSorted, false)
        .Strings(
            "Items", [](const TComboBox& c) { return c.GetItems().Strings(); },
            [](TComboBox& c, std::vector<std::string> v) { c.GetItems().Assign(v); })
        .Integer("ItemIndex", &TComboBox::GetItemIndex, &TComboBox::SetItemIndex, -1)
        .Event<TNotifyEvent>("OnChange", &TComboBox::OnChange)
        .Event<TNotifyEvent>("OnClick", &TComboBox::OnClick)
        .Event<TNotifyEvent>("OnDropDown", &TComboBox::OnDropDown)
        .Register();
    // Like TCustomComboBox, an entry without properties that serves as the parent of the class
    // after it.
    TClassBuilder<TCustomEdit>("TCustomEdit", "TWinControl", false).Register();
    // MaxLength and ReadOnly are listed ahead of Text, so in stored order they come before the
    // content. Text has the empty string as its default.
    TClassBuilder<TEdit>("TEdit", "TCustomEdit")
        .Boolean("TabStop", &TEdit::GetTabStop, &TEdit::SetTabStop, true)
        .Boolean("AutoSelect", &TEdit::GetAutoSelect, &TEdit::SetAutoSelect, true)
        .Font()
        .Integer("MaxLength", &TEdit::GetMaxLength, &TEdit::SetMaxLength, 0)
        .Boolean("ParentFont", &TEdit::GetParentFont, &TEdit::SetParentFont, true)
        .Boolean("ReadOnly", &TEdit::GetReadOnly, &TEdit::SetReadOnly, false)
        .String("Text", &TEdit::GetText, &TEdit::SetText, std::string())
        .Event<TNotifyEvent>("OnChange", &TEdit::OnChange)
        .Register();
}

} // namespace

// Runs the groups in dependency order and relies on being called once, as it keeps no record of an
// earlier run.
void RegisterStandardClasses() {
    // Must stay first: the other three groups name TWinControl or TGraphicControl as a parent.
    RegisterBases();
    RegisterForm();
    RegisterGraphicControls();
    RegisterWindowedControls();
}

} // namespace qel
