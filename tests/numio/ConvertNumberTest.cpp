/*
 * Holds the text-to-number conversion against tables of entries, without any field around it. Each
 * row goes through ConvertNumber with its notation and separator mode, and both the verdict and
 * the number left in the output argument are compared. That argument is checked after a refusal
 * too, because a refused text can still change it. ReadEntry is then run beside ConvertNumber on
 * the same texts: it must give the same verdict, and it adds whether the entry is finished or
 * still being typed.
 */
#include "components/numio/NumberText.h"

#include "components/numio/NumberScanners.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// One row of the tables. The value is what the output argument holds after the call, also when
// valid is false: binary "102" is refused, yet leaves 2, the reading of its "10".
struct ConvertCase {
    TInFormat format;
    // Decides which character ends the whole part: "1,5" is 1.5 under SepComma and SepEither, but
    // is refused after the 1 under SepDot.
    int sepMode;
    std::string text;
    bool valid;
    double value;
};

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
        {itInt, SepDot, "4294967297", false, 1}, // wraps to 1: more than 32 bits hold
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
        // No text here reads as -99, so this number survives only where the output was not
        // written, as the two rows with unknown notations expect.
        double value = -99;
        EXPECT_EQ(ConvertNumber(c.text, c.format, c.sepMode, value), c.valid)
            << "format " << int(c.format) << " \"" << c.text << '"';
        // Compared for refused texts as well. "1e5e" leaves 100000 and "1.2.3" leaves 0, so
        // callers have to go by the returned verdict and not by the number.
        EXPECT_EQ(value, c.value) << "format " << int(c.format) << " \"" << c.text << '"';
    }
}

// The scanners wrap modulo 2^32; an entry whose digits need more bits than
// its notation's result holds is no entry at all.
TEST(ConvertNumber, RefusesNumbersTheNotationCannotHold) {
    // One digit more than 64 bits, so even a count kept in 64 bits would overflow. Modulo 2^32 the
    // low 32 bits are ones, which reads as -1.
    const std::string ones65(65, '1');
    // Decimal entries must fit a signed 32-bit number: 2147483648 is 2^31 and wraps to
    // -2147483648, and 18446744073709551617 is 2^64 + 1 and wraps to 1. Hexadecimal, octal and
    // binary digits fill the 32 bits as a pattern, so FFFFFFFF is valid and reads -1. Leading
    // zeros need no bits: forty of them before a binary 1 still give 1.
    const ConvertCase cases[] = {
        {itInt, SepDot, "2147483647", true, 2147483647},
        {itInt, SepDot, "+2147483647", true, 2147483647},
        {itInt, SepDot, "-2147483648", true, -2147483648.0},
        {itInt, SepDot, "2147483648", false, -2147483648.0},
        {itInt, SepDot, "-2147483649", false, 2147483647},
        {itInt, SepDot, "4294967296", false, 0},
        {itInt, SepDot, "18446744073709551617", false, 1},
        {itInt, SepDot, "000000000000000000042", true, 42},
        {itHex, SepDot, "FFFFFFFF", true, -1},
        {itHex, SepDot, "$$100000000", false, 0},
        {itDynamic, SepDot, "$10000000000000001", false, 1},
        {itOct, SepDot, "37777777777", true, -1},
        {itOct, SepDot, "40000000000", false, 0},
        {itBin, SepDot, std::string(32, '1'), true, -1},
        {itDynamic, SepDot, "%" + ones65, false, -1},
        {itBin, SepDot, "%" + std::string(40, '0') + "1", true, 1},
    };
    for (const auto& c : cases) {
        // Set anew for each row, so that a number left by the row before cannot pass for this
        // row's result.
        double value = -99;
        EXPECT_EQ(ConvertNumber(c.text, c.format, c.sepMode, value), c.valid)
            << "format " << int(c.format) << " \"" << c.text << '"';
        EXPECT_EQ(value, c.value) << "format " << int(c.format) << " \"" << c.text << '"';
    }
}

// ReadEntry agrees with ConvertNumber and tells a number written out in full
// from one still being typed.
TEST(ReadEntry, TellsAnEntryBeingTypedFromAFinishedOne) {
    // An entry converts without being complete while digits are still due: after a sign, a prefix,
    // a lone point or an exponent mark. One digit on either side of the point is enough, so "5."
    // and "-.5" are complete. In "$e" the e is a hexadecimal digit and finishes the entry, whereas
    // in "1e" it opens an exponent that has no digits yet.
    const struct {
        TInFormat format;
        const char* text;
        bool converts;
        bool complete;
    } cases[] = {
        {itInt, "", false, false},     {itInt, "-", true, false},
        {itInt, "+", true, false},     {itInt, "-7", true, true},
        {itFloat, "   ", true, false}, {itFloat, ".", true, false},
        {itFloat, "-.", true, false},  {itFloat, "-.5", true, true},
        {itFloat, "5.", true, true},   {itExp, "1e", true, false},
        {itExp, "1e-", true, false},   {itExp, "e", true, false},
        {itExp, ".e5", true, false},   {itExp, "1e5", true, true},
        {itDynamic, "$", true, false}, {itDynamic, "$e", true, true},
        {itDynamic, "%", true, false}, {itDynamic, "&", true, false},
        {itHex, "$$", true, false},    {itDynamic, "1e", true, false},
        {itInt, "1x", false, false},   {itInt, "99999999999", false, false},
    };
    for (const auto& c : cases) {
        const TEntryReading reading = ReadEntry(c.text, c.format, SepDot);
        double value = 0;
        EXPECT_EQ(reading.converts, c.converts) << int(c.format) << " \"" << c.text << '"';
        // Asks ConvertNumber about the same text, so the two functions cannot drift apart
        // unnoticed; the number itself does not matter here.
        EXPECT_EQ(reading.converts, ConvertNumber(c.text, c.format, SepDot, value)) << c.text;
        EXPECT_EQ(reading.complete, c.complete) << int(c.format) << " \"" << c.text << '"';
    }
}

// Empty text differs from blanks only, which convert to 0: it is refused and the caller's number
// stays as it was.
TEST(ConvertNumber, EmptyTextIsInvalidAndLeavesTheValue) {
    double value = 7;
    EXPECT_FALSE(ConvertNumber("", itInt, SepDot, value));
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace qel
