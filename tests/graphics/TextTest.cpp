/*
 * These tests check text measuring and drawing without relying on exact glyph shapes, which depend
 * on the installed fonts. Text is drawn on a white bitmap with a yellow brush, and every pixel of
 * another colour counts as ink; the tests then compare ink inside and outside a rectangle, or test
 * single corner pixels for background colours. Measuring and drawing need a running
 * QGuiApplication, so the suite creates one before its first test.
 */
#include "AsciiPicture.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace qel {
namespace {

class TextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            // The platform is chosen when the application is constructed, so this must come first.
            // The final 0 keeps a value already set in the environment.
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            // QGuiApplication keeps references to argc and argv, so they must live as long as it
            // does; hence they are all static.
            static int argc = 1;
            static char name[] = "graphics_text_tests";
            static char* argv[] = {name, nullptr};
            static QGuiApplication application(argc, argv);
        }
    }
    void SetUp() override {
        test::MakeWhite(bitmap, 60, 30);
        canvas().GetFont().SetHeight(-16);
        canvas().GetFont().SetColor(clBlack);
        canvas().GetBrush().SetColor(clYellow);
    }
    TCanvas& canvas() { return bitmap.GetCanvas(); }

    // Counts the pixels inside and outside r that are neither white nor in the
    // brush colour, i.e. the text's own pixels.
    std::pair<int, int> InkInsideAndOutside(TRect r) {
        int inside = 0, outside = 0;
        for (int y = 0; y < bitmap.GetHeight(); ++y)
            for (int x = 0; x < bitmap.GetWidth(); ++x) {
                const TColor p = canvas().GetPixel(x, y);
                if (p == clWhite || p == clYellow)
                    continue;
                // Right and bottom are exclusive, as in the drawing calls, so a glyph pixel in
                // column r.Right counts as outside.
                const bool in = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
                ++(in ? inside : outside);
            }
        return {inside, outside};
    }

    TBitmap bitmap;
};

TEST_F(TextTest, MeasuresTextInTheCurrentFont) {
    EXPECT_EQ(canvas().TextWidth(""), 0);
    const int narrow = canvas().TextWidth("W");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(canvas().TextWidth("WW"), narrow);
    const int height = canvas().TextHeight("W");
    // A negative height leaves the line free to be taller than the number: -16 gives at least 16
    // pixels. A positive height instead limits the whole line, as PositiveHeightIsTheCellHeight
    // checks.
    EXPECT_GE(height, 16);
    canvas().GetFont().SetHeight(-32);
    EXPECT_GT(canvas().TextHeight("W"), height);
    EXPECT_GT(canvas().TextWidth("W"), narrow);
}

TEST_F(TextTest, PositiveHeightIsTheCellHeight) {
    for (int cell : {8, 13, 16, 24, 40}) {
        canvas().GetFont().SetHeight(cell);
        const int height = canvas().TextHeight("Ag");
        EXPECT_LE(height, cell) << cell;
        // Fonts don't come in every exact line height, so up to two pixels less is accepted, never
        // more: for a cell of 13, heights 11 to 13 pass.
        EXPECT_GE(height, cell - 2) << cell;
    }
}

TEST_F(TextTest, AbsurdHeightsAreHandled) {
    // INT_MIN has no positive counterpart in an int, so simply negating the height would overflow.
    for (int h : {0, INT_MIN, INT_MAX}) {
        canvas().GetFont().SetHeight(h);
        EXPECT_GT(canvas().TextHeight("A"), 0) << h;
        canvas().TextOut(0, 0, "A");
    }
}

TEST_F(TextTest, TextOutDrawsOverABrushColouredBox) {
    canvas().TextOut(5, 4, "Hi");
    // The box that TextOut fills must be exactly as large as TextWidth and TextHeight report, so
    // the corner checks below also tie measuring to drawing.
    const TRect box = Rect(5, 4, 5 + canvas().TextWidth("Hi"), 4 + canvas().TextHeight("Hi"));
    const auto [inside, outside] = InkInsideAndOutside(box);
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(canvas().GetPixel(box.Left, box.Top), clYellow);
    EXPECT_EQ(canvas().GetPixel(box.Right - 1, box.Bottom - 1), clYellow);
    EXPECT_EQ(canvas().GetPixel(box.Right, box.Top), clWhite);
    EXPECT_EQ(canvas().GetPixel(box.Left - 1, box.Top), clWhite);
    // Some strokes are fully covered and so exactly the font colour.
    bool solid = false;
    for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x)
            solid = solid || canvas().GetPixel(x, y) == clBlack;
    EXPECT_TRUE(solid);
}

TEST_F(TextTest, ClearBrushLeavesTheBackground) {
    canvas().GetBrush().SetStyle(bsClear);
    canvas().GetFont().SetColor(clBtnText);
    canvas().TextOut(5, 4, "Hi");
    EXPECT_GT(InkInsideAndOutside(Rect(0, 0, 60, 30)).first, 10);
    // This is the corner of the text box, which a solid brush would have turned yellow.
    EXPECT_EQ(canvas().GetPixel(5, 4), clWhite);
}

TEST_F(TextTest, TextRectFillsTheRectangleAndClipsTheText) {
    const TRect r = Rect(10, 5, 20, 15);
    // The text starts 6 pixels left of the rectangle and 3 above it, and is wide enough to need
    // clipping at the edges.
    canvas().TextRect(r, 4, 2, "WWWW");
    const auto [inside, outside] = InkInsideAndOutside(r);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(canvas().GetPixel(19, 14), clYellow);
    EXPECT_EQ(canvas().GetPixel(20, 14), clWhite);
}

TEST_F(TextTest, TextFollowsTheOriginAndTheClipRect) {
    // The clip rectangle is relative to the origin: (0, 0, 15, 12) moved by (20, 10) is (20, 10,
    // 35, 22) on the bitmap. The text starts at (17, 8), outside it, so its left and top parts
    // must be cut off.
    canvas().SetOrigin(Point(20, 10));
    canvas().SetClipRect(Rect(0, 0, 15, 12));
    canvas().GetBrush().SetStyle(bsClear);
    canvas().TextOut(-3, -2, "WWWW");
    // Origin and clipping are reset before counting, so that the pixels are read in plain bitmap
    // coordinates over the whole bitmap.
    canvas().SetOrigin(Point(0, 0));
    canvas().SetClipRect(Rect(0, 0, 60, 30));
    const auto [inside, outside] = InkInsideAndOutside(Rect(20, 10, 35, 22));
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

TEST_F(TextTest, BoldTextIsHeavier) {
    canvas().GetBrush().SetStyle(bsClear);
    canvas().TextOut(2, 2, "Hello");
    const int regular = InkInsideAndOutside(Rect(0, 0, 60, 30)).first;
    // The bold text needs an empty white bitmap again; any regular ink left over would be counted
    // along with it and make the comparison pass too easily.
    test::MakeWhite(bitmap, 0, 0);
    test::MakeWhite(bitmap, 60, 30);
    canvas().GetFont().SetStyle({fsBold});
    canvas().TextOut(2, 2, "Hello");
    EXPECT_GT(InkInsideAndOutside(Rect(0, 0, 60, 30)).first, regular);
}

} // namespace
} // namespace qel
