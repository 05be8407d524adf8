/*
 * Checks how a TColor is packed, named and resolved to plain RGB. The text tests take a colour to
 * its constant's name, or to hex when it has none, and take names back to colours. The resolver
 * tests swap a process-wide hook that ColorToRGB consults for system colours, so their fixture
 * clears it after each test. The readable-name test also counts on no resolver being installed,
 * because it expects a system colour without a constant to read as black.
 */
#include "toolkit/graphics/Color.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Red in the low byte, blue in the third; the high byte is no channel.
TEST(ColorChannels, PackAsBbggrrAndReadBack) {
    EXPECT_EQ(ColorFromRGB(0x12, 0x34, 0x56), 0x00563412);
    EXPECT_EQ(ColorFromRGB(0xFF, 0, 0), clRed);
    EXPECT_EQ(ColorFromRGB(0, 0, 0xFF), clBlue);
    for (const TColor c : {TColor(0x00563412), clWhite, clBlack, TColor(0x80563412), clNone}) {
        // The high byte is lost on the way: 0x80563412 comes back as 0x00563412, hence the mask.
        EXPECT_EQ(ColorFromRGB(RedOf(c), GreenOf(c), BlueOf(c)), c & 0x00FFFFFF) << std::hex << c;
    }
}

TEST(ColorToString, NamesConstantsElseWritesHex) {
    EXPECT_EQ(ColorToString(clYellow), "clYellow");
    EXPECT_EQ(ColorToString(0), "clBlack");
    EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
    EXPECT_EQ(ColorToString(cl3DDkShadow), "cl3DDkShadow");
    EXPECT_EQ(ColorToString(clNone), "clNone");
    EXPECT_EQ(ColorToString(clDefault), "clDefault");
    EXPECT_EQ(ColorToString(0x00123456), "$00123456");
    EXPECT_EQ(ColorToString(0x00abcdef), "$00ABCDEF");
    // System colours carry the index in the low bits under the top bit, so 30 gives 0x8000001E.
    EXPECT_EQ(ColorToString(SystemColor(30)), "$8000001E");
    EXPECT_EQ(ColorToString(-1), "$FFFFFFFF");
}

TEST(IdentToColor, KnowsEveryConstantAndOnlyThose) {
    for (TColor c : {clBlack, clMedGray, clActiveBorder, clInfoBk, clWindowText, clNone, clDefault})
        EXPECT_EQ(IdentToColor(ColorToString(c)), c) << ColorToString(c);
    // Names match whatever their case.
    EXPECT_EQ(IdentToColor("clyellow"), clYellow);
    EXPECT_FALSE(IdentToColor("clOrange"));
    EXPECT_FALSE(IdentToColor(""));
    // The hex form that ColorToString writes is not read back here; only names are.
    EXPECT_FALSE(IdentToColor("$00123456"));
}

TEST(ColorToReadableName, SaysConstantsInWordsAndOtherColoursAsRGB) {
    struct Case {
        TColor color;
        const char* readable;
    } cases[] = {
        {clYellow, "Yellow"},
        {clMedGray, "Medium grey"},
        {clBtnFace, "Button face"},
        {cl3DDkShadow, "3-D dark shadow"},
        {clNone, "No colour"},
        {TColor(0x000080FF), "#FF8000"}, // 0x00BBGGRR: red comes last
        {TColor(0x00123456), "#563412"},
        // A system colour without a constant reads as its current value.
        {SystemColor(30), "#000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorToReadableName(c.color), c.readable) << ColorToString(c.color);
}

class ColorToRGBTest : public ::testing::Test {
  protected:
    // An empty resolver brings back the classic scheme; one left installed would change later
    // tests and could outlive the locals it captures.
    void TearDown() override { SetSystemColorResolver({}); }
};

TEST_F(ColorToRGBTest, LeavesPlainAndSpecialValuesAlone) {
    // 0x7FFFFFFF has every bit but the top one, so it is still no system colour.
    for (TColor c : {clBlack, clYellow, TColor(0x00123456), clNone, clDefault, TColor(0x7FFFFFFF)})
        EXPECT_EQ(ColorToRGB(c), c);
}

TEST_F(ColorToRGBTest, UsesTheClassicSchemeWithoutAResolver) {
    EXPECT_EQ(ColorToRGB(clBtnFace), clSilver);
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(clHighlight), clNavy);
    EXPECT_EQ(ColorToRGB(clInfoBk), 0xE1FFFF);
    // Indices the scheme lacks resolve to black.
    EXPECT_EQ(ColorToRGB(SystemColor(25)), clBlack);
    EXPECT_EQ(ColorToRGB(SystemColor(255)), clBlack);
}

TEST_F(ColorToRGBTest, AsksTheInstalledResolverByIndex) {
    int asked = -1;
    SetSystemColorResolver([&](int index) {
        asked = index;
        return TColor(0x00010203);
    });
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x00010203);
    EXPECT_EQ(asked, 15);
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    // A resolver's stray high bits never leak out as another system colour.
    SetSystemColorResolver([](int) { return clBtnFace; });
    // The resolver answers 0x8000000F; without its high byte that is 0x0F, which is not resolved
    // again.
    EXPECT_EQ(ColorToRGB(clWindow), 0x0F);
    SetSystemColorResolver({});
    EXPECT_EQ(ColorToRGB(clBtnFace), clSilver);
}

} // namespace
} // namespace qel
