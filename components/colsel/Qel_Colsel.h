/// @file
/// TColSel, the colour selector: a drop-down list of colours, each entry drawn
/// as a swatch followed by the colour's name, with the event type its hosts
/// name colours through (TOnColorNameChangeEvent).
#pragma once

#include "components/colsel/StandardColors.h"
#include "qel/components/Export.h"
#include "toolkit/controls/ComboBox.h"

#include <array>
#include <functional>
#include <string>

namespace qel {

/// The handler a TColSel asks for the name of a colour it takes into a slot:
/// ColorName arrives as the selector's own name for it ("$00123456" for a
/// colour that is no constant) and the slot keeps what the handler leaves there.
using TOnColorNameChangeEvent = std::function<void(TObject* Sender, std::string& ColorName)>;

/// A drop-down list of colours: every entry, and the closed selector, shows a
/// swatch of the colour followed by its name.
///
/// @image html colour-selector.png "Two selectors of the demo window"
///
/// Behind the list lie 255 colour slots, numbered 1 to 255, each with a colour
/// and a name. The first NumColors of them are offered, list item i showing
/// slot i + 1. Slots 1 to 47 start with the StandardColors (the twenty plain
/// colours, then the system colours and clDefault and clNone among them), each
/// named by its identifier ("clYellow"); slots 48 to 255 start black, named
/// "clBlack". The host reads the chosen colour through GetSelColor, sets it
/// through SetSelColor, and learns of the user's choices through OnChange.
///
/// <b>A selector made in code shows no entries until SetNumColors is
/// called</b> (a stored layout does that itself, and Loaded fills the list
/// again). Until then GetSelColor is clBlack, the colour of slot 1.
///
/// @code{.cpp}
/// auto* colours = new TColSel(form); // the form owns it
/// colours->SetParent(form);
/// colours->SetBounds(8, 8, 129, 22);
/// colours->SetNumColors(20);        // offers the twenty plain colours
/// colours->SetSelColor(clYellow);   // selects slot 12; raises nothing
/// colours->OnChange = [=](TObject*) { panel->SetColorFirst(colours->GetSelColor()); };
/// colours->OnColorNameChange = [](TObject*, std::string& name) { name = "Company blue"; };
/// colours->SetSelColor(0x00A05000); // no offered slot has it: slot 12 becomes it
/// @endcode
///
/// <b>Setting a colour.</b> SetSelColor selects the lowest offered slot whose
/// colour resolves to the same RGB value. When there is none it writes the
/// colour into the selected slot instead, under the name OnColorNameChange
/// leaves for it; the colour the slot held before is gone from the selector
/// (nothing restores a standard colour), and the item's text keeps the old
/// name until the list is next filled.
///
/// <b>Events.</b> Only the user raises OnClick and OnChange: picking an entry
/// with the mouse or the keyboard (typing selects by name, with or without the
/// "cl": "r" as well as "clr" finds "clRed") selects its slot, then raises
/// OnClick, then OnChange, so both handlers read the new colour. Assignments
/// from code to SelColor, NumColors, ColorBarWidth and Enabled repaint the
/// selector and raise neither.
///
/// <b>In a stored layout</b> the selector's own properties are stored as
/// follows, in this order, ColorBarWidth before NumColors before SelColor, so
/// that the stored colour is looked for among the slots the stored count
/// offers:
///
/// | Property | Type | New selector | Setting it | Stored |
/// |---|---|---|---|---|
/// | TabStop | bool | true | the toolkit's | unless true |
/// | Color | TColor | clWindow | the background of the names | unless clWindow |
/// | ColorBarWidth | int | 30 | 0 or more; repaints | always |
/// | DropDownCount | int | 8 | entries visible in the open list | unless 8 |
/// | Enabled | bool | true | repaints; greys the entries | always |
/// | Font (.Color, .Height, .Name, .Style) | TFont | the parent's | the names' face and size |
/// while ParentFont is false | | NumColors | int | 20 | 1..255: refills the list, selects slot 1 |
/// always | | ParentColor | bool | false | the toolkit's | unless false | | ParentFont | bool |
/// true | the toolkit's | unless true | | ParentShowHint | bool | true | the toolkit's | unless
/// true | | SelColor | TColor | clBlack | selects the colour or takes it in; repaints | always | |
/// ShowHint | bool | the parent's | the toolkit's | while ParentShowHint is false | | Visible |
/// bool | true | the toolkit's | unless true |
///
/// with the events OnColorNameChange, OnChange, OnClick and OnDropDown. While a
/// layout is read, no handler is attached yet, so a stored colour that no
/// offered slot holds goes into slot 1 under its own name.
///
/// <b>Marked slots.</b> A host may mark slots (SetSlotMarked): a marked swatch
/// (at least 12 pixels wide, enabled) carries an outline, black or white
/// against the colour, and opening the list from the swatch column of a
/// marked, selected slot first lets the user redefine that slot's colour in the
/// colour dialog.
class QEL_COMPONENTS_EXPORT TColSel : public TCustomComboBox {
  public:
    /// The number of colour slots behind the list.
    static constexpr int SlotCount = 255;

    /// A selector with the standard slots, NumColors 20, slot 1 (clBlack)
    /// selected, a swatch 30 pixels wide, and an empty list: call SetNumColors
    /// to fill it. The owner destroys it; with nullptr the creator does.
    explicit TColSel(TComponent* AOwner);
    /// "TColSel", the class's name in a stored layout.
    std::string ClassName() const override { return "TColSel"; }

