// The reader's bounds: geometry beyond the toolkit's range, and layouts past
// the limits of LayoutReader.h, are refused naming the line, and leave the
// form as it was; values at the bounds read.
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/streaming/LayoutReader.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

// The stem brings the indentation and the opening quote, and the loop adds the number and the
// closing quote. A stem of "'Item " with a count of 2 gives the lines 'Item 0' and 'Item 1'.
std::string Numbered(const std::string& stem, int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += stem + std::to_string(k) + "'\n";
    return text;
}

// Each label takes exactly two lines, which the expected line number of the Extra case relies on.
// The running number keeps the names distinct, as a repeated name would be refused for another
// reason.
std::string Labels(int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += "  object L" + std::to_string(k) + ": TLabel\n  end\n";
    return text;
}

// Holds strings, not literals, because the large cases are put together from the limits at run
// time.
struct Refused {
    std::string text;
    std::string message;
};

class LayoutLimits : public ::testing::TestWithParam<Refused> {};

TEST_P(LayoutLimits, AreRefusedNamingTheLine) {
    TForm form(nullptr);
    try {
        ReadLayout(form, GetParam().text);
        FAIL() << "accepted";
    } catch (const ELayoutError& e) {
        // The expected message is a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(form.GetComponentCount(), 0);
}

// The bound 16777215 is 2^24 - 1, so 16777216 is the nearest value refused.
const std::string range = " is out of range (-16777215 to 16777215)";

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutLimits,
    ::testing::Values(
        Refused{"object TForm\n  object L: TLabel\n    Left = 1\n    Width = 2147483647\n"
                "  end\nend\n",
                "layout line 4: Width: 2147483647" + range},
        Refused{"object TForm\n  object L: TLabel\n    Top = 1\n    Height = 2147483647\n"
                "  end\nend\n",
                "layout line 4: Height: 2147483647" + range},
        Refused{"object TForm\n  object L: TLabel\n    Left = -2147483648\n    Width = 5\n"
                "  end\nend\n",
                "layout line 3: Left: -2147483648" + range},
        Refused{"object TForm\n  object B: TBitBtn\n    Left = 2147483600\n    Width = 100\n"
                "  end\nend\n",
                "layout line 3: Left: 2147483600" + range},
        Refused{"object TForm\n  object B: TBitBtn\n    Top = -16777216\n  end\nend\n",
                "layout line 3: Top: -16777216" + range},
        Refused{"object TForm\n  ClientWidth = 2147483647\n  ClientHeight = 2147483647\n"
                "  Left = 2147483647\nend\n",
                "layout line 2: ClientWidth: 2147483647" + range},
        Refused{"object TForm\n  Width = 16777216\nend\n",
                "layout line 2: Width: 16777216" + range},
        Refused{"object TForm\n  object G: TRadioGroup\n    Caption = 'Many'\n    Items = (\n" +
                    Numbered("      'Item ", MaxLayoutListItems + 1) + "    )\n  end\nend\n",
                "layout line 4: more than 10000 items in Items"},
        Refused{"object TForm\n" + Labels(MaxLayoutComponents) +
                    "  object Extra: TLabel\n  end\nend\n",
                "layout line " + std::to_string(2 + 2 * MaxLayoutComponents) +
                    ": more than 10000 components in the layout"},
        Refused{"object TForm\n  object L: TLabel\n    Caption = '" +
                    std::string(MaxLayoutBytes, 'x') + "'\n  end\nend\n",
                "layout line 3: the layout is longer than 8388608 bytes"}));

TEST(LayoutLimitsBounds, ValuesAtTheBoundsRead) {
    TForm form(nullptr);
    // AutoSize is off so that the label keeps the width it is given. ItemIndex follows Items
    // because properties are applied in file order; 9999 is the last index of 10000 items.
    ReadLayout(form, "object TForm\n  ClientWidth = 16777215\n  Left = -16777215\n"
                     "  object L: TLabel\n    Left = 16777215\n    Top = -16777215\n"
                     "    Width = 16777215\n    Height = -16777215\n    AutoSize = False\n"
                     "  end\n  object G: TRadioGroup\n    Items = (\n" +
                         Numbered("      'Item ", MaxLayoutListItems) +
                         "    )\n    ItemIndex = 9999\n  end\nend\n");
    EXPECT_EQ(form.GetClientWidth(), MaxCoordinate);
    EXPECT_EQ(form.GetLeft(), -MaxCoordinate);
    auto* label = dynamic_cast<TLabel*>(form.FindComponent("L"));
    ASSERT_NE(label, nullptr);
    // The right edge is left plus width, 16777215 + 16777215 = 33554430, which is far from
    // overflowing 32 bits. The negative height is within the range and is read, but the rectangle
    // ends up with a height of 0: its bottom equals its top.
    EXPECT_EQ(label->GetBoundsRect(),
              (TRect{MaxCoordinate, -MaxCoordinate, 2 * MaxCoordinate, -MaxCoordinate}));
    auto* group = dynamic_cast<TRadioGroup*>(form.FindComponent("G"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetItems().size(), std::size_t(MaxLayoutListItems));
    EXPECT_EQ(group->GetItemIndex(), 9999);
}

// The root does not count towards the limit: exactly MaxLayoutComponents labels are accepted
// beside it.
TEST(LayoutLimitsBounds, AsManyComponentsAsTheLimitRead) {
    TForm form(nullptr);
    ReadLayout(form, "object TForm\n" + Labels(MaxLayoutComponents) + "end\n");
    EXPECT_EQ(form.GetComponentCount(), MaxLayoutComponents);
    // The last label is named L9999, so finding it as l9999 also shows that the lookup ignores
    // case.
    EXPECT_NE(form.FindComponent("l9999"), nullptr);
}

} // namespace
} // namespace qel
