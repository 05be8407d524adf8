/// @file
/// TRadioGroup: a captioned frame of radio buttons, one per item.
///
/// ItemIndex is the checked item or -1. Assigning it from code raises nothing;
/// when the user checks another item (mouse or keyboard) ItemIndex changes
/// first, then OnClick is raised.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/WinControl.h"

#include <string>
#include <vector>

namespace qel {

/// A choice of one among a few items, shown as a framed column (or columns)
/// of radio buttons under a caption.
///
/// @code
/// auto* choice = new TRadioGroup(form);
/// choice->SetParent(form);
/// choice->SetCaption(" Select Gradient ");
/// choice->SetItems({"Horizontal", "Vertical", "Radial"});
/// choice->SetItemIndex(0);                    // raises nothing
/// choice->OnClick = [choice](TObject*) {      // the user checked another item
///     std::printf("%d\n", choice->GetItemIndex());
/// };
/// @endcode
///
/// The arrow keys move the check among the items, and each such move raises
/// OnClick as a click does.
class QEL_TOOLKIT_EXPORT TRadioGroup : public TWinControl {
  public:
    /// Creates an empty group owned by AOwner: 185 x 105, no caption, one
    /// column, nothing checked, TabStop on.
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    std::string ClassName() const override { return "TRadioGroup"; }

    /// The text on the frame's top line; empty by default.
    ///@{
    std::string GetCaption() const;
    void SetCaption(const std::string& value);
    ///@}
    /// The item texts, one radio button each, in order; none by default.
    ///
    /// Setting replaces every button; the checked item stays checked by index,
    /// and an ItemIndex past the new end becomes -1. Raises nothing.
    ///@{
    const std::vector<std::string>& GetItems() const { return items_; }
    void SetItems(const std::vector<std::string>& value);
    ///@}
    /// How many columns the items fill, top to bottom and then left to right;
    /// 1 by default.
    ///
    /// Values below 1 count as 1. The items share the height inside the frame
    /// evenly. Setting a new value lays the buttons out again.
    ///@{
    int GetColumns() const { return columns_; }
    void SetColumns(int value);
    ///@}
    /// The checked item's index, or -1 when none is checked; -1 by default.
    ///
    /// Writing checks that item; -1, or a value outside the items, unchecks
    /// every one. Writing raises nothing. When the user checks another item,
    /// with the mouse or the keyboard, ItemIndex changes first and OnClick
    /// follows; checking the checked item again raises nothing.
    ///@{
    int GetItemIndex() const { return itemIndex_; }
    void SetItemIndex(int value);
    ///@}

  private:
    friend struct TRadioGroupEvents;
    void RebuildButtons();
    void UserChecked(int index);

    std::vector<std::string> items_;
    int columns_ = 1;
    int itemIndex_ = -1;
};

} // namespace qel
