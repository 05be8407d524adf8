// Writing components back as layout text: declared defaults, value kinds, and
// text -> components -> text giving the same text.
#include "tests/streaming/ProbeComponents.h"
#include "toolkit/streaming/LayoutReader.h"
#include "toolkit/streaming/LayoutWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace qel::test {
namespace {

// Every kind of value, in declaration order, as the writer formats it.
const char* const fullLayout = R"(object Main: TProbeRoot
  Title = 'It''s a test: '#13#10'Größe ✓'
  OnStart = Ping
  object A: TProbe
    Count = -13
    Shade = clYellow
    Caption = 'plain'
    Active = False
    Ratio = -1.7E308
    Precise = 1.189731495357231765E4932
    Kind = pkFancy
    Styles = [fsBold, fsItalic]
    Lines = (
      'None'
      ''
      'Horizontal')
    Data = {
      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
      FF}
    OnPing = Ping
  end
  object B: TProbe
    Shade = $8000001E
  end
  object C: TProbe
    Shade = $00846648
    Ratio = 0.1
    Kind = 7
  end
end
)";

// Exact equality is possible because fullLayout is already in the writer's own form: properties in
// declaration order, defaults left out, hex numbers with eight digits and 32 data bytes to a line.
// A changed default or declaration order in the probes means changing the text too.
TEST(LayoutRoundTrip, WritingWhatWasReadGivesTheSameText) {
    TProbeRoot root(nullptr);
    ReadLayout(root, fullLayout);
    EXPECT_EQ(WriteLayout(root), fullLayout);

    TProbeRoot again(nullptr);
    ReadLayout(again, WriteLayout(root));
    EXPECT_EQ(WriteLayout(again), fullLayout);
}

TEST(LayoutRoundTrip, ValuesArriveAsWritten) {
    TProbeRoot root(nullptr);
    ReadLayout(root, fullLayout);
    // The doubled quote becomes one, and #13#10 becomes a carriage return and a line feed within
    // the same string.
    EXPECT_EQ(root.GetTitle(), "It's a test: \r\nGröße ✓");
    auto& a = dynamic_cast<TProbe&>(*root.FindComponent("A"));
    EXPECT_EQ(a.GetCount(), -13);
    EXPECT_EQ(a.GetShade(), clYellow);
    EXPECT_FALSE(a.GetActive());
    EXPECT_EQ(a.GetRatio(), -1.7e308);
    // The number in the layout is the largest value of the 80-bit extended format, so this check
    // needs a platform whose long double has that format.
    EXPECT_EQ(a.GetPrecise(), std::numeric_limits<long double>::max());
    EXPECT_EQ(a.GetKind(), pkFancy);
    EXPECT_EQ(a.GetStyles(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(a.GetLines(), (std::vector<std::string>{"None", "", "Horizontal"}));
    // The first data line holds 32 bytes, 00 to 1F, and the second a single FF. Index 31 is thus
    // the last byte before the line break and index 32 the first after it.
    ASSERT_EQ(a.GetData().size(), 33u);
    EXPECT_EQ(a.GetData()[31], 0x1F);
    EXPECT_EQ(a.GetData()[32], 0xFF);
    // $1E is 30, and the high bit marks a system colour.
    EXPECT_EQ(dynamic_cast<TProbe&>(*root.FindComponent("B")).GetShade(), SystemColor(30));
    auto& c = dynamic_cast<TProbe&>(*root.FindComponent("C"));
    EXPECT_EQ(c.GetShade(), 0x846648);
    // The enumeration has no name for 7, so the value travels as a plain number.
    EXPECT_EQ(c.GetKind(), TProbeKind(7));
}

TEST(LayoutRoundTrip, DefaultedValuesAreLeftOutAndAlwaysStoredOnesWritten) {
    TProbeRoot root(nullptr);
    // A spells out its defaults, and all but Shade vanish on writing. For TProbeTwo a Count of 0
    // differs from the default of 5, so B keeps it, while D never sets Count and has nothing to
    // write for it.
    ReadLayout(root, R"(object Main: TProbeRoot
  Title = ''
  object A: TProbe
    Count = 0
    Shade = clBlack
    Active = True
    Kind = pkPlain
    Styles = []
    Lines = ()
    Data = {}
  end
  object B: TProbeTwo
    Count = 0
  end
  object D: TProbeTwo
  end
end
)");
    // Shade has no declared default, so it is written whatever it holds;
    // TProbeTwo declares Count again with default 5, in Count's place.
    EXPECT_EQ(WriteLayout(root), R"(object Main: TProbeRoot
  object A: TProbe
    Shade = clBlack
  end
  object B: TProbeTwo
    Count = 0
    Shade = clBlack
  end
  object D: TProbeTwo
    Shade = clBlack
  end
end
)");
}

TEST(LayoutRoundTrip, ANumberTheSyntaxCannotHoldIsRefusedByTheWriter) {
    TProbeRoot root(nullptr);
    auto* probe = new TProbe(&root);
    probe->SetName("P");
    probe->SetPrecise(std::numeric_limits<long double>::infinity());
    try {
        WriteLayout(root);
        FAIL();
    } catch (const ELayoutError& e) {
        // There is no text to point into when writing, so the message names the component and the
        // property in place of a line.
        EXPECT_STREQ(e.what(), "layout: P.Precise: a non-finite number cannot be stored");
    }
}

TEST(LayoutRoundTrip, AComponentOfAnUnregisteredClassIsRefusedByTheWriter) {
    TProbeRoot root(nullptr);
    // The class is never registered, so the writer has no list of properties to go by. It refuses
    // the whole layout and does not skip the component.
    class TUnlisted : public TComponent {
      public:
        using TComponent::TComponent;
        std::string ClassName() const override { return "TUnlisted"; }
    };
    // The root owns the new component, so the pointer need not be kept.
    new TUnlisted(&root);
    EXPECT_THROW(WriteLayout(root), ELayoutError);
}

} // namespace
} // namespace qel::test
