// The field set from code in one step: both range bounds at once, and a
// number entered in the field's own notation.
#include "FieldTestSupport.h"

#include <cmath>
#include <limits>

namespace qel {
namespace {

using Strings = std::vector<std::string>;

TEST_F(NumIOFieldTest, SetRangeTakesBothBoundsAsGivenInEitherOrder) {
    // One bound at a time, the swap rule gets in the way on a fresh 0 .. 0.
    field->SetRangeLow(10);
    field->SetRangeHigh(255);
    // The low bound of 10 lay above the high bound of 0, so the two were exchanged to 0 .. 10.
    // Writing 255 then replaced the 10, which is how the wanted low bound got lost.
    EXPECT_EQ(field->GetRangeLow(), 0);
    EXPECT_EQ(field->GetRangeHigh(), 255);

    const struct {
        double first, second;
        double low, high;
    } cases[] = {{10, 255, 10, 255}, {255, 10, 10, 255}, {-5, -5, -5, -5}, {-1e300, 3, -1e300, 3}};
    for (const auto& c : cases) {
        NewField();
        field->SetRange(c.first, c.second);
        EXPECT_EQ(field->GetRangeLow(), c.low) << c.first << ", " << c.second;
        EXPECT_EQ(field->GetRangeHigh(), c.high) << c.first << ", " << c.second;
    }
}

TEST_F(NumIOFieldTest, SetRangeRevalidatesOnceAndIgnoresNaN) {
    field->SetInputFormat(itInt);
    field->SetRange(0, 10);
    PasteOver("5");
    ASSERT_EQ(textsSeen, (Strings{"5"}));
    field->SetBeep(true);

    // The bounds are sorted back to the 0 .. 10 already in force, yet the text is still validated
    // again. Two separate writes would have raised OnChange twice.
    field->SetRange(10, 0);
    EXPECT_EQ(textsSeen, (Strings{"5", "5"})) << "validated again, once";

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN on either side discards the whole call: neither bound is stored, not even the valid 3,
    // and the text is not validated again.
    field->SetRange(nan, 3);
    field->SetRange(3, nan);
    EXPECT_EQ(field->GetRangeLow(), 0);
    EXPECT_EQ(field->GetRangeHigh(), 10);
    EXPECT_EQ(Changes(), 2);

    // Moving 0 .. 10 to 20 .. 30 bound by bound would pass through 10 .. 20.
    field->SetRange(20, 30);
    EXPECT_EQ(field->GetRangeLow(), 20);
    EXPECT_EQ(field->GetRangeHigh(), 30);
    EXPECT_EQ(field->GetText(), "") << "\"5\" fails and the last valid text was emptied";
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Changes(), 2);
}

// The number is turned into text that the notation itself can read back. Integer notations need a
// whole number in the signed 32-bit range, so 3e9 is refused, and -1 becomes FFFFFFFF, which reads
// back as -1. For that reason 4294967295 is refused in hexadecimal. itFloat has no exponent, so
// 1e-7 is written out as 0.0000001.
TEST_F(NumIOFieldTest, SetValueWritesTheFieldsOwnNotation) {
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        TInFormat format;
        TDecPSep sep;
        char systemSeparator;
        long double value;
        const char* shown; // nullptr: refused
    } cases[] = {
        {itInt, dsDot, '.', -42, "-42"},
        {itInt, dsDot, '.', 2.5, nullptr},
        {itInt, dsDot, '.', 3e9, nullptr},
        {itHex, dsDot, '.', 255, "FF"},
        {itHex, dsDot, '.', -1, "FFFFFFFF"},
        {itHex, dsDot, '.', 4294967295.0L, nullptr},
        {itOct, dsDot, '.', 511, "777"},
        {itBin, dsDot, '.', 10, "1010"},
        {itBin, dsDot, '.', 0.5, nullptr},
        {itFloat, dsDot, '.', 1.5, "1.5"},
        {itFloat, dsComma, '.', -1.5, "-1,5"},
        {itFloat, dsSystem, ',', 1.5, "1,5"},
        {itFloat, dsBoth, ',', 1.5, "1.5"},
        {itFloat, dsDot, '.', 1e-7, "0.0000001"},
        {itFloat, dsDot, '.', 1.8e308L, nullptr},
        {itExp, dsDot, '.', 1e21, "1e+21"},
        {itExp, dsComma, '.', 2.5e-5, "2,5e-05"},
        {itExp, dsDot, '.', nan, nullptr},
        {itExp, dsDot, '.', inf, nullptr},
        {itExp, dsDot, '.', -inf, nullptr},
        {itDynamic, dsDot, '.', 255, "255"},
        {itDynamic, dsDot, '.', 1e100, "1e+100"},
        {itFixPoint, dsDot, '.', 3.14159, "3.14"},
        {itFixPoint, dsSystem, ',', 2, "2,00"},
        {itFixPoint, dsDot, '.', 1e36, nullptr},
        {itFixPoint, dsDot, '.', nan, nullptr},
    };
    for (const auto& c : cases) {
        SetSystemDecimalSeparator(c.systemSeparator);
        NewField();
        field->SetInputFormat(c.format);
        field->SetDecPlaceSep(c.sep);
        AllowEverything();
        // Each case starts from a known accepted entry, so a refusal can be seen to leave it in
        // place. In fixed-point notation that entry is already shown as "0.00". Clearing textsSeen
        // leaves just the events raised by SetValue.
        PasteOver("0");
        textsSeen.clear();
        const std::string what = "format " + std::to_string(int(c.format)) + " separator " +
                                 std::to_string(int(c.sep)) + " value " +
                                 std::to_string(double(c.value));
        const bool accepted = field->SetValue(c.value);
        EXPECT_EQ(accepted, c.shown != nullptr) << what;
        if (!c.shown) {
            EXPECT_EQ(field->GetText(), c.format == itFixPoint ? "0.00" : "0") << what;
            EXPECT_EQ(Changes(), 0) << what;
            continue;
        }
        EXPECT_EQ(field->GetText(), c.shown) << what;
        // OnChange sees the final text even in fixed-point notation: 3.14159 is reported as
        // "3.14", whereas a pasted "3.14159" is reported as entered.
        EXPECT_EQ(textsSeen, Strings{c.shown}) << what;
        // A new field has two fixed-point places, hence the rounding to hundredths: 3.14159 * 100
        // rounds to 314, which gives 3.14.
        const double expected = c.format == itFixPoint ? std::round(double(c.value) * 100) / 100
                                                       : double(c.value);
        EXPECT_EQ(field->GetValue(), expected) << what;
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(NumIOFieldTest, SetValueOutsideTheRangeChangesNothing) {
    field->SetInputFormat(itFloat);
    field->SetRange(2, 10);
    field->SetBeep(true);
    ASSERT_TRUE(field->SetValue(5));
    // The caret is moved away from the end so that any rewriting of the text by the refused calls
    // would show in its position.
    field->SetSelStart(0);

    EXPECT_FALSE(field->SetValue(10.5));
    EXPECT_FALSE(field->SetValue(-3));
    EXPECT_EQ(field->GetText(), "5");
    EXPECT_EQ(field->GetSelStart(), 0) << "the caret stays put";
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(textsSeen, Strings{"5"});
    // The last valid text is still "5": a rejected keystroke comes back to it.
    field->SetSelStart(1);
    Type("x");
    EXPECT_EQ(field->GetText(), "5");
    EXPECT_EQ(beeps, 1);

    EXPECT_TRUE(field->SetValue(0)) << "0 passes whatever the range";
    // The bounds belong to the range: 10 passes where 10.5 was refused.
    EXPECT_TRUE(field->SetValue(10));
    EXPECT_EQ(textsSeen, (Strings{"5", "0", "10"}));
}

TEST_F(NumIOFieldTest, SetValueJudgesTheEntryItWrites) {
    // In fixed-point notation the range test sees the rounded entry.
    field->SetInputFormat(itFixPoint);
    field->SetRange(1, 3.14);
    // 3.141 itself exceeds the high bound of 3.14, but the entry written for it is "3.14", which
    // equals the bound and passes.
    EXPECT_TRUE(field->SetValue(3.141));
    EXPECT_EQ(field->GetText(), "3.14");
    EXPECT_FALSE(field->SetValue(3.146)); // written "3.15"
    EXPECT_EQ(field->GetText(), "3.14");
    EXPECT_EQ(textsSeen, Strings{"3.14"});
}

// SetValue counts as an entry even if the text stays the same, so setting 7 twice raises OnChange
// twice.
TEST_F(NumIOFieldTest, SetValueOfTheTextShownIsAnEntryAgain) {
    field->SetInputFormat(itInt);
    AllowEverything();
    EXPECT_TRUE(field->SetValue(7));
    EXPECT_TRUE(field->SetValue(7));
    EXPECT_EQ(textsSeen, (Strings{"7", "7"}));

    // An entry typed and rewritten in fixed-point notation becomes the
    // value's own text once the value is set.
    NewField();
    field->SetInputFormat(itFixPoint);
    AllowEverything();
    PasteOver("3.14159");
    ASSERT_EQ(field->GetText(), "3.14");
    // The text shown does not change here, but the last valid text does: it was "3.14159" and is
    // now "3.14", which is what the rejected "x" below brings back.
    EXPECT_TRUE(field->SetValue(3.14));
    EXPECT_EQ(textsSeen, (Strings{"3.14159", "3.14"}));
    Type("x"); // rejected: back to the last valid text
    EXPECT_EQ(field->GetText(), "3.14");
}

// Read-only does not hold back SetValue: the call succeeds and the new text is shown.
TEST_F(NumIOFieldTest, SetValueWorksOnAReadOnlyField) {
    field->SetInputFormat(itInt);
    AllowEverything();
    field->SetReadOnly(true);
    EXPECT_TRUE(field->SetValue(12));
    EXPECT_EQ(field->GetText(), "12");
}

} // namespace
} // namespace qel
