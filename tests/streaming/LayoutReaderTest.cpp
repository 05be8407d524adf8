// Reading layouts into probe components: order of creation, of properties, of
// Loaded and of event binding, and the refusal of bad layouts.
#include "toolkit/streaming/LayoutReader.h"
#include "tests/streaming/ProbeComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qel::test {
namespace {

using ::testing::ElementsAre;

class LayoutReaderTest : public ::testing::Test {
  protected:
    // The log is shared by the tests, so it has to be emptied for each. The root is a member and
    // is constructed before SetUp, so anything logged by its construction is dropped as well.
    void SetUp() override { CallLog().clear(); }
    TProbeRoot root{nullptr};
};

// The log's entries give the order: properties as the text has them, object by object, then Loaded
// for the root and its components, all while csLoading is still set. B lists Caption before Count
// to show that the text's order counts and not that of the declaration.
TEST_F(LayoutReaderTest, AppliesPropertiesInFileOrderThenLoadedThenBindsEvents) {
    ReadLayout(root, R"(object Main: TProbeRoot
  Title = 'first'
  OnStart = Ping
  object A: TProbe
    OnPing = Ping
    Count = 3
    Caption = 'x'
  end
  object B: TProbe
    Caption = 'y'
    Count = 4
  end
end
)");
    // Count raises OnPing, which the layout binds before Count: no handler
    // may run while loading, so the log holds no "handler Ping".
    EXPECT_THAT(CallLog(),
                ElementsAre("Main.Title=first (loading)", "A.Count=3 (loading)",
                            "A.Caption=x (loading)", "B.Caption=y (loading)", "B.Count=4 (loading)",
                            "Loaded Main (loading)", "Loaded A (loading)", "Loaded B (loading)"));
    EXPECT_EQ(root.GetName(), "Main");
    ASSERT_EQ(root.GetComponentCount(), 2);
    auto* a = dynamic_cast<TProbe*>(root.GetComponent(0));
    auto* b = dynamic_cast<TProbe*>(root.GetComponent(1));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_EQ(b->GetName(), "B");
    EXPECT_FALSE(a->GetComponentState().Contains(csLoading));
    EXPECT_FALSE(root.GetComponentState().Contains(csLoading));

    // Emptied so that the next check sees only what calling the event adds.
    CallLog().clear();
    ASSERT_TRUE(a->OnPing);
    a->OnPing(a);
    ASSERT_TRUE(root.OnStart);
    // B has no OnPing line, so its event stays empty although A's is bound to Ping.
    EXPECT_FALSE(b->OnPing);
    EXPECT_THAT(CallLog(), ElementsAre("handler Ping"));
    // The handler's name is kept beside the callable, since a callable cannot be turned back into
    // the name that a layout stores.
    EXPECT_EQ(a->GetBoundHandlerName("OnPing"), "Ping");
}

// With no name and colon after "object", the one word is taken as the class. The root's name stays
// empty in the same way.
TEST_F(LayoutReaderTest, AnUnnamedComponentIsCreatedWithoutAName) {
    ReadLayout(root, "object TProbeRoot\n  object TProbe\n    Count = 1\n  end\nend\n");
    ASSERT_EQ(root.GetComponentCount(), 1);
    EXPECT_EQ(root.GetComponent(0)->GetName(), "");
    EXPECT_EQ(root.GetName(), "");
}

// A layout and the whole message it must cause, line number included.
struct BadLayout {
    const char* text;
    const char* message;
};

class BadLayoutTest : public ::testing::TestWithParam<BadLayout> {};

// The root starts with a name and a child of its own, so the test can tell a reader that restores
// the root from one that merely empties it.
TEST_P(BadLayoutTest, IsRefusedWithItsLineAndLeavesNothingBehind) {
    TProbeRoot root(nullptr);
    root.SetName("Before");
    // The root owns this probe and destroys it, so there is no delete here.
    auto* kept = new TProbe(&root);
    kept->SetName("Kept");
    // Taken after Kept is made, so an equal count at the end means that the probes created by the
    // failed read are gone.
    const int probesBefore = TProbe::LiveCount();
    try {
        ReadLayout(root, GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const ELayoutError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    ASSERT_EQ(root.GetComponentCount(), 1);
    EXPECT_EQ(root.GetComponent(0), kept);
    EXPECT_EQ(TProbe::LiveCount(), probesBefore);
    // Most of the layouts name their root Main, so a name applied and not taken back would show
    // here.
    EXPECT_EQ(root.GetName(), "Before");
    EXPECT_FALSE(root.GetComponentState().Contains(csLoading));
    EXPECT_FALSE(root.OnStart);
}

// The root object is left open on purpose: a test appends more objects and the closing "end"
// itself.
const char* const okStart = "object Main: TProbeRoot\n  object A: TProbe\n    Count = 1\n  end\n";

INSTANTIATE_TEST_SUITE_P(
    Layouts, BadLayoutTest,
    ::testing::Values(
        BadLayout{"object Main: TProbeRoot\n  object A: TNoSuchClass\n  end\nend\n",
                  "layout line 2: unknown class TNoSuchClass"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Colour = clRed\n  end\nend\n",
                  "layout line 3: unknown property 'Colour' of TProbe"},
        BadLayout{"object Main: TProbeRoot\n  OnStart = Ping\n  object A: TProbe\n"
                  "    OnPing = Nobody\n  end\nend\n",
                  "layout line 4: OnPing: unknown handler 'Nobody'"},
        BadLayout{"object Main: TProbeRoot\n  OnStart = Mismatch\nend\n",
                  "layout line 2: OnStart: handler 'Mismatch' does not fit the event"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Count = abc\n  end\nend\n",
                  "layout line 3: Count: expected an integer, got 'abc'"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Count = 2147483648\n"
                  "  end\nend\n",
                  "layout line 3: Count: 2147483648 is out of range"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Kind = pkNone\n  end\nend\n",
                  "layout line 3: Kind: expected one of pkPlain, pkFancy, pkOdd, got 'pkNone'"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Count = 1\n  end\n",
                  "layout line 1: object 'Main' has no 'end'"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n  end\nend\nend\n",
                  "layout line 5: expected nothing after the layout's last 'end', found 'end'"},
        BadLayout{"object Main: TProbeRoot\nend\nobject B: TProbe\nend\n",
                  "layout line 3: expected nothing after the layout's last 'end', found 'object'"},
        BadLayout{"object Main: TProbe\nend\n",
                  "layout line 1: the layout describes a TProbe, not a TProbeRoot"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n  end\n  object a: TProbe\n"
                  "  end\nend\n",
                  "layout line 4: a component named 'a' exists already"},
        BadLayout{"object Main: TProbeRoot\n  object Kept: TProbe\n  end\nend\n",
                  "layout line 2: a component named 'Kept' exists already"},
        BadLayout{"object Main: TProbeRoot\n  object C: TComponent\n  end\nend\n",
                  "layout line 2: class TComponent cannot be created"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Caption = 'open\n  end\nend\n",
                  "layout line 3: unterminated string"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Count = 12abc\n  end\nend\n",
                  "layout line 3: malformed number '12abc'"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n  end\n  Title = 'late'\nend\n",
                  "layout line 4: property 'Title' follows a nested object"},
        BadLayout{"object Main: TProbeRoot\n  Title = \n", "layout line 3: expected a value, "
                                                           "found the end of the text"},
        BadLayout{"object Main: TProbeRoot\n  object A: TProbe\n    Count = 1 ;\n  end\nend\n",
                  "layout line 3: unexpected character ';'"},
        BadLayout{"", "layout line 1: expected 'object', found the end of the text"}));

// None of the 1000 objects is closed, so the depth must be checked on the way in; otherwise the
// error would be about a missing "end".
TEST(LayoutReaderDepth, RefusesObjectsNestedTooDeeply) {
    std::string text;
    for (int k = 0; k < 1000; ++k)
        text += "object TProbe\n";
    TProbeRoot root(nullptr);
    try {
        ReadLayout(root, text);
        FAIL();
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.GetDetail(), "objects nested too deeply");
        // With one object to a line, the object on line n is at depth n, so the first one too deep
        // stands on line MaxLayoutDepth + 1.
        EXPECT_EQ(e.GetLine(), MaxLayoutDepth + 1);
    }
}

TEST(LayoutReaderRollBack, AFaultAfterSomeComponentsWereMadeDestroysThemAll) {
    TProbeRoot root(nullptr);
    // A and B are complete and valid; the fault comes in C, whose Count is not an integer. Both
    // earlier probes have to go with it.
    std::string text = okStart;
    text += "  object B: TProbe\n    Caption = 'b'\n  end\n  object C: TProbe\n    Count = x\n"
            "  end\nend\n";
    EXPECT_THROW(ReadLayout(root, text), ELayoutError);
    EXPECT_EQ(root.GetComponentCount(), 0);
    // This is an absolute count, so it also relies on no probe being left alive by an earlier
    // test.
    EXPECT_EQ(TProbe::LiveCount(), 0);
}

} // namespace
} // namespace qel::test
