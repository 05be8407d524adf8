// The field under typing and pasting: acceptance raises OnChange, rejection
// puts the last valid text back (with a beep when asked), fixed-point entries
// are rewritten after OnChange.
#include "FieldTestSupport.h"

namespace qel {
namespace {

using Strings = std::vector<std::string>;

// The range is applied to the number at each key and not just to the final one. With 2 to 256, "3"
// and "30" pass, and the second 0 would make 300, so that key alone is undone.
TEST_F(NumIOFieldTest, RejectsTheKeystrokeThatLeavesTheRange) {
    field->SetInputFormat(itInt);
    field->SetRangeHigh(256);
    field->SetRangeLow(2);
    field->SetBeep(true);

    Type("300");
    EXPECT_EQ(field->GetText(), "30");
    // The undone key adds no entry: OnChange is raised for accepted texts, not for putting the old
    // text back.
    EXPECT_EQ(textsSeen, (Strings{"3", "30"}));
    EXPECT_EQ(field->GetSelStart(), 2);
    EXPECT_EQ(beeps, 1);

    // 0 passes whatever the range; so does a lone sign, which reads as 0.
    field->SelectAll();
    Type("0");
    EXPECT_EQ(field->GetText(), "0");
    field->SelectAll();
    Type("-");
    EXPECT_EQ(field->GetText(), "-");
    EXPECT_EQ(field->GetValue(), 0);
    EXPECT_EQ(textsSeen, (Strings{"3", "30", "0", "-"}));
    // Still the one beep from 300; the accepted "0" and "-" add none, although 0 lies below the
    // lower limit of 2.
    EXPECT_EQ(beeps, 1);
}

// The x fails because "5x" is no number, not because of the range. SetBeep is not called, so this
// also shows that a new field is silent.
TEST_F(NumIOFieldTest, RejectionIsSilentWithoutBeep) {
    field->SetInputFormat(itInt);
    field->SetRangeHigh(9);
    Type("5x");
    EXPECT_EQ(field->GetText(), "5");
    EXPECT_EQ(beeps, 0);
}

TEST_F(NumIOFieldTest, RejectionInTheMiddleRestoresTheTextWithTheCaretAtItsEnd) {
    field->SetInputFormat(itInt);
    field->SetRangeHigh(1000);
    Type("12");
    // Puts the caret between the digits, so the next key makes "1x2" and the text is refused as a
    // whole.
    field->SetSelStart(1);
    Type("x");
    EXPECT_EQ(field->GetText(), "12");
    // The two changes are "1" and "12"; neither the refused text nor the restoring adds a third.
    EXPECT_EQ(Changes(), 2);
    // The caret is placed before the text is put back; the edit control then
    // leaves it at the end of the restored text.
    EXPECT_EQ(field->GetSelStart(), 2);
}

// Empty text does not convert, so deleting the last character is handled as a rejection, and the 5
// comes back without another OnChange.
TEST_F(NumIOFieldTest, DeletingTheWholeTextPutsTheLastValidTextBack) {
    field->SetInputFormat(itInt);
    field->SetRangeHigh(10);
    Type("5");
    Backspace();
    EXPECT_EQ(field->GetText(), "5");
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(field->GetSelStart(), 1);

    // With no valid text yet, the field stays empty.
    TNumIO fresh(nullptr);
    int freshChanges = 0;
    fresh.OnChange = [&](TObject*) { ++freshChanges; };
    // Text set by the program passes the same check as typed text. There is nothing valid to
    // return to, so the refused "x" leaves an empty field.
    fresh.SetText("x");
    EXPECT_EQ(fresh.GetText(), "");
    EXPECT_EQ(freshChanges, 0);
}

TEST_F(NumIOFieldTest, BlanksOnlyAreAcceptedAsZero) {
    field->SetInputFormat(itFloat);
    Type("   ");
    EXPECT_EQ(field->GetText(), "   ");
    // Each blank is an accepted edit of its own, hence three changes.
    EXPECT_EQ(Changes(), 3);
    EXPECT_EQ(field->GetValue(), 0);
    Type("1"); // a blank inside is not
    EXPECT_EQ(field->GetText(), "   ");
}

// Typing key by key works only if each beginning of the entry converts: "-2.5e-1" passes through
// "-", "-2.", "-2.5e" and "-2.5e-", and gives seven changes for its seven characters. No notation
// is set, as a new field already takes these forms.
TEST_F(NumIOFieldTest, DynamicNotationAcceptsEveryPrefixWhileTyping) {
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"$ff", 255}, {"%101", 5}, {"&17", 15}, {"1e3", 1000}, {"-2.5e-1", -0.25}};
    for (const auto& c : cases) {
        NewField();
        // The range belongs to the field, so it has to be widened again after each NewField.
        AllowEverything();
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.typed);
        EXPECT_EQ(Changes(), int(std::string(c.typed).size())) << c.typed;
        EXPECT_EQ(field->GetValue(), c.value) << c.typed;
        EXPECT_EQ(field->GetSelStart(), int(std::string(c.typed).size()));
    }
}

