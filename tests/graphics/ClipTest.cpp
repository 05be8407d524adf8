/*
 * Checks that drawing stays inside the clip and that cutting a shape does not change the part
 * still visible. ClipTest draws on an 8 x 6 white bitmap with a red brush and the default black
 * pen, and compares the whole picture, so stray pixels outside the clip show too. The remaining
 * tests use a canvas without a bitmap, and compare lines drawn in strips with lines drawn whole.
 */
#include "AsciiPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace qel {
namespace {

using test::PictureOf;
using test::Rows;

class ClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWhite(bitmap, 8, 6);
        canvas().GetBrush().SetColor(clRed);
    }
    TCanvas& canvas() { return bitmap.GetCanvas(); }
    TBitmap bitmap;
};

// Right and bottom bounds are exclusive: the first rectangle covers -2 to 2, so its outline shows
// in column 2 and row 2 while its left and top edges are cut off. The clip border itself gets no
// outline. The ellipse spans columns 5 to 10 and rows -3 to 2, of which the lower left part is
// seen.
TEST_F(ClipTest, ShapesAcrossEachEdgeKeepTheirVisiblePart) {
    canvas().Rectangle(-2, -2, 3, 3);       // top-left corner
    canvas().Rectangle(6, 4, 11, 9);        // bottom-right corner
    canvas().FillRect(Rect(-5, 4, 2, 100)); // left and bottom
    canvas().Ellipse(5, -3, 11, 3);         // top and right
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"rr#..#rr", "rr#..#rr", "###...##", "........", "rr....##", "rr....#r"}));
}

TEST_F(ClipTest, OriginAndClipRectConfineDrawingToAControlsPart) {
    // Origin and clip together leave device columns 2 to 5 and rows 1 to 3. The clip is given in
    // logical coordinates, so the origin is set first.
    canvas().SetOrigin(Point(2, 1));
    canvas().SetClipRect(Rect(0, 0, 4, 3));
    EXPECT_EQ(canvas().GetClipRect(), Rect(0, 0, 4, 3));
    canvas().Rectangle(-1, -1, 3, 2);
    canvas().MoveTo(-10, 2);
    canvas().LineTo(10, 2);
    canvas().SetPixel(3, 0, clBlue);
    canvas().SetPixel(4, 0, clBlue); // outside the clip
    EXPECT_EQ(canvas().GetPixel(3, 0), clBlue);
    // Logical (4, 0) is device (6, 1), which exists in the bitmap; the -1 comes from the clip,
    // which limits reading as well as drawing.
    EXPECT_EQ(canvas().GetPixel(4, 0), -1);
    EXPECT_EQ(canvas().GetPixel(-1, 0), -1);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"........", "..rr#b..", "..###...", "..####..", "........", "........"}));
}

TEST_F(ClipTest, ClipRectIsLimitedToTheSurface) {
    canvas().SetClipRect(Rect(-100, 3, 100, 200));
    EXPECT_EQ(canvas().GetClipRect(), Rect(0, 3, 8, 6));
    // A rectangle with its sides reversed counts as empty; it is not turned round into 2 to 5. An
    // empty clip then lets nothing through, rather than meaning no clip.
    canvas().SetClipRect(Rect(5, 5, 2, 2));
    EXPECT_TRUE(canvas().GetClipRect().IsEmpty());
    canvas().FillRect(Rect(0, 0, 8, 6));
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"........", "........", "........", "........", "........", "........"}));
}

