/*
 * The glyph pictures that the layout gives to the two buttons are checked in two ways: against the
 * art text files read from the source tree, and against a picture computed from a few
 * inequalities. The fixture's form is enough for this, because the glyphs are read straight from
 * the controls and the window is not shown.
 */
#include "DemoWindowFixture.h"

#include "app/glyphs/GlyphArt.h"
#include "toolkit/controls/Glyph.h"

#include <cstdlib>
#include <string>

namespace qel::test {
namespace {

using DemoGlyphs = DemoWindow;

// Where the two pictures differ, as "x,y" of the first difference, or "".
std::string FirstDifference(const TBitmap& shown, const TBitmap& art) {
    // Sizes are compared first, since the loop below runs over the bounds of art alone and would
    // miss extra rows or columns in shown.
    if (shown.GetWidth() != art.GetWidth() || shown.GetHeight() != art.GetHeight())
        return "size " + std::to_string(shown.GetWidth()) + "x" + std::to_string(shown.GetHeight());
    for (int y = 0; y < art.GetHeight(); ++y)
        for (int x = 0; x < art.GetWidth(); ++x)
            if (shown.GetCanvas().GetPixel(x, y) != art.GetCanvas().GetPixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}

TEST_F(DemoGlyphs, LayoutHoldsTheArtFilesPixelForPixel) {
    TBitmap toggle, exit;
    ReadGlyphArt(QEL_SOURCE_DIR "/app/glyphs/toggle-colors.txt", toggle);
    ReadGlyphArt(QEL_SOURCE_DIR "/app/glyphs/exit.txt", exit);
    EXPECT_EQ(FirstDifference(form->SBToggleColors->GetGlyph(), toggle), "");
    EXPECT_EQ(FirstDifference(form->BButExit->GetGlyph(), exit), "");
    EXPECT_EQ(GlyphTransparentColor(form->SBToggleColors->GetGlyph()), clWhite);
    EXPECT_EQ(GlyphTransparentColor(form->BButExit->GetGlyph()), clSilver);
}

// The exchange picture as described: two blue lines with white between them and
// a dark red arrow from each side pointing at them.
TEST_F(DemoGlyphs, TogglePictureShowsTwoArrowsPointingAtTwoLines) {
    const TBitmap& glyph = form->SBToggleColors->GetGlyph();
    ASSERT_EQ(glyph.GetWidth(), 19);
    ASSERT_EQ(glyph.GetHeight(), 13);
    // The head is a triangle: column 3 spans rows 2 to 10 (7 - 3 = 4 either side of row 6) and
    // column 7 is the single tip pixel.
    auto leftArrow = [](int x, int y) {
        const bool head = x >= 3 && x <= 7 && std::abs(y - 6) <= 7 - x;
        const bool shaft = y == 6 && x >= 1 && x <= 7;
        return head || shaft;
    };
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 19; ++x) {
            TColor expected = clWhite;
            // Columns 8 and 10 are the lines. The mirrored arrow uses 18 - x, so its tip at 7
            // lands on column 11 and column 9 stays white.
            if ((x == 8 || x == 10) && y >= 1 && y <= 11)
                expected = clBlue;
            else if (leftArrow(x, y) || leftArrow(18 - x, y))
                expected = clMaroon;
            EXPECT_EQ(glyph.GetCanvas().GetPixel(x, y), expected) << "at " << x << "," << y;
        }
}

} // namespace
} // namespace qel::test