// A paste arrives as a single edit, so no beginning of the text is accepted on its own: "-$5"
// fails although its "-" would have passed when typed.
TEST_F(NumIOFieldTest, PastedEntriesAreJudgedWhole) {
    const struct {
        TInFormat format;
        const char* pasted;
        bool accepted;
        double value;
    } cases[] = {
        {itDynamic, "-$5", false, 0}, {itHex, "$$1f", true, 31},  {itHex, "1 f", false, 0},
        {itExp, "1e", true, 1},       {itExp, "1e-", true, 1},    {itExp, "e", true, 0},
        {itExp, "1e5e", false, 0},    {itFloat, "1e5", false, 0}, {itOct, "&777", true, 511},
        {itBin, "%102", false, 0},
    };
    for (const auto& c : cases) {
        // A field without valid text makes a refusal visible as an empty field; a used one would
        // show the previous row's entry instead.
        NewField();
        field->SetInputFormat(c.format);
        AllowEverything();
        PasteOver(c.pasted);
        EXPECT_EQ(field->GetText(), c.accepted ? c.pasted : "") << c.pasted;
        EXPECT_EQ(Changes(), c.accepted ? 1 : 0) << c.pasted;
        EXPECT_EQ(field->GetValue(), c.value) << c.pasted;
    }
}

// The point and comma modes ignore the system's separator, the system mode follows it, and the
// mode for both takes either character. The rows pair a mode with the opposite system setting to
// prove that independence.
TEST_F(NumIOFieldTest, SeparatorModes) {
    const struct {
        TDecPSep sep;
        char systemSeparator;
        const char* pasted;
        bool accepted;
    } cases[] = {
        {dsComma, '.', "1,5", true},   {dsComma, '.', "1.5", false},  {dsBoth, '.', "1,5", true},
        {dsBoth, '.', "1.5", true},    {dsDot, ',', "1.5", true},     {dsDot, ',', "1,5", false},
        {dsSystem, ',', "1,5", true},  {dsSystem, ',', "1.5", false}, {dsSystem, '.', "1.5", true},
        {dsSystem, '.', "1,5", false},
    };
    for (const auto& c : cases) {
        SetSystemDecimalSeparator(c.systemSeparator);
        NewField();
        field->SetInputFormat(itFloat);
        field->SetDecPlaceSep(c.sep);
        AllowEverything();
        PasteOver(c.pasted);
        const std::string what = std::string(c.pasted) + " under separator " +
                                 std::to_string(int(c.sep)) + ", system " + c.systemSeparator;
        EXPECT_EQ(field->GetText(), c.accepted ? c.pasted : "") << what;
        EXPECT_EQ(Changes(), c.accepted ? 1 : 0) << what;
        EXPECT_EQ(field->GetValue(), c.accepted ? 1.5 : 0) << what;
    }
}

