// The shaped fills on the demo panel (337 x 273, 32 bands, yellow to fuchsia,
// centre (168, 136)) and on small bitmaps: where the first (outermost) and last
// shapes land and in which colours.
#include "GradientTestSupport.h"
#include "components/gradient/BandGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace qel;
using namespace qel::test;

namespace {

TColor DemoStep(int k) {
    return StepColor(clYellow, clFuchsia, k, 32);
}

} // namespace

TEST(EllipticFull, OutermostEllipseReachesTheCornersAndBandOneSitsAtTheCentre) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtEllipticFull); });
    // Band 31 is (-71, -57, 407, 329); band 30, (-63, -51, 399, 323), misses
    // the top corners.
    // The radii carry one pixel beyond the corners, so all four are covered.
    for (auto [x, y] : {std::pair{0, 0}, {336, 0}, {0, 272}, {336, 272}})
        EXPECT_EQ(Pixel(*b, x, y), 0xF708FF) << x << ", " << y;
    // Band 1 is (160, 130, 176, 142); band 0 has an empty box.
    EXPECT_EQ(Pixel(*b, 167, 136), DemoStep(1));
    EXPECT_EQ(Pixel(*b, 168, 136), DemoStep(1));
    EXPECT_EQ(Pixel(*b, 159, 136), DemoStep(2));
}

TEST(EllipticFit, LastColourBackgroundShowsOutsideTheInscribedEllipse) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtEllipticFit); });
    EXPECT_EQ(Pixel(*b, 0, 0), 0xFF00FF);
    // The outermost ellipse is (0, 0, 336, 272), so column 336 and row 272
    // show only the background.
    for (int y = 0; y < DemoH; ++y)
        ASSERT_EQ(Pixel(*b, 336, y), 0xFF00FF) << y;
    for (int x = 0; x < DemoW; ++x)
        ASSERT_EQ(Pixel(*b, x, 272), 0xFF00FF) << x;
    // Inside band 31 but outside band 30 (5, ..., 331 wide).
    EXPECT_EQ(Pixel(*b, 2, 136), 0xF708FF);
    // Band 1 is (163, 132, 173, 140).
    EXPECT_EQ(Pixel(*b, 167, 136), DemoStep(1));
}

TEST(RectFill, BandsAreSymmetricAboutTheCentrePixel) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtRect); });
    EXPECT_EQ(Pixel(*b, 0, 0), 0xF708FF);
    EXPECT_EQ(Pixel(*b, 336, 272), 0xF708FF);
    EXPECT_EQ(Pixel(*b, 168, 136), 0x00FFFF);
    // Band 1 covers columns 163..173 and rows 132..140.
    for (auto [x, y] :
         {std::pair{167, 136}, {169, 136}, {168, 135}, {168, 137}, {163, 132}, {173, 140}})
        EXPECT_EQ(Pixel(*b, x, y), DemoStep(1)) << x << ", " << y;
    EXPECT_EQ(Pixel(*b, 162, 136), DemoStep(2));
    EXPECT_EQ(Pixel(*b, 174, 136), DemoStep(2));
}

TEST(RectFill, EvenSizedBitmapIsCoveredCompletely) {
    auto b = Render(336, 272, [](TGradFill& f) { DemoPanel(f, gtRect); });
    for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 336; ++x)
            ASSERT_NE(Pixel(*b, x, y), clWhite) << x << ", " << y;
    EXPECT_EQ(Pixel(*b, 335, 271), 0xF708FF);
}

TEST(ShapedFill, OneBandIsDrawnAtFullSizeInTheFirstColour) {
    for (TGradType type : {gtEllipticFull, gtEllipticFit, gtRect}) {
        SCOPED_TRACE(int(type));
        auto b = Render(DemoW, DemoH, [&](TGradFill& f) { DemoPanel(f, type, 1); });
        EXPECT_EQ(Pixel(*b, 168, 136), 0x00FFFF);
        EXPECT_EQ(Pixel(*b, 100, 100), 0x00FFFF);
    }
    auto full = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtEllipticFull, 1); });
    EXPECT_EQ(Pixel(*full, 0, 0), 0x00FFFF);
    auto fit = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtEllipticFit, 1); });
    EXPECT_EQ(Pixel(*fit, 0, 0), 0xFF00FF);
    auto rect = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtRect, 1); });
    EXPECT_EQ(Pixel(*rect, 336, 272), 0x00FFFF);
}

// The fan's triangles from one on are the tail of the whole fan, whether the
// first is a band's right or left triangle.
TEST(Radial, TrianglesFromOneOnAreTheTailOfTheFan) {
    for (const auto [w, h, N] : {std::array{337, 273, 32}, {5, 12, 3}, {1, 1, 1}}) {
        const std::vector<gradfill::TFanTriangle> all = gradfill::FanTriangles(w, h, N);
        for (int first = 0; first <= 2 * N; ++first) {
            const auto tail = gradfill::FanTriangles(w, h, N, first);
            ASSERT_EQ(tail.size(), all.size() - std::size_t(first)) << first;
            for (std::size_t k = 0; k < tail.size(); ++k) {
                EXPECT_EQ(tail[k].band, all[std::size_t(first) + k].band);
                EXPECT_EQ(tail[k].points, all[std::size_t(first) + k].points);
            }
        }
    }
}

