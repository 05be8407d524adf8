// The number edit widget in a real window, edited as a Qt field is: typed
// text kept while it can still become a number in range, fixed up when
// editing ends, and every property's change announced.
#include "widgets/QelNumberEdit.h"

#include "toolkit/controls/Dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A shown window holding the field and a second widget to move the focus to,
// with the field's editing signals logged in the order they come.
class NumberWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(edit);
        column->addWidget(other);
        edit->setInputFormat(QelNumberEdit::Integer);
        edit->setDecimalSeparator(QelNumberEdit::Dot);
        edit->setRange(1024, 65535);
        edit->setValue(5000);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        ASSERT_TRUE(Line()->hasFocus());
        Record();
    }
    QLineEdit* Line() const { return edit->findChild<QLineEdit*>(); }
    void Record() {
        QObject::connect(edit, &QelNumberEdit::textEdited,
                         [this](const QString& t) { log.push_back("edited " + t.toStdString()); });
        QObject::connect(edit, &QelNumberEdit::textChanged,
                         [this](const QString& t) { log.push_back("text " + t.toStdString()); });
        QObject::connect(edit, &QelNumberEdit::valueChanged, [this](double v) {
            log.push_back("value " + QString::number(v).toStdString());
        });
        QObject::connect(edit, &QelNumberEdit::returnPressed, [this] { log.push_back("return"); });
        QObject::connect(edit, &QelNumberEdit::editingFinished,
                         [this] { log.push_back("finished"); });
    }
    // The log entries of one kind ("value", "text", ...), in order.
    Log Only(const std::string& kind) const {
        Log picked;
        for (const std::string& entry : log)
            if (entry.rfind(kind, 0) == 0)
                picked.push_back(entry);
        return picked;
    }
    void SelectAllAndType(const char* keys) {
        Line()->selectAll();
        QTest::keyClicks(Line(), keys);
    }

    Log log; // outlives the window, whose closing ends an edit
    QWidget window;
    QelNumberEdit* edit = new QelNumberEdit;
    QLineEdit* other = new QLineEdit;
};

// Each key press with the text shown after it and the signals it caused.
TEST_F(NumberWindow, TypingAPortNumberOverTheSelectedOneReportsItOnce) {
    Line()->selectAll();
    struct Step {
        char key;
        const char* text;
        Log emitted;
    };
    const Step steps[] = {
        {'8', "8", {"edited 8", "text 8"}},
        {'0', "80", {"edited 80", "text 80"}},
        {'8', "808", {"edited 808", "text 808"}},
        {'0', "8080", {"edited 8080", "text 8080", "value 8080"}},
    };
    std::string transcript;
    for (const Step& step : steps) {
        log.clear();
        QTest::keyClick(Line(), step.key);
        EXPECT_EQ(edit->text().toStdString(), step.text);
        EXPECT_EQ(log, step.emitted) << "after " << step.key;
        transcript += std::string(1, step.key) + " -> \"" + edit->text().toStdString() + "\":";
        for (const std::string& entry : log)
            transcript += " " + entry + ";";
        transcript += "\n";
    }
    log.clear();
    QTest::keyClick(Line(), Qt::Key_Return);
    EXPECT_EQ(log, (Log{"return", "finished"}));
    transcript += "Return -> \"" + edit->text().toStdString() + "\":";
    for (const std::string& entry : log)
        transcript += " " + entry + ";";
    ::testing::Test::RecordProperty("transcript", transcript);
    EXPECT_EQ(edit->value(), 8080);
    // The edit ended with Return: leaving the field ends none, as with a
    // stock QLineEdit.
    log.clear();
    other->setFocus();
    EXPECT_EQ(log, Log{});
}

