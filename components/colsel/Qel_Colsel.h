// TColSel: a drop-down list of colours, each entry drawn as a swatch followed
// by the colour's name.
//
// Behind the list lie 255 colour slots (numbered 1 to 255), each with a colour
// and a name; the first NumColors of them are offered, list item i showing slot
// i + 1. The host reads and sets the chosen colour through SelColor and learns
// of the user's picks through OnChange (after OnClick). Assigning SelColor
// selects the first offered slot of the same resolved RGB value or, when there
// is none, writes the colour into the selected slot under a name the host may
// choose through OnColorNameChange. No assignment from code raises OnClick or
// OnChange.
//
// Typing selects by name, with or without the "cl" of the toolkit's colour
// names: "r" as well as "clr" finds "clRed".
//
// Screen readers read an entry by its colour in words ("Yellow", "Button
// face", "#FF8000" for a colour that is no constant), or by the name a host
// gave it through OnColorNameChange.
//
// A host may mark slots (SetSlotMarked): a marked swatch carries an outline,
// and opening the list from the swatch column of a marked, selected slot lets
// the user redefine that slot's colour in the colour dialog.
#pragma once

#include "components/colsel/StandardColors.h"
#include "toolkit/controls/ComboBox.h"

#include <array>
#include <functional>
#include <string>

namespace qel {

using TOnColorNameChangeEvent = std::function<void(TObject* Sender, std::string& ColorName)>;

class TColSel : public TCustomComboBox {
  public:
    static constexpr int SlotCount = 255;

    explicit TColSel(TComponent* AOwner);
    std::string ClassName() const override { return "TColSel"; }

    int GetColorBarWidth() const { return colorBarWidth_; }
    // Negative widths and the present width are ignored.
    void SetColorBarWidth(int value);
    int GetNumColors() const { return numColors_; }
    // 1..255; other values are ignored. Selects slot 1 and refills the list.
    void SetNumColors(int value);
    // The selected slot's colour as stored (a system colour stays one).
    TColor GetSelColor() const;
    void SetSelColor(TColor value);
    // The selector's own copy of its enabled state, which the drawing follows.
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value) override;

    // Slot access, 1-based. The getters throw std::out_of_range outside 1..255;
    // SetSlotMarked ignores such slots and GetSlotMarked reports them unmarked.
    int GetCurrentSlot() const { return currentSlot_; }
    TColor GetSlotColor(int Slot) const;
    const std::string& GetSlotName(int Slot) const;
    bool GetSlotMarked(int Slot) const;
    void SetSlotMarked(int Slot, bool Marked);

    TOnColorNameChangeEvent OnColorNameChange;

    void Loaded() override;
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
    void Click() override;
    void DropDown() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    std::string GetItemAccessibleName(int Index) const override;

  protected:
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
