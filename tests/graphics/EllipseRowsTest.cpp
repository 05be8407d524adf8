// The row-by-row ellipse shape against a brute-force test of every pixel
// centre, whichever order the rows are asked for in.
#include "toolkit/graphics/raster/EllipseRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qel {
namespace {

__extension__ typedef __int128 Int128;

// Pixel (i, y) of the box belongs to the shape when its centre, in half-pixel
// units from the box centre, satisfies X^2 h^2 + Y^2 w^2 <= w^2 h^2.
TRowExtent BruteForceRow(std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h,
                         std::int64_t y) {
    TRowExtent extent;
    if (y < top || y >= top + h)
        return extent;
    const Int128 Y = 2 * (y - top) + 1 - h;
    for (std::int64_t i = left; i < left + w; ++i) {
        const Int128 X = 2 * (i - left) + 1 - w;
        if (X * X * h * h + Y * Y * w * w <= Int128(w) * w * h * h) {
            if (extent.Empty())
                extent.First = i;
            extent.Last = i;
        }
    }
    return extent;
}

void ExpectSameRow(TRowExtent got, TRowExtent want, std::int64_t w, std::int64_t h,
                   std::int64_t y) {
    if (want.Empty()) {
        EXPECT_TRUE(got.Empty()) << w << " x " << h << ", row " << y;
        return;
    }
    EXPECT_EQ(got.First, want.First) << w << " x " << h << ", row " << y;
    EXPECT_EQ(got.Last, want.Last) << w << " x " << h << ", row " << y;
}

TEST(EllipseRows, EverySmallBoxMatchesThePixelCentreRuleDownwardsUpwardsAndByJumps) {
    const std::int64_t left = -3;
    const std::int64_t top = 5;
    for (std::int64_t w = 0; w <= 23; ++w) {
        for (std::int64_t h = 0; h <= 23; ++h) {
            TEllipseRows down(left, top, left + w, top + h);
            for (std::int64_t y = top - 1; y <= top + h; ++y)
                ExpectSameRow(down.Row(y), BruteForceRow(left, top, w, h, y), w, h, y);
            TEllipseRows up(left, top, left + w, top + h);
            for (std::int64_t y = top + h; y >= top - 1; --y)
                ExpectSameRow(up.Row(y), BruteForceRow(left, top, w, h, y), w, h, y);
            TEllipseRows jumping(left, top, left + w, top + h);
            for (std::int64_t y : {top + h / 2, top, top + h - 1, top + 1, top + h / 3})
                ExpectSameRow(jumping.Row(y), BruteForceRow(left, top, w, h, y), w, h, y);
        }
    }
}

TEST(EllipseRows, LargeFlatAndTallBoxesMatchOnEveryRow) {
    struct Box {
        std::int64_t w, h;
    };
    for (const Box b : {Box{1000, 7}, Box{7, 1000}, Box{4417, 3000}, Box{3, 2}}) {
        TEllipseRows rows(10, -20, 10 + b.w, -20 + b.h);
        for (std::int64_t y = -20; y < -20 + b.h; ++y)
            ExpectSameRow(rows.Row(y), BruteForceRow(10, -20, b.w, b.h, y), b.w, b.h, y);
    }
}

// The largest boxes worked out in 64 bits, whose terms come closest to the
// limit: the rows next to the edges, reached by steps, and every 97th row in
// between, reached by jumps.
TEST(EllipseRows, TheLargestBoxesDoneIn64BitsMatchOnSampledRows) {
    struct Box {
        std::int64_t w, h;
    };
    for (const Box b : {Box{32767, 32767}, Box{32766, 32767}, Box{32767, 2}, Box{3, 32766}}) {
        TEllipseRows rows(-7, 11, -7 + b.w, 11 + b.h);
        for (std::int64_t r = 0; r < b.h;
             r = r < 3 || r >= b.h - 4 ? r + 1 : std::min(r + 97, b.h - 4))
            ExpectSameRow(rows.Row(11 + r), BruteForceRow(-7, 11, b.w, b.h, 11 + r), b.w, b.h,
                          11 + r);
    }
}

TEST(EllipseRows, BoxesAtThe32BitLimitsGiveTheirCentreAndEdgeRows) {
    const std::int64_t lo = INT32_MIN;
    const std::int64_t hi = INT32_MAX;
    TEllipseRows rows(lo, lo, hi, hi);
    // The centre rows span the whole width; the top row only the middle.
    const TRowExtent middle = rows.Row(-1);
    EXPECT_EQ(middle.First, lo);
    EXPECT_EQ(middle.Last, hi - 1);
    const TRowExtent topRow = rows.Row(lo);
    EXPECT_FALSE(topRow.Empty());
    EXPECT_GT(topRow.First, lo);
    EXPECT_EQ(topRow.First + topRow.Last, lo + hi - 1);
}

} // namespace
} // namespace qel
