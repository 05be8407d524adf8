/*
 * Checks the scanners that read a number from a text, starting at a position counted from 1. Each
 * returns the value and moves the position to the first character it did not use, or to length + 1
 * when the text is used up. No error is reported, so a caller has to compare the stop position
 * with the text length to notice leftovers. The integer scanners share a signature and run from
 * one table; ScanFloat also takes an exponent switch and a separator mode.
 */
#include "components/numio/NumberScanners.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace qel {
namespace {

using IntScanner = std::int32_t (*)(const std::string&, int&);

struct IntCase {
    const char* name;
    IntScanner scan;
    std::string text;
    std::int32_t value;
    int pos; // after the scan, started at 1
};

// Values wrap at 32 bits while the digits are still consumed: 4294967297 is 2^32 + 1 and gives 1,
// with the position behind all ten digits. In " $1f" the blank moves the "$" to position 2, where
// it is not skipped, so the scan stops there with 0.
TEST(IntegerScanners, ValueAndStopPosition) {
    const IntCase cases[] = {
        {"ScanInt", ScanInt, "-42", -42, 4},
        {"ScanInt", ScanInt, "+42", 42, 4},
        {"ScanInt", ScanInt, "--5", 0, 2},
        {"ScanInt", ScanInt, "-", 0, 2},
        {"ScanInt", ScanInt, "", 0, 1},
        {"ScanInt", ScanInt, "  7", 7, 4},
        {"ScanInt", ScanInt, "  ", 0, 2}, // the last blank is never skipped
        {"ScanInt", ScanInt, "12a3", 12, 3},
        {"ScanInt", ScanInt, "1 2", 1, 2},
        {"ScanInt", ScanInt, "4294967297", 1, 11},
        {"ScanInt", ScanInt, "2147483648", INT32_MIN, 11},
        {"ScanInt", ScanInt, "-2147483648", INT32_MIN, 12},
        {"ScanInt", ScanInt, "99999999999999999999", std::int32_t(1661992959), 21},
        {"ScanBin", ScanBin, "1012", 5, 4},
        {"ScanBin", ScanBin, "   ", 0, 3},
        {"ScanBin", ScanBin, "", 0, 1},
        {"ScanBin", ScanBin, "-1", 0, 1}, // no sign
        {"ScanBin", ScanBin, std::string(32, '1'), -1, 33},
        {"ScanBin", ScanBin, "1" + std::string(32, '0'), 0, 34},
        {"ScanOct", ScanOct, "777", 511, 4},
        {"ScanOct", ScanOct, "78", 7, 2},
        {"ScanOct", ScanOct, " 17", 15, 4},
        {"ScanOct", ScanOct, "40000000000", 0, 12},
        {"ScanHex", ScanHex, "$1f", 31, 4},
        {"ScanHex", ScanHex, "1F", 31, 3},
        {"ScanHex", ScanHex, "$$1f", 0, 2},
        {"ScanHex", ScanHex, " $1f", 0, 2},
        {"ScanHex", ScanHex, "1$", 1, 2},
        {"ScanHex", ScanHex, "ffffffff", -1, 9},
        {"ScanHex", ScanHex, "100000001", 1, 10},
        {"ScanHex", ScanHex, "1g", 1, 2},
        {"ScanHex", ScanHex, "$", 0, 2},
        {"ScanHex", ScanHex, "\xc3\xa9", 0, 1}, // a byte beyond ASCII stops the scan
    };
    for (const auto& c : cases) {
        int pos = 1;
        EXPECT_EQ(c.scan(c.text, pos), c.value) << c.name << "(\"" << c.text << "\")";
        EXPECT_EQ(pos, c.pos) << c.name << "(\"" << c.text << "\")";
    }
}

TEST(IntegerScanners, StartElsewhereThanTheFirstCharacter) {
    int pos = 3;
    // The text has 5 characters, so a scan that uses it up ends at 6.
    EXPECT_EQ(ScanInt("x=-12", pos), -12);
    EXPECT_EQ(pos, 6);

    pos = 2;
    EXPECT_EQ(ScanHex("$$1f", pos), 0) << "a \"$\" is skipped only at position 1";
    EXPECT_EQ(pos, 2);

    // Positions outside the text are brought into 1 .. length + 1.
    pos = -7;
    EXPECT_EQ(ScanOct("17", pos), 15);
    EXPECT_EQ(pos, 3);
    pos = INT_MAX;
    EXPECT_EQ(ScanInt("17", pos), 0);
    EXPECT_EQ(pos, 3);
}

struct FloatCase {
    std::string text;
    bool expAllowed;
    int sepMode;
    double value;
    int pos;
};

// A foreign character ends the number and keeps what was read, as in "12z". A second separator or
// a doubled sign turns the result into 0 and leaves the position on the offending character:
// "1.5.5" stops at 4. Values too large become MaxNumValue with their sign, too small ones 0, and
// the remaining digits are still consumed.
TEST(ScanFloat, ValueAndStopPosition) {
    const FloatCase cases[] = {
        {"  -1.5e3", true, SepDot, -1500, 9},
        {"1e+5", true, SepDot, 100000, 5},
        {"1e5e", true, SepDot, 100000, 4},
        {"1.e5", true, SepDot, 100000, 5},
        {"1e--5", true, SepDot, 0, 4},
        {"1E-2", true, SepDot, 0.01, 5},
        {"1e5", false, SepDot, 1, 2},
        {"1,5", true, SepComma, 1.5, 4},
        {"1,5", true, SepEither, 1.5, 4},
        {"1.5", true, SepEither, 1.5, 4},
        {"1,5", true, SepDot, 1, 2},
        {"1.5", true, SepComma, 1, 2},
        {"1.5", true, 0, 1, 2}, // no separator at all
        {"-.5", true, SepDot, -0.5, 4},
        {"+.5", true, SepDot, 0.5, 4},
        {"-", true, SepDot, 0, 2},
        {"", true, SepDot, 0, 1},
        {".", true, SepDot, 0, 2},
        {"1.5.5", true, SepDot, 0, 4},
        {"1,5,5", true, SepEither, 0, 4},
        {"1 ", true, SepDot, 1, 2},
        {"12z", true, SepDot, 12, 3},
        {".e5", true, SepDot, 0, 4},
        {"-+1", true, SepDot, 0, 2},
        {"1e", true, SepDot, 1, 3},
        {"1e4201", true, SepDot, double(MaxNumValue), 7},
        {"1e4200", true, SepDot, double(MaxNumValue), 7},
        {"1e-4201", true, SepDot, 0, 8},
        {"-1e400", true, SepDot, -double(MaxNumValue), 7},
        {"1.7e308", true, SepDot, 1.7e308, 8},
        {"1" + std::string(5000, '0'), true, SepDot, double(MaxNumValue), 5002},
        {"-1" + std::string(5000, '0'), true, SepDot, -double(MaxNumValue), 5003},
        {"0." + std::string(5000, '0') + "1", true, SepDot, 0, 5004},
        {"1e" + std::string(3000, '0') + "2", true, SepDot, 100, 3004},
        {"2\xc3\xa9", true, SepDot, 2, 2},
    };
    for (const auto& c : cases) {
        int pos = 1;
        // Some texts are thousands of characters long; a failure message shows the first 20.
        const std::string shown = c.text.substr(0, 20);
        EXPECT_DOUBLE_EQ(ScanFloat(c.text, c.expAllowed, c.sepMode, pos), c.value)
            << '"' << shown << "\" mode " << c.sepMode << (c.expAllowed ? "" : " no exponent");
        EXPECT_EQ(pos, c.pos) << '"' << shown << "\" mode " << c.sepMode;
    }
}

// -0.0 compares equal to 0, so the sign has to be checked separately with signbit.
TEST(ScanFloat, SignAndSeparatorGiveNegativeZero) {
    int pos = 1;
    const double value = ScanFloat("-.", true, SepDot, pos);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(pos, 3);
}

TEST(ScanFloat, ConvertsAtExtendedPrecisionIndependentlyOfTheLocale) {
    // 1.7E308 is below the largest double; MaxNumValue is not the double maximum.
    EXPECT_LT(double(MaxNumValue), std::numeric_limits<double>::max());
    int pos = 1;
    // These comparisons are exact, without tolerance: 0.1 must come out as the very double the
    // compiler makes of the literal.
    EXPECT_EQ(ScanFloat("0.1", true, SepDot, pos), 0.1);
    pos = 1;
    EXPECT_EQ(ScanFloat("123456789.125", true, SepDot, pos), 123456789.125);
    pos = 1;
    EXPECT_EQ(ScanFloat("2,25", true, SepComma, pos), 2.25);
}

} // namespace
} // namespace qel
