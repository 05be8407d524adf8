// The selector's slots, its list and the rules of NumColors, SelColor and
// ColorBarWidth when assigned from code.
#include "components/colsel/Qel_Colsel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {
namespace {

// Counts OnClick and OnChange so that a test can show that code raised neither.
struct EventCounter {
    int clicks = 0;
    int changes = 0;
    // The handlers keep a pointer to this counter, so it must stay at its address for as long as
    // the control can raise events. Attach replaces whatever OnClick and OnChange held before.
    void Attach(TColSel& sel) {
        sel.OnClick = [this](TObject*) { ++clicks; };
        sel.OnChange = [this](TObject*) { ++changes; };
    }
};

// Installs a system-colour resolver for one test and restores the default.
class ScopedResolver {
  public:
    // The resolver is one setting shared by all controls, so it is installed here and taken out in
    // the destructor, even when an assertion leaves the test early.
    explicit ScopedResolver(TSystemColorResolver resolver) {
        SetSystemColorResolver(std::move(resolver));
    }
    ~ScopedResolver() { SetSystemColorResolver({}); }
    // A copy would reset the shared resolver when it is destroyed, while the first object still
    // counts on it.
    ScopedResolver(const ScopedResolver&) = delete;
    ScopedResolver& operator=(const ScopedResolver&) = delete;
};

// A new selector reports 20 colours and has its slots filled, yet its list has no items until
// SetNumColors or Loaded builds it. Code that reads items must run one of these first.
TEST(ColSelSlots, CreationFillsSlotsButLeavesTheListEmpty) {
    TColSel sel(nullptr);
    EXPECT_EQ(sel.GetItems().Count(), 0);
    EXPECT_EQ(sel.GetStyle(), csOwnerDrawFixed);
    EXPECT_FALSE(sel.GetSorted());
    EXPECT_EQ(sel.GetColorBarWidth(), 30);
    EXPECT_EQ(sel.GetNumColors(), 20);
    EXPECT_TRUE(sel.GetEnabled());
    EXPECT_EQ(sel.GetCurrentSlot(), 1);
    EXPECT_EQ(sel.GetSelColor(), clBlack);
    // Slots count from 1 and the table from 0, so slot s takes entry s - 1: slot 12 holds entry
    // 11, clYellow.
    for (int s = 1; s <= 47; ++s) {
        EXPECT_EQ(sel.GetSlotColor(s), StandardColors[std::size_t(s - 1)]) << "slot " << s;
        EXPECT_EQ(sel.GetSlotName(s), ColorToString(StandardColors[std::size_t(s - 1)]));
    }
    // The table has 47 entries, and the slots above them are filled with black rather than left
    // undefined. Black therefore stands in many slots, which is why a search has to settle on the
    // first match.
    for (int s = 48; s <= 255; ++s) {
        EXPECT_EQ(sel.GetSlotColor(s), clBlack) << "slot " << s;
        EXPECT_EQ(sel.GetSlotName(s), "clBlack");
    }
    for (int s = 1; s <= 255; ++s)
        EXPECT_FALSE(sel.GetSlotMarked(s));
}

// A host defines slots of its own: colour and name at once, shown in the
// list, the selection kept, nothing raised.
TEST(ColSelSlots, SetSlotGivesASlotItsColourAndNameFromCode) {
    TColSel sel(nullptr);
    EventCounter events;
    events.Attach(sel);
    bool named = false;
    sel.OnColorNameChange = [&](TObject*, std::string&) { named = true; };
    sel.SetNumColors(20);
    // Maroon is entry 1 of the table, so this makes slot 2 current. The SetSlot call that follows
    // then changes the selected slot itself, and GetSelColor has to return the new colour without
    // another selection.
    sel.SetSelColor(clMaroon);
    sel.SetSlot(2, 0x00336699, "Brick");
    // Slot 30 lies above the 20 listed ones: it takes its colour and name, but the list must not
    // grow.
    sel.SetSlot(30, clTeal, "Far");
    // Slot numbers just outside 1 to 255 are ignored without an exception, unlike in GetSlotColor
    // and GetSlotName, which throw for them.
    sel.SetSlot(0, clRed, "none");
    sel.SetSlot(256, clRed, "none");
    EXPECT_EQ(sel.GetSlotColor(2), 0x00336699);
    EXPECT_EQ(sel.GetSlotName(2), "Brick");
    EXPECT_EQ(sel.GetItems()[1], "Brick");
    EXPECT_EQ(sel.GetCurrentSlot(), 2);
    EXPECT_EQ(sel.GetSelColor(), 0x00336699);
    EXPECT_EQ(sel.GetSlotName(30), "Far");
    EXPECT_EQ(sel.GetItems().Count(), 20);
    // Item 1 shows slot 2. Its accessible name is the text the host gave, although the colour is
    // not a standard one.
    EXPECT_EQ(sel.GetItemAccessibleName(1), "Brick");
    EXPECT_EQ(events.clicks + events.changes, 0);
    EXPECT_FALSE(named);
}

// Comparing the whole list of names pins both the order and the length of the table. Slot numbers
// elsewhere in these tests, such as 5 for navy or 12 for yellow, depend on that order, so an
// inserted entry would shift them.
TEST(ColSelSlots, StandardTableNamesAndOrder) {
    const std::vector<std::string> expected{"clBlack",
                                            "clMaroon",
                                            "clGreen",
                                            "clOlive",
                                            "clNavy",
                                            "clPurple",
                                            "clTeal",
                                            "clGray",
                                            "clSilver",
                                            "clRed",
                                            "clLime",
                                            "clYellow",
                                            "clBlue",
                                            "clFuchsia",
                                            "clAqua",
                                            "clWhite",
                                            "clMoneyGreen",
                                            "clSkyBlue",
                                            "clCream",
                                            "clMedGray",
                                            "clActiveBorder",
                                            "clActiveCaption",
                                            "clAppWorkSpace",
                                            "clBackground",
                                            "clBtnFace",
                                            "clBtnHighlight",
                                            "clBtnShadow",
                                            "clBtnText",
                                            "clCaptionText",
                                            "clDefault",
                                            "clGrayText",
                                            "clHighlight",
                                            "clHighlightText",
                                            "clInactiveBorder",
                                            "clInactiveCaption",
                                            "clInactiveCaptionText",
                                            "clInfoBk",
                                            "clInfoText",
                                            "clMenu",
                                            "clMenuText",
                                            "clNone",
                                            "clScrollBar",
                                            "cl3DDkShadow",
                                            "cl3DLight",
                                            "clWindow",
                                            "clWindowFrame",
                                            "clWindowText"};
    std::vector<std::string> names;
    for (TColor c : StandardColors)
        names.push_back(ColorToString(c));
    EXPECT_EQ(names, expected);
    // The names alone do not fix the values behind them, so a few entries outside the basic
    // colours are checked as numbers. The indexes are slot numbers less one: 19 is clMedGray, 29
    // clDefault, 40 clNone and 42 cl3DDkShadow.
    EXPECT_EQ(StandardColors[19], TColor(0x00A4A0A0));
    EXPECT_EQ(StandardColors[29], TColor(0x20000000));
    EXPECT_EQ(StandardColors[40], TColor(0x1FFFFFFF));
    EXPECT_EQ(StandardColors[42], TColor(0x80000015));
}

TEST(ColSelSlots, SlotAccessOutsideTheTable) {
    TColSel sel(nullptr);
    // Both neighbours of the valid range 1 to 255 are tried, and a number far beyond it. Reading a
    // colour or name throws, while marking is dropped silently and reads back as unmarked.
    for (int slot : {0, -1, 256, 1 << 30}) {
        EXPECT_THROW(sel.GetSlotColor(slot), std::out_of_range) << slot;
        EXPECT_THROW(sel.GetSlotName(slot), std::out_of_range) << slot;
        sel.SetSlotMarked(slot, true);
        EXPECT_FALSE(sel.GetSlotMarked(slot)) << slot;
    }
    // The last slot can be marked although the list is empty, so marks belong to slots and not to
    // list items.
    sel.SetSlotMarked(255, true);
    EXPECT_TRUE(sel.GetSlotMarked(255));
    sel.SetSlotMarked(255, false);
    EXPECT_FALSE(sel.GetSlotMarked(255));
}

TEST(ColSelNumColors, TwentyListsThePlainColoursAndSelectsTheFirst) {
    TColSel sel(nullptr);
    EventCounter events;
    events.Attach(sel);
    // Twenty is already the count after creation. The call still has to build the list, because it
    // is empty at this point.
    sel.SetNumColors(20);
    ASSERT_EQ(sel.GetItems().Count(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sel.GetItems()[i], ColorToString(StandardColors[std::size_t(i)]));
    EXPECT_EQ(sel.GetItems()[0], "clBlack");
    EXPECT_EQ(sel.GetItems()[19], "clMedGray");
    EXPECT_EQ(sel.GetItemIndex(), 0);
    EXPECT_EQ(sel.GetSelColor(), clBlack);
    EXPECT_EQ(events.clicks + events.changes, 0);
}

// With the largest count, items 47 to 254 all read clBlack like item 0. The selection must still
// land on item 0, so it cannot depend on the item texts being unique.
TEST(ColSelNumColors, AllSlotsOffered) {
    TColSel sel(nullptr);
    sel.SetNumColors(255);
    ASSERT_EQ(sel.GetItems().Count(), 255);
    EXPECT_EQ(sel.GetItems()[46], "clWindowText");
    for (int i = 47; i < 255; ++i)
        EXPECT_EQ(sel.GetItems()[i], "clBlack") << "item " << i;
    EXPECT_EQ(sel.GetItemIndex(), 0);
}

TEST(ColSelNumColors, OutOfRangeCountsAreIgnored) {
    TColSel sel(nullptr);
    sel.SetNumColors(20);
    // Selecting slot 12 first makes a wrongly accepted count visible: a valid SetNumColors would
    // move the selection back to slot 1.
    sel.SetSelColor(clYellow);
    for (int value : {0, 256, -1, 1 << 30}) {
        sel.SetNumColors(value);
        EXPECT_EQ(sel.GetNumColors(), 20) << value;
        EXPECT_EQ(sel.GetItems().Count(), 20) << value;
        EXPECT_EQ(sel.GetCurrentSlot(), 12) << value;
        EXPECT_EQ(sel.GetItemIndex(), 11) << value;
    }
}

// Assigning the count already in force is not skipped. It rebuilds the list from the slots, so
// item 11 changes from clYellow to $00123456, and it moves the selection to slot 1 without
// resetting any slot colour.
TEST(ColSelNumColors, SameCountStillReselectsSlotOneAndKeepsSlots) {
    TColSel sel(nullptr);
    sel.SetNumColors(20);
    sel.SetSelColor(clYellow);
    sel.SetSelColor(0x123456); // overwrites slot 12
    sel.SetNumColors(20);
    EXPECT_EQ(sel.GetCurrentSlot(), 1);
    EXPECT_EQ(sel.GetItemIndex(), 0);
    EXPECT_EQ(sel.GetSelColor(), clBlack);
    EXPECT_EQ(sel.GetSlotColor(12), 0x123456);
    EXPECT_EQ(sel.GetItems()[11], "$00123456");
}

// One assignment to SelColor with the state before it and the result expected after it. The slot's
// name and the item's text are separate fields because overwriting a slot renames the slot, while
// the list keeps its old text until it is rebuilt.
struct SelColorCase {
    const char* what;
    std::vector<TColor> before; // assigned first, in order
    TColor value;
    // Empty leaves the default resolver in place; a value makes clBtnFace resolve to that colour
    // for the case.
    std::optional<TColor> btnFaceResolvesTo;
    // When set, an OnColorNameChange handler is attached that answers with the name Ocean.
    bool handler;
    int slot;
    // What GetSelColor returns afterwards. It can differ from the assigned value: clBtnFace gives
    // clSilver when it matches the silver slot.
    TColor selColor;
    std::string slotName;
    std::string itemText; // item CurrentSlot - 1 after the assignment
};

// Test names show the case, not the bytes of the parameter.
void PrintTo(const SelColorCase& c, std::ostream* out) {
    *out << c.what;
}

class ColSelSelColor : public testing::TestWithParam<SelColorCase> {};

TEST_P(ColSelSelColor, FollowsTheAssignmentRules) {
    const SelColorCase& c = GetParam();
    // Declared ahead of the selector, so the resolver is still installed while the selector is
    // destroyed. The optional lets a case go without one, and emplace builds it in place because
    // it cannot be copied.
    std::optional<ScopedResolver> resolver;
    if (c.btnFaceResolvesTo) {
        const TColor btnFace = *c.btnFaceResolvesTo;
        // Index 15 is the button face. Other system colours get a fixed value that differs from
        // the colours used in the cases, so they cannot produce a match by accident.
        resolver.emplace([btnFace](int index) { return index == 15 ? btnFace : TColor(0x0A0B0C); });
    }
    TColSel sel(nullptr);
    sel.SetNumColors(20);
    // These assignments run before the handler and the counters are attached, so that only the
    // assignment under test is recorded.
    for (TColor v : c.before)
        sel.SetSelColor(v);

    std::vector<std::string> namesOffered;
    if (c.handler) {
        sel.OnColorNameChange = [&](TObject* sender, std::string& name) {
            EXPECT_EQ(sender, &sel);
            // The proposed name is recorded before it is replaced, to show what the selector
            // offers the handler: the hexadecimal text of the colour.
            namesOffered.push_back(name);
            name = "Ocean";
        };
    }
    EventCounter events;
    events.Attach(sel);
    const auto repaints = sel.GetRepaintRequests();

    sel.SetSelColor(c.value);

    EXPECT_EQ(sel.GetCurrentSlot(), c.slot);
    EXPECT_EQ(sel.GetItemIndex(), c.slot - 1);
    EXPECT_EQ(sel.GetSelColor(), c.selColor);
    EXPECT_EQ(sel.GetSlotName(c.slot), c.slotName);
    EXPECT_EQ(sel.GetItems()[c.slot - 1], c.itemText);
    EXPECT_EQ(sel.GetItems().Count(), 20);
    EXPECT_EQ(events.clicks, 0);
    EXPECT_EQ(events.changes, 0);
    // A repaint is expected in each case, also where the current slot stays the same, as when
    // black is assigned while slot 1 is current or a foreign colour goes into slot 12.
    EXPECT_GT(sel.GetRepaintRequests(), repaints);
    // A handler sees the name only when the colour is written into the slot.
    const std::vector<std::string> expectedOffers = c.handler && c.slotName == "Ocean"
                                                        ? std::vector<std::string>{"$00123456"}
                                                        : std::vector<std::string>{};
    // The expected offer is the fixed text $00123456, so a new case in which the handler names
    // another colour needs this expectation changed too.
    EXPECT_EQ(namesOffered, expectedOffers);
}

// In the last case navy makes slot 5 current and clBtnFace resolves to 0x010203. None of slots 1
// to 20 has that colour, and slot 25, which holds clBtnFace, is not listed. Slot 5 therefore
// stores clBtnFace itself, is named $00010203 after the resolved colour, and its item still reads
// clNavy.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColSelSelColor,
    testing::Values(
        SelColorCase{
            "standard colour found", {}, clYellow, {}, false, 12, clYellow, "clYellow", "clYellow"},
        SelColorCase{"found also when a handler is attached",
                     {},
                     clTeal,
                     {},
                     true,
                     7,
                     clTeal,
                     "clTeal",
                     "clTeal"},
        SelColorCase{"first of equal slots wins",
                     {clYellow},
                     clBlack,
                     {},
                     false,
                     1,
                     clBlack,
                     "clBlack",
                     "clBlack"},
        SelColorCase{"system colour selects the plain slot",
                     {},
                     clBtnFace,
                     clSilver,
                     false,
                     9,
                     clSilver,
                     "clSilver",
                     "clSilver"},
        SelColorCase{"foreign colour overwrites the current slot",
                     {clYellow},
                     0x123456,
                     {},
                     false,
                     12,
                     0x123456,
                     "$00123456",
                     "clYellow"},
        SelColorCase{"handler names the foreign colour",
                     {clYellow},
                     0x123456,
                     {},
                     true,
                     12,
                     0x123456,
                     "Ocean",
                     "clYellow"},
        SelColorCase{"overwritten standard colour is no longer offered",
                     {clYellow, 0x123456},
                     clYellow,
                     {},
                     false,
                     12,
                     clYellow,
                     "clYellow",
                     "clYellow"},
        SelColorCase{"colour held only above NumColors is stored, not selected",
                     {clNavy},
                     clBtnFace,
                     0x010203,
                     false,
                     5,
                     clBtnFace,
                     "$00010203",
                     "clNavy"}),
    [](const testing::TestParamInfo<SelColorCase>& info) {
        // GoogleTest takes letters, digits and underscores in these names and needs them unique,
        // so two descriptions must differ in more than punctuation. "standard colour found"
        // becomes standard_colour_found.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(ColSelSelColor, OverwriteReachesOnlyTheCurrentSlot) {
    TColSel sel(nullptr);
    sel.SetNumColors(20);
    sel.SetSelColor(clYellow);
    sel.SetSelColor(0x123456);
    // Slot 25 is above the count of 20, so it shows that the unlisted part of the table is
    // untouched as well.
    EXPECT_EQ(sel.GetSlotColor(25), clBtnFace);
    EXPECT_EQ(sel.GetSlotName(25), "clBtnFace");
    for (int s = 1; s <= 20; ++s) {
        if (s != 12) {
            EXPECT_EQ(sel.GetSlotColor(s), StandardColors[std::size_t(s - 1)]) << "slot " << s;
        }
    }
}

// Red stands in slot 10, but the search ends at NumColors, here 1. It is not found, so slot 1 is
// overwritten. The item keeps the text clBlack until the second SetNumColors rebuilds the list
// from the slots.
TEST(ColSelSelColor, SingleBlackSlotIsOverwrittenByAnyOtherColour) {
    TColSel sel(nullptr);
    sel.SetNumColors(1);
    sel.SetSelColor(clRed);
    EXPECT_EQ(sel.GetSlotColor(1), clRed);
    EXPECT_EQ(sel.GetSlotName(1), "clRed");
    EXPECT_EQ(sel.GetItems()[0], "clBlack");
    sel.SetNumColors(1);
    EXPECT_EQ(sel.GetItems()[0], "clRed");
}

// The name a handler returns belongs to the slot whose colour was written, not to the slot that is
// current when the handler returns. Here slot 12 is written, the handler moves the selection to
// slot 1, and Mine must still end up on slot 12.
TEST(ColSelSelColor, HandlerThatReassignsKeepsTheNameOnItsSlot) {
    TColSel sel(nullptr);
    sel.SetNumColors(20);
    sel.SetSelColor(clYellow);
    sel.OnColorNameChange = [&](TObject*, std::string& name) {
        sel.OnColorNameChange = nullptr;
        sel.SetNumColors(20); // moves the selection to slot 1 while the name is pending
        name = "Mine";
    };
    sel.SetSelColor(0x123456);
    EXPECT_EQ(sel.GetSlotColor(12), 0x123456);
    EXPECT_EQ(sel.GetSlotName(12), "Mine");
    EXPECT_EQ(sel.GetSlotName(1), "clBlack");
}

TEST(ColSelBarWidth, NegativeAndUnchangedWidthsAreIgnored) {
    TColSel sel(nullptr);
    // One reading serves both the negative and the unchanged width, so neither may ask for a
    // repaint.
    auto repaints = sel.GetRepaintRequests();
    sel.SetColorBarWidth(-5);
    EXPECT_EQ(sel.GetColorBarWidth(), 30);
    sel.SetColorBarWidth(30);
    EXPECT_EQ(sel.GetRepaintRequests(), repaints);
    // Zero is a valid width, and the accepted change must request a repaint.
    sel.SetColorBarWidth(0);
    EXPECT_EQ(sel.GetColorBarWidth(), 0);
    EXPECT_GT(sel.GetRepaintRequests(), repaints);
    // There is no upper limit: the property stores even a width far larger than the control.
    sel.SetColorBarWidth(1 << 30);
    EXPECT_EQ(sel.GetColorBarWidth(), 1 << 30);
}

TEST(ColSelEnabled, KeepsItsOwnCopyAndDisablesTheControl) {
    TColSel sel(nullptr);
    EventCounter events;
    events.Attach(sel);
    const auto repaints = sel.GetRepaintRequests();
    sel.SetEnabled(false);
    EXPECT_FALSE(sel.GetEnabled());
    // Asked through the base class, to show that the control itself is disabled and not just the
    // selector's own copy of the flag.
    EXPECT_FALSE(static_cast<TControl&>(sel).GetEnabled());
    EXPECT_GT(sel.GetRepaintRequests(), repaints);
    static_cast<TControl&>(sel).SetEnabled(true); // reaches the override
    EXPECT_TRUE(sel.GetEnabled());
    EXPECT_EQ(events.clicks + events.changes, 0);
}

TEST(ColSelClick, ClickWithoutSelectionKeepsTheSlot) {
    TColSel sel(nullptr);
    sel.SetNumColors(20);
    sel.SetSelColor(clNavy);
    int clicks = 0;
    sel.OnClick = [&](TObject*) { ++clicks; };
    // An index of -1 means no item is selected. Click then has no slot to take over, so slot 5
    // stays current, but OnClick is still raised, and the count of 1 shows that SetItemIndex
    // raised none.
    sel.SetItemIndex(-1);
    sel.Click();
    EXPECT_EQ(sel.GetCurrentSlot(), 5);
    EXPECT_EQ(sel.GetSelColor(), clNavy);
    EXPECT_EQ(clicks, 1);
}

// The added item has index 3, which would stand for slot 4. With NumColors at 3 that is past the
// listed slots, so Click leaves slot 1 current.
TEST(ColSelClick, ItemsAddedByAHostDoNotMoveTheSlot) {
    TColSel sel(nullptr);
    sel.SetNumColors(3);
    sel.GetItems().Add("extra");
    sel.SetItemIndex(3);
    sel.Click();
    EXPECT_EQ(sel.GetCurrentSlot(), 1);
    EXPECT_EQ(sel.GetSelColor(), clBlack);
}

TEST(ColSelLoaded, RebuildsTheListOnTheCurrentSlot) {
    TColSel sel(nullptr);
    sel.SetSelColor(clNavy); // list still empty: found among the 20 default slots
    EXPECT_EQ(sel.GetCurrentSlot(), 5);
    // Loaded builds the list like SetNumColors but keeps the current slot: navy in slot 5 becomes
    // item 4, where SetNumColors would go back to item 0.
    sel.Loaded();
    EXPECT_EQ(sel.GetItems().Count(), 20);
    EXPECT_EQ(sel.GetItemIndex(), 4);
}

} // namespace
} // namespace qel
