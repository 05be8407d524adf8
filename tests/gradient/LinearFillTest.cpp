// The linear fills on bitmaps: band rectangles, band colours, the mid-band
// step sequence, tiny band counts and more bands than pixels.
#include "GradientTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qel;
using namespace qel::test;

namespace {

// Both bounds are inclusive: a band that ends where row 9 begins is passed with bottom 8.
void ExpectRows(const TBitmap& b, int top, int bottom, TColor color) {
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < b.GetWidth(); ++x)
            ASSERT_EQ(Pixel(b, x, y), color) << "pixel (" << x << ", " << y << ")";
}

void ExpectColumns(const TBitmap& b, int left, int right, TColor color) {
    for (int x = left; x <= right; ++x)
        for (int y = 0; y < b.GetHeight(); ++y)
            ASSERT_EQ(Pixel(b, x, y), color) << "pixel (" << x << ", " << y << ")";
}

} // namespace

TEST(LinearFill, DemoPanelHorizontalBands) {
    auto b = Render(DemoW, DemoH, [](TGradFill& f) { DemoPanel(f, gtHoriz); });
    // Band i starts at MulDiv(i, 273, 32), rounded to nearest with halves up: band 1 at 8.53, so
    // row 9, and band 16 at exactly 136.5, so row 137. Truncation would move both edges up a row.
    ExpectRows(*b, 0, 8, 0x00FFFF);
    ExpectRows(*b, 128, 136, StepColor(clYellow, clFuchsia, 15, 32));
    ExpectRows(*b, 137, 144, 0x807FFF);
    ExpectRows(*b, 264, 272, 0xF708FF);
}

TEST(LinearFill, DemoStripVerticalBandsNeverReachTheLastColour) {
    auto b = Render(537, 57, [](TGradFill& f) {
        f.SetColorFirst(0x846648);
        f.SetColorLast(0xC4D0E0);
        f.SetNrColors(64);
        f.SetFillType(gtVert);
    });
    ExpectColumns(*b, 0, 7, 0x846648);
    // The last band is step 63 of 64, so blue rises from 0x84 by 64 * 63 / 64 = 63 to 0xC3, one
    // short of 0xC4. The band starts at 528.6, rounded to 529, so column 528 still belongs to band
    // 62.
    ExpectColumns(*b, 529, 536, 0xC3CEDE);
    EXPECT_NE(Pixel(*b, 528, 0), 0xC3CEDE);
}

TEST(LinearFill, OneBandCoversEverythingInTheFirstColour) {
    for (TGradType type : {gtHoriz, gtVert}) {
        auto b = Render(9, 7, [&](TGradFill& f) {
            f.SetNrColors(1);
            f.SetFillType(type);
        });
        ExpectRows(*b, 0, 6, clMaroon);
    }
}

TEST(LinearFill, TwoBandsRoundTheHalfStepAwayFromZero) {
    auto b = Render(3, 4, [](TGradFill& f) {
        f.SetColorFirst(clBlack);
        f.SetColorLast(clRed);
        f.SetNrColors(2);
    });
    ExpectRows(*b, 0, 1, 0x000000);
    // Step 1 of 2 is 127.5, which becomes 128, or 0x80; red is the low byte of a TColor.
    ExpectRows(*b, 2, 3, 0x000080);
}

TEST(LinearFill, FallingChannelsRoundAwayFromZeroToo) {
    // 255 down to 0 over 32 steps: step 16 is 255 - 128, not 255 - 127.
    auto b = Render(1, 32, [](TGradFill& f) {
        f.SetColorFirst(clRed);
        f.SetColorLast(clBlack);
        f.SetNrColors(32);
    });
    EXPECT_EQ(Pixel(*b, 0, 16), 0x00007F);
}

TEST(LinearFill, MoreBandsThanPixelsStillTileTheBitmap) {
    // 32 bands on 10 rows: band i spans MulDiv(i, 10, 32) up to MulDiv(i + 1,
    // 10, 32), so most bands are empty and each row shows the one band that
    // is not; band 30 ends the last row at 10.
    auto b = Render(2, 10, [](TGradFill& f) { DemoPanel(f, gtHoriz); });
    // Row 0 shows band 1, because band 0 spans 0 to 0 while band 1 runs from 0.31 to 0.63, rounded
    // to 0 and 1. Band 31 spans 10 to 10 and is not seen.
    const int bandOfRow[10] = {1, 4, 7, 11, 14, 17, 20, 23, 27, 30};
    for (int y = 0; y < 10; ++y)
        ExpectRows(*b, y, y, StepColor(clYellow, clFuchsia, bandOfRow[y], 32));
}

TEST(LinearFill, EqualSystemColoursDrawTheirCurrentValue) {
    auto b = Render(5, 6, [](TGradFill& f) {
        f.SetColorFirst(clBtnFace);
        f.SetColorLast(clBtnFace);
        f.SetFillType(gtVert);
    });
    ExpectRows(*b, 0, 5, ColorToRGB(clBtnFace) & 0xFFFFFF);
}

TEST(MidBandFill, StepsRiseToTheMiddleBandAndFallBack) {
    struct Case {
        int N;
        std::vector<int> steps;
    };
    // Up to band N / 2 the step equals the band number i; after it the step is N - 1 - i. With
    // even N the descent therefore skips a step: for N = 6, band 3 has step 3 and band 4 has 6 - 1
    // - 4 = 1.
    const Case cases[] = {
        {2, {0, 1}},
        {3, {0, 1, 0}},
        {4, {0, 1, 2, 0}},
        {5, {0, 1, 2, 1, 0}},
        {6, {0, 1, 2, 3, 1, 0}},
        {7, {0, 1, 2, 3, 2, 1, 0}},
        {32, {0,  1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
              16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5,  4,  3,  2,  1,  0}},
    };
    for (const Case& c : cases) {
        for (TGradType type : {gtMidBandHoriz, gtMidBandVert}) {
            SCOPED_TRACE("N = " + std::to_string(c.N) + ", type " + std::to_string(type));
            // Three pixels per band along the ramp.
            const int length = 3 * c.N;
            const bool rows = type == gtMidBandHoriz;
            auto b = Render(rows ? 2 : length, rows ? length : 2, [&](TGradFill& f) {
                f.SetColorFirst(clBlack);
                f.SetColorLast(clWhite);
                f.SetNrColors(c.N);
                f.SetFillType(type);
            });
            // The ramp is measured over half the bands, so the middle band, step N / 2 of N / 2,
            // shows the last colour exactly, unlike the linear fills.
            const int half = c.N / 2;
            for (int i = 0; i < c.N; ++i)
                for (int j = 0; j < 3; ++j) {
                    // The length is an exact multiple of N, so band i covers pixels 3i to 3i + 2
                    // and no edge depends on rounding.
                    const int at = 3 * i + j;
                    EXPECT_EQ(rows ? Pixel(*b, 1, at) : Pixel(*b, at, 1),
                              StepColor(clBlack, clWhite, c.steps[i], half))
                        << "band " << i;
                }
        }
    }
}

TEST(MidBandFill, OneBandShowsTheFirstColour) {
    for (TGradType type : {gtMidBandHoriz, gtMidBandVert}) {
        auto b = Render(4, 4, [&](TGradFill& f) {
            f.SetColorFirst(0x000000);
            f.SetColorLast(clWhite);
            // Half of one band is 1 / 2 = 0 in integers, so there are no steps to divide the ramp
            // by, and the first colour is expected.
            f.SetNrColors(1);
            f.SetFillType(type);
        });
        ExpectRows(*b, 0, 3, 0x000000);
    }
}
