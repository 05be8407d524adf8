// TRadioGroup: a captioned frame of radio buttons, one per item.
//
// ItemIndex is the checked item or -1. Assigning it from code raises nothing;
// when the user checks another item (mouse or keyboard) ItemIndex changes
// first, then OnClick is raised.
#pragma once

#include "toolkit/controls/WinControl.h"

#include <string>
#include <vector>

namespace qel {

class TRadioGroup : public TWinControl {
  public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    std::string ClassName() const override { return "TRadioGroup"; }

    std::string GetCaption() const;
    void SetCaption(const std::string& value);
    const std::vector<std::string>& GetItems() const { return items_; }
    // Replaces the items; an ItemIndex past the new end becomes -1.
    void SetItems(const std::vector<std::string>& value);
    // At least 1; the items fill the columns top to bottom.
    int GetColumns() const { return columns_; }
    void SetColumns(int value);
    int GetItemIndex() const { return itemIndex_; }
    // -1 unchecks every item; a value past the end counts as -1.
    void SetItemIndex(int value);

  private:
    friend struct TRadioGroupEvents;
    void RebuildButtons();
    void UserChecked(int index);

    std::vector<std::string> items_;
    int columns_ = 1;
    int itemIndex_ = -1;
};

} // namespace qel
