// Positions and sizes from code beyond the toolkit's geometry range are
// clamped to it, for graphic and windowed controls and forms alike, so that no
// edge computed from them (ours or Qt's) overflows.
#include "toolkit/controls/BitBtn.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/testing/WidgetAccess.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <climits>

namespace qel {
namespace {

constexpr int Max = MaxCoordinate;

// The four inputs are a position and a size, while the expected rectangle holds edges, so its
// right edge is the clamped left plus the clamped width.
struct BoundsCase {
    int left, top, width, height;
    TRect expected;
};

class GeometryRange : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(GeometryRange, ClampsEveryKindOfControl) {
    const BoundsCase& c = GetParam();
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    // Otherwise the label could fit itself to its caption and override the size under test.
    label->SetAutoSize(false);
    label->SetParent(&form);
    auto* button = new TBitBtn(&form);
    button->SetParent(&form);
    for (TControl* control : {static_cast<TControl*>(label), static_cast<TControl*>(button)}) {
        control->SetBounds(c.left, c.top, c.width, c.height);
        EXPECT_EQ(control->GetBoundsRect(), c.expected) << control->ClassName();
    }
    // The button has a widget of its own, so Qt's geometry must have received the clamped values
    // too.
    const QRect placed = testing::WidgetOf(*button)->geometry();
    EXPECT_EQ(placed.x(), c.expected.Left);
    EXPECT_EQ(placed.width(), c.expected.Width());
}

// Position and size are clamped separately. In the third case 2147483600 + 100 would pass INT_MAX;
// with the left edge cut to Max, the right edge is Max + 100. In the last one the height of -7
// becomes 0, so top and bottom coincide.
INSTANTIATE_TEST_SUITE_P(
    Extremes, GeometryRange,
    ::testing::Values(BoundsCase{1, 1, INT_MAX, INT_MAX, {1, 1, 1 + Max, 1 + Max}},
                      BoundsCase{INT_MIN, INT_MIN, 5, 5, {-Max, -Max, 5 - Max, 5 - Max}},
                      BoundsCase{2147483600, 0, 100, 20, {Max, 0, Max + 100, 20}},
                      BoundsCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX, {Max, Max, 2 * Max, 2 * Max}},
                      BoundsCase{-Max, Max, Max, -7, {-Max, Max, 0, Max}}));

TEST(GeometryRangeForm, ClientSizeAndPositionAreClamped) {
    TForm form(nullptr);
    form.SetClientWidth(INT_MAX);
    form.SetClientHeight(INT_MAX);
    form.SetLeft(INT_MAX);
    EXPECT_EQ(form.GetClientWidth(), Max);
    EXPECT_EQ(form.GetClientHeight(), Max);
    EXPECT_EQ(form.GetLeft(), Max);
    // An edge is not clamped itself and may lie beyond Max by the form's width.
    EXPECT_EQ(form.GetBoundsRect().Right, Max + form.GetWidth());
}

TEST(GeometryRangeLabel, ARightJustifiedLabelAtTheLeftEdgeStaysInRange) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAlignment(taRightJustify);
    // The right edge starts at -Max. Growing to the left to fit the caption would push the left
    // edge out of range, so it has to stay put while the width still grows.
    label->SetBounds(-Max, 0, 0, 10);
    label->SetCaption("Wide enough");
    EXPECT_EQ(label->GetLeft(), -Max);
    EXPECT_GT(label->GetWidth(), 0);
}

TEST(GeometryRangeRadioGroup, AnyColumnCountLaysTheItemsOut) {
    TRadioGroup group(nullptr);
    group.SetItems({"one", "two", "three"});
    // The count is kept as given, far above the three items, so the layout must cope with it
    // without overflowing.
    group.SetColumns(INT_MAX);
    EXPECT_EQ(group.GetColumns(), INT_MAX);
    group.SetItemIndex(2);
    EXPECT_EQ(group.GetItemIndex(), 2);
}

} // namespace
} // namespace qel