TEST_F(NumberWindow, TypedTextIsKeptWhileItCanStillBecomeANumberInRange) {
    struct Case {
        QelNumberEdit::InputFormat format;
        double low, high;
        const char* start; // the text shown, all of it selected
        std::vector<int> keys;
        const char* shown;
        Log values;
    } cases[] = {
        // 50 to 20 in 10 .. 1000: through "5" and "", both kept.
        {QelNumberEdit::Integer,
         10,
         1000,
         "50",
         {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, '2', '0'},
         "20",
         {"value 20"}},
        {QelNumberEdit::Integer, -10, 10, "", {'-'}, "-", {}},
        {QelNumberEdit::Integer, -10, 10, "", {'-', '7'}, "-7", {"value -7"}},
        {QelNumberEdit::Integer, 0, 100, "", {'1', '2', 'x', '.'}, "12", {"value 1", "value 12"}},
        {QelNumberEdit::Scientific, -1e9, 1e9, "", {'2', 'e', '-'}, "2e-", {"value 2"}},
        {QelNumberEdit::Scientific,
         -1e9,
         1e9,
         "",
         {'2', 'e', '3'},
         "2e3",
         {"value 2", "value 2000"}},
        {QelNumberEdit::Dynamic,
         0,
         300,
         "",
         {'$', 'f', 'f', 'f'},
         "$fff",
         {"value 15", "value 255"}},
        {QelNumberEdit::FixedPoint,
         0,
         10,
         "",
         {'3', '.', '1', '4', '1'},
         "3.14",
         {"value 3", "value 3.1", "value 3.14"}},
        // The component refuses numbers its notation cannot hold: the 11th
        // digit here, and every one after it.
        {QelNumberEdit::Integer,
         -5,
         5,
         "",
         {'1', '8', '4', '4', '6', '7', '4', '4', '0', '7',
          '3', '7', '0', '9', '5', '5', '1', '6', '1', '7'},
         "1844674407",
         {"value 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        edit->setInputFormat(c.format);
        edit->setRange(c.low, c.high);
        edit->setValue(c.low); // no value of an earlier case
        edit->setText(c.start);
        ASSERT_EQ(edit->text().toStdString(), c.start);
        Line()->selectAll();
        log.clear();
        for (int key : c.keys) {
            if (key < 0x80)
                QTest::keyClick(Line(), char(key));
            else
                QTest::keyClick(Line(), Qt::Key(key));
        }
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        EXPECT_EQ(Only("value"), c.values);
    }
}

// Return and the loss of focus end an edit alike: the text is fixed up,
// then returnPressed (Return only) and editingFinished follow.
TEST_F(NumberWindow, EndingAnEditFixesTheTextUp) {
    struct Case {
        const char* typed; // over the selected "5000"
        const char* fixed;
        Log emitted;
    } cases[] = {
        {"80", "1024", {"text 1024", "value 1024"}},
        {"99999", "65535", {"text 65535", "value 65535"}},
        {"-", "5000", {"text 5000"}},
        {"6000", "6000", {}},
    };
    for (bool byReturn : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (byReturn ? " Return" : " focus out"));
            edit->setValue(5000);
            edit->setFocus();
            SelectAllAndType(c.typed);
            log.clear();
            if (byReturn)
                QTest::keyClick(Line(), Qt::Key_Return);
            else
                other->setFocus();
            Log expected = c.emitted;
            if (byReturn)
                expected.push_back("return");
            expected.push_back("finished");
            EXPECT_EQ(edit->text().toStdString(), c.fixed);
            EXPECT_EQ(log, expected);
        }
    }
}

TEST_F(NumberWindow, AFixedPointNumberIsWrittenWithItsDecimalsWhenEditingEnds) {
    edit->setInputFormat(QelNumberEdit::FixedPoint);
    edit->setDecimalSeparator(QelNumberEdit::Dot);
    edit->setRange(0, 100);
    SelectAllAndType("3.1");
    log.clear();
    QTest::keyClick(Line(), Qt::Key_Return);
    EXPECT_EQ(log, (Log{"text 3.10", "return", "finished"}));
    edit->setFixPointDecPlaces(3);
    Line()->insert("7"); // a paste at the end: 3.107
    EXPECT_EQ(edit->value(), 3.107);
    Line()->insert("5"); // a fourth decimal is refused
    EXPECT_EQ(edit->text().toStdString(), "3.107");
}

