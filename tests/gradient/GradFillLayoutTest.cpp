// TGradFill in a stored layout: the registered properties load through their
// setters in declaration order, so the flip flag comes before the colours and
// the colours come back as they were reported; writing gives the same values.
#include "GradientTestSupport.h"
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/controls/Form.h"
#include "toolkit/streaming/LayoutReader.h"
#include "toolkit/streaming/LayoutWriter.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace qel;

namespace {

// The trimmed lines of the object named name, without its "object"/"end".
std::vector<std::string> ObjectLines(const std::string& layout, const std::string& name) {
    std::istringstream in(layout);
    std::vector<std::string> lines;
    // Set only after the header line has been passed, which keeps that line out of the result. The
    // first "end" afterwards stops the scan, so the object asked for must have no child objects.
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(' ');
        // A blank line has no first non-space, and substr(npos) would throw, so it becomes an
        // empty string instead.
        const std::string trimmed = first == std::string::npos ? "" : line.substr(first);
        // rfind with position 0 tests for a prefix only. The colon makes the whole name count:
        // "Panel" does not match an object called "Panel2".
        if (trimmed.rfind("object " + name + ":", 0) == 0)
            inside = true;
        else if (inside && trimmed == "end")
            break;
        else if (inside)
            lines.push_back(trimmed);
    }
    return lines;
}

// The colours here are the ones reported while flipped, so ColorFirst = clYellow ends up as the
// unflipped last colour. The lines stand in the order in which the writer is expected to give them
// back.
const char* const FlippedPanel = R"(object Host: TForm
  object Panel: TGradFill
    Left = 4
    Top = 5
    Width = 60
    Height = 30
    ColorFlipped = True
    ColorFirst = clYellow
    ColorLast = $00123456
    FillType = gtRadial
    FrameStyle = fsEngraved
    GridColor = clBtnFace
    GridMode = gmBoth
    NrColors = 7
    OnPaint = PanelPaint
  end
end
)";

} // namespace

TEST(GradFillLayout, FlippedColoursLoadAsReportedAndWriteBackUnchanged) {
    TForm host(nullptr);
    int paints = 0;
    // Registered before the layout is read, because the line OnPaint = PanelPaint refers to the
    // handler by this name alone.
    host.RegisterMethod("PanelPaint", TNotifyEvent([&](TObject*) { ++paints; }));
    ReadLayout(host, FlippedPanel);

    auto* panel = dynamic_cast<TGradFill*>(host.FindComponent("Panel"));
    // A missing component and one of another class both give null here, and the assertion stops
    // the test before the pointer is used.
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetColorFlipped());
    EXPECT_EQ(panel->GetColorFirst(), clYellow);
    EXPECT_EQ(panel->GetColorLast(), 0x123456);
    // The unflipped getters show the exchange: the layout's ColorLast, 0x123456, is the first
    // colour underneath, and its clYellow the last.
    EXPECT_EQ(panel->GetColorFirstUnflipped(), 0x123456);
    EXPECT_EQ(panel->GetColorLastUnflipped(), clYellow);
    EXPECT_EQ(panel->GetFillType(), gtRadial);
    EXPECT_EQ(panel->GetFrameStyle(), fsEngraved);
    EXPECT_EQ(panel->GetGridColor(), clBtnFace);
    EXPECT_EQ(panel->GetGridMode(), gmBoth);
    EXPECT_EQ(panel->GetNrColors(), 7);
    ASSERT_TRUE(panel->OnPaint);
    // The handler is called directly, without painting. A count of exactly 1 also shows that
    // loading the layout did not run it.
    panel->OnPaint(panel);
    EXPECT_EQ(paints, 1);

    const std::string written = WriteLayout(host);
    const std::vector<std::string> expected = {
        "Left = 4",
        "Top = 5",
        "Width = 60",
        "Height = 30",
        "ColorFlipped = True",
        "ColorFirst = clYellow",
        "ColorLast = $00123456",
        "FillType = gtRadial",
        "FrameStyle = fsEngraved",
        "GridColor = clBtnFace",
        "GridMode = gmBoth",
        "NrColors = 7",
        "OnPaint = PanelPaint",
    };
    // The vectors are compared in order, so a property written in another place fails as well as a
    // wrong value. The full layout is printed on failure.
    EXPECT_EQ(ObjectLines(written, "Panel"), expected) << written;
}

