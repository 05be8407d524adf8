// The numeric field's rule as a QValidator: its verdicts for each notation,
// its fix-up, and a plain QLineEdit edited under it.
#include "widgets/QelNumberValidator.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using State = QValidator::State;
constexpr State Acceptable = QValidator::Acceptable;
constexpr State Intermediate = QValidator::Intermediate;
constexpr State Invalid = QValidator::Invalid;

// A notation with its closed range: both ends count as inside, so "-100" is acceptable under -100
// .. 100.
struct Rule {
    QelNumberEdit::InputFormat format;
    double low, high;
};

// Sets the dot explicitly, so that no row depends on the locale of the machine. The number of
// decimal places is not set: the FixedPoint rows run with a new validator's default of two, which
// is why 10 is written as "10.00".
void Apply(QelNumberValidator& validator, const Rule& rule) {
    validator.setInputFormat(rule.format);
    validator.setDecimalSeparator(QelNumberEdit::Dot);
    validator.setRange(rule.low, rule.high);
}

// A number outside the range is Intermediate, not Invalid: "5" under 10 .. 1000 may still grow
// into 50, and "101" under -100 .. 100 may lose a digit again. Invalid is for text the notation
// cannot take and for numbers too wide for it.
TEST(NumberValidator, JudgesWhatCanStillBecomeANumberInRange) {
    const Rule integer{QelNumberEdit::Integer, -100, 100};
    const Rule positive{QelNumberEdit::Integer, 10, 1000};
    const Rule scientific{QelNumberEdit::Scientific, -1e9, 1e9};
    // With two places "3.140" passes, since its third digit is a zero, while "3.145" is refused.
    const Rule fixed{QelNumberEdit::FixedPoint, 0, 10};
    // The first character may choose the notation here: a lone "$" still waits for its digits, and
    // a sign in front of it is refused. "$10000000000000001" is 2^64 + 1, which would pass as 1 if
    // it were cut to 64 bits; the long Integer row holds the same number in decimal.
    const Rule dynamic{QelNumberEdit::Dynamic, -1e9, 1e9};
    const struct {
        Rule rule;
        const char* text;
        State state;
    } cases[] = {
        {integer, "42", Acceptable},
        {integer, "-100", Acceptable},
        {integer, "", Intermediate},
        {integer, "-", Intermediate},
        {integer, "+", Intermediate},
        {integer, "   ", Intermediate},
        {integer, "101", Intermediate},
        {integer, "4x", Invalid},
        {integer, "4 ", Invalid},
        {integer, "1.5", Invalid},
        {integer, "2147483647", Intermediate}, // out of range, but a 32-bit number
        {integer, "2147483648", Invalid},
        {integer, "18446744073709551617", Invalid},
        {positive, "5", Intermediate},
        {positive, "0", Intermediate},
        {scientific, "1e", Intermediate},
        {scientific, "1e-", Intermediate},
        {scientific, "1e-3", Acceptable},
        {scientific, ".", Intermediate},
        {scientific, "-.5", Acceptable},
        {scientific, "1e5e", Invalid},
        {fixed, "3.14", Acceptable},
        {fixed, "3.140", Acceptable},
        {fixed, "3.145", Invalid},
        {fixed, "3.", Acceptable},
        {fixed, "1e2", Invalid},
        {dynamic, "$", Intermediate},
        {dynamic, "$ff", Acceptable},
        {dynamic, "%101", Acceptable},
        {dynamic, "&17", Acceptable},
        {dynamic, "$10000000000000001", Invalid},
        {dynamic, "-$5", Invalid},
    };
    QelNumberValidator validator;
    for (const auto& c : cases) {
        Apply(validator, c.rule);
        // validate takes the text by non-const reference and could rewrite it, so each row hands
        // over a copy and compares it afterwards.
        QString input = c.text;
        int pos = 0;
        EXPECT_EQ(validator.validate(input, pos), c.state)
            << "\"" << c.text << "\" in notation " << int(c.rule.format);
        EXPECT_EQ(input, QString(c.text)) << "validate leaves the text as it is";
    }
}

// A number beyond an end becomes that end, written in the notation: "$fff" is 4095, above 255, and
// comes back as "FF" without the prefix. Text that holds no number yet stays as it is.
TEST(NumberValidator, FixupBringsANumberIntoTheRange) {
    const struct {
        Rule rule;
        const char* text;
        const char* fixed;
    } cases[] = {
        {{QelNumberEdit::Integer, 1024, 65535}, "80", "1024"},
        {{QelNumberEdit::Integer, 1024, 65535}, "99999", "65535"},
        {{QelNumberEdit::Integer, 1024, 65535}, "-", "-"},
        {{QelNumberEdit::Integer, 1024, 65535}, "", ""},
        {{QelNumberEdit::Hexadecimal, 0, 255}, "$fff", "FF"},
        {{QelNumberEdit::FixedPoint, 0, 10}, "12", "10.00"},
        {{QelNumberEdit::FixedPoint, 0, 10}, "3.145", "3.15"},
        {{QelNumberEdit::Integer, 1.5, 10}, "0", "0"}, // 1.5 has no integer text
    };
    QelNumberValidator validator;
    for (const auto& c : cases) {
        Apply(validator, c.rule);
        QString text = c.text;
        validator.fixup(text);
        EXPECT_EQ(text.toStdString(), c.fixed) << c.text;
    }
}

