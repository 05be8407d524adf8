// The number edit widget in a real window: typed entries, accepted and refused,
// and sets from code.
#include "widgets/QelNumberEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Types into the line edit inside a number edit and also sets the number edit from code, while two
// spies gather the values and texts it reports. The helpers turn the spies into plain vectors, so
// a test compares its whole history of reports, in order, at once. The spies listen before SetUp
// sets the format and the range of 0 to 300, so a report made there would show up in a test that
// doesn't clear them first.
class NumberWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        (new QVBoxLayout(&window))->addWidget(edit);
        edit->setInputFormat(QelNumberEdit::Int);
        edit->setRange(0, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
    }
    QLineEdit* Line() { return edit->findChild<QLineEdit*>(); }
    std::vector<double> Values() const {
        std::vector<double> v;
        for (const auto& args : values)
            v.push_back(args.at(0).toDouble());
        return v;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> v;
        for (const auto& args : texts)
            v.push_back(args.at(0).toString().toStdString());
        return v;
    }

    QWidget window;
    QelNumberEdit* edit = new QelNumberEdit;
    QSignalSpy values{edit, &QelNumberEdit::valueChanged};
    QSignalSpy texts{edit, &QelNumberEdit::textChanged};
};

TEST_F(NumberWindow, TypedEntriesAreReportedOnlyWhenAccepted) {
    ASSERT_TRUE(Line()->hasFocus());
    // Each accepted key makes its own report, hence 1, 12 and 125. The two refused keys below add
    // none and leave the text alone.
    QTest::keyClicks(Line(), "125");
    QTest::keyClicks(Line(), "9"); // 1259 is outside the range
    QTest::keyClicks(Line(), "x");
    EXPECT_EQ(edit->text().toStdString(), "125");
    EXPECT_EQ(Values(), (std::vector<double>{1, 12, 125}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "12", "125"}));
    EXPECT_EQ(edit->value(), 125);
}

TEST_F(NumberWindow, AFixPointEntryIsReportedOnceWithItsRewrittenText) {
    edit->setInputFormat(QelNumberEdit::FixPoint);
    edit->setDecimalSeparator(QelNumberEdit::Dot);
    // Drops whatever the changes of format and separator may have reported, so that just the
    // insert counts.
    values.clear();
    texts.clear();
    // The text arrives in one piece and is cut to 3.14 before it is reported: one report, without
    // the longer number or any step on the way.
    Line()->insert("3.14159"); // as a paste enters it
    EXPECT_EQ(Values(), (std::vector<double>{3.14}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"3.14"}));
    EXPECT_EQ(Line()->text().toStdString(), "3.14");
}

TEST_F(NumberWindow, SetsFromCodeReportOnlyWhatTheFieldAccepts) {
    QTest::keyClicks(Line(), "42");
    values.clear();
    texts.clear();
    edit->setBeep(true);
    edit->setFixPointDecPlaces(4);
    edit->setReadOnly(false);
    edit->setRangeHigh(300); // the value it has: nothing happens
    edit->setInputFormat(QelNumberEdit::Int);
    edit->setRange(100, 200); // 42 no longer passes: the field empties itself
    EXPECT_EQ(edit->text().toStdString(), "");
    EXPECT_TRUE(values.isEmpty());
    EXPECT_TRUE(texts.isEmpty());
    // Of these three sets just the first reports: the second brings the text already there, and
    // 999 lies outside 100 to 200, so 150 stays.
    edit->setText("150");
    edit->setText("150");
    edit->setText("999");
    EXPECT_EQ(Values(), (std::vector<double>{150}));
    EXPECT_EQ(edit->text().toStdString(), "150");
    // The value already held is silent here as well, so 160 alone adds a report.
    edit->setValue(150);
    edit->setValue(160);
    EXPECT_EQ(Values(), (std::vector<double>{150, 160}));
}

TEST_F(NumberWindow, AScreenReaderReadsTheNumberAndItsRange) {
    QTest::keyClicks(Line(), "77");
    // Asked of the inner line edit, since that is the control that holds the focus.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Line());
    ASSERT_NE(iface, nullptr);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 77);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 300);
}

TEST(NumberEditWidget, SizeHintsAreTheLineEdits) {
    QelNumberEdit edit;
    const QLineEdit* line = edit.findChild<QLineEdit*>();
    EXPECT_EQ(edit.sizeHint(), line->sizeHint());
    EXPECT_EQ(edit.minimumSizeHint(), line->minimumSizeHint());
}

} // namespace
