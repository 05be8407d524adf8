/*
 * Draws ellipses on small white bitmaps and compares them with ASCII pictures, in which # is the
 * black outline, r the red fill and . white. Fixed boxes have their pictures written out, while
 * the sweeps over many sizes check rules instead: mirror symmetry, an outline that follows from
 * the shape, and nesting. Those sweeps take the shape from a drawing made without a pen, so the
 * outline is judged against a mask the pen had no part in. Further tests cover boxes at the limits
 * of int and a pen wider than one pixel.
 */
#include "AsciiPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace qel {
namespace {

using test::PictureOf;
using test::Rows;

// Draws Ellipse(box) on a white bitmap, black pen and red brush.
std::string EllipsePicture(int width, int height, TRect box) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, width, height);
    bitmap.GetCanvas().GetBrush().SetColor(clRed);
    bitmap.GetCanvas().Ellipse(box);
    return PictureOf(bitmap);
}

struct EllipseCase {
    const char* name;
    int width, height;
    TRect box;
    std::string picture;
};

// Test names show the case, not the bytes of the parameter.
void PrintTo(const EllipseCase& c, std::ostream* out) { *out << c.name; }

class EllipsePictureTest : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipsePictureTest, MatchesThePixelCentresInsideTheInscribedEllipse) {
    const EllipseCase& k = GetParam();
    EXPECT_EQ(EllipsePicture(k.width, k.height, k.box), k.picture);
}

// In half-pixel units from the box centre, a pixel centre (X, Y) is inside when X^2 h^2 + Y^2 w^2
// <= w^2 h^2. The top row of SevenByFive has Y = -4, which leaves 25 X^2 <= 1225 - 784, so X runs
// from -4 to 4 and five of the seven pixels are drawn.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EllipsePictureTest,
    ::testing::Values(
        EllipseCase{"SevenByFive", 9, 7, Rect(1, 1, 8, 6),
                    Rows({".........", "..#####..", ".#rrrrr#.", ".#rrrrr#.", ".#rrrrr#.",
                          "..#####..", "........."})},
        EllipseCase{"FourByFour", 4, 4, Rect(0, 0, 4, 4), Rows({".##.", "#rr#", "#rr#", ".##."})},
        EllipseCase{"Inverted", 4, 4, Rect(4, 4, 0, 0), Rows({".##.", "#rr#", "#rr#", ".##."})},
        EllipseCase{"OnePixel", 3, 3, Rect(1, 1, 2, 2), Rows({"...", ".#.", "..."})},
        EllipseCase{"OneRow", 6, 3, Rect(0, 1, 6, 2), Rows({"......", "######", "......"})},
        EllipseCase{"OneColumn", 3, 4, Rect(1, 0, 2, 4), Rows({".#.", ".#.", ".#.", ".#."})},
        EllipseCase{"TwoByTwo", 2, 2, Rect(0, 0, 2, 2), Rows({"##", "##"})},
        EllipseCase{"TwoRows", 10, 2, Rect(0, 0, 10, 2), Rows({".########.", ".########."})},
        EllipseCase{"TwoColumns", 2, 6, Rect(0, 0, 2, 6),
                    Rows({"##", "##", "##", "##", "##", "##"})},
        EllipseCase{"EmptyWidth", 3, 3, Rect(1, 0, 1, 3), Rows({"...", "...", "..."})},
        EllipseCase{"EmptyHeight", 3, 3, Rect(0, 2, 3, 2), Rows({"...", "...", "..."})}),
    [](const auto& info) { return std::string(info.param.name); });

// The shape of one box as a pixel mask, drawn with a clear pen.
std::vector<bool> ShapeMask(int size, TRect box) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, size, size);
    TCanvas& canvas = bitmap.GetCanvas();
    // Without a pen the brush colours the whole shape, edge pixels included, so red alone tells
    // what belongs to it.
    canvas.GetPen().SetStyle(psClear);
    canvas.GetBrush().SetColor(clRed);
    canvas.Ellipse(box);
    std::vector<bool> mask;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            mask.push_back(canvas.GetPixel(x, y) == clRed);
    return mask;
}