TEST(Radial, FanTurnsFromDownThroughBothSidesToUp) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtRadial); });
    // Band 0 runs from (168, 353) to (189, 352) on the right, mirrored left.
    EXPECT_EQ(Pixel(*b, 168, 250), 0x00FFFF);
    EXPECT_EQ(Pixel(*b, 172, 250), 0x00FFFF);
    EXPECT_EQ(Pixel(*b, 164, 250), 0x00FFFF);
    // Band 16 starts on the horizontal through the centre and is drawn after
    // band 15, so it owns the shared edge on both sides.
    EXPECT_EQ(Pixel(*b, 330, 136), 0x807FFF);
    EXPECT_EQ(Pixel(*b, 6, 136), 0x807FFF);
    EXPECT_EQ(Pixel(*b, 330, 140), DemoStep(15));
    EXPECT_EQ(Pixel(*b, 6, 140), DemoStep(15));
    // Band 31 ends at (168, -81).
    EXPECT_EQ(Pixel(*b, 168, 5), 0xF708FF);
}

TEST(Radial, TwoBandsLeaveTheCornersUncovered) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtRadial, 2); });
    // Right-hand triangles (168, 136), (168, 353), (385, 136) and
    // (168, 136), (385, 136), (168, -81): chords x + y = 521 and x - y = 249.
    EXPECT_EQ(Pixel(*b, 336, 272), clWhite);
    EXPECT_EQ(Pixel(*b, 300, 200), 0x00FFFF);
    EXPECT_EQ(Pixel(*b, 330, 200), clWhite);
    EXPECT_EQ(Pixel(*b, 300, 60), 0x807FFF);
    EXPECT_EQ(Pixel(*b, 330, 60), clWhite);
    EXPECT_EQ(Pixel(*b, 36, 60), 0x807FFF);
    EXPECT_EQ(Pixel(*b, 0, 0), clWhite);
}

TEST(Radial, OneBandIsTheVerticalThroughTheCentre) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtRadial, 1); });
    for (int y = 0; y < DemoH; ++y) {
        ASSERT_EQ(Pixel(*b, 168, y), 0x00FFFF) << y;
        ASSERT_EQ(Pixel(*b, 167, y), clWhite) << y;
        ASSERT_EQ(Pixel(*b, 169, y), clWhite) << y;
    }
}

TEST(Radial, RadiusAtAnExactHalfRoundsToEven) {
    // The diagonal of 20 x 21 is exactly 29, so rad = Round(14.5) = 14: the
    // first chord is x + y = 34 from (10, 24) to (24, 10).
    auto b = Render(20, 21, [](TGradFill& f) { DemoPanel(f, gtRadial, 2); });
    EXPECT_EQ(Pixel(*b, 19, 15), 0x00FFFF);
    EXPECT_EQ(Pixel(*b, 19, 16), clWhite);
}

TEST(DiagGrid, InterleavesTwoRowRampsAndAColumnRamp) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtDiagGrid); });
    const int q = 68, p = 168;
    auto step = [](int k, int D) { return StepColor(clYellow, clFuchsia, k, D); };
    for (int y = 0; y < DemoH; ++y) {
        // What the odd columns show: the row pattern.
        TColor row;
        if (y % 2 == 0 && y <= 2 * q)
            row = step(y / 2, q); // first line set, rows 0, 2, ..., 136
        else if (y % 2 == 1 && y >= 2 * q - 1)
            row = step((y - (2 * q - 1)) / 2, q); // second set, rows 135, ..., 271
        else
            row = y < DemoH / 2 ? clYellow : clFuchsia; // the two half fills
        for (int x = 0; x < DemoW; ++x) {
            const TColor want = x % 2 == 0 ? step(x / 2, p) : row;
            ASSERT_EQ(Pixel(*b, x, y), want) << "pixel (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(Pixel(*b, 1, 2), 0x04FBFF);
    EXPECT_EQ(Pixel(*b, 1, 136), 0xFF00FF);
    EXPECT_EQ(Pixel(*b, 2, 0), 0x02FDFF);
}

TEST(DiagGrid, IgnoresTheBandCount) {
    auto one = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtDiagGrid, 1); });
    auto many = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtDiagGrid, 255); });
    for (int y = 0; y < DemoH; ++y)
        for (int x = 0; x < DemoW; ++x)
            ASSERT_EQ(Pixel(*one, x, y), Pixel(*many, x, y)) << x << ", " << y;
}

TEST(DiagGrid, SingleLineRampsOfTinyBitmapsUseTheFirstColour) {
    // 1 x 3: p = 0 and q = 0, so the lone column line and the row lines are
    // step 0 of 0, which is the first colour; black shows an off-by-one as
    // 0xFFFFFF.
    auto b = Render(1, 3, [](TGradFill& f) {
        f.SetColorFirst(clBlack);
        f.SetColorLast(clWhite);
        f.SetFillType(gtDiagGrid);
    });
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(Pixel(*b, 0, y), clBlack) << y;
    auto wide = Render(5, 3, [](TGradFill& f) {
        f.SetColorFirst(clBlack);
        f.SetColorLast(clWhite);
        f.SetFillType(gtDiagGrid);
    });
    EXPECT_EQ(Pixel(*wide, 1, 0), clBlack); // row line, step 0 of 0
    EXPECT_EQ(Pixel(*wide, 1, 2), clWhite); // bottom half fill
    EXPECT_EQ(Pixel(*wide, 4, 1), clWhite); // column ramp: step 2 of 2
}
