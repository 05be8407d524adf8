/*
 * Keeps a fixed table of colours, names and marks and shows its first entries as a drop-down list
 * with painted swatches. The table is the source of truth: the list is filled from it, and list
 * item i stands for slot i + 1. The current slot, held apart from the list's own selection,
 * decides which colour is read or overwritten, and it stays within the offered slots. Picks by the
 * user reach it through Click and assignments through SetSelColor; a colour that no offered slot
 * has replaces the current slot's. Mouse movement leaves a note that DropDown uses to decide
 * whether to offer the colour dialog first.
 */
#include "components/colsel/Qel_Colsel.h"

#include "components/internal/ClassRegistrations.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace qel {

namespace {

// Item rectangles come from the caller and the bar width has no upper limit,
// so coordinates are worked out in 64 bits and pinned to the int range; the
// canvas clips whatever lies off the surface.
int Pin(std::int64_t v) {
    // With a left edge of 0 and a bar width of 2147483647, adding 3 would overflow an int; here
    // the sum is pinned to 2147483647.
    return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// Black on light colours, white on dark ones, by a weighted brightness that
// counts green twice.
TColor MarkerPenColor(TColor slotColor) {
    // A system colour has to be resolved first, since its stored value holds no channels to weigh.
    const TColor rgb = ColorToRGB(slotColor);
    const long double r = RedOf(rgb);
    const long double g = GreenOf(rgb);
    const long double b = BlueOf(rgb);
    // The weights add up to 4, so halving the root brings white to 255. Yellow gives about 221 and
    // pure green about 180.3, both just or well above the limit and so marked in black; pure red
    // gives 127.5 and is marked in white.
    const long double v = std::sqrt(r * r + 2 * g * g + b * b) / 2;
    return v > 180 ? clBlack : clWhite;
}

} // namespace

// Published in declaration order; a form stores ColorBarWidth, Enabled,
// NumColors and SelColor in that order, so SelColor is searched among the
// slots NumColors offers. TabStop replaces the inherited one in its place.
void RegisterColSelClass() {
    // SetNumColors also returns the selection to slot 1, so a SelColor read before NumColors would
    // lose its place.
    TClassBuilder<TColSel>("TColSel", "TCustomComboBox")
        .Boolean("TabStop", &TColSel::GetTabStop, &TColSel::SetTabStop, true)
        .Color("Color", &TColSel::GetColor, &TColSel::SetColor, clWindow)
        .Integer("ColorBarWidth", &TColSel::GetColorBarWidth, &TColSel::SetColorBarWidth)
        .Integer("DropDownCount", &TColSel::GetDropDownCount, &TColSel::SetDropDownCount, 8)
        .Boolean("Enabled", &TColSel::GetEnabled, &TColSel::SetEnabled)
        .Font()
        .Integer("NumColors", &TColSel::GetNumColors, &TColSel::SetNumColors)
        .Boolean("ParentColor", &TColSel::GetParentColor, &TColSel::SetParentColor, false)
        .Boolean("ParentFont", &TColSel::GetParentFont, &TColSel::SetParentFont, true)
        .Boolean("ParentShowHint", &TColSel::GetParentShowHint, &TColSel::SetParentShowHint, true)
        .Color("SelColor", &TColSel::GetSelColor, &TColSel::SetSelColor)
        .ShowHint()
        .Boolean("Visible", &TColSel::GetVisible, &TColSel::SetVisible, true)
        .Event<TOnColorNameChangeEvent>("OnColorNameChange", &TColSel::OnColorNameChange)
        .Event<TNotifyEvent>("OnChange", &TColSel::OnChange)
        .Event<TNotifyEvent>("OnClick", &TColSel::OnClick)
        .Event<TNotifyEvent>("OnDropDown", &TColSel::OnDropDown)
        .Register();
}

TColSel::TColSel(TComponent* AOwner) : TCustomComboBox(AOwner) {
    // Sorting would break the rule that item i shows slot i + 1.
    SetSorted(false);
    SetStyle(csOwnerDrawFixed);
    for (std::size_t i = 0; i < slotColors_.size(); ++i) {
        slotColors_[i] = i < StandardColors.size() ? StandardColors[i] : clBlack;
        // GetItemAccessibleName compares against this same conversion to tell the selector's own
        // names from a host's.
        slotNames_[i] = ColorToString(slotColors_[i]);
    }
}

void TColSel::SetColorBarWidth(int value) {
    if (value == colorBarWidth_ || value < 0)
        return;
    colorBarWidth_ = value;
    Refresh();
}

void TColSel::SetNumColors(int value) {
    // The present value is let through on purpose: a selector made in code already has 20 here but
    // an empty list, and SetNumColors(20) must fill it.
    if (value < 1 || value > SlotCount)
        return;
    numColors_ = value;
    // Going back to slot 1 keeps the current slot within the new count, for example when slot 40
    // was selected and only 20 remain.
    currentSlot_ = 1;
    RebuildList();
}

TColor TColSel::GetSelColor() const {
    return slotColors_[std::size_t(currentSlot_ - 1)];
}

void TColSel::SetSelColor(TColor value) {
    // Both sides are compared as resolved RGB, so a system colour can match a plain one. The
    // search runs from the front, so the lowest of several equal slots wins.
    const TColor wanted = ColorToRGB(value);
    const auto offeredEnd = slotColors_.begin() + numColors_;
    const auto found = std::find_if(slotColors_.begin(), offeredEnd,
                                    [wanted](TColor c) { return ColorToRGB(c) == wanted; });
    if (found != offeredEnd) {
        currentSlot_ = int(found - slotColors_.begin()) + 1;
        SetItemIndex(currentSlot_ - 1);
    } else {
        StoreForeignColor(currentSlot_, value);
    }
    Refresh();
}

void TColSel::SetEnabled(bool value) {
    // Set before the base call, so that a repaint made during that call already draws the new
    // state; DrawItem reads this field.
    enabled_ = value;
    TCustomComboBox::SetEnabled(value);
    Refresh();
}

TColor TColSel::GetSlotColor(int Slot) const {
    if (!IsSlot(Slot))
        throw std::out_of_range("colour slot " + std::to_string(Slot) + " is not in 1..255");
    return slotColors_[std::size_t(Slot - 1)];
}

const std::string& TColSel::GetSlotName(int Slot) const {
    if (!IsSlot(Slot))
        throw std::out_of_range("colour slot " + std::to_string(Slot) + " is not in 1..255");
    return slotNames_[std::size_t(Slot - 1)];
}

void TColSel::SetSlot(int Slot, TColor Color, const std::string& Name) {
    if (!IsSlot(Slot))
        return;
    const auto i = std::size_t(Slot - 1);
    // Colour and name are stored even for a slot beyond the count, and appear once SetNumColors
    // offers it.
    slotColors_[i] = Color;
    slotNames_[i] = Name;
    // A slot the list does not offer shows nowhere yet.
    if (Slot > numColors_ || Slot > GetItems().Count())
        return;
    // The item is known to exist here. In a selector made in code and not yet filled, slot 5 is
    // within the count of 20 but has no item to replace.
    GetItems().Replace(Slot - 1, Name);
    Refresh();
}

bool TColSel::GetSlotMarked(int Slot) const {
    return IsSlot(Slot) && slotMarked_[std::size_t(Slot - 1)];
}

void TColSel::SetSlotMarked(int Slot, bool Marked) {
    if (!IsSlot(Slot))
        return;
    slotMarked_[std::size_t(Slot - 1)] = Marked;
    Refresh();
}

void TColSel::Loaded() {
    TCustomComboBox::Loaded();
    RebuildList();
}

void TColSel::RebuildList() {
    TComboBoxItems& items = GetItems();
    items.Clear();
    for (int s = 1; s <= numColors_; ++s)
        items.Add(slotNames_[std::size_t(s - 1)]);
    // The selection comes from the current slot and not from the old list, so it survives the
    // clearing.
    SetItemIndex(currentSlot_ - 1);
}

std::string TColSel::ItemSearchText(int Index) const {
    // "clRed" also answers to "r": users type the colour, not the prefix.
    const std::string& name = GetItems()[Index];
    // "clRed" gives "Red"; "Company blue", and "cl" alone, give an empty string.
    return name.size() > 2 && name.compare(0, 2, "cl") == 0 ? name.substr(2) : std::string();
}

void TColSel::StoreForeignColor(int slot, TColor color) {
    const auto i = std::size_t(slot - 1);
    // The colour goes in before the handler runs, so a handler that reads the slot sees the new
    // colour but still the old name.
    slotColors_[i] = color;
    // The name is made from the resolved RGB value, while the slot keeps the colour as it was
    // passed.
    std::string name = ColorToString(ColorToRGB(color));
    if (OnColorNameChange)
        OnColorNameChange(this, name);
    slotNames_[i] = std::move(name);
    ItemAccessibleNameChanged(slot - 1);
}

std::string TColSel::GetItemAccessibleName(int Index) const {
    if (Index < 0 || Index >= numColors_)
        return {};
    const auto i = std::size_t(Index);
    const TColor color = slotColors_[i];
    // A name the selector gave itself reads as the colour; a host's name as it stands.
    if (slotNames_[i] == ColorToString(color))
        return ColorToReadableName(color);
    // StoreForeignColor names a system colour by its resolved value, which the first comparison
    // does not recognise; this one does.
    if (slotNames_[i] == ColorToString(ColorToRGB(color)))
        return ColorToReadableName(ColorToRGB(color));
    return slotNames_[i];
}

void TColSel::DrawItem(int Index, const TRect& Rect, TOwnerDrawState) {
    // The bound is the size of the table and not the number of offered slots; it keeps the array
    // accesses below in range.
    if (Index < 0 || Index >= SlotCount)
        return;
    const auto i = std::size_t(Index);
    TCanvas& canvas = GetCanvas();
    TPen& pen = canvas.GetPen();
    TBrush& brush = canvas.GetBrush();
    TFont& font = canvas.GetFont();
    const TColor savedBrushColor = brush.GetColor();
    const TColor savedFontColor = font.GetColor();

    const std::int64_t L = Rect.Left, T = Rect.Top, B = Rect.Bottom;
    const std::int64_t W = colorBarWidth_;
    if (W > 0) {
        if (enabled_) {
            pen.SetColor(clBlack);
            brush.SetColor(slotColors_[i]);
        } else {
            pen.SetColor(clSilver);
            brush.SetColor(clSilver);
            // A disabled entry first gets a silver block reaching one pixel beyond the item at the
            // left, top and bottom; the grey outline is then drawn on it.
            canvas.Rectangle(Pin(L - 1), Pin(T - 1), Pin(L + 3 + W), Pin(B + 1));
            pen.SetColor(clGray);
        }
        canvas.Rectangle(Pin(L + 3), Pin(T + 2), Pin(L + 3 + W), Pin(B - 2));
    }
    // The marker reaches from 5 to 11 pixels right of the item's edge. The narrowest swatch
    // allowed here, 12 wide, spans 3 to 15 and so encloses it.
    if (W >= 12 && enabled_ && slotMarked_[i])
        DrawMarker(Rect.Left, Rect.Top, Rect.Bottom, slotColors_[i]);

    if (enabled_) {
        font.SetColor(clBlack);
        brush.SetColor(GetColor());
    } else {
        font.SetColor(clGray);
        brush.SetColor(clSilver);
    }
    const std::string& name = slotNames_[i];
    const std::int64_t h = canvas.TextHeight(name);
    // The text area starts where the swatch ends and the name 3 pixels further on. For an item 22
    // high and text 13 high the name starts (22 - 13) / 2 = 4 pixels down.
    canvas.TextRect(TRect{Pin(L + W + 3), Rect.Top, Rect.Right, Rect.Bottom}, Pin(L + W + 6),
                    Pin(T + (B - T - h) / 2), name);

    brush.SetColor(savedBrushColor);
    font.SetColor(savedFontColor);
}

void TColSel::DrawMarker(int left, int top, int bottom, TColor slotColor) {
    TCanvas& canvas = GetCanvas();
    const std::int64_t L = left, T = top, B = bottom;
    canvas.GetPen().SetColor(MarkerPenColor(slotColor));
    // The outline is a box with its two right corners cut off. For an item from 0 to 20 at left 0
    // it runs (5,4), (5,15), (8,15), (11,12), (11,7), (8,4) and back to the start, which closes
    // it.
    canvas.MoveTo(Pin(L + 5), Pin(T + 4));
    canvas.LineTo(Pin(L + 5), Pin(B - 5));
    canvas.LineTo(Pin(L + 8), Pin(B - 5));
    canvas.LineTo(Pin(L + 11), Pin(B - 8));
    canvas.LineTo(Pin(L + 11), Pin(T + 7));
    canvas.LineTo(Pin(L + 8), Pin(T + 4));
    canvas.LineTo(Pin(L + 5), Pin(T + 4));
    canvas.GetPen().SetColor(clBlack);
}

void TColSel::Click() {
    // Items a host may have added to the list itself lie outside the slots.
    const int index = GetItemIndex();
    // With no selection, index -1, or an item beyond the slots, the current slot stays as it was,
    // so GetSelColor still has a valid slot to read.
    if (index >= 0 && index < numColors_)
        currentSlot_ = index + 1;
    TCustomComboBox::Click();
}

void TColSel::DropDown() {
    const int index = GetItemIndex();
    // The index test keeps an empty selection from being looked up as slot 0.
    if (mouseOverBar_ == 1 && index >= 0 && GetSlotMarked(index + 1)) {
        const auto dialog = std::make_unique<TColorDialog>(this);
        dialog->SetColor(GetSelColor());
        if (dialog->Execute())
            StoreForeignColor(currentSlot_, dialog->GetColor());
        Refresh();
    }
    // The base call comes last, so an OnDropDown handler already finds the redefined colour.
    TCustomComboBox::DropDown();
}

void TColSel::MouseMove(TShiftState Shift, int X, int Y) {
    // With a bar of 30, X = 29 counts as over it and X = 30 does not.
    mouseOverBar_ = X < colorBarWidth_ ? 1 : 0;
    TCustomComboBox::MouseMove(Shift, X, Y);
}

} // namespace qel
