// The selector in a stored layout: the order in which its properties are
// applied and written, and no handler run while the layout loads.
#include "components/colsel/Qel_Colsel.h"
#include "toolkit/controls/Form.h"
#include "toolkit/streaming/LayoutReader.h"
#include "toolkit/streaming/LayoutWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qel {
namespace {

// Loads a selector from layout text and writes it back, checking how property order, loading and
// handlers interact. FormWith wraps a test's property lines, each indented by four spaces and
// ended by a newline, into a form with one selector named Sel; ReadLayout builds it in the
// fixture's form, and Selector finds it by that name. Handler names in the text refer to methods
// registered on the form, so the ColSelLayout constructor registers them before a test reads
// anything. SelectorBlock cuts the selector's lines out of written text for comparison with the
// input.
std::string FormWith(const std::string& selectorLines) {
    return "object Host: TForm\n"
           "  object Sel: TColSel\n" +
           selectorLines + "  end\nend\n";
}

// The lines of the selector's object in a written layout, without its header.
std::string SelectorBlock(const std::string& layout) {
    std::istringstream in(layout);
    std::string line, block;
    bool inside = false;
    // Stops at the first "  end" with the selector's own indentation, so the form's closing "end"
    // is not copied. If the header never appears, the result is empty.
    while (std::getline(in, line)) {
        if (line == "  object Sel: TColSel")
            inside = true;
        else if (inside && line == "  end")
            break;
        else if (inside)
            block += line + "\n";
    }
    return block;
}

class ColSelLayout : public testing::Test {
  protected:
    ColSelLayout() {
        form.RegisterMethod("SelChange", TNotifyEvent([this](TObject*) { ++changes; }));
        // Records the proposed name before replacing it: names shows what was offered, and the
        // slot's name what was taken.
        form.RegisterMethod("SelName", TOnColorNameChangeEvent([this](TObject*, std::string& n) {
                                names.push_back(n);
                                n = "Renamed";
                            }));
    }
    TColSel& Selector() {
        auto* sel = dynamic_cast<TColSel*>(form.FindComponent("Sel"));
        EXPECT_NE(sel, nullptr);
        return *sel;
    }

    TForm form{nullptr};
    int changes = 0;
    std::vector<std::string> names;
};

TEST_F(ColSelLayout, SelColorIsSearchedAmongTheSlotsNumColorsOffers) {
    // clDefault is slot 30: found only because NumColors was applied first.
    ReadLayout(form, FormWith("    ColorBarWidth = 30\n"
                              "    Enabled = True\n"
                              "    NumColors = 30\n"
                              "    SelColor = clDefault\n"
                              "    OnChange = SelChange\n"));
    TColSel& sel = Selector();
    EXPECT_EQ(sel.GetCurrentSlot(), 30);
    EXPECT_EQ(sel.GetItemIndex(), 29);
    EXPECT_EQ(sel.GetItems().Count(), 30);
    EXPECT_EQ(sel.GetSelColor(), clDefault);
    // Slot 1 is still clBlack. Had the search covered only 20 slots, clDefault would have been
    // treated as a foreign colour and stored there.
    EXPECT_EQ(sel.GetSlotColor(1), clBlack);
    // The text names a handler for OnChange, yet setting SelColor while loading does not run it;
    // the next line shows that it was attached.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(sel.OnChange);
}

TEST_F(ColSelLayout, ForeignStoredColourTakesSlotOneUnderItsOwnName) {
    ReadLayout(form, FormWith("    NumColors = 20\n"
                              "    SelColor = $00123456\n"
                              "    OnColorNameChange = SelName\n"));
    TColSel& sel = Selector();
    EXPECT_TRUE(names.empty()) << "the handler is attached only after loading";
    EXPECT_EQ(sel.GetCurrentSlot(), 1);
    EXPECT_EQ(sel.GetSelColor(), 0x123456);
    EXPECT_EQ(sel.GetSlotName(1), "$00123456");
    EXPECT_EQ(sel.GetItems()[0], "$00123456") << "Loaded rebuilt the list";
    EXPECT_EQ(sel.GetItemIndex(), 0);

    // The same kind of foreign colour now does reach the handler: it is offered "$00654321", and
    // its replacement becomes the slot's name.
    sel.SetSelColor(0x654321);
    EXPECT_EQ(names, std::vector<std::string>{"$00654321"});
    EXPECT_EQ(sel.GetSlotName(1), "Renamed");
}

TEST_F(ColSelLayout, WritesItsOwnPropertiesInOrderAndReadsThemBack) {
    // The lines stand in the order the writer uses, so the comparison below fails on a changed
    // order as well as on a changed value.
    const std::string stored = "    Left = 8\n"
                               "    Top = 8\n"
                               "    Width = 129\n"
                               "    Height = 22\n"
                               "    TabOrder = 0\n"
                               "    ColorBarWidth = 30\n"
                               "    Enabled = True\n"
                               "    NumColors = 20\n"
                               "    SelColor = clYellow\n"
                               "    OnChange = SelChange\n";
    ReadLayout(form, FormWith(stored));
    EXPECT_EQ(Selector().GetCurrentSlot(), 12);
    EXPECT_EQ(SelectorBlock(WriteLayout(form)), stored);

    TForm second(nullptr);
    // SelChange is registered here but not assigned to the selector, so the expected text has no
    // OnChange line.
    second.RegisterMethod("SelChange", TNotifyEvent([](TObject*) {}));
    auto* made = new TColSel(&second);
    made->SetName("Sel");
    made->SetParent(&second);
    made->SetBounds(8, 8, 129, 22);
    // Bar width, enabled state and colour count are set away from their initial 30, True and 20,
    // which shows that the written values come from the selector.
    made->SetColorBarWidth(0);
    made->SetEnabled(false);
    made->SetNumColors(1);
    // With a single slot offered, clBtnFace is not found and replaces the colour of slot 1; it is
    // written by its name and not as a number.
    made->SetSelColor(clBtnFace);
    EXPECT_EQ(SelectorBlock(WriteLayout(second)), "    Left = 8\n"
                                                  "    Top = 8\n"
                                                  "    Width = 129\n"
                                                  "    Height = 22\n"
                                                  "    TabOrder = 0\n"
                                                  "    ColorBarWidth = 0\n"
                                                  "    Enabled = False\n"
                                                  "    NumColors = 1\n"
                                                  "    SelColor = clBtnFace\n");
}

TEST_F(ColSelLayout, BadValuesAreRefusedByTheReader) {
    // A value of the wrong kind fails the layout; an out-of-range count is the
    // selector's to ignore.
    EXPECT_ANY_THROW(ReadLayout(form, FormWith("    NumColors = 'many'\n")));
    // The failed read leaves no half-built selector behind, so the next read can create Sel in the
    // same form.
    EXPECT_EQ(form.GetComponentCount(), 0);
    // Both values are ignored without an error, so the initial 20 colours and bar width 30 remain,
    // and the list still has 20 entries.
    ReadLayout(form, FormWith("    NumColors = 256\n    ColorBarWidth = -5\n"));
    EXPECT_EQ(Selector().GetNumColors(), 20);
    EXPECT_EQ(Selector().GetColorBarWidth(), 30);
    EXPECT_EQ(Selector().GetItems().Count(), 20);
}

} // namespace
} // namespace qel