// Follows one entry through its stages: the text is checked, OnChange sees it as pasted, and then
// it is rewritten to two decimal places. The rewrite raises no second OnChange.
TEST_F(NumIOFieldTest, FixedPointRewritesAfterOnChange) {
    field->SetInputFormat(itFixPoint);
    AllowEverything();

    PasteOver("3.14159");
    EXPECT_EQ(textsSeen, (Strings{"3.14159"})); // OnChange saw the text as entered
    EXPECT_EQ(field->GetText(), "3.14");
    EXPECT_DOUBLE_EQ(field->GetValue(), 3.14);

    // The last valid text is the entry as typed, not its rewrite.
    Type("x");
    // What returns is the longer entry, and it is not shortened again, since a restored text is
    // not an accepted edit.
    EXPECT_EQ(field->GetText(), "3.14159");
    EXPECT_EQ(Changes(), 1);

    // A lone sign reads as 0 and is rewritten as "0.00", but "-" remains the last valid text and
    // is what the refused "1.2.3" brings back.
    PasteOver("-");
    EXPECT_EQ(field->GetText(), "0.00");
    PasteOver("1.2.3");
    EXPECT_EQ(field->GetText(), "-");
    EXPECT_EQ(textsSeen, (Strings{"3.14159", "-"}));
}

TEST_F(NumIOFieldTest, FixedPointTextAlreadyInShapeIsLeftAlone) {
    field->SetInputFormat(itFixPoint);
    AllowEverything();
    PasteOver("3.14");
    EXPECT_EQ(field->GetText(), "3.14");
    EXPECT_EQ(textsSeen, (Strings{"3.14"}));
    // The rewrite would produce the same text, so the caret stays where the paste left it, after
    // the four characters.
    EXPECT_EQ(field->GetSelStart(), 4);

    // The next edit is validated as usual.
    Type("6");
    EXPECT_EQ(textsSeen, (Strings{"3.14", "3.146"}));
    // The third decimal is rounded and not cut off: 3.146 becomes 3.15.
    EXPECT_EQ(field->GetText(), "3.15");
}

// With one decimal place the first digit already becomes "7.0", and the caret goes to the end of
// the rewritten text.
TEST_F(NumIOFieldTest, FixedPointDigitsTypedOneByOne) {
    field->SetInputFormat(itFixPoint);
    field->SetFixPointDecPlaces(1);
    AllowEverything();
    Type("7");
    EXPECT_EQ(field->GetText(), "7.0");
    EXPECT_EQ(field->GetSelStart(), 3);
    Backspace(); // "7." converts and comes back as "7.0"
    EXPECT_EQ(field->GetText(), "7.0");
    EXPECT_EQ(textsSeen, (Strings{"7", "7."}));
}

// The rewrite must use the separator in force. Were it to write "3.14", the next key would make
// "3.146", which these comma modes refuse.
TEST_F(NumIOFieldTest, FixedPointWithACommaKeepsTheComma) {
    const struct {
        TDecPSep sep;
        char systemSeparator;
    } cases[] = {{dsComma, '.'}, {dsSystem, ','}};
    for (const auto& c : cases) {
        SetSystemDecimalSeparator(c.systemSeparator);
        NewField();
        field->SetInputFormat(itFixPoint);
        field->SetDecPlaceSep(c.sep);
        AllowEverything();
        PasteOver("3,14159");
        EXPECT_EQ(field->GetText(), "3,14");
        // The rewritten text passes at the next edit.
        Type("6");
        EXPECT_EQ(textsSeen, (Strings{"3,14159", "3,146"}));
        EXPECT_EQ(field->GetText(), "3,15");
        EXPECT_DOUBLE_EQ(field->GetValue(), 3.15);
    }
}

