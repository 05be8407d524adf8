/*
 * These tests pin down which texts ConvertNumber accepts in each notation and what it leaves in
 * the output value. A table pairs a text, a notation and a separator mode with the expected
 * verdict and value, and one loop runs all the rows. Unfinished input such as "-" or "1e" counts
 * as valid, because the text is judged while it is being typed.
 */
#include "components/numio/NumberText.h"

#include "components/numio/NumberScanners.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct ConvertCase {
    TInFormat format;
    int sepMode;
    std::string text;
    bool valid;
    // The expected output even when valid is false: a refused text may still change it, often to
    // the number read before the bad character, as "102" in binary gives 2.
    double value;
};

// Whole numbers wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1.
TEST(ConvertNumber, AcceptsExactlyTheTextsOfEachNotation) {
    const ConvertCase cases[] = {
        {itDynamic, SepDot, "$ff", true, 255},
        {itDynamic, SepDot, "%101", true, 5},
        {itDynamic, SepDot, "&17", true, 15},
        {itDynamic, SepDot, "1e3", true, 1000},
        {itDynamic, SepDot, "-$5", false, 0},
        {itDynamic, SepDot, "$", true, 0}, // a prefix being typed
        {itDynamic, SepDot, "%2", false, 0},
        {itHex, SepDot, "$$1f", true, 31},
        {itHex, SepDot, "1F", true, 31},
        {itHex, SepDot, "1 f", false, 0},
        {itHex, SepDot, "%1", false, 0},
        {itOct, SepDot, "&777", true, 511},
        {itOct, SepDot, "8", false, 0},
        {itBin, SepDot, "%1010", true, 10},
        {itBin, SepDot, "102", false, 2},
        {itInt, SepDot, "-", true, 0},
        {itInt, SepDot, "  -12", true, -12},
        {itInt, SepDot, "-12 ", false, 0}, // a trailing blank
        {itInt, SepDot, "1.5", false, 1},
        {itInt, SepDot, "4294967297", true, 1},
        {itExp, SepDot, "1e", true, 1},
        {itExp, SepDot, "1e-", true, 1},
        {itExp, SepDot, "1E+", true, 1},
        {itExp, SepDot, "e", true, 0},
        {itExp, SepDot, "1e5e", false, 100000},
        {itExp, SepDot, "2.5E-1", true, 0.25},
        {itFloat, SepDot, "1e5", false, 1},
        {itFloat, SepDot, "-2.5", true, -2.5},
        {itFixPoint, SepDot, "1.2.3", false, 0},
        {itFixPoint, SepDot, "-", true, 0},
        {itFloat, SepComma, "1,5", true, 1.5},
        {itFloat, SepComma, "1.5", false, 1},
        {itFloat, SepEither, "1,5", true, 1.5},
        {itFloat, SepEither, "1.5", true, 1.5},
        {itFloat, SepDot, "1,5", false, 1},
        {itFloat, SepDot, "   ", true, 0}, // blanks only
        {itFloat, SepDot, "1\xc3\xa9", false, 1},
        {itInt, SepDot, "\xef\xbc\x91", false, 0}, // a full-width digit is no digit
        {TInFormat(8), SepDot, "1", false, -99},   // no such notation: value untouched
        {TInFormat(200), SepDot, " ", false, -99},
    };
    for (const auto& c : cases) {
        // A start value that none of the texts stands for, so a row expecting -99 proves that the
        // output was not written.
        double value = -99;
        EXPECT_EQ(ConvertNumber(c.text, c.format, c.sepMode, value), c.valid)
            << "format " << int(c.format) << " \"" << c.text << '"';
        EXPECT_EQ(value, c.value) << "format " << int(c.format) << " \"" << c.text << '"';
    }
}

TEST(ConvertNumber, EmptyTextIsInvalidAndLeavesTheValue) {
    // Starting from 7 rather than 0 shows that the value is not reset. Empty text differs here
    // from blanks alone, which the table above accepts as 0.
    double value = 7;
    EXPECT_FALSE(ConvertNumber("", itInt, SepDot, value));
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace qel
