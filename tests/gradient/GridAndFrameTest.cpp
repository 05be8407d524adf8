// The closing sequence of every paint: the 2-pixel grid over the fill, then
// the frame over the grid; and every fill surviving 0- and 1-pixel sizes.
#include "GradientTestSupport.h"

#include <gtest/gtest.h>

using namespace qel;
using namespace qel::test;

namespace {

// The ramp from clYellow to clFuchsia keeps its red at 255, while this colour's red is 0x56, so no
// fill pixel can pass for a grid pixel.
constexpr TColor GridColour = 0x00123456;

std::unique_ptr<TBitmap> DemoWithGrid(int w, int h, TGridMode mode) {
    return Render(w, h, [&](TGradFill& f) {
        DemoPanel(f, gtVert);
        f.SetGridColor(GridColour);
        f.SetGridMode(mode);
    });
}

// Compares every pixel with the ungridded fill: grid pixels must have the grid
// colour, all others the fill.
template <class IsGrid> void ExpectGrid(int w, int h, TGridMode mode, IsGrid isGrid) {
    // The reference differs from the tested picture only in its grid mode, so the comparison does
    // not depend on how the fill computes its bands.
    auto plain = DemoWithGrid(w, h, gmNone);
    auto grid = DemoWithGrid(w, h, mode);
    // A failed ASSERT_EQ returns from this helper only. The caller goes on with its next mode, and
    // each mode reports at most one pixel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(Pixel(*grid, x, y), isGrid(x, y) ? GridColour : Pixel(*plain, x, y))
                << "pixel (" << x << ", " << y << ")";
}

} // namespace

TEST(Grid, ModesOnTheDemoPanel) {
    ExpectGrid(DemoW, DemoH, gmHoriz, [](int, int y) { return y % 2 == 0; });
    ExpectGrid(DemoW, DemoH, gmVert, [](int x, int) { return x % 2 == 0; });
    ExpectGrid(DemoW, DemoH, gmBoth, [](int x, int y) { return x % 2 == 0 || y % 2 == 0; });
    ExpectGrid(DemoW, DemoH, gmNone, [](int, int) { return false; });
    // One past the four named modes: an unknown value must draw no grid at all.
    ExpectGrid(DemoW, DemoH, TGridMode(4), [](int, int) { return false; });
}

TEST(Grid, BothOnFourByFourKeepsOnlyTheOddPixels) {
    ExpectGrid(4, 4, gmBoth, [](int x, int y) { return x % 2 == 0 || y % 2 == 0; });
    auto b = DemoWithGrid(4, 4, gmBoth);
    int fillPixels = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            fillPixels += Pixel(*b, x, y) != GridColour;
    // Only (1, 1), (3, 1), (1, 3) and (3, 3) have both coordinates odd, which leaves four fill
    // pixels of sixteen.
    EXPECT_EQ(fillPixels, 4);
}

TEST(Grid, SystemColourDrawsItsCurrentValue) {
    auto b = Render(3, 3, [](TGradFill& f) {
        f.SetNrColors(1);
        f.SetGridColor(clBtnFace);
        f.SetGridMode(gmHoriz);
    });
    // clBtnFace stands for a system colour, so it is resolved with ColorToRGB first; the mask
    // keeps just the three colour channels that a pixel is compared by.
    EXPECT_EQ(Pixel(*b, 1, 0), ColorToRGB(clBtnFace) & 0xFFFFFF);
    EXPECT_EQ(Pixel(*b, 1, 1), clMaroon);
}

TEST(Frame, IsDrawnAroundThePanelOverTheGrid) {
    auto b = Render(9, 8, [](TGradFill& f) {
        f.SetNrColors(1);
        f.SetGridColor(GridColour);
        f.SetGridMode(gmBoth);
        f.SetFrameStyle(fsRaised);
    });
    // The four frame pixels checked here each have an even coordinate and so lie on grid lines as
    // well; finding the frame's colours there proves that it is drawn last. Two rings take up
    // columns and rows 0 and 1, so (2, 2) is the first grid pixel inside and (3, 3) the first fill
    // pixel.
    EXPECT_EQ(Pixel(*b, 0, 0), clWhite);
    EXPECT_EQ(Pixel(*b, 8, 7), clBlack);
    EXPECT_EQ(Pixel(*b, 2, 1), clSilver);
    EXPECT_EQ(Pixel(*b, 2, 6), clGray);
    EXPECT_EQ(Pixel(*b, 2, 2), GridColour);
    EXPECT_EQ(Pixel(*b, 3, 3), clMaroon);

    auto simple = Render(9, 8, [](TGradFill& f) {
        f.SetGridMode(gmBoth);
        f.SetFrameStyle(fsSimple);
    });
    EXPECT_EQ(Pixel(*simple, 8, 0), clBlack);
    EXPECT_EQ(Pixel(*simple, 4, 7), clBlack);
    // The simple frame is one pixel wide, and the grid shows in clNavy, the panel's initial grid
    // colour.
    EXPECT_EQ(Pixel(*simple, 2, 2), clNavy);
}

