// The value syntax of layouts and the conversions of values to property types.
#include "toolkit/streaming/internal/LayoutFormatter.h"
#include "toolkit/streaming/LayoutReader.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qel {

// Failures show values in the layout syntax.
void PrintTo(const TLayoutValue& value, std::ostream* out) {
    *out << FormatValue(value) << (value.hex ? " (hex)" : "");
}

namespace {

using Kind = TLayoutValue::Kind;

// A text and the value it must parse to, its kind included.
struct GoodValue {
    const char* text;
    TLayoutValue expected;
};

class GoodValueTest : public ::testing::TestWithParam<GoodValue> {};

TEST_P(GoodValueTest, Parses) {
    EXPECT_EQ(ParseLayoutValue(GetParam().text), GetParam().expected) << GetParam().text;
}

// Whether a number was written in hex is part of the value, and both $1F and 0x1F set it. An
// exponent makes a real even of a whole number, as with 1E3. String pieces join directly, as in
// #65'b'#9, or with "+" across lines and comments. Data bytes may be split by spaces and line
// breaks and take digits of either case.
INSTANTIATE_TEST_SUITE_P(
    Values, GoodValueTest,
    ::testing::Values(
        GoodValue{"$1F", TLayoutValue::Hex(31)}, GoodValue{"0x1F", TLayoutValue::Hex(31)},
        GoodValue{"$00FFFF", TLayoutValue::Hex(0xFFFF)}, GoodValue{"-$10", TLayoutValue::Hex(-16)},
        GoodValue{"-13", TLayoutValue::Int(-13)}, GoodValue{"+7", TLayoutValue::Int(7)},
        GoodValue{"-9223372036854775808", TLayoutValue::Int(INT64_MIN)},
        GoodValue{"2.5", TLayoutValue::Real(2.5L)}, GoodValue{"1E3", TLayoutValue::Real(1000.0L)},
        GoodValue{"-1.7E308", TLayoutValue::Real(-1.7E308L)},
        GoodValue{"1.7e+308", TLayoutValue::Real(1.7E308L)},
        GoodValue{"clYellow", TLayoutValue::Ident("clYellow")},
        GoodValue{"'it''s'", TLayoutValue::Str("it's")}, GoodValue{"''", TLayoutValue::Str("")},
        GoodValue{"'Größe ✓'", TLayoutValue::Str("Größe ✓")},
        GoodValue{"'a' +\n  'b' // joined\n", TLayoutValue::Str("ab")},
        GoodValue{"#65'b'#9", TLayoutValue::Str("Ab\t")},
        GoodValue{"[fsBold, fsItalic]", TLayoutValue::SetOf({"fsBold", "fsItalic"})},
        GoodValue{"[]", TLayoutValue::SetOf({})},
        GoodValue{"( 'a'\n 'b' )", TLayoutValue::List({"a", "b"})},
        GoodValue{"{ 0a FF\n 42 }", TLayoutValue::Bytes({0x0A, 0xFF, 0x42})}));

TEST(LayoutValue, FloatsAreReadInExtendedPrecision) {
    // -1.7E308 as a long double differs from the double nearest to it.
    const TLayoutValue v = ParseLayoutValue("-1.7E308");
    EXPECT_EQ(v.real, std::strtold("-1.7E308", nullptr));
    // The cast literal has already been rounded to a double, so a reader that went through double
    // would produce just this value and fail here. The check needs a long double wider than
    // double.
    EXPECT_NE(v.real, static_cast<long double>(-1.7E308));
    // 1E4000 is far above the largest double, about 1.8E308, so it too can be read only in
    // extended precision.
    EXPECT_EQ(ParseLayoutValue("1E4000").real, std::strtold("1E4000", nullptr));
}

// A text and the whole message of its refusal; a value read alone counts its lines from 1.
struct BadValue {
    const char* text;
    const char* message;
};

class BadValueTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadValueTest, IsRefused) {
    try {
        ParseLayoutValue(GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const ELayoutError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadValueTest,
    ::testing::Values(
        BadValue{"", "layout line 1: expected a value, found the end of the text"},
        BadValue{"'abc", "layout line 1: unterminated string"},
        BadValue{"12abc", "layout line 1: malformed number '12abc'"},
        BadValue{"1.", "layout line 1: malformed number '1.'"},
        BadValue{"$", "layout line 1: malformed number '$'"},
        BadValue{"$10000000000000000", "layout line 1: number out of range"},
        BadValue{"9223372036854775808", "layout line 1: number out of range: 9223372036854775808"},
        BadValue{"1E99999", "layout line 1: number out of range: 1E99999"},
        BadValue{"{ abc }", "layout line 1: odd number of hex digits in binary data"},
        BadValue{"{ 12", "layout line 1: unterminated binary data"},
        BadValue{"{ 1g }", "layout line 1: odd number of hex digits in binary data"},
        BadValue{"{ xy }", "layout line 1: unexpected character 'x' in binary data"},
        BadValue{"#256", "layout line 1: character code out of range"},
        BadValue{"[a b]", "layout line 1: expected ',', found 'b'"},
        BadValue{"[a,]", "layout line 1: expected a set element, found ']'"},
        BadValue{"( 'a' b )", "layout line 1: expected ')', found 'b'"},
        BadValue{"'a' +", "layout line 1: expected a string after '+', found the end of the text"},
        BadValue{"1 2", "layout line 1: expected nothing after the value, found a number"},
        BadValue{"\n\n\x01", "layout line 3: unexpected byte 0x01"}));

// The values are those that formatting could easily spoil: a whole number held as a real, an
// exponent beyond everyday range, a string with a quote, a line break and a control character, and
// 70 bytes of data, which do not fit on one line.
TEST(LayoutValue, FormattingReadsBackAsTheSameValue) {
    const TLayoutValue values[] = {
        TLayoutValue::Int(-5),
        TLayoutValue::Hex(0x80000005),
        TLayoutValue::Real(256),
        TLayoutValue::Real(-1.7E308L),
        TLayoutValue::Real(1e-300L),
        TLayoutValue::Str("quote ' and\nnew line\x7F"),
        TLayoutValue::List({"x", "it's"}),
        TLayoutValue::Bytes(std::vector<std::uint8_t>(70, 0xAB)),
    };
    for (const auto& v : values)
        EXPECT_EQ(ParseLayoutValue(FormatValue(v, 4)), v) << FormatValue(v, 4);
    // Without the ".0" the text would read back as an integer, a value of another kind.
    EXPECT_EQ(FormatValue(TLayoutValue::Real(256)), "256.0");
    // Hex numbers are padded to eight digits, so the four digits of FFFF gain four zeros.
    EXPECT_EQ(FormatValue(TLayoutValue::Hex(0xFFFF)), "$0000FFFF");
}

// ---- Conversions to property types -----------------------------------------

std::string RefusalOf(const std::function<void()>& convert) {
    try {
        convert();
    } catch (const EPropertyError& e) {
        return e.what();
    }
    return "accepted";
}

// Both ends of the range pass, and -2147483649, one below it, is refused. A real such as 1.5 is
// refused too, not cut to 1.
TEST(PropertyConversion, IntegersAreThirtyTwoBit) {
    EXPECT_EQ(detail::ToInt32(TLayoutValue::Int(-2147483648LL), "N"), INT32_MIN);
    EXPECT_EQ(detail::ToInt32(TLayoutValue::Int(2147483647), "N"), INT32_MAX);
    EXPECT_EQ(RefusalOf([] { detail::ToInt32(TLayoutValue::Ident("abc"), "NrColors"); }),
              "NrColors: expected an integer, got 'abc'");
    EXPECT_EQ(RefusalOf([] { detail::ToInt32(TLayoutValue::Int(-2147483649LL), "N"); }),
              "N: -2147483649 is out of range");
    EXPECT_EQ(RefusalOf([] { detail::ToInt32(TLayoutValue::Real(1.5), "N"); }),
              "N: expected an integer, got '1.5'");
}

TEST(PropertyConversion, ColoursTakeNamesAndIntegersModuloTwoToThe32) {
    EXPECT_EQ(detail::ToColor(ParseLayoutValue("clYellow"), "C"), clYellow);
    EXPECT_EQ(detail::ToColor(ParseLayoutValue("$00FFFF"), "C"), clYellow);
    EXPECT_EQ(detail::ToColor(ParseLayoutValue("$80000005"), "C"), clWindow);
    // Adding 2^32 to -2147483643 gives 2147483653, which is $80000005, so the signed and the hex
    // spelling name the same colour.
    EXPECT_EQ(detail::ToColor(ParseLayoutValue("-2147483643"), "C"), clWindow);
    EXPECT_EQ(detail::ToColor(ParseLayoutValue("$FFFFFFFF"), "C"), -1);
    // $100000000 is 2^32 and needs a 33rd bit. It is refused and does not wrap round to 0, which
    // would be black.
    EXPECT_EQ(RefusalOf([] { detail::ToColor(ParseLayoutValue("$100000000"), "C"); }),
              "C: $100000000 is out of range");
    EXPECT_EQ(RefusalOf([] { detail::ToColor(ParseLayoutValue("clMauve"), "C"); }),
              "C: expected a colour, got 'clMauve'");
    EXPECT_EQ(detail::FromColor(clNavy), TLayoutValue::Ident("clNavy"));
    // A colour without a name is written as a hex number; one with a name, as above, goes by the
    // name.
    EXPECT_EQ(detail::FromColor(0x846648), TLayoutValue::Hex(0x846648));
}

TEST(PropertyConversion, EnumsTakeTheirIdentifiersAndUnnamedOrdinals) {
    const std::vector<std::string> names = {"gmNone", "gmHoriz"};
    EXPECT_EQ(detail::ToEnumOrdinal(TLayoutValue::Ident("gmHoriz"), names, "G"), 1);
    // Only two names are given, for the ordinals 0 and 1, so 200 has none and passes as a number.
    EXPECT_EQ(detail::ToEnumOrdinal(TLayoutValue::Int(200), names, "G"), 200);
    // The ordinal 1 does have a name, gmHoriz, so the number is refused and the name is required.
    EXPECT_EQ(RefusalOf([] {
                  detail::ToEnumOrdinal(TLayoutValue::Int(1), {"gmNone", "gmHoriz"}, "G");
              }),
              "G: expected one of gmNone, gmHoriz, got '1'");
    // This ordinal has no name either, but unlike 200 it is above 255 and no longer fits in a
    // byte.
    EXPECT_EQ(RefusalOf([] { detail::ToEnumOrdinal(TLayoutValue::Int(256), {"a"}, "G"); }),
              "G: expected one of a, got '256'");
}

TEST(PropertyConversion, RealsMustFitTheirType) {
    // An integer is taken where a real is expected; the reverse is refused, as the test of
    // integers shows.
    EXPECT_EQ(detail::ToFloat<double>(TLayoutValue::Int(3), "R"), 3.0);
    EXPECT_EQ(detail::ToFloat<double>(ParseLayoutValue("-1.7E308"), "R"), -1.7E308);
    // 1E400 is a good value for the parser, which reads long doubles. It fails only here, where it
    // has to fit a double.
    EXPECT_EQ(RefusalOf([] { detail::ToFloat<double>(ParseLayoutValue("1E400"), "R"); }),
              "R: 1E400 is out of range");
    // A quoted number stays a string and is not converted.
    EXPECT_EQ(RefusalOf([] { detail::ToFloat<double>(TLayoutValue::Str("1"), "R"); }),
              "R: expected a number, got '1'");
}

TEST(PropertyConversion, FontStylesAndBooleans) {
    EXPECT_EQ(detail::ToFontStyles(ParseLayoutValue("[fsItalic, fsStrikeOut]"), "S"),
              (TFontStyles{fsItalic, fsStrikeOut}));
    EXPECT_EQ(RefusalOf([] { detail::ToFontStyles(ParseLayoutValue("[fsWide]"), "S"); }),
              "S: unknown font style 'fsWide'");
    EXPECT_EQ(detail::FromFontStyles({fsBold, fsUnderline}),
              TLayoutValue::SetOf({"fsBold", "fsUnderline"}));
    EXPECT_TRUE(detail::ToBool(TLayoutValue::Ident("True"), "B"));
    // The integer 1 does not stand for True; only the two identifiers are accepted.
    EXPECT_EQ(RefusalOf([] { detail::ToBool(TLayoutValue::Int(1), "B"); }),
              "B: expected True or False, got '1'");
}

} // namespace
} // namespace qel
