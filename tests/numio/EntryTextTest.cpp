// Numbers written as entries of each notation, and read back by the field's
// own conversion.
#include "components/numio/NumberText.h"

#include "components/numio/NumberScanners.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace qel {
namespace {

// A mode that allows no decimal separator: in itFloat 3 can still be written, but 1.5 is refused.
constexpr int SepNone = 0;

struct EntryCase {
    TInFormat format;
    int sepMode;
    // Wider than double, so that the table can hold values which a double would lose or round,
    // such as 1e400.
    long double value;
    const char* text; // nullptr: refused
};

TEST(EntryText, WritesEachNotationOrRefuses) {
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    // Its shortest text, read at extended precision and rounded again, gives
    // the neighbouring double.
    constexpr double nearMiddle = 1.7067771653367919e-07;
    // Hex, octal and binary write negative numbers as 32-bit two's complement, so -1 is FFFFFFFF
    // and reads back as -1. itFloat has no exponent and spells out 1e21 with all its zeros, where
    // itExp writes 1e+21.
    const EntryCase cases[] = {
        {itInt, SepDot, 42, "42"},
        {itInt, SepDot, -2147483648.0L, "-2147483648"},
        {itInt, SepDot, 2147483647, "2147483647"},
        {itInt, SepDot, -0.0L, "0"},
        {itInt, SepDot, 2147483648.0L, nullptr},
        {itInt, SepDot, -2147483649.0L, nullptr},
        {itInt, SepDot, 2.5, nullptr},
        {itInt, SepDot, 5 + 1e-18L, nullptr}, // a fraction only extended precision holds
        {itInt, SepDot, nan, nullptr},
        {itInt, SepDot, inf, nullptr},
        {itHex, SepDot, 255, "FF"},
        {itHex, SepDot, -1, "FFFFFFFF"},
        {itHex, SepDot, -2147483648.0L, "80000000"},
        {itHex, SepDot, 4294967295.0L, nullptr}, // reads back as -1
        {itHex, SepDot, 0.5, nullptr},
        {itOct, SepDot, 8, "10"},
        {itOct, SepDot, -1, "37777777777"},
        {itBin, SepDot, 5, "101"},
        {itBin, SepDot, -1, "11111111111111111111111111111111"},
        {itFloat, SepDot, 1.5, "1.5"},
        {itFloat, SepDot, -0.25, "-0.25"},
        {itFloat, SepDot, 0.1L, "0.1"}, // the nearest double
        {itFloat, SepDot, 1e21, "1000000000000000000000"},
        {itFloat, SepComma, 1.5, "1,5"},
        {itFloat, SepEither, 1.5, "1.5"},
        {itFloat, SepNone, 1.5, nullptr},
        {itFloat, SepNone, 3, "3"},
        {itFloat, SepDot, nearMiddle, "0.00000017067771653367919"},
        {itFloat, SepDot, DBL_MAX, nullptr}, // beyond MaxNumValue
        {itFloat, SepDot, 1e400L, nullptr},  // beyond double
        {itFloat, SepDot, -inf, nullptr},
        {itFloat, SepDot, nan, nullptr},
        {itExp, SepDot, 1234.5, "1234.5"},
        {itExp, SepDot, 1e21, "1e+21"},
        {itExp, SepDot, -1e-300, "-1e-300"},
        {itExp, SepDot, 5e-324, "5e-324"},
        {itExp, SepDot, -0.0L, "0"},
        {itExp, SepComma, 2.5e-5, "2,5e-05"},
        {itExp, SepDot, nearMiddle, "1.7067771653367919e-07"},
        {itExp, SepDot, MaxNumValue, "1.7e+308"},
        {itExp, SepDot, 1.8e308L, nullptr},
        {itDynamic, SepDot, 255, "255"},
        {itDynamic, SepDot, -1.5, "-1.5"},
        {itDynamic, SepDot, 1e100, "1e+100"},
        {TInFormat(8), SepDot, 1, nullptr},
    };
    for (const EntryCase& c : cases) {
        const std::string what = "format " + std::to_string(int(c.format)) + " mode " +
                                 std::to_string(c.sepMode) + " value " +
                                 std::to_string(double(c.value));
        // A marker that is no number, so a refusal that still wrote to text would be noticed.
        std::string text = "untouched";
        // The 2 is the number of decimals, which these notations ignore: 1.5 stays "1.5" and is
        // not padded to "1.50". The check asserts because the steps below make sense only if the
        // verdict was right.
        ASSERT_EQ(EntryText(c.value, c.format, c.sepMode, 2, text), c.text != nullptr) << what;
        if (!c.text) {
            EXPECT_EQ(text, "untouched") << what;
            continue;
        }
        EXPECT_EQ(text, c.text) << what;
        double back = 0;
        // Written text must be accepted by the same notation and separator mode that produced it.
        ASSERT_TRUE(ConvertNumber(text, c.format, c.sepMode, back)) << what;
        // Compared as double, since that is what the field can hold: 0.1L is not exactly a double,
        // and "0.1" gives the nearest one.
        EXPECT_EQ(back, double(c.value)) << what;
        // -0.0 equals 0, so the comparison above can't tell them apart; the sign needs its own
        // check.
        EXPECT_FALSE(std::signbit(back) && back == 0) << what;
    }
}

// Fixed point has its own table, because rounding to the given decimals loses digits and the text
// need not read back as the same value: 3.14159 becomes "3.14". Decimals are always written out,
// so even the whole number 1 needs a separator and is refused with SepNone, unlike 3 in itFloat.
TEST(EntryText, FixedPointWritesWhatTheFieldShows) {
    const struct {
        long double value;
        int decimals;
        int sepMode;
        const char* text;
    } cases[] = {
        {3.14159, 2, SepDot, "3.14"},   {2.675, 2, SepDot, "2.67"}, // the double lies below
        {-0.0L, 2, SepDot, "0.00"},     {7, 1, SepDot, "7.0"},
        {3.14159, 2, SepComma, "3,14"}, {3.14159, 2, SepEither, "3.14"},
        {-1.5, 8, SepDot, "-1.50000000"},
        {1e36, 2, SepDot, nullptr}, // written with an exponent, which the notation forbids
        {1, 2, SepNone, nullptr},
        {std::numeric_limits<long double>::infinity(), 2, SepDot, nullptr},
    };
    for (const auto& c : cases) {
        std::string text = "untouched";
        const bool written = EntryText(c.value, itFixPoint, c.sepMode, c.decimals, text);
        EXPECT_EQ(written, c.text != nullptr) << double(c.value);
        // A refused value must leave the text as it was, as in the other notations.
        EXPECT_EQ(text, c.text ? c.text : "untouched") << double(c.value);
    }
}

} // namespace
} // namespace qel