TEST_F(NumberWindow, UndoSurvivesIntermediateAndRefusedInput) {
    SelectAllAndType("80");
    QTest::keyClick(Line(), 'x'); // refused
    EXPECT_EQ(edit->text().toStdString(), "80");
    log.clear();
    QTest::keyClick(Line(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text().toStdString(), "5000");
    EXPECT_EQ(log, (Log{"edited 5000", "text 5000"})) << "the value never left 5000";
    QTest::keyClick(Line(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->text().toStdString(), "80");
}

TEST_F(NumberWindow, RefusedKeysBeepOnlyWhenAskedTo) {
    int beeps = 0;
    qel::SetBeeper([&beeps](unsigned) { ++beeps; });
    QTest::keyClick(Line(), 'x');
    EXPECT_EQ(beeps, 0);
    edit->setBeep(true);
    QTest::keyClick(Line(), 'x');
    QTest::keyClicks(Line(), "11"); // 500011 is merely out of range: kept, no beep
    EXPECT_EQ(beeps, 1);
    qel::SetBeeper({});
}

TEST_F(NumberWindow, WithoutKeyboardTrackingTheValueComesWhenEditingEnds) {
    edit->setKeyboardTracking(false);
    SelectAllAndType("8080");
    EXPECT_EQ(Only("value"), Log{});
    EXPECT_EQ(edit->value(), 5000);
    QTest::keyClick(Line(), Qt::Key_Return);
    EXPECT_EQ(Only("value"), (Log{"value 8080"}));
    edit->setFocus();
    SelectAllAndType("9000");
    other->setFocus();
    EXPECT_EQ(Only("value"), (Log{"value 8080", "value 9000"}));
    edit->setValue(7000); // from code at once
    EXPECT_EQ(Only("value"), (Log{"value 8080", "value 9000", "value 7000"}));
}

TEST_F(NumberWindow, ANewRangeTakesTheValueAlong) {
    log.clear();
    QSignalSpy lows{edit, &QelNumberEdit::rangeLowChanged};
    QSignalSpy highs{edit, &QelNumberEdit::rangeHighChanged};
    edit->setRange(6000, 65535);
    EXPECT_EQ(edit->text().toStdString(), "6000");
    EXPECT_EQ(log, (Log{"text 6000", "value 6000"}));
    EXPECT_EQ(lows.count(), 1);
    EXPECT_EQ(highs.count(), 0);
    edit->setInputFormat(QelNumberEdit::Hexadecimal); // "6000" now reads as 24576
    EXPECT_EQ(edit->value(), 24576);
}

// A slot may delete the widget; the signals still to come are then dropped.
// (The focus is elsewhere: deleting a focused field is a matter of its own.)
TEST_F(NumberWindow, ASlotMayDeleteTheWidget) {
    other->setFocus();
    QPointer<QelNumberEdit> guard(edit);
    QObject::connect(edit, &QelNumberEdit::textChanged, [this] { delete edit; });
    edit->setValue(6000);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(Only("value"), Log{});
}

TEST_F(NumberWindow, ASlotMayDeleteTheWidgetWhenReturnFixesTheTextUp) {
    other->setFocus();
    SelectAllAndType("80"); // keys go to the line edit, focused or not
    QPointer<QelNumberEdit> guard(edit);
    QObject::connect(edit, &QelNumberEdit::valueChanged, [this] { delete edit; });
    QTest::keyPress(Line(), Qt::Key_Return); // no release: the line edit is gone
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(Only("return"), Log{});
}

// Going away, the widget ends no edit: no fix-up, no signal to a slot that
// would meet a half-destroyed widget.
TEST_F(NumberWindow, DeletingTheFocusedWidgetMidEditReportsNothing) {
    SelectAllAndType("80");
    log.clear();
    delete edit;
    EXPECT_EQ(log, Log{});
}

TEST_F(NumberWindow, AScreenReaderReadsTheNumberAndItsRange) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Line());
    ASSERT_NE(iface, nullptr);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 5000);
    EXPECT_EQ(value->minimumValue().toDouble(), 1024);
    EXPECT_EQ(value->maximumValue().toDouble(), 65535);
}

TEST_F(NumberWindow, AMapperReadsAndWritesTheValue) {
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 2000.0);
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper.addMapping(edit, 0);
    EXPECT_EQ(mapper.mappedPropertyName(edit), "value");
    mapper.toFirst();
    EXPECT_EQ(edit->text().toStdString(), "2000");
    SelectAllAndType("8080");
    ASSERT_TRUE(mapper.submit());
    EXPECT_EQ(model.data(model.index(0, 0)).toDouble(), 8080);
}

// Every property announces each change, from code or by the user, and keeps
// still on a set to the value it has.
TEST(NumberEditProperties, EachChangeIsAnnouncedOnceAndASameValueSetNotAtAll) {
    struct Case {
        const char* name;
        QVariant other; // differs from the value the field has
    } cases[] = {
        {"inputFormat", QelNumberEdit::Hexadecimal},
        {"decimalSeparator", QelNumberEdit::Comma},
        {"rangeHigh", 200.0},
        {"rangeLow", -200.0},
        {"fixPointDecPlaces", 5},
        {"beep", true},
        {"readOnly", true},
        {"autoSelect", false},
        {"keyboardTracking", false},
        {"text", QString("7")},
        {"value", 42.0},
    };
    const QMetaObject& meta = QelNumberEdit::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        EXPECT_TRUE(meta.property(i).hasNotifySignal()) << meta.property(i).name();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelNumberEdit edit;
        edit.setRange(-100, 100);
        edit.setValue(1);
        const QMetaProperty property = meta.property(meta.indexOfProperty(c.name));
        QSignalSpy notified(&edit, property.notifySignal());
        ASSERT_TRUE(edit.setProperty(c.name, c.other));
        const QVariant now = edit.property(c.name);
        EXPECT_EQ(notified.count(), 1);
        ASSERT_TRUE(edit.setProperty(c.name, now));
        EXPECT_EQ(notified.count(), 1) << "set to the value it has";
        if (notified.count() > 0 && !notified.at(0).isEmpty()) {
            EXPECT_EQ(notified.at(0).at(0).toString(), now.toString());
        }
    }
}

