/*
 * Checks how the colour of a pen is combined with the pixels already there. Each pen mode is tried
 * on a known pair of colours, then one mode is used on an outline and a line to show that the
 * brush ignores it. The last test follows system colours, which stay symbolic in the pen and
 * become real colours when drawn.
 */
#include "AsciiPicture.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct ModeCase {
    TPenMode mode;
    TColor expected;
};

class PenModeTest : public ::testing::TestWithParam<ModeCase> {};

// Pen 0xCC over pixel 0xAA in every channel: the sixteen raster operations
// give the sixteen values 0x00, 0x11, ..., 0xFF.
TEST_P(PenModeTest, CombinesPenAndPixelByItsRasterOperation) {
    const ModeCase& k = GetParam();
    TBitmap bitmap;
    test::MakeWhite(bitmap, 3, 2);
    TCanvas& canvas = bitmap.GetCanvas();
    for (int x = 0; x < 3; ++x)
        canvas.SetPixel(x, 0, 0xAAAAAA);
    canvas.GetPen().SetColor(0xCCCCCC);
    canvas.GetPen().SetMode(k.mode);
    canvas.MoveTo(0, 0);
    canvas.LineTo(2, 0);
    EXPECT_EQ(canvas.GetPixel(0, 0), k.expected);
    EXPECT_EQ(canvas.GetPixel(1, 0), k.expected);
    // This is the end point of the line, so it keeps its old value in every mode.
    EXPECT_EQ(canvas.GetPixel(2, 0), 0xAAAAAA);
    // Pixels in memory stay opaque whatever the operation does.
    EXPECT_EQ(bitmap.GetScanLine(0)[0] >> 24, 0xFFu);
}

// The low bits of 0xCC and 0xAA are 1100 and 1010, which pair every pen bit with every pixel bit,
// so each digit of the result is the truth table of its mode. For pmXor 1100 and 1010 give 0110,
// hence 0x66.
INSTANTIATE_TEST_SUITE_P(
    AllModes, PenModeTest,
    ::testing::Values(ModeCase{pmBlack, 0x000000}, ModeCase{pmNotMerge, 0x111111},
                      ModeCase{pmMaskNotPen, 0x222222}, ModeCase{pmNotCopy, 0x333333},
                      ModeCase{pmMaskPenNot, 0x444444}, ModeCase{pmNot, 0x555555},
                      ModeCase{pmXor, 0x666666}, ModeCase{pmNotMask, 0x777777},
                      ModeCase{pmMask, 0x888888}, ModeCase{pmNotXor, 0x999999},
                      ModeCase{pmNop, 0xAAAAAA}, ModeCase{pmMergeNotPen, 0xBBBBBB},
                      ModeCase{pmCopy, 0xCCCCCC}, ModeCase{pmMergePenNot, 0xDDDDDD},
                      ModeCase{pmMerge, 0xEEEEEE}, ModeCase{pmWhite, 0xFFFFFF}));

TEST(PenMode, AppliesToOutlinesButNotToTheBrush) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 5, 4);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.GetPen().SetMode(pmXor);
    canvas.GetPen().SetColor(clWhite);
    canvas.GetBrush().SetColor(clRed);
    canvas.Ellipse(0, 0, 4, 4);
    canvas.MoveTo(0, 0);
    // The corners at x = 0 were still white and turn black, which gives the ### rows.
    canvas.LineTo(0, 4); // XOR again: the outline at x = 0 turns back to white
    EXPECT_EQ(test::PictureOf(bitmap), test::Rows({"###..", ".rr#.", ".rr#.", "###.."}));
}

TEST(PenColor, SystemColoursAreResolvedWhenDrawing) {
    TBitmap bitmap;
    test::MakeWhite(bitmap, 2, 1);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.GetPen().SetColor(clBtnShadow);
    canvas.LineTo(1, 0);
    canvas.GetBrush().SetColor(clHighlight);
    canvas.FillRect(Rect(1, 0, 2, 1));
    EXPECT_EQ(canvas.GetPixel(0, 0), clGray);
    EXPECT_EQ(canvas.GetPixel(1, 0), clNavy);
    // Drawing must not replace the stored colour by the grey it was resolved to.
    EXPECT_EQ(canvas.GetPen().GetColor(), clBtnShadow);
}

} // namespace
} // namespace qel
