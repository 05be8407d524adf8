/*
 * Runs MulDiv(a, b, c), which works out a * b / c, through a table of signs, ties and extreme
 * values. A quotient halfway between two integers goes to the one further from zero, and a zero
 * divisor or a result too large for int gives -1.
 */
#include "toolkit/graphics/MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

namespace qel {
namespace {

struct MulDivCase {
    int a, b, c, expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalvesAwayFromZeroAndFlagsFailures) {
    const MulDivCase& k = GetParam();
    EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << " * " << k.b << " / " << k.c;
}

// 7 * 1 / 2 is 3.5 and becomes 4, and -3.5 becomes -4. INT_MIN * -1 / 1 would be 2^31, one more
// than INT_MAX, so it fails with -1, whereas INT_MAX * 2 / 2 succeeds because only the final
// quotient has to fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivTest,
    ::testing::Values(
        // Colour steps: 255 over 32 at step 16 is exactly one half.
        MulDivCase{-255, 16, 32, -128}, MulDivCase{255, 16, 32, 128}, MulDivCase{255, 15, 32, 120},
        MulDivCase{7, 1, 2, 4}, MulDivCase{-7, 1, 2, -4}, MulDivCase{7, -1, 2, -4},
        MulDivCase{-7, -1, 2, 4}, MulDivCase{7, 1, -2, -4}, MulDivCase{5, 1, 3, 2},
        MulDivCase{4, 1, 3, 1}, MulDivCase{-5, 1, 3, -2}, MulDivCase{0, 5, 3, 0},
        MulDivCase{10, 10, 0, -1}, MulDivCase{0, 0, 0, -1},
        // The 64-bit product and the 32-bit extremes.
        MulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        MulDivCase{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, MulDivCase{INT_MIN, 1, 1, INT_MIN},
        MulDivCase{INT_MIN, -1, 1, -1}, MulDivCase{INT_MIN, 1, -1, -1},
        MulDivCase{INT_MAX, 2, 1, -1}, MulDivCase{INT_MAX, 2, 2, INT_MAX},
        MulDivCase{INT_MIN, INT_MIN, -1, -1}, MulDivCase{INT_MIN, INT_MIN, INT_MAX, -1},
        MulDivCase{INT_MAX, INT_MIN, INT_MIN, INT_MAX}, MulDivCase{1, 1, INT_MIN, 0},
        MulDivCase{INT_MIN, 1, 2, -1073741824}, MulDivCase{INT_MAX, 1, 2, 1073741824},
        MulDivCase{INT_MAX, 1, -2, -1073741824}));

} // namespace
} // namespace qel
