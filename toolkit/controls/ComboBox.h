/// @file
/// TCustomComboBox: a drop-down list, optionally drawn by its owner.
///
/// Assigning ItemIndex from code raises nothing. When the user selects an item
/// with the mouse or the keyboard (typed-prefix search included), the toolkit
/// calls Click and then raises OnChange. The typed-prefix search matches an
/// item whose text, or whose ItemSearchText, begins with the typed characters
/// (case ignored), taking the first such item in list order from where the
/// search starts. In the owner-drawn styles the toolkit calls DrawItem for
/// every visible item, with the canvas pointed at the item's surface and its
/// font and brush set from the control's Font and Color (highlight colours for
/// the selected item), and draws the focus rectangle after DrawItem returns.
/// Screen readers read each item by GetItemAccessibleName when that gives a
/// text, else by the item's text.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/EnumSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

/// How a combo box looks and what the user can do with it; see
/// TCustomComboBox::SetStyle.
enum TComboBoxStyle : std::uint8_t {
    csDropDown,         ///< An editable field with a drop-down list (the default).
    csSimple,           ///< An editable field with a list; shown as csDropDown.
    csDropDownList,     ///< Pick only: the field shows the selected item, no typing.
    csOwnerDrawFixed,   ///< Pick only, every item drawn by DrawItem, ItemHeight high.
    csOwnerDrawVariable ///< As csOwnerDrawFixed: every item is ItemHeight high too.
};
/// The names of the TComboBoxStyle values in a stored layout, in order of the values.
constexpr std::array<const char*, 5> EnumNamesOf(TComboBoxStyle) {
    return {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"};
}

/// What DrawItem is drawing; see TCustomComboBox::DrawItem.
enum TOwnerDrawStateFlag : std::uint8_t {
    odSelected,    ///< The item is highlighted: the current one of the open list,
                   ///< or the closed field while the control has the focus.
    odGrayed,      ///< The control is disabled (set together with odDisabled).
    odDisabled,    ///< The control is disabled.
    odChecked,     ///< Not used by combo boxes; never set.
    odFocused,     ///< The item gets the focus rectangle after DrawItem.
    odComboBoxEdit ///< The closed control's field is drawn, not an entry of the list.
};

/// The state DrawItem receives for an item.
using TOwnerDrawState = TEnumSet<TOwnerDrawStateFlag>;

class TCustomComboBox;

/// The item texts of a combo box, reached through TCustomComboBox::GetItems.
///
/// Every change shows in the list at once. Items are UTF-8 texts; their order
/// is the order of adding, or sorted when the combo box's Sorted is on.
class QEL_TOOLKIT_EXPORT TComboBoxItems {
  public:
    /// The items of owner; made by the combo box itself.
    explicit TComboBoxItems(TCustomComboBox& owner) : owner_(owner) {}
    /// How many items there are.
    int Count() const { return int(items_.size()); }
    /// The text of item index; throws std::out_of_range outside 0..Count() - 1.
    const std::string& operator[](int index) const { return items_.at(std::size_t(index)); }
    /// Removes every item; the combo box then has no selection (ItemIndex -1).
    void Clear();
    /// Adds an item and returns its index.
    ///
    /// It goes at the end, or where it belongs when Sorted is on (after the
    /// items that compare equal). The selected item, if any, stays selected;
    /// raises nothing.
    int Add(const std::string& text);
    /// Replaces every item by texts, sorted when Sorted is on; the combo box
    /// then has no selection (ItemIndex -1). Raises nothing.
    void Assign(const std::vector<std::string>& texts);
    /// Removes item index; a selected item leaves nothing selected (ItemIndex
    /// -1), another selection stays on its item. Raises nothing. Throws
    /// std::out_of_range outside 0..Count() - 1.
    void Delete(int index);
    /// Replaces the text of item index, which keeps its place (also in a
    /// sorted list) and its selection; raises nothing. Throws
    /// std::out_of_range outside 0..Count() - 1.
    void Replace(int index, const std::string& text);
    /// All item texts, in list order.
    const std::vector<std::string>& Strings() const { return items_; }

  private:
    TCustomComboBox& owner_;
    std::vector<std::string> items_;
};

/// The base of drop-down lists: items, selection, the owner-drawn protocol
/// and the events of a user's choice.
///
/// A component that draws its own entries (a colour list) derives from it,
/// sets an owner-drawn Style and overrides DrawItem; TComboBox is the plain
/// list.
/// @code
/// auto* box = new TComboBox(form);
/// box->SetParent(form);
/// box->SetStyle(csDropDownList);
/// box->GetItems().Assign({"None", "Horizontal", "Vertical", "Both"});
/// box->SetItemIndex(0);                     // raises nothing
/// box->OnChange = [box](TObject*) {         // only the user's choices
///     std::printf("%s\n", box->GetText().c_str());
/// };
/// @endcode
class QEL_TOOLKIT_EXPORT TCustomComboBox : public TWinControl {
  public:
    /// Creates an empty combo box owned by AOwner: style csDropDown, 145 x 21,
    /// colour clWindow, TabStop on, ItemHeight 16, DropDownCount 8, unsorted,
    /// nothing selected.
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;
    std::string ClassName() const override { return "TCustomComboBox"; }

    /// How the control looks and whether the user can type; csDropDown by default.
    ///
    /// Setting it switches the field between editable and pick-only, and
    /// between the native look and DrawItem, and repaints.
    ///@{
    TComboBoxStyle GetStyle() const { return style_; }
    void SetStyle(TComboBoxStyle value);
    ///@}
    /// The item texts; changes through it show at once.
    ///@{
    TComboBoxItems& GetItems() { return items_; }
    const TComboBoxItems& GetItems() const { return items_; }
    ///@}
    /// The selected item's index, or -1 when none is selected; -1 by default.
    ///
    /// Writing selects that item; a value outside 0..Count - 1 selects none.
    /// Writing raises nothing, neither OnClick nor OnChange.
    ///@{
    int GetItemIndex() const;
    void SetItemIndex(int value);
    ///@}
    /// The height in pixels of each entry of the list in the owner-drawn
    /// styles; 16 by default.
    ///
    /// Values below 1 count as 1. Setting it repaints.
    ///@{
    int GetItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    ///@}
    /// Whether the items are kept in alphabetical order, ignoring ASCII case;
    /// false by default.
    ///
    /// Turning it on sorts the items there are (a stable sort) and leaves
    /// nothing selected; turning it off keeps their order.
    ///@{
    bool GetSorted() const { return sorted_; }
    void SetSorted(bool value);
    ///@}
    /// How many entries the open list shows before it scrolls; 8 by default.
    ///
    /// Values below 1 count as 1.
    ///@{
    int GetDropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int value);
    ///@}
    /// The text in the field: the selected item's, or in an editable style
    /// whatever the field holds; empty in a pick-only style with nothing
    /// selected.
    std::string GetText() const;
    /// Whether the list is open.
    ///
    /// Opening it from code runs DropDown (OnDropDown) first, as the user's
    /// opening does.
    ///@{
    bool GetDroppedDown() const;
    void SetDroppedDown(bool value);
    ///@}

    /// The surface DrawItem draws on.
    ///
    /// During DrawItem it draws onto the item's own bitmap; between calls it
    /// has no surface and draws nothing (measuring text still works).
    TCanvas& GetCanvas() { return canvas_; }

    /// Raised by Change: after the user picks an item (after OnClick), and in
    /// the editable styles after each edit the user types.
    ///
    /// Never raised by writing ItemIndex or changing the items from code.
    TNotifyEvent OnChange;
    /// Raised by DropDown when the list is about to open, by the user or by
    /// DroppedDown; the handler may still change the items.
    TNotifyEvent OnDropDown;

    /// Draws item Index into Rect on GetCanvas(), in the owner-drawn styles.
    ///
    /// Called for every entry of the open list that shows, and for the closed
    /// control's field with odComboBoxEdit in State (not called when nothing is
    /// selected: the field is then filled with Color). Rect starts at (0, 0)
    /// and is the item's whole area. The canvas comes ready: the brush in Color
    /// and the font in Font, or clHighlight and clHighlightText when State
    /// holds odSelected. Draw every pixel of Rect; after the return the toolkit
    /// inverts a dotted focus rectangle around it when State holds odFocused.
    /// The default fills Rect with the brush and writes the item's text 2
    /// pixels from the left, centred vertically. An exception thrown here goes
    /// to the application's error report.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    /// Runs when the list is about to open; the default raises OnDropDown.
    virtual void DropDown();
    /// Runs after a selection by the user, before Change; the default raises
    /// OnClick.
    void Click() override;
    /// Runs after a selection or an edit by the user; the default raises OnChange.
    virtual void Change();

    /// What a screen reader reads for item Index; empty (the default) leaves
    /// the item's own text.
    ///
    /// A subclass whose items read differently from their text overrides it,
    /// and calls ItemAccessibleNamesChanged or ItemAccessibleNameChanged when
    /// what it returns changes. The list keeps showing the item texts.
    virtual std::string GetItemAccessibleName(int Index) const;

  protected:
    /// Whether the toolkit inverts a dotted focus rectangle around an item
    /// drawn with odFocused; true by default. A subclass drawn among widgets
    /// whose style shows the focus itself returns false.
    virtual bool ShowsFocusRect() const { return true; }
    /// Sets the field's background to the new colour.
    void ColorChanged() override;
    /// A further text that item Index answers to in the typed-prefix search;
    /// the default, empty, adds none.
    ///
    /// Read once, when the item is added (Add, Assign, turning Sorted on); a
    /// subclass whose search texts change assigns the items again.
    virtual std::string ItemSearchText(int Index) const;
    /// Hands the GetItemAccessibleName of every item to the screen readers again.
    void ItemAccessibleNamesChanged();
    /// Hands the GetItemAccessibleName of item index to the screen readers again.
    void ItemAccessibleNameChanged(int index);

  private:
    friend class TComboBoxItems;
    friend struct TComboBoxPainter;
    void ItemInserted(int index);
    void ItemReplaced(int index);
    void ItemDeleted(int index);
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

/// The plain drop-down list, as stored layouts name it.
class QEL_TOOLKIT_EXPORT TComboBox : public TCustomComboBox {
  public:
    using TCustomComboBox::TCustomComboBox;
    std::string ClassName() const override { return "TComboBox"; }
};

} // namespace qel