    /// The width of the swatch in pixels, 0 for none (the names then start 6
    /// pixels from the item's left edge). Default 30. Setting a different
    /// value of 0 or more repaints; a negative value, or the present one, is
    /// ignored. There is no upper limit.
    ///@{
    int GetColorBarWidth() const { return colorBarWidth_; }
    void SetColorBarWidth(int value);
    ///@}

    /// How many slots the list offers, 1 to 255. Default 20 (the plain
    /// colours). Setting a value in range, even the present one, fills the
    /// list with the first that many slots' names, selects slot 1 (so
    /// GetSelColor becomes slot 1's colour) and raises no event; a value
    /// outside 1..255 is ignored. Slot contents stay as they are.
    ///@{
    int GetNumColors() const { return numColors_; }
    void SetNumColors(int value);
    ///@}

    /// The selected slot's colour as stored: a system colour stays a system
    /// colour. Default clBlack (slot 1). Setting it selects the lowest offered
    /// slot of the same resolved RGB value, which keeps its own stored colour
    /// (setting clBtnFace may select a plain grey); with no such slot it
    /// writes the value, unchanged, into the selected slot, raising
    /// OnColorNameChange for its name. Either way the selector repaints and
    /// raises neither OnClick nor OnChange. Slots above NumColors are never
    /// searched.
    ///@{
    TColor GetSelColor() const;
    void SetSelColor(TColor value);
    ///@}

    /// Whether the selector takes input. Default true. A disabled selector
    /// draws every entry as a grey name on silver, with a grey-outlined silver
    /// swatch that no longer shows the colour. Setting it repaints and raises
    /// no event.
    ///@{
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value) override;
    ///@}

    /// The selected slot, 1 to NumColors; item GetCurrentSlot() - 1 shows it.
    int GetCurrentSlot() const { return currentSlot_; }
    /// The colour of a slot, 1 to 255, as stored.
    /// @throws std::out_of_range outside 1..255.
    TColor GetSlotColor(int Slot) const;
    /// The name a slot's entry shows, 1 to 255.
    /// @throws std::out_of_range outside 1..255.
    const std::string& GetSlotName(int Slot) const;
    /// Gives a slot, 1 to 255, a colour and the name its entry shows, and
    /// repaints when the list offers it; other slots are ignored. Raises no event,
    /// OnColorNameChange included: the name is the caller's. The list shows the new name at once; a
    /// selected slot stays selected with its new colour.
    void SetSlot(int Slot, TColor Color, const std::string& Name);
    /// Whether a slot is marked; false outside 1..255.
    bool GetSlotMarked(int Slot) const;
    /// Marks a slot, 1 to 255, or clears its mark, and repaints; other slots
    /// are ignored.
    void SetSlotMarked(int Slot, bool Marked);

    /// Raised when a colour from outside the offered slots is written into a
    /// slot: by SetSelColor, or when the user redefines a marked slot in the
    /// colour dialog. The handler may replace the name; the slot keeps what it
    /// leaves. Raised before the slot's name changes, and only then: never
    /// when SetSelColor finds the colour among the offered slots.
    TOnColorNameChangeEvent OnColorNameChange;

    /// Fills the list from the slots once a stored layout has been read, and
    /// selects the stored slot.
    void Loaded() override;
    /// Draws entry Index (0-based) into Rect: the swatch 3 pixels in from the
    /// left and 2 from the top and bottom, outlined in black, then the name in
    /// black on the selector's Color, centred in height (disabled: grey on
    /// silver). The selection is marked only by the toolkit's focus rectangle.
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
    /// Takes the user's pick: selects the slot of the selected item, then
    /// raises OnClick; the toolkit raises OnChange after it.
    void Click() override;
    /// Runs as the list is about to open: opened from the swatch column of a
    /// marked, selected slot, it first offers the colour dialog for that slot
    /// (no OnChange); then raises OnDropDown.
    void DropDown() override;
    /// Notes whether the mouse is over the swatch column, for DropDown.
    void MouseMove(TShiftState Shift, int X, int Y) override;
    /// An entry in words for screen readers ("Yellow", "Button face",
    /// "#FF8000" for a colour that is no constant), or the name a host gave it
    /// through OnColorNameChange as it stands.
    std::string GetItemAccessibleName(int Index) const override;

  protected:
    /// The name without its "cl", so that typing "r" finds "clRed".
    std::string ItemSearchText(int Index) const override;

  private:
    static bool IsSlot(int slot) { return slot >= 1 && slot <= SlotCount; }
    void RebuildList();
    // Stores a colour from outside the offered slots into the given slot, under
    // the name OnColorNameChange leaves for it.
    void StoreForeignColor(int slot, TColor color);
    void DrawMarker(int left, int top, int bottom, TColor slotColor);

    int colorBarWidth_ = 30;
    int currentSlot_ = 1;
    int numColors_ = 20;
    bool enabled_ = true;
    int mouseOverBar_ = 0;
    // Index 0 stands for slot 1.
    std::array<TColor, SlotCount> slotColors_{};
    std::array<std::string, SlotCount> slotNames_;
    std::array<bool, SlotCount> slotMarked_{};
};

} // namespace qel