TEST_F(ClipTest, EveryPrimitiveIsSafeAtThe32BitLimits) {
    // With this origin, logical INT_MAX becomes 2^32 - 2 in x, beyond 32 bits, so sums and extents
    // need wider arithmetic. The calls up to GetPixel need only return; what they paint is not
    // compared.
    canvas().SetOrigin(Point(INT_MAX, INT_MIN));
    canvas().SetClipRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    const std::array<TPoint, 4> polygon{Point(INT_MIN, INT_MIN), Point(INT_MAX, INT_MIN),
                                        Point(INT_MAX, INT_MAX), Point(INT_MIN, INT_MAX)};
    canvas().Polygon(polygon);
    canvas().Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    canvas().Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    canvas().FillRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    canvas().MoveTo(INT_MIN, INT_MAX);
    canvas().LineTo(INT_MAX, INT_MIN);
    canvas().GetPen().SetWidth(INT_MAX);
    canvas().LineTo(INT_MIN, INT_MIN);
    canvas().Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    canvas().SetPixel(INT_MIN, INT_MAX, clBlack);
    // INT_MIN + INT_MAX is -1 on both axes, so this point lies just outside the top left corner of
    // the surface.
    EXPECT_EQ(canvas().GetPixel(INT_MIN, INT_MAX), -1);

    // With the origin back at the corner, the huge shapes cover the bitmap.
    canvas().SetOrigin(Point(0, 0));
    canvas().SetClipRect(Rect(0, 0, 8, 6));
    // The pen still has width INT_MAX, so it is reset and made clear; the blue picture then comes
    // from the polygon's fill alone, over whatever was painted before.
    canvas().GetPen().SetWidth(1);
    canvas().GetPen().SetStyle(psClear);
    canvas().GetBrush().SetColor(clBlue);
    canvas().Polygon(polygon);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"bbbbbbbb", "bbbbbbbb", "bbbbbbbb", "bbbbbbbb", "bbbbbbbb", "bbbbbbbb"}));
}

TEST(CanvasWithoutSurface, DrawsNothingAndReadsNothing) {
    TCanvas canvas;
    canvas.FillRect(Rect(0, 0, 10, 10));
    canvas.Rectangle(0, 0, 10, 10);
    canvas.Ellipse(0, 0, 10, 10);
    canvas.LineTo(10, 10);
    canvas.SetPixel(0, 0, clRed);
    EXPECT_EQ(canvas.GetPixel(0, 0), -1);
    EXPECT_TRUE(canvas.GetClipRect().IsEmpty());
}

// A sloping line drawn once per strip of rows, or of columns, with the clip
// set to the strip gives the pixels of the line drawn whole: the clip narrows
// the stepping to the strip without moving a pixel.
TEST(LineClip, LineDrawnStripByStripEqualsTheWholeLine) {
    struct Line {
        TPoint a, b;
    };
    // Lines run in both directions, since a stepping rule that rounds halves one way may choose
    // other pixels on the way back. They include flat and steep slopes, and one whose ends both
    // lie outside the bitmap.
    const Line lines[] = {{{1, 2}, {37, 9}},  {{37, 9}, {1, 2}},     {{2, 28}, {38, 3}},
                          {{38, 3}, {2, 28}}, {{5, 0}, {12, 29}},    {{12, 29}, {5, 0}},
                          {{30, 1}, {3, 27}}, {{-50, -7}, {90, 40}}, {{0, 0}, {39, 29}}};
    constexpr int kW = 40;
    constexpr int kH = 30;
    for (const Line& line : lines) {
        TBitmap whole;
        test::MakeWhite(whole, kW, kH);
        whole.GetCanvas().MoveTo(line.a.x, line.a.y);
        whole.GetCanvas().LineTo(line.b.x, line.b.y);
        for (const bool rows : {true, false}) {
            TBitmap strips;
            test::MakeWhite(strips, kW, kH);
            TCanvas& canvas = strips.GetCanvas();
            // The strips are 3 wide, do not overlap and together cover the bitmap. The last column
            // strip starts at 39 and reaches past the edge to 42, where the surface cuts it.
            for (int from = 0; from < (rows ? kH : kW); from += 3) {
                canvas.SetClipRect(rows ? Rect(0, from, kW, from + 3)
                                        : Rect(from, 0, from + 3, kH));
                // Each strip starts again from the same point, so every pass draws the full line
                // and differs only in its clip.
                canvas.MoveTo(line.a.x, line.a.y);
                canvas.LineTo(line.b.x, line.b.y);
            }
            EXPECT_EQ(PictureOf(strips), PictureOf(whole))
                << line.a.x << "," << line.a.y << " to " << line.b.x << "," << line.b.y
                << (rows ? " in rows" : " in columns");
        }
    }
}

} // namespace
} // namespace qel
