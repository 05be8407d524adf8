// The two meanings a toolkit colour has in Qt: what a drawing paints for it,
// and the value of a property, where clDefault and clNone name no colour.
#include "toolkit/graphics/QtColor.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(QtColor, AsDrawnResolvesSystemColoursAndPaintsTheSpecialValuesLowBits) {
    EXPECT_EQ(QColorAsDrawn(0x00563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(QColorAsDrawn(clBtnFace), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(QColorAsDrawn(clNone), QColor(Qt::white));
    EXPECT_EQ(QColorAsDrawn(clDefault), QColor(Qt::black));
    EXPECT_EQ(PlainColorOf(QColor(0x12, 0x34, 0x56, 0x20)), 0x00563412); // alpha ignored
}

TEST(QtColor, AsAValueTheSpecialValuesAreNoColour) {
    EXPECT_EQ(QColorOfValue(0x00563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(QColorOfValue(clBtnFace), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_FALSE(QColorOfValue(clNone).isValid());
    EXPECT_FALSE(QColorOfValue(clDefault).isValid());
    EXPECT_EQ(ValueOfQColor(QColor::fromHsv(0, 255, 255)), clRed);
    EXPECT_EQ(ValueOfQColor(QColor()), std::nullopt);
}

} // namespace
} // namespace qel
