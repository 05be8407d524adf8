// Opening the list from the swatch column of a marked, selected slot lets the
// user redefine that slot in the colour dialog (replaced here by a test double).
#include "components/colsel/Qel_Colsel.h"
#include "toolkit/controls/Dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

// Checks when DropDown on a TColSel runs the colour dialog and what the answer does to the slot.
// The fixture holds a selector whose current slot is 7; a test marks the slot, places the pointer
// through MouseMove, installs an answer and then calls DropDown. The executor is static state of
// TColorDialog, so the destructor clears it before the members its lambda uses are gone. OnChange
// and OnClick feed one counter, so a single zero shows that neither ran.
class ColSelDialog : public testing::Test {
  protected:
    ColSelDialog() {
        sel.SetNumColors(20);
        sel.SetSelColor(clTeal); // slot 7
        sel.OnDropDown = [this](TObject*) { ++dropDowns; };
        sel.OnChange = [this](TObject*) { ++changes; };
        sel.OnClick = [this](TObject*) { ++changes; };
    }
    ~ColSelDialog() override { TColorDialog::SetExecutor({}); }

    // The double offers the start colour, then answers with the given choice.
    void AnswerWith(bool confirm, TColor choice) {
        TColorDialog::SetExecutor([this, confirm, choice](TColor& color) {
            startColors.push_back(color);
            // Sampled while the dialog runs, because the count is back to 0 once DropDown returns.
            ownedDuringDialog = sel.GetComponentCount();
            color = choice;
            return confirm;
        });
    }

    TColSel sel{nullptr};
    std::vector<TColor> startColors;
    int ownedDuringDialog = -1;
    int dropDowns = 0;
    int changes = 0;
};

TEST_F(ColSelDialog, ConfirmedColourReplacesTheSlotUnderItsName) {
    std::vector<std::string> offeredNames;
    // The name is passed by reference: the generated "$00445566" comes in, and what the handler
    // leaves there becomes the slot's name.
    sel.OnColorNameChange = [&](TObject* sender, std::string& name) {
        EXPECT_EQ(sender, &sel);
        offeredNames.push_back(name);
        name = "Dusk";
    };
    sel.SetSlotMarked(7, true);
    sel.MouseMove({}, 10, 5);
    AnswerWith(true, 0x445566);
    const auto repaints = sel.GetRepaintRequests();

    sel.DropDown();

    EXPECT_EQ(startColors, std::vector<TColor>{clTeal});
    EXPECT_EQ(ownedDuringDialog, 1) << "the dialog belongs to the selector while it runs";
    EXPECT_EQ(sel.GetComponentCount(), 0) << "and is freed afterwards";
    EXPECT_EQ(sel.GetSlotColor(7), 0x445566);
    EXPECT_EQ(sel.GetSelColor(), 0x445566);
    EXPECT_EQ(offeredNames, std::vector<std::string>{"$00445566"});
    EXPECT_EQ(sel.GetSlotName(7), "Dusk");
    // Items count from 0 and slots from 1, so slot 7 stays item 6.
    EXPECT_EQ(sel.GetItemIndex(), 6);
    EXPECT_EQ(dropDowns, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_GT(sel.GetRepaintRequests(), repaints);
}

TEST_F(ColSelDialog, SystemColourIsStoredAsChosenAndNamedByItsValue) {
    // With each system colour resolved to 0x00102030 the generated name is predictable: the slot
    // keeps clBtnFace itself, and only the name uses the resolved value.
    SetSystemColorResolver([](int) { return TColor(0x00102030); });
    sel.SetSlotMarked(7, true);
    sel.MouseMove({}, 0, 0);
    AnswerWith(true, clBtnFace);
    sel.DropDown();
    // The resolver is global, so it is reset here to keep it from later tests.
    SetSystemColorResolver({});
    EXPECT_EQ(sel.GetSlotColor(7), clBtnFace);
    EXPECT_EQ(sel.GetSlotName(7), "$00102030");
}

TEST_F(ColSelDialog, RunsOnlyFromTheSwatchColumnOfAMarkedSelectedSlot) {
    struct Case {
        const char* what;
        bool marked;
        int mouseX;
        bool clearSelection;
        bool confirm;
        bool dialogRuns;
    };
    // Each row spoils one condition of the working setup. With the default bar width, x = 29 still
    // counts as swatch and x = 30 no longer does. In the cancelled row the double writes a new
    // colour too, so an unchanged slot shows that a refused answer is dropped.
    const Case cases[] = {
        {"cancelled", true, 29, false, false, true},
        {"pointer right of the swatch column", true, 30, false, true, false},
        {"slot not marked", false, 10, false, true, false},
        {"no item selected", true, 10, true, true, false},
    };
    for (const Case& c : cases) {
        TColSel s(nullptr);
        s.SetNumColors(20);
        s.SetSelColor(clTeal);
        s.SetSlotMarked(7, c.marked);
        s.MouseMove({}, c.mouseX, 5);
        if (c.clearSelection)
            s.SetItemIndex(-1);
        int runs = 0, opened = 0;
        s.OnDropDown = [&](TObject*) { ++opened; };
        TColorDialog::SetExecutor([&, confirm = c.confirm](TColor& color) {
            ++runs;
            color = 0x445566;
            return confirm;
        });
        s.DropDown();
        EXPECT_EQ(runs, c.dialogRuns ? 1 : 0) << c.what;
        EXPECT_EQ(s.GetSlotColor(7), clTeal) << c.what;
        EXPECT_EQ(s.GetSlotName(7), "clTeal") << c.what;
        EXPECT_EQ(s.GetComponentCount(), 0) << c.what;
        // The list opens in each row, whether or not the dialog ran.
        EXPECT_EQ(opened, 1) << c.what;
    }
}

TEST_F(ColSelDialog, PointerLeavingTheSwatchColumnIsRemembered) {
    sel.SetSlotMarked(7, true);
    AnswerWith(true, 0x445566);
    sel.MouseMove({}, 5, 5);
    // The last position decides: x = 60 cancels the earlier x = 5, and moving back to 29 with the
    // left button held enables the dialog again.
    sel.MouseMove({}, 60, 5);
    sel.DropDown();
    EXPECT_TRUE(startColors.empty());
    sel.MouseMove({ssLeft}, 29, 5);
    sel.DropDown();
    EXPECT_EQ(startColors.size(), 1u);
}

} // namespace
} // namespace qel
