/*
 * Pins the text FormatNum makes from a long double, a width and a decimals argument. Zero or more
 * decimals ask for fixed notation, -1 for an exponent of four digits and -2 for one of two digits.
 * The width is a minimum that pads on the left, with blanks when positive and zeros when negative;
 * in exponent form it also decides how many digits are written. Each table test feeds its rows to
 * ExpectFormats, and the last two tests cover extreme arguments and non-finite values.
 */
#include "components/numio/FormatNum.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace qel {
namespace {

// The value is a long double because rows such as 1E-4000L would become 0 in a double.
struct FormatCase {
    long double value;
    int width;
    int decimals;
    std::string expected;
};

// The cast to double affects the failure message alone; a tiny value like 1E-4000L is printed
// there as 0.
void ExpectFormats(const FormatCase& c) {
    EXPECT_EQ(FormatNum(c.value, c.width, c.decimals), c.expected)
        << "FormatNum(" << double(c.value) << ", " << c.width << ", " << c.decimals << ")";
}

TEST(FormatNum, FixedForm) {
    const FormatCase cases[] = {
        {3.14159, 1, 2, "3.14"},
        {-3.14159, 8, 2, "   -3.14"},
        {0, 1, 2, "0.00"},
        {12345.678, 1, 8, "12345.67800000"},
        {42, 1, 0, "42"},
        {0.25, 1, 1, "0.3"},
        {-0.001, 1, 2, "-0.00"}, // rounds to zero, keeps its sign
        {-0.0L, 1, 1, "-0.0"},
        {123456, 3, 0, "123456"}, // never cut
        {9.996, 1, 2, "10.00"},   // carry out of the first digit
        {0.999, 1, 2, "1.00"},
        {999.5, 6, 0, "  1000"},
        // Beyond the 18th significant digit every digit is written as 0.
        {12345678901234567890.0L, 1, 0, "12345678901234567900"},
        {12345678901234567890.0, 1, 0, "12345678901234567200"},
        {1E35L, 1, 0, "100000000000000000000000000000000000"},
    };
    for (const auto& c : cases)
        ExpectFormats(c);
}

// Exact halves go away from zero, so 2.5 gives 3 and 0.125 gives 0.13, where rounding to even
// would give 2 and 0.12. The double nearest 2.675 is about 2.67499999999999982, still below the
// half at 18 digits, hence 2.67.
TEST(FormatNum, RoundsTheEighteenDigitStringHalfUp) {
    const FormatCase cases[] = {
        {2.5, 1, 0, "3"},       {0.5, 1, 0, "1"},          {1.5, 1, 0, "2"}, {-2.5, 1, 0, "-3"},
        {0.125, 1, 2, "0.13"},  {0.00145, 1, 4, "0.0015"}, // the double lies just below the half
        {2.675, 1, 2, "2.67"},                             // this one lies further below
        {1234.5, 1, 0, "1235"},
    };
    for (const auto& c : cases)
        ExpectFormats(c);
}

// Sign column, first digit, point and exponent take 9 characters, and the rest of the width goes
// to decimals: width 12 leaves 3, as in 1.234. There is at least one decimal and at most 17, after
// which blanks fill the width.
TEST(FormatNum, ExponentForm) {
    const FormatCase cases[] = {
        {1234, 12, -1, " 1.234E+0003"},
        {1234, 1, -1, " 1.2E+0003"},
        {-1234, 1, -1, "-1.2E+0003"},
        {0.00012346, 12, -1, " 1.235E-0004"},
        {0, 10, -1, " 0.0E+0000"},
        {9.99, 1, -1, " 1.0E+0001"}, // the carry raises the exponent
        {1E36, 1, 2, " 1.0E+0036"},  // too large for the fixed form
        {-1E40, 12, 0, "-1.000E+0040"},
        {1234, 30, -1, "     1.23400000000000000E+0003"}, // 18 digits at most
        {1E-4000L, 12, -1, " 1.000E-4000"},
    };
    for (const auto& c : cases)
        ExpectFormats(c);
}

// The shorter exponent leaves width minus 7 decimals, so width 10 gives 3. An exponent of 150 does
// not fit two digits, and the whole width is filled with asterisks.
TEST(FormatNum, TwoDigitExponentForm) {
    const FormatCase cases[] = {
        {1234, 10, -2, " 1.234E+03"},  {-5E-7, 10, -2, "-5.000E-07"},
        {1E150, 10, -2, "**********"}, {1E-150, 10, -2, "**********"},
        {1234, 1, -2, " 1.2E+03"}, // at least 8 characters
        {1234, -10, -2, "01.234E+03"}, {-1234, -10, -2, "-1.234E+03"},
    };
    for (const auto& c : cases)
        ExpectFormats(c);
}

TEST(FormatNum, NegativeWidthPadsWithZeros) {
    const FormatCase cases[] = {
        {-3.14159, -8, 2, "-0003.14"},   {3.14159, -8, 2, "00003.14"},
        {-3.14159, -5, 2, "-3.14"}, // nothing to pad
        {1234, -12, -1, "01.234E+0003"}, {-1234, -12, -1, "-1.234E+0003"},
    };
    for (const auto& c : cases)
        ExpectFormats(c);
}

// Widths are held to 255 characters either way, so INT_MIN, which has no positive int counterpart,
// still pads to 255. Decimals stop at 216, and INT_MIN decimals give the same form as -1.
TEST(FormatNum, LimitsWidthAndDecimals) {
    EXPECT_EQ(FormatNum(1, 100000, 0), std::string(254, ' ') + "1");
    EXPECT_EQ(FormatNum(1, INT_MIN, 0), std::string(254, '0') + "1");
    EXPECT_EQ(FormatNum(1, 1, 1000), "1." + std::string(216, '0'));
    EXPECT_EQ(FormatNum(1, INT_MAX, -1).size(), 255u);
    EXPECT_EQ(FormatNum(1, INT_MAX, -2), std::string(231, ' ') + " 1.00000000000000000E+00");
    EXPECT_EQ(FormatNum(1, 1, INT_MIN), " 1.0E+0000");
}

TEST(FormatNum, WritesNonFiniteValuesReadably) {
    EXPECT_EQ(FormatNum(std::numeric_limits<long double>::quiet_NaN(), 1, 2), "NAN");
    EXPECT_EQ(FormatNum(HUGE_VALL, 6, 2), "   INF");
    EXPECT_EQ(FormatNum(-HUGE_VALL, 1, -2), "-INF");
}

} // namespace
} // namespace qel