TEST(Ellipse, IsSymmetricWithItsOutlineExactlyWhereTheShapeMeetsTheOutside) {
    constexpr int size = 16;
    for (int w = 1; w <= 13; ++w) {
        for (int h = 1; h <= 13; ++h) {
            SCOPED_TRACE(testing::Message() << w << " x " << h);
            const TRect box = Rect(1, 2, 1 + w, 2 + h);
            TBitmap bitmap;
            test::MakeWhite(bitmap, size, size);
            TCanvas& canvas = bitmap.GetCanvas();
            canvas.GetBrush().SetColor(clRed);
            canvas.Ellipse(box);
            const std::vector<bool> shape = ShapeMask(size, box);
            // Anything off the bitmap counts as outside, because the mirrored and neighbouring
            // coordinates asked for below can be negative or reach size, where the mask has no
            // entry.
            const auto inShape = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < size && y < size && shape[y * size + x];
            };
            // In a box 2 wide X^2 is 1, so a row is drawn only while Y^2 <= 3/4 h^2. At height 7
            // the top row has Y = -6 and 36 <= 36.75 holds; at height 8 it has Y = -7 and 49 > 48,
            // so the top and bottom rows vanish.
            int rowsShown = 0;
            for (int y = 0; y < size; ++y) {
                bool rowShown = false;
                for (int x = 0; x < size; ++x) {
                    const int mx = box.Left + box.Right - 1 - x;
                    const int my = box.Top + box.Bottom - 1 - y;
                    ASSERT_EQ(inShape(x, y), inShape(mx, y)) << x << "," << y;
                    ASSERT_EQ(inShape(x, y), inShape(x, my)) << x << "," << y;
                    const bool edge = inShape(x, y) && (!inShape(x - 1, y) || !inShape(x + 1, y) ||
                                                        !inShape(x, y - 1) || !inShape(x, y + 1));
                    const TColor expected = !inShape(x, y) ? clWhite : edge ? clBlack : clRed;
                    ASSERT_EQ(canvas.GetPixel(x, y), expected) << x << "," << y;
                    rowShown = rowShown || inShape(x, y);
                }
                rowsShown += rowShown;
            }
            // Only boxes 2 wide may lose their top and bottom rows.
            EXPECT_GE(rowsShown, w == 2 && h > 2 ? h - 2 : h);
        }
    }
}

TEST(Ellipse, NestedBoxesGiveNestedShapes) {
    constexpr int size = 24;
    for (int w = 1; w <= 20; ++w) {
        for (int h = 1; h <= 20; ++h) {
            const TRect outer = Rect(2, 2, 2 + w, 2 + h);
            const std::vector<bool> big = ShapeMask(size, outer);
            // At w = 1 the inner boxes run from 3 back to 2 and cover column 2, which is still
            // inside the outer box; at w = 2 they are empty and their masks hold no red.
            for (const TRect inner : {Rect(3, 3, 1 + w, 1 + h), Rect(3, 2, 1 + w, 2 + h)}) {
                const std::vector<bool> small = ShapeMask(size, inner);
                for (std::size_t i = 0; i < big.size(); ++i)
                    ASSERT_TRUE(big[i] || !small[i]) << w << " x " << h << " pixel " << i;
            }
        }
    }
}

TEST(Ellipse, BoxesAtThe32BitLimitsAreClippedQuickly) {
    EXPECT_EQ(EllipsePicture(4, 3, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)),
              Rows({"rrrr", "rrrr", "rrrr"}));
    // The bitmap lies in the corner of this box, outside its ellipse.
    EXPECT_EQ(EllipsePicture(4, 3, Rect(0, 0, INT_MAX, INT_MAX)), Rows({"....", "....", "...."}));
    // Here it lies on the left end of the ellipse's horizontal axis.
    EXPECT_EQ(EllipsePicture(3, 3, Rect(0, INT_MIN, INT_MAX, INT_MAX)),
              Rows({"#rr", "#rr", "#rr"}));
}

TEST(Ellipse, WidePenDrawsABandCentredOnTheOutline) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 9, 9);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.GetBrush().SetColor(clRed);
    canvas.GetPen().SetWidth(3);
    // The outline runs through column 1, so a band 3 wide covers columns 0 to 2, one of them
    // outside the box, and leaves a 3 x 3 red middle.
    canvas.Ellipse(1, 1, 8, 8);
    EXPECT_EQ(PictureOf(bitmap),
              Rows({"..#####..", ".#######.", "#########", "###rrr###", "###rrr###", "###rrr###",
                    "#########", ".#######.", "..#####.."}));
}

} // namespace
} // namespace qel
