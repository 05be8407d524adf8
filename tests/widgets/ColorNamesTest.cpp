// What the colour selector offers people: colours named in words, the
// program's own colours, and a "Custom…" entry that asks a colour dialog.
#include "ShownSelector.h"
#include "widgets/QelColorSelector.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

// Failures then show the strings, not their bytes (found by argument lookup).
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class Selector : public qel::test::ShownSelector {
  protected:
    QString Shown() { return Combo()->currentText(); }
    QString AccessibleValue() {
        return QAccessible::queryAccessibleInterface(Combo())->text(QAccessible::Value);
    }
    // Picks the last entry with the keyboard and hands the colour dialog it
    // opens to answer, waiting until the dialog has closed.
    void PickCustom(const std::function<void(QColorDialog&)>& answer) {
        bool answered = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                dialog && !answered) {
                answered = true;
                answer(*dialog);
            }
        });
        poll.start(10);
        QTest::keyClick(Combo(), Qt::Key_End);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)) << "no colour dialog";
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

TEST_F(Selector, EntriesAreNamedInWordsAndAColourFromCodeByItsWebNotation) {
    EXPECT_EQ(Combo()->itemText(0), "Black");
    EXPECT_EQ(Combo()->itemText(19), "Medium grey");
    selector->setNumColors(47);
    EXPECT_EQ(Combo()->itemText(24), "Button face");
    selector->setColor(QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(Shown(), "Yellow");
    EXPECT_EQ(AccessibleValue(), "Yellow");
    selector->setColor(QColor(0x00, 0x80, 0xFF)); // not offered: takes the selected entry
    EXPECT_EQ(Shown(), "#0080FF");
    EXPECT_EQ(AccessibleValue(), "#0080FF");
    EXPECT_EQ(selector->color(), QColor(0x00, 0x80, 0xFF));
}

TEST_F(Selector, IdentifierNamesShowTheComponentsNamesAndBack) {
    selector->setColor(QColor(0x00, 0x80, 0xFF));
    selector->setIdentifierNames(true);
    EXPECT_EQ(Combo()->itemText(1), "clMaroon");
    EXPECT_EQ(Shown(), "$00FF8000");
    selector->setIdentifierNames(false);
    EXPECT_EQ(Combo()->itemText(1), "Maroon");
    EXPECT_EQ(Shown(), "#0080FF");
    EXPECT_EQ(selector->color(), QColor(0x00, 0x80, 0xFF)); // the selection stays
}

TEST_F(Selector, TypingANameSelectsItsEntry) {
    QSignalSpy changed(selector, &QelColorSelector::colorChanged);
    QTest::keyClicks(Combo(), QStringLiteral("Y"));
    EXPECT_EQ(Shown(), "Yellow");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Selector, SetColorsReplacesTheListWithTheProgramsColoursAndNames) {
    QSignalSpy count(selector, &QelColorSelector::numColorsChanged);
    selector->setColors({QColor(0x33, 0x66, 0x99), QColor(0xFF, 0, 0), QColor(0xE0, 0x40, 0)},
                        {QStringLiteral("Company blue"), QString()});
    ASSERT_EQ(Combo()->count(), 3);
    EXPECT_EQ(Combo()->itemText(0), "Company blue");
    EXPECT_EQ(Combo()->itemText(1), "Red");     // a standard colour keeps its name
    EXPECT_EQ(Combo()->itemText(2), "#E04000"); // others read as their value
    EXPECT_EQ(selector->numColors(), 3);
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(selector->color(), QColor(0x33, 0x66, 0x99));
    QTest::keyClick(Combo(), Qt::Key_Down);
    EXPECT_EQ(selector->color(), QColor(0xFF, 0, 0));
    // A name the program gave stays through a change of naming.
    selector->setIdentifierNames(true);
    EXPECT_EQ(Combo()->itemText(0), "Company blue");
    EXPECT_EQ(Combo()->itemText(1), "clRed");
}

TEST_F(Selector, SetColorsRefusesAListItCannotShowAndKeepsTheOldOne) {
    const QList<QColor> tooMany(256, QColor(1, 2, 3));
    const QList<QList<QColor>> refused{
        {}, tooMany, {QColor(1, 2, 3), QColor()}, {QColor(1, 2, 3), QColor(4, 5, 6, 128)}};
    for (const QList<QColor>& colors : refused) {
        selector->setColors(colors);
        EXPECT_EQ(selector->numColors(), 20) << colors.size();
        EXPECT_EQ(Combo()->itemText(1), "Maroon") << colors.size();
    }
}

TEST_F(Selector, TheCustomEntryAddsTheColourPickedInTheDialog) {
    selector->setCustomColorEntry(true);
    ASSERT_EQ(Combo()->count(), 21);
    EXPECT_EQ(Combo()->itemText(20), "Custom…");
    QSignalSpy changed(selector, &QelColorSelector::colorChanged);
    QSignalSpy activated(selector, &QelColorSelector::activated);
    QSignalSpy count(selector, &QelColorSelector::numColorsChanged);

    PickCustom([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    EXPECT_EQ(selector->color(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(selector->numColors(), 21);
    EXPECT_EQ(Combo()->itemText(20), "#123456");
    EXPECT_EQ(Combo()->itemText(21), "Custom…");
    EXPECT_EQ(Combo()->currentIndex(), 20);
    ASSERT_EQ(changed.count(), 1);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(count.count(), 1);

    // A colour the list has already is selected, not added again.
    PickCustom([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x80, 0, 0));
        dialog.accept();
    });
    EXPECT_EQ(Combo()->currentIndex(), 1);
    EXPECT_EQ(selector->numColors(), 21);
    EXPECT_EQ(activated.count(), 2);

    // Cancelled, the dialog leaves the selection as it was.
    PickCustom([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x65, 0x43, 0x21));
        dialog.reject();
    });
    EXPECT_EQ(selector->color(), QColor(0x80, 0, 0));
    EXPECT_EQ(Combo()->currentIndex(), 1);
    EXPECT_EQ(activated.count(), 2);

    selector->setCustomColorEntry(false);
    EXPECT_EQ(Combo()->count(), 21);
    EXPECT_EQ(Combo()->currentIndex(), 1);
}

} // namespace