TEST(GradFillLayout, DeclaredDefaultsAreLeftOutAndTheRestAlwaysWritten) {
    TForm host(nullptr);
    // The object sets no property, so whatever is written back comes from the panel's own initial
    // values.
    ReadLayout(host, "object Host: TForm\n  object Panel: TGradFill\n  end\nend\n");
    // FillType, NrColors and OnPaint are the lines missing here compared with the flipped panel's
    // list; the others appear although nothing has changed them.
    const std::vector<std::string> expected = {
        "Left = 0",
        "Top = 0",
        "Width = 121",
        "Height = 121",
        "ColorFlipped = False",
        "ColorFirst = clMaroon",
        "ColorLast = clYellow",
        "FrameStyle = fsNone",
        "GridColor = clNavy",
        "GridMode = gmNone",
    };
    EXPECT_EQ(ObjectLines(WriteLayout(host), "Panel"), expected);
}

TEST(GradFillLayout, InheritedPublishedPropertiesLoad) {
    TForm host(nullptr);
    ReadLayout(host, R"(object Host: TForm
  object Panel: TGradFill
    Align = alClient
    ParentShowHint = False
    ShowHint = True
    Visible = False
  end
end
)");
    auto* panel = dynamic_cast<TGradFill*>(host.FindComponent("Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetAlign(), alClient);
    EXPECT_FALSE(panel->GetParentShowHint());
    EXPECT_TRUE(panel->GetShowHint());
    EXPECT_FALSE(panel->GetVisible());
    // A hint setting of the panel's own is written back, and reads back the same.
    const std::string written = WriteLayout(host);
    // The search text spans two lines with their indentation, so ShowHint must directly follow
    // ParentShowHint.
    EXPECT_NE(written.find("ParentShowHint = False\n    ShowHint = True\n"), std::string::npos)
        << written;
}

// The names a layout stores for the panel's enumerations, declared once beside
// each enumeration, are the ones the registry reads and writes; a value past
// the last name has none.
TEST(GradFillLayout, EnumerationNamesAreTheOnesDeclaredBesideTheEnumerations) {
    const TClassInfo* info = TClassRegistry::Find("TGradFill");
    ASSERT_NE(info, nullptr);
    // An unknown property gives an empty list, so the comparison fails with a readable message and
    // no null pointer is followed.
    const auto namesOf = [&](const std::string& property) {
        const TPropertyInfo* p = info->FindProperty(property);
        return p ? p->GetType().enumNames : std::vector<std::string>{};
    };
    // Taken from the table of fill types in value order, so a newly added fill is covered without
    // a change here, whereas the names of the other enumerations are spelled out below.
    std::vector<std::string> fillNames;
    for (const TGradType type : test::AllFillTypes())
        fillNames.push_back(std::string(EnumName(type)));
    EXPECT_EQ(namesOf("FillType"), fillNames);
    EXPECT_EQ(namesOf("GridMode"),
              (std::vector<std::string>{"gmNone", "gmHoriz", "gmVert", "gmBoth"}));
    EXPECT_EQ(namesOf("FrameStyle"),
              (std::vector<std::string>{"fsNone", "fsSimple", "fsLowered", "fsRaised", "fsEmbossed",
                                        "fsEngraved"}));
    EXPECT_EQ(namesOf("Align"), (std::vector<std::string>{"alNone", "alTop", "alBottom", "alLeft",
                                                          "alRight", "alClient"}));
    // Ties the registry to the list built from the enumeration itself, so the registry, the fill
    // table and the enumeration must all agree on names and order.
    EXPECT_EQ(namesOf("FillType"), EnumNameList<TGradType>());
    EXPECT_EQ(EnumName(gtRadial), "gtRadial");
    // This value equals the number of fill types, one past the last, and its name must be empty.
    EXPECT_EQ(EnumName(test::FirstInvalidFillType()), "");
}