// A host drawing the panel among widgets of another look gives the frame its
// own colours; each ring edge and the outline take the colour of its role.
TEST(Frame, IsDrawnInTheFrameColoursAHostSets) {
    // Five different values, none of them a standard frame colour, so two exchanged roles or a
    // leftover default would show.
    const TPanelFrameColors colors{0x000001, 0x000002, 0x000003, 0x000004, 0x000005};
    auto raised = Render(9, 8, [&](TGradFill& f) {
        f.SetNrColors(1);
        f.SetFrameColors(colors);
        f.SetFrameStyle(fsRaised);
    });
    EXPECT_EQ(Pixel(*raised, 0, 0), colors.Highlight);
    EXPECT_EQ(Pixel(*raised, 8, 7), colors.DarkShadow);
    EXPECT_EQ(Pixel(*raised, 2, 1), colors.Light);
    EXPECT_EQ(Pixel(*raised, 2, 6), colors.Shadow);
    EXPECT_EQ(Pixel(*raised, 3, 3), clMaroon);
    auto simple = Render(9, 8, [&](TGradFill& f) {
        f.SetFrameColors(colors);
        f.SetFrameStyle(fsSimple);
    });
    EXPECT_EQ(Pixel(*simple, 8, 0), colors.Line);
    EXPECT_EQ(Pixel(*simple, 4, 7), colors.Line);

    TGradFill panel(nullptr);
    EXPECT_EQ(panel.GetFrameColors(), TPanelFrameColors{});
    // The counter is compared with its earlier value, not with a fixed number. Setting equal
    // colours must leave it alone, and setting new ones must raise it.
    const auto before = panel.GetRepaintRequests();
    panel.SetFrameColors(TPanelFrameColors{});
    EXPECT_EQ(panel.GetRepaintRequests(), before);
    panel.SetFrameColors(colors);
    EXPECT_GT(panel.GetRepaintRequests(), before);
}

TEST(Render, OutOfRangeFillTypeDrawsNoFillButStillGridAndFrame) {
    auto b = Render(6, 6, [](TGradFill& f) {
        f.SetFillType(FirstInvalidFillType());
        f.SetGridMode(gmHoriz);
        f.SetFrameStyle(fsSimple);
    });
    // Row 3 is odd and lies inside the frame, so the pixel keeps the white of the fresh bitmap;
    // row 2 gets a grid line and column 0 the frame.
    EXPECT_EQ(Pixel(*b, 2, 3), clWhite);
    EXPECT_EQ(Pixel(*b, 2, 2), clNavy);
    EXPECT_EQ(Pixel(*b, 0, 3), clBlack);
}

TEST(Render, EveryFillSurvivesZeroAndOnePixelSizes) {
    // Zero occurs in either direction and in both, and single rows and columns are included. With
    // 255 bands even the 2 x 2 size has far more bands than pixels.
    const std::pair<int, int> sizes[] = {{0, 0}, {0, 5}, {5, 0}, {1, 1}, {1, 6},
                                         {6, 1}, {3, 1}, {1, 2}, {2, 2}};
    for (const TGradType type : AllFillTypes())
        for (auto [w, h] : sizes)
            for (int bands : {1, 2, 255}) {
                SCOPED_TRACE(std::to_string(type) + " " + std::to_string(w) + "x" +
                             std::to_string(h) + " N=" + std::to_string(bands));
                auto b = Render(w, h, [&](TGradFill& f) {
                    f.SetFillType(TGradType(type));
                    f.SetNrColors(bands);
                    f.SetGridMode(gmVert);
                    f.SetFrameStyle(fsLowered);
                });
                ASSERT_EQ(b->GetWidth(), w);
                ASSERT_EQ(b->GetHeight(), h);
                // Column 0 is a grid line, then the frame: on one row the
                // frame's outer bottom-right colour wins, elsewhere the
                // outer top-left one.
                if (w > 0 && h > 0) {
                    // So 3 x 1 and 1 x 1 expect clWhite, while 1 x 6 expects clGray although its
                    // only column is the left and the right side at once.
                    EXPECT_EQ(Pixel(*b, 0, 0), h == 1 ? clWhite : clGray);
                }
            }
}

// The fill covers the whole 8 x 8 bitmap, but the frame follows the 5 x 4 control, whose last
// pixel is (4, 3). Its neighbour (5, 3) and the far corner (7, 7) must therefore show plain fill.
TEST(Frame, GoesAroundTheControlEvenOnALargerBitmap) {
    TGradFill fill(nullptr);
    fill.SetWidth(5);
    fill.SetHeight(4);
    fill.SetNrColors(1);
    fill.SetFrameStyle(fsSimple);
    TBitmap b;
    b.SetWidth(8);
    b.SetHeight(8);
    fill.DrawGradient(b);
    EXPECT_EQ(Pixel(b, 4, 3), clBlack);
    EXPECT_EQ(Pixel(b, 4, 1), clBlack);
    EXPECT_EQ(Pixel(b, 7, 7), clMaroon);
    EXPECT_EQ(Pixel(b, 5, 3), clMaroon);
}