TEST(NumberValidator, ReadsAndWritesNumbersInItsNotation) {
    QelNumberValidator validator;
    Apply(validator, {QelNumberEdit::Hexadecimal, -100, 100});
    EXPECT_EQ(validator.valueFromText("$1f"), 31.0);
    EXPECT_EQ(validator.valueFromText("ff"), std::nullopt) << "255 lies outside the range";
    // A negative number is written as its 32-bit two's complement, so -1 gives eight F digits.
    EXPECT_EQ(validator.textFromValue(-1).toStdString(), "FFFFFFFF");
    // An empty string is the answer for a value the notation cannot write.
    EXPECT_TRUE(validator.textFromValue(2.5).isEmpty());
    // Only the notation and the separator change from here on; the range -100 .. 100 still
    // applies, and -1.5 lies inside it.
    validator.setInputFormat(QelNumberEdit::FloatingPoint);
    validator.setDecimalSeparator(QelNumberEdit::Comma);
    EXPECT_EQ(validator.textFromValue(-1.5).toStdString(), "-1,5");
    EXPECT_EQ(validator.valueFromText("-1,5"), -1.5);
    validator.setInputFormat(QelNumberEdit::FixedPoint); // with the comma too
    EXPECT_EQ(validator.textFromValue(3.14159).toStdString(), "3,14");
    EXPECT_EQ(validator.valueFromText("3,1"), 3.1);
    // Reading does not round: a third decimal place gives no value, although writing 3.14159 above
    // cut it to two places and fixup turns "3.145" into "3.15".
    EXPECT_EQ(validator.valueFromText("3,145"), std::nullopt);
}

// No separator is set, so the validator keeps its default and follows its own locale. Both locales
// are named, which keeps the result independent of the system's.
TEST(NumberValidator, TheSystemSeparatorIsThatOfItsLocale) {
    QelNumberValidator validator;
    validator.setInputFormat(QelNumberEdit::FloatingPoint);
    validator.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(validator.valueFromText("1,5"), 1.5);
    EXPECT_EQ(validator.valueFromText("1.5"), std::nullopt);
    validator.setLocale(QLocale::c());
    EXPECT_EQ(validator.valueFromText("1.5"), 1.5);
}

TEST(NumberValidator, ChangesOfTheRuleAreAnnounced) {
    QelNumberValidator validator;
    // The spy is connected before the first setter. Four calls count: Octal, DotOrComma, the
    // decimal places going to 8, and the range becoming -5 .. 5. Repeated values and refused ones
    // stay silent.
    QSignalSpy changed(&validator, &QValidator::changed);
    validator.setInputFormat(QelNumberEdit::Octal);
    validator.setInputFormat(QelNumberEdit::Octal);
    validator.setInputFormat(QelNumberEdit::InputFormat(99)); // names no notation
    validator.setDecimalSeparator(QelNumberEdit::DotOrComma);
    validator.setFixPointDecPlaces(12); // clamped to 8
    validator.setFixPointDecPlaces(8);
    // Reversed ends are swapped, so the next call sets the same range again and announces nothing.
    validator.setRange(5, -5);
    validator.setRange(-5, 5);
    // A NaN end is refused and leaves both ends as they were.
    validator.setRange(std::nan(""), 1);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(validator.inputFormat(), QelNumberEdit::Octal);
    EXPECT_EQ(validator.fixPointDecPlaces(), 8);
    EXPECT_EQ(validator.rangeLow(), -5);
    EXPECT_EQ(validator.rangeHigh(), 5);
}

// Any QLineEdit takes the rule: intermediate text is kept while typing, a
// refused key changes nothing, Return fixes the text up and finishes.
TEST(NumberValidator, APlainLineEditEditsUnderIt) {
    QLineEdit line;
    // The line edit is the validator's parent and deletes it; setValidator alone would not take
    // ownership.
    auto* validator = new QelNumberValidator(&line);
    Apply(*validator, {QelNumberEdit::Integer, 0, 255});
    line.setValidator(validator);
    QSignalSpy finished(&line, &QLineEdit::editingFinished);
    // "3" is accepted, "x" is refused, and the two zeros make 30 and then 300, which is above 255
    // but only Intermediate and so remains.
    QTest::keyClicks(&line, "3x00");
    EXPECT_EQ(line.text().toStdString(), "300");
    EXPECT_FALSE(line.hasAcceptableInput());
    // QLineEdit calls fixup when Return meets text that is not acceptable; 300 becomes 255, and
    // only then is editingFinished emitted.
    QTest::keyClick(&line, Qt::Key_Return);
    EXPECT_EQ(line.text().toStdString(), "255");
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
