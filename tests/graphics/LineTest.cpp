/*
 * Draws lines with a canvas's pen on small white bitmaps and compares them with ASCII pictures.
 * The rule behind nearly every picture is that LineTo paints from the current position up to, but
 * not including, the end point, and then makes that point the new position. MoveTo sets the start
 * without painting, so the order of the calls decides what is drawn. Besides directions and
 * rounding, the tests cover clear, wide and dotted pens and coordinates at the limits of int.
 */
#include "AsciiPicture.h"

#include <gtest/gtest.h>

#include <climits>

namespace qel {
namespace {

using test::PictureOf;
using test::Rows;

struct LineCase {
    const char* name;
    TPoint to;
    std::string picture;
};

// Test names show the case, not the bytes of the parameter.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineDirectionTest : public ::testing::TestWithParam<LineCase> {};

// From the centre of a 7 x 7 bitmap to each of the eight directions.
TEST_P(LineDirectionTest, DrawsUpToButExcludingTheEndPoint) {
    const LineCase& k = GetParam();
    TBitmap bitmap;
    test::MakeWhite(bitmap, 7, 7);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.MoveTo(3, 3);
    canvas.LineTo(k.to.x, k.to.y);
    EXPECT_EQ(PictureOf(bitmap), k.picture);
    // The position becomes the end point itself although its pixel stays unpainted, so a following
    // LineTo would begin by painting it.
    EXPECT_EQ(canvas.GetPenPos(), k.to);
}

// Every case paints three pixels: East goes from x = 3 towards 6 and covers 3, 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    EightDirections, LineDirectionTest,
    ::testing::Values(
        LineCase{
            "East",
            {6, 3},
            Rows({".......", ".......", ".......", "...###.", ".......", ".......", "......."})},
        LineCase{
            "West",
            {0, 3},
            Rows({".......", ".......", ".......", ".###...", ".......", ".......", "......."})},
        LineCase{
            "South",
            {3, 6},
            Rows({".......", ".......", ".......", "...#...", "...#...", "...#...", "......."})},
        LineCase{
            "North",
            {3, 0},
            Rows({".......", "...#...", "...#...", "...#...", ".......", ".......", "......."})},
        LineCase{
            "SouthEast",
            {6, 6},
            Rows({".......", ".......", ".......", "...#...", "....#..", ".....#.", "......."})},
        LineCase{
            "NorthWest",
            {0, 0},
            Rows({".......", ".#.....", "..#....", "...#...", ".......", ".......", "......."})},
        LineCase{
            "NorthEast",
            {6, 0},
            Rows({".......", ".....#.", "....#..", "...#...", ".......", ".......", "......."})},
        LineCase{
            "SouthWest",
            {0, 6},
            Rows({".......", ".......", ".......", "...#...", "..#....", ".#.....", "......."})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineTo, ShallowSlopeSteps) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 8, 3);
    bitmap.GetCanvas().MoveTo(0, 0);
    // The line rises a quarter of a row per column. At x = 2 and x = 6 it lies exactly halfway
    // between two rows and stays on the one nearer the start; at x = 3, with y = 0.75, it steps
    // down to row 1.
    bitmap.GetCanvas().LineTo(8, 2);
    EXPECT_EQ(PictureOf(bitmap), Rows({"###.....", "...####.", ".......#"}));
}

TEST(LineTo, ReverseDirectionCoversTheSamePixelsApartFromTheEnds) {
    // The ends are 11 columns and 5 rows apart. Since 11 is odd, no column falls exactly halfway
    // between two rows, so the direction has no tie to settle differently. Each line omits its own
    // end point, which SetPixel adds before the comparison.
    const TPoint a{1, 2}, b{12, 7};
    TBitmap forward, backward;
    test::MakeWhite(forward, 14, 10);
    test::MakeWhite(backward, 14, 10);
    forward.GetCanvas().MoveTo(a.x, a.y);
    forward.GetCanvas().LineTo(b.x, b.y);
    forward.GetCanvas().SetPixel(b.x, b.y, clBlack);
    backward.GetCanvas().MoveTo(b.x, b.y);
    backward.GetCanvas().LineTo(a.x, a.y);
    backward.GetCanvas().SetPixel(a.x, a.y, clBlack);
    EXPECT_EQ(PictureOf(forward), PictureOf(backward));
}

TEST(LineTo, ZeroLengthDrawsNothing) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 3, 3);
    bitmap.GetCanvas().MoveTo(1, 1);
    bitmap.GetCanvas().LineTo(1, 1);
    EXPECT_EQ(PictureOf(bitmap), Rows({"...", "...", "..."}));
}

TEST(LineTo, ClearPenDrawsNothingButMoves) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 3, 3);
    bitmap.GetCanvas().GetPen().SetStyle(psClear);
    bitmap.GetCanvas().LineTo(3, 0);
    EXPECT_EQ(PictureOf(bitmap), Rows({"...", "...", "..."}));
    // The position is not clipped: x = 3 is already outside this bitmap.
    EXPECT_EQ(bitmap.GetCanvas().GetPenPos(), Point(3, 0));
}

TEST(LineTo, WidePenStampsASquareOnEveryPoint) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 7, 7);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.GetPen().SetWidth(3);
    canvas.MoveTo(1, 3);
    canvas.LineTo(5, 3);
    canvas.GetPen().SetColor(clRed);
    canvas.MoveTo(1, 0);
    // The stamps are centred on (1, 0) and (2, 1) but not on the end (3, 2). They cover columns 0
    // to 2 down to row 1 and columns 1 to 3 down to row 2, which leaves the black pixel at the
    // start of row 2.
    canvas.LineTo(3, 2);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"rrrr...", "rrrr...", "#rrr##.", "######.", "######.", ".......", "......."}));
}

TEST(LineTo, DottedPenSkipsEveryOtherPixelAlongAPolyline) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 6, 3);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.GetPen().SetStyle(psDot);
    // The dots are counted on around the corners. Point 0 is (0, 0), the corner (5, 0) is point 5
    // and stays blank, and (5, 1) is point 6 and is drawn; a count restarted on each side would
    // blacken the corner.
    canvas.Rectangle(0, 0, 6, 3);
    EXPECT_EQ(PictureOf(bitmap), Rows({"#.#.#.", ".....#", "#.#.#."}));
}

TEST(LineTo, CoordinatesAtThe32BitLimitsAreClippedQuickly) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 8, 6);
    TCanvas& canvas = bitmap.GetCanvas();
    // The ends are 2^32 - 1 apart, a difference that does not fit in an int, and only a handful of
    // the line's points lie on the bitmap.
    canvas.MoveTo(INT_MIN, 0);
    canvas.LineTo(INT_MAX, 5);
    canvas.MoveTo(INT_MAX, INT_MAX);
    canvas.LineTo(INT_MIN, INT_MIN);
    canvas.MoveTo(3, INT_MIN);
    canvas.LineTo(3, INT_MAX);
    // At x = 0 the first line has risen 5 * 2^31 / (2^32 - 1), just over 2.5.
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"#..#....", ".#.#....", "..##....", "########", "...##...", "...#.#.."}));
}

} // namespace
} // namespace qel
