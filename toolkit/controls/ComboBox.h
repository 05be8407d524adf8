// TCustomComboBox: a drop-down list, optionally drawn by its owner.
//
// Assigning ItemIndex from code raises nothing. When the user selects an item
// with the mouse or the keyboard (typed-prefix search included), the toolkit
// calls Click and then raises OnChange. The typed-prefix search matches an
// item whose text, or whose ItemSearchText, begins with the typed characters
// (case ignored), taking the first such item in list order from where the
// search starts. In the owner-drawn styles the toolkit calls DrawItem for
// every visible item, with the canvas pointed at the item's surface and its
// font and brush set from the control's Font and Color (highlight colours for
// the selected item), and draws the focus rectangle after DrawItem returns.
// Screen readers read each item by GetItemAccessibleName when that gives a
// text, else by the item's text.
#pragma once

#include "toolkit/controls/WinControl.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/EnumSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

enum TComboBoxStyle : std::uint8_t {
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};
// The values' names in a stored layout (streaming/EnumNames.h).
constexpr std::array<const char*, 5> EnumNamesOf(TComboBoxStyle) {
    return {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"};
}

enum TOwnerDrawStateFlag : std::uint8_t {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odComboBoxEdit
};

using TOwnerDrawState = TEnumSet<TOwnerDrawStateFlag>;

class TCustomComboBox;

// The item texts of a combo box.
class TComboBoxItems {
  public:
    explicit TComboBoxItems(TCustomComboBox& owner) : owner_(owner) {}
    int Count() const { return int(items_.size()); }
    const std::string& operator[](int index) const { return items_.at(std::size_t(index)); }
    void Clear();
    int Add(const std::string& text);
    void Assign(const std::vector<std::string>& texts);
    const std::vector<std::string>& Strings() const { return items_; }

  private:
    TCustomComboBox& owner_;
    std::vector<std::string> items_;
};

class TCustomComboBox : public TWinControl {
  public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;
    std::string ClassName() const override { return "TCustomComboBox"; }

    TComboBoxStyle GetStyle() const { return style_; }
    void SetStyle(TComboBoxStyle value);
    TComboBoxItems& GetItems() { return items_; }
    const TComboBoxItems& GetItems() const { return items_; }
    int GetItemIndex() const;
    void SetItemIndex(int value);
    int GetItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    bool GetSorted() const { return sorted_; }
    void SetSorted(bool value);
    int GetDropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int value);
    std::string GetText() const;
    bool GetDroppedDown() const;
    void SetDroppedDown(bool value);

    // The surface DrawItem draws on.
    TCanvas& GetCanvas() { return canvas_; }

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

    // Draws item Index into Rect on the canvas (owner-drawn styles).
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    // Runs when the list is about to open; the default raises OnDropDown.
    virtual void DropDown();
    // Runs after a selection by the user, before OnChange; the default raises OnClick.
    void Click() override;
    // Raises OnChange.
    virtual void Change();

    // What a screen reader reads for item Index; empty: the item's text.
    virtual std::string GetItemAccessibleName(int Index) const;

  protected:
    void ColorChanged() override;
    // A further text item Index answers to in the typed-prefix search, read
    // when the item is added; the default, empty, adds none.
    virtual std::string ItemSearchText(int Index) const;
    // Hands the GetItemAccessibleName of every item, or of one, to the
    // screen readers again.
    void ItemAccessibleNamesChanged();
    void ItemAccessibleNameChanged(int index);

  private:
    friend class TComboBoxItems;
    friend struct TComboBoxPainter;
    void ItemInserted(int index);
    void ItemsReset();
    void SetSearchText(int index);
    void UserSelected();

    TComboBoxItems items_{*this};
    TComboBoxStyle style_ = csDropDown;
    int itemHeight_ = 16;
    bool sorted_ = false;
    int dropDownCount_ = 8;
    TCanvas canvas_;
};

class TComboBox : public TCustomComboBox {
  public:
    using TCustomComboBox::TCustomComboBox;
    std::string ClassName() const override { return "TComboBox"; }
};

} // namespace qel
