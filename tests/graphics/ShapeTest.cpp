/*
 * These tests draw filled and outlined shapes on a small white bitmap and compare the whole
 * picture, character by character, with rows of text. In the expected rows '.' is untouched white,
 * '#' the black pen and 'r' the red brush, so one string shows both where a shape lies and which
 * tool painted each pixel. The fixture sets up bitmap, pen and brush before each test, and a test
 * changes only the tool settings it is about. Since the full bitmap is compared, a stray pixel
 * outside the shape fails a test just as a missing one does.
 */
#include "AsciiPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace qel {
namespace {

using test::PictureOf;
using test::Rows;

class ShapeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWhite(bitmap, 8, 6);
        canvas().GetPen().SetColor(clBlack);
        canvas().GetBrush().SetColor(clRed);
    }
    TCanvas& canvas() { return bitmap.GetCanvas(); }
    TBitmap bitmap;
};

TEST_F(ShapeTest, FillRectFillsColumnsAndRowsUpToTheFarEdgeWithTheBrushOnly) {
    // Right and bottom are exclusive: columns 1 to 3 and rows 1 to 2 are filled, 3 x 2 pixels, and
    // the pen adds no outline.
    canvas().FillRect(Rect(1, 1, 4, 3));
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"........", ".rrr....", ".rrr....", "........", "........", "........"}));
}

TEST_F(ShapeTest, FillRectWithAnEmptyOrInvertedRectangleFillsNothing) {
    // In order: no width, no height, left beyond right, top beyond bottom. Unlike Rectangle,
    // FillRect does not swap inverted edges.
    for (TRect r : {Rect(2, 2, 2, 5), Rect(2, 2, 6, 2), Rect(5, 1, 2, 4), Rect(2, 4, 5, 1)})
        canvas().FillRect(r);
    // With a clear brush even a rectangle over the whole bitmap must leave it white.
    canvas().GetBrush().SetStyle(bsClear);
    canvas().FillRect(Rect(0, 0, 8, 6));
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"........", "........", "........", "........", "........", "........"}));
}

TEST_F(ShapeTest, RectangleOutlinesWithThePenAndFillsInsideWithTheBrush) {
    // The outline lies inside the box: it takes columns 1 and 5 and rows 1 and 4, which leaves 3 x
    // 2 pixels for the brush.
    canvas().Rectangle(1, 1, 6, 5);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}));
}

TEST_F(ShapeTest, RectangleNormalisesAnInvertedBox) {
    // Both corners are swapped, yet the picture must equal that of Rectangle(1, 1, 6, 5).
    canvas().Rectangle(6, 5, 1, 1);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}));
}

TEST_F(ShapeTest, RectangleOfThinAndEmptyBoxes) {
    canvas().Rectangle(0, 0, 1, 4); // one column
    canvas().Rectangle(2, 0, 6, 1); // one row
    canvas().Rectangle(2, 2, 4, 4); // 2 x 2: outline only
    canvas().Rectangle(6, 2, 6, 5); // empty
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"#.####..", "#.......", "#.##....", "#.##....", "........", "........"}));
}

TEST_F(ShapeTest, RectangleWithAClearPenFillsTheWholeBoxAndXorOutlinesOnce) {
    // Without a pen the brush also takes the border pixels, so all 3 x 3 are red. The second box
    // starts at column 3, right beside the first, so the two don't mix.
    canvas().GetPen().SetStyle(psClear);
    canvas().Rectangle(0, 0, 3, 3);
    canvas().GetPen().SetStyle(psSolid);
    canvas().GetPen().SetMode(pmXor);
    canvas().GetPen().SetColor(clWhite);
    canvas().GetBrush().SetStyle(bsClear);
    // Each outline pixel is hit exactly once, so white XOR white gives black.
    canvas().Rectangle(3, 1, 8, 6);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"rrr.....", "rrr#####", "rrr#...#", "...#...#", "...#...#", "...#####"}));
}

TEST_F(ShapeTest, PolygonFillsByTheAlternateRuleAndOutlinesWithThePen) {
    // The star needs more room than the fixture's 8 x 6 pixels.
    test::MakeWhite(bitmap, 11, 11);
    canvas().GetPen().SetStyle(psClear);
    // A five-pointed star drawn in one stroke: the centre pentagon crosses
    // the outline twice and stays empty.
    const std::array<TPoint, 5> star{Point(5, 0), Point(8, 10), Point(0, 3), Point(10, 3),
                                     Point(2, 10)};
    canvas().Polygon(star);
    EXPECT_EQ(PictureOf(bitmap), Rows({"...........", "...........", "....rr.....", ".rrr..rrr..",
                                       "..rr..rr...", "...........", "...r..r....", "...rrrr....",
                                       "..rr..rr...", "..r....r...", "..........."}));
}

TEST_F(ShapeTest, PolygonOfCollinearPointsDrawsOnlyTheOutline) {
    // The points enclose no area, so the brush has nothing to fill; the pen still draws the
    // diagonal with both end points.
    const std::array<TPoint, 3> points{Point(1, 1), Point(3, 3), Point(5, 5)};
    canvas().Polygon(points);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"........", ".#......", "..#.....", "...#....", "....#...", ".....#.."}));
}

TEST_F(ShapeTest, PolygonTriangleCoversPixelCentresInside) {
    // The pen covers the three edges, and the brush shows only between them: in row 1 it fills
    // columns 1 to 4, and the slanted edge takes columns 5 and 6.
    const std::array<TPoint, 3> points{Point(0, 0), Point(7, 0), Point(0, 5)};
    canvas().Polygon(points);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"########", "#rrrr##.", "#rr.#...", "#r.#....", "###.....", "#......."}));
}

} // namespace
} // namespace qel