// The enums hold any int, as setProperty and .ui files deliver one; only an
// enumerator's value is taken.
TEST(NumberEditProperties, AValueNamingNoEnumeratorIsRefused) {
    QelNumberEdit edit;
    edit.setInputFormat(QelNumberEdit::Octal);
    edit.setDecimalSeparator(QelNumberEdit::DotOrComma);
    QSignalSpy formats(&edit, &QelNumberEdit::inputFormatChanged);
    QSignalSpy separators(&edit, &QelNumberEdit::decimalSeparatorChanged);
    for (int bogus : {-1, 8, 256}) {
        edit.setProperty("inputFormat", bogus);
        edit.setProperty("decimalSeparator", bogus);
        EXPECT_EQ(edit.inputFormat(), QelNumberEdit::Octal) << bogus;
        EXPECT_EQ(edit.decimalSeparator(), QelNumberEdit::DotOrComma) << bogus;
    }
    EXPECT_EQ(formats.count(), 0);
    EXPECT_EQ(separators.count(), 0);
}

// System is the separator of the widget's locale: of QLocale's default when
// it is made, then of whatever locale it is given.
TEST(NumberEditLocale, TheSystemSeparatorFollowsTheWidgetsLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QelNumberEdit edit;
    QLocale::setDefault(before);
    edit.setInputFormat(QelNumberEdit::FloatingPoint);
    edit.setRange(-10, 10);
    edit.setText("1.5");
    EXPECT_EQ(edit.text().toStdString(), "") << "the point is no separator in German";
    edit.setText("1,5");
    EXPECT_EQ(edit.value(), 1.5);

    edit.setLocale(QLocale::c());
    EXPECT_EQ(edit.text().toStdString(), "1.5") << "rewritten with the new separator";
    EXPECT_EQ(edit.value(), 1.5);
    edit.setDecimalSeparator(QelNumberEdit::Comma);
    EXPECT_EQ(edit.text().toStdString(), "1,5");
}

TEST(NumberEditLocale, TheKeypadsDecimalKeyTypesTheLocalesSeparator) {
    QWidget window;
    auto* edit = new QelNumberEdit(&window);
    edit->setLocale(QLocale(QLocale::German, QLocale::Germany));
    edit->setInputFormat(QelNumberEdit::FloatingPoint);
    edit->setRange(0, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    QLineEdit* line = edit->findChild<QLineEdit*>();
    QTest::keyClick(line, '1');
    QTest::keyClick(line, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(line, '5');
    EXPECT_EQ(edit->text().toStdString(), "1,5");
    EXPECT_EQ(edit->value(), 1.5);
}

// Texts whose digits the notation's 32 bits cannot hold would read as a
// small number in range; the field refuses them, set or pasted.
TEST(NumberEditLimits, NumbersTheNotationCannotHoldAreRefused) {
    const struct {
        QelNumberEdit::InputFormat format;
        double low, high;
        QString text;
    } cases[] = {
        {QelNumberEdit::Integer, -5, 5, "18446744073709551617"},
        {QelNumberEdit::Dynamic, -5, 5, "$10000000000000001"},
        {QelNumberEdit::Dynamic, -5, 5, "%" + QString(65, '1')},
        {QelNumberEdit::Integer, -1e10, 1e10, "2147483648"},
        {QelNumberEdit::Integer, -1e10, 1e10, "4294967296"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QelNumberEdit edit;
        edit.setInputFormat(c.format);
        edit.setRange(c.low, c.high);
        edit.setValue(3);
        edit.setText(c.text);
        EXPECT_EQ(edit.text().toStdString(), "3");
        edit.findChild<QLineEdit*>()->selectAll();
        edit.findChild<QLineEdit*>()->insert(c.text); // as a paste
        EXPECT_EQ(edit.text().toStdString(), "3");
        EXPECT_EQ(edit.value(), 3);
    }
    QelNumberEdit wide;
    wide.setInputFormat(QelNumberEdit::Integer);
    wide.setRange(-1e10, 1e10);
    wide.setText("-2147483648");
    EXPECT_EQ(wide.value(), -2147483648.0);
}

TEST(NumberEditWidget, SizeHintsAreTheLineEdits) {
    QelNumberEdit edit;
    const QLineEdit* line = edit.findChild<QLineEdit*>();
    EXPECT_EQ(edit.sizeHint(), line->sizeHint());
    EXPECT_EQ(edit.minimumSizeHint(), line->minimumSizeHint());
}

} // namespace
