/*
 * Drives an edit field from two sides, through its own properties and through key events sent to
 * the QLineEdit behind it, and checks that both raise OnChange for real changes alone. The
 * fixture's handler records the text as it stands at each call, so the recorded list shows both
 * the number of changes and what a handler would have read. Further tests cover positions counted
 * in characters, the length limit and a subclass that rewrites typed text.
 */
#include "Fixtures.h"

#include "toolkit/controls/Edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <stdexcept>
#include <string>
#include <vector>

namespace qel::test {
namespace {

class Edit : public FormTest {
  protected:
    // The base SetUp has to run first, since it creates the form that owns and holds the edit.
    void SetUp() override {
        FormTest::SetUp();
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 150, 24);
        edit->OnChange = [this](TObject*) { seen.push_back(edit->GetText()); };
    }
    // The unchecked cast relies on the edit's widget being a QLineEdit.
    QLineEdit* Line() { return static_cast<QLineEdit*>(testing::WidgetOf(*edit)); }

    TEdit* edit = nullptr;
    std::vector<std::string> seen;
};

TEST_F(Edit, WritingTextRunsChangeOnceBeforeTheWriteReturns) {
    edit->SetText("32");
    EXPECT_EQ(seen, std::vector<std::string>{"32"});
    edit->SetText("32"); // no actual change
    EXPECT_EQ(seen.size(), 1u);
    edit->SetText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"32", ""}));
}

TEST_F(Edit, ChangeMayWriteTheTextAgain) {
    edit->OnChange = [this](TObject*) {
        seen.push_back(edit->GetText());
        if (edit->GetText() == "300")
            edit->SetText("30"); // a revert from inside Change
    };
    edit->SetText("300");
    // The inner write finishes inside the outer one: "300" is recorded, the handler writes "30"
    // and is called again for it, and then both writes return. The outer write must not put "300"
    // back afterwards, neither in the property nor in the widget.
    EXPECT_EQ(seen, (std::vector<std::string>{"300", "30"}));
    EXPECT_EQ(edit->GetText(), "30");
    EXPECT_EQ(Line()->text(), "30");
}

TEST_F(Edit, WhatChangeThrowsReachesTheWriter) {
    // The exception has to pass through SetText itself, because the handler runs before that call
    // returns.
    edit->OnChange = [](TObject*) { throw std::runtime_error("rejected"); };
    EXPECT_THROW(edit->SetText("x"), std::runtime_error);
}

TEST_F(Edit, TypingAndPastingRunChangeForEachActualChange) {
    ShowForm();
    edit->SetFocus();
    QTest::keyClicks(Line(), "12");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "12"}));

    seen.clear();
    QGuiApplication::clipboard()->setText("3.14159");
    // With "12" selected, the paste replaces it in a single change; an intermediate empty text
    // would show up as an extra entry.
    Line()->selectAll();
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seen, std::vector<std::string>{"3.14159"});
}

TEST_F(Edit, SelectionCountsCharactersNotBytesOrUtf16Units) {
    // Four characters, but 2 + 3 + 4 + 1 = 10 bytes in UTF-8 and 1 + 1 + 2 + 1 = 5 units in
    // UTF-16.
    edit->SetText("\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9Ex"); // ä € 𝄞 x
    edit->SetSelStart(3);
    EXPECT_EQ(edit->GetSelStart(), 3);
    EXPECT_EQ(Line()->cursorPosition(), 4); // 𝄞 takes two UTF-16 units
    EXPECT_EQ(edit->GetSelLength(), 0);

    edit->SetSelStart(1);
    edit->SetSelLength(2);
    EXPECT_EQ(edit->GetSelStart(), 1);
    EXPECT_EQ(edit->GetSelLength(), 2);
    // Two characters from position 1 are the euro sign and the clef, which span three UTF-16 units
    // in the widget.
    EXPECT_EQ(Line()->selectedText().toStdString(), "\xE2\x82\xAC\xF0\x9D\x84\x9E");

    edit->SetSelStart(99); // past the end: at the end
    EXPECT_EQ(edit->GetSelStart(), 4);
    edit->SetSelStart(-3);
    EXPECT_EQ(edit->GetSelStart(), 0);

    ShowForm();
    edit->SetFocus();
    edit->SetSelStart(3);
    // Typed at position 3, the y lands between the clef and the x, and the caret moves on by one
    // character to 4.
    QTest::keyClick(Line(), Qt::Key_Y);
    EXPECT_EQ(edit->GetText(), "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9Eyx");
    EXPECT_EQ(edit->GetSelStart(), 4);
}

TEST_F(Edit, MaxLengthZeroMeansNoLimit) {
    EXPECT_EQ(edit->GetMaxLength(), 0);
    edit->SetMaxLength(3);
    // The limit applies to text written by code as well as to typing, and OnChange already sees
    // the shortened text.
    edit->SetText("abcdef");
    EXPECT_EQ(edit->GetText(), "abc");
    EXPECT_EQ(seen.back(), "abc");
}

// Types "," for the keypad's ".", and swallows "x".
class TTranslatingEdit : public TEdit {
  public:
    using TEdit::TEdit;
    std::vector<std::string> asked; // each text, with "+keypad" from the keypad

  protected:
    // Changing Text in place replaces what gets typed; leaving it empty types nothing.
    void TranslateTypedText(std::string& Text, bool FromKeypad) override {
        asked.push_back(Text + (FromKeypad ? "+keypad" : ""));
        if (FromKeypad && Text == ".")
            Text = ",";
        else if (Text == "x")
            Text.clear();
    }
};

TEST_F(Edit, TypedTextCanBeTranslatedBeforeItIsTyped) {
    auto* translating = new TTranslatingEdit(form.get());
    translating->SetParent(form.get());
    std::vector<std::string> changes;
    translating->OnChange = [&](TObject*) { changes.push_back(translating->GetText()); };
    auto* line = static_cast<QLineEdit*>(testing::WidgetOf(*translating));

    QTest::keyClick(line, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(line, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(line, Qt::Key_Period);
    QTest::keyClick(line, Qt::Key_X);
    EXPECT_EQ(translating->GetText(), "1,.");
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "1,", "1,."}));
    // The swallowed x was asked about but caused no change, so this list has four entries and the
    // list of changes three.
    EXPECT_EQ(translating->asked, (std::vector<std::string>{"1+keypad", ".+keypad", ".", "x"}));

    // A translated key types over the selection, like any other; command keys
    // and keys that type nothing are not asked about.
    translating->SelectAll();
    QTest::keyClick(line, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(translating->GetText(), ",");
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Left);
    QTest::keyClick(line, Qt::Key_Backspace);
    // Four earlier requests plus the keypad period make five. Left puts the caret before the
    // selected comma, so Backspace has nothing to delete and the text is still "," for the check
    // below.
    EXPECT_EQ(translating->asked.size(), 5u);

    // A read-only field types nothing, translated or not.
    translating->SetReadOnly(true);
    QTest::keyClick(line, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(translating->GetText(), ",");
}

} // namespace
} // namespace qel::test