// The keypad's decimal key enters whatever separator the field accepts, not a fixed character.
// Where both are accepted it enters a point, even when the system uses a comma.
TEST_F(NumIOFieldTest, KeypadDecimalKeyTypesTheSeparatorInForce) {
    const struct {
        TDecPSep sep;
        char systemSeparator;
        const char* typed;
    } cases[] = {
        {dsComma, '.', "1,5"}, {dsSystem, ',', "1,5"}, {dsDot, ',', "1.5"},
        {dsBoth, ',', "1.5"},  {dsSystem, '.', "1.5"},
    };
    for (const auto& c : cases) {
        SetSystemDecimalSeparator(c.systemSeparator);
        NewField();
        field->SetInputFormat(itFloat);
        field->SetDecPlaceSep(c.sep);
        AllowEverything();
        QTest::keyClick(Line(), Qt::Key_1, Qt::KeypadModifier);
        QTest::keyClick(Line(), Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(Line(), Qt::Key_5, Qt::KeypadModifier);
        const std::string what =
            "separator " + std::to_string(int(c.sep)) + ", system " + c.systemSeparator;
        EXPECT_EQ(field->GetText(), c.typed) << what;
        EXPECT_EQ(field->GetValue(), 1.5) << what;
        // One change per key, so the separator was accepted as typed and not repaired by a later
        // edit.
        EXPECT_EQ(Changes(), 3) << what;
    }
}

TEST_F(NumIOFieldTest, KeypadCommaLeavesTheMainKeyboardsPointAlone) {
    field->SetInputFormat(itFloat);
    field->SetDecPlaceSep(dsComma);
    AllowEverything();
    Type("1.");
    EXPECT_EQ(field->GetText(), "1") << "the main keyboard's point is no separator here";
    // The same key code as the main keyboard's point; the keypad modifier alone tells them apart
    // and turns it into a comma.
    QTest::keyClick(Line(), Qt::Key_Period, Qt::KeypadModifier);
    Type("5");
    EXPECT_EQ(field->GetText(), "1,5");
    EXPECT_EQ(textsSeen, (Strings{"1", "1,", "1,5"}));
}

TEST_F(NumIOFieldTest, TextBeyondAsciiIsRejected) {
    field->SetInputFormat(itFloat);
    AllowEverything();
    Type("12");
    field->SetSelStart(1);
    Type("\xc3\xa9"); // é
    EXPECT_EQ(field->GetText(), "12");
    // A digit by Unicode's classes, but not one of 0 to 9, so the paste is refused like any other
    // foreign character.
    PasteOver("\xd9\xa3"); // an Arabic-Indic three
    EXPECT_EQ(field->GetText(), "12");
    EXPECT_EQ(textsSeen, (Strings{"1", "12"}));
}

// The scanners wrap modulo 2^32, so such texts would read as a small number
// inside the range; the field refuses them as any text that does not convert.
TEST_F(NumIOFieldTest, NumbersTheNotationCannotHoldAreRefused) {
    // The ranges are chosen so that the range check cannot do the refusing. In the first three
    // rows the wrapped number lies within -5 to 5; in the last two even the true number lies
    // within the limits of 1e10.
    const struct {
        TInFormat format;
        double low, high;
        std::string pasted;
    } cases[] = {
        {itInt, -5, 5, "18446744073709551617"},         // would read 1
        {itDynamic, -5, 5, "$10000000000000001"},       // would read 1
        {itDynamic, -5, 5, "%" + std::string(65, '1')}, // would read -1
        {itInt, -1e10, 1e10, "2147483648"},             // would read -2147483648
        {itInt, -1e10, 1e10, "4294967296"},             // would read 0
    };
    for (const auto& c : cases) {
        NewField();
        field->SetInputFormat(c.format);
        field->SetRange(c.low, c.high);
        // Gives the field a valid text to return to, so a refusal shows as an unchanged 3.
        PasteOver("3");
        PasteOver(c.pasted);
        EXPECT_EQ(field->GetText(), "3") << c.pasted;
        EXPECT_EQ(textsSeen, (Strings{"3"})) << c.pasted;
    }
    NewField();
    field->SetInputFormat(itInt);
    field->SetRange(-1e10, 1e10);
    // -2^31 still fits 32 bits, while 2^31 in the table above does not.
    PasteOver("-2147483648");
    EXPECT_EQ(field->GetValue(), -2147483648.0) << "the notation's own limit is kept";
    field->SetInputFormat(itHex);
    PasteOver("FFFFFFFF");
    EXPECT_EQ(field->GetValue(), -1) << "32 bits of digits read as the scanner defines";
}

} // namespace
} // namespace qel
