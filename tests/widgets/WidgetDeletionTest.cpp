// Deleting a component widget the way Qt programs do: while its inner control
// has the keyboard focus, and from a slot of its own signal (the widget, or
// the window that holds it), in either order of focus and signal. Run under
// the sanitizer build too, where a read of freed memory fails the test.
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// A shown, active window holding nothing but one widget, so that Qt finds no
// other widget to take the focus when the widget goes; the window itself is on
// the heap, so that a slot may delete it.
template <class Widget> class DeletionWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        window = new QWidget;
        widget = new Widget;
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(widget);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override { delete window.data(); }

    void Focus() {
        widget->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(widget->hasFocus());
    }

    // Deletes the widget or its window. Once: a window being destroyed moves
    // the focus out of its line edits, whose editingFinished comes again, as
    // a stock QLineEdit's does.
    void DeleteOnce(bool deleteWindow) {
        if (!deleted) {
            deleted = true;
            delete (deleteWindow ? window.data() : static_cast<QWidget*>(widget.data()));
        }
    }

    QPointer<QWidget> window;
    QPointer<Widget> widget;
    bool deleted = false;
};

using NumberEditDeletion = DeletionWindow<QelNumberEdit>;
using ColorSelectorDeletion = DeletionWindow<QelColorSelector>;

TEST_F(NumberEditDeletion, AFocusedEditCanBeDeleted) {
    Focus();
    delete widget.data();
    EXPECT_TRUE(window->isVisible());
    QApplication::processEvents();
}

TEST_F(ColorSelectorDeletion, AFocusedSelectorCanBeDeleted) {
    Focus();
    delete widget.data();
    EXPECT_TRUE(window->isVisible());
    QApplication::processEvents();
}

TEST_F(NumberEditDeletion, AFocusedWindowCanBeDeleted) {
    Focus();
    delete window.data();
    EXPECT_TRUE(widget.isNull());
}

// A change that several properties report, ended by a slot of the first
// signal that deletes the panel: the signals still to come are dropped.
TEST(GradientFillDeletion, ASlotOfOneOfSeveralSignalsMayDeleteThePanel) {
    QPointer<QelGradientFill> panel = new QelGradientFill;
    int laterSignals = 0;
    QObject::connect(panel, &QelGradientFill::colorFlippedChanged, [&] { delete panel.data(); });
    QObject::connect(panel, &QelGradientFill::colorFirstChanged, [&] { ++laterSignals; });
    panel->setColorFlipped(true);
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(laterSignals, 0);
}

// Each signal of each widget, with the widget or the whole window deleted in
// its slot, focused or not: the user's signals by typing or picking, the
// properties' NOTIFY signals by typing as well as by a set from code.
enum class NumberSignal { Value, Text, Edited, Return, Finished };
enum class SelectorSignal { Color, Activated, NumColors };

template <class Signal> struct SlotDeletion {
    Signal signal;
    bool deleteWindow;
    bool focused; // the user acts; else code sets the property
};

void ConnectTo(QelNumberEdit* widget, NumberSignal signal, const std::function<void()>& slot) {
    switch (signal) {
    case NumberSignal::Value:
        QObject::connect(widget, &QelNumberEdit::valueChanged, slot);
        break;
    case NumberSignal::Text:
        QObject::connect(widget, &QelNumberEdit::textChanged, slot);
        break;
    case NumberSignal::Edited:
        QObject::connect(widget, &QelNumberEdit::textEdited, slot);
        break;
    case NumberSignal::Return:
        QObject::connect(widget, &QelNumberEdit::returnPressed, slot);
        break;
    case NumberSignal::Finished:
        QObject::connect(widget, &QelNumberEdit::editingFinished, slot);
        break;
    }
}

void ConnectTo(QelColorSelector* widget, SelectorSignal signal, const std::function<void()>& slot) {
    switch (signal) {
    case SelectorSignal::Color:
        QObject::connect(widget, &QelColorSelector::colorChanged, slot);
        break;
    case SelectorSignal::Activated:
        QObject::connect(widget, &QelColorSelector::activated, slot);
        break;
    case SelectorSignal::NumColors:
        QObject::connect(widget, &QelColorSelector::numColorsChanged, slot);
        break;
    }
}

class NumberEditSlotDeletion : public DeletionWindow<QelNumberEdit>,
                               public ::testing::WithParamInterface<SlotDeletion<NumberSignal>> {};

TEST_P(NumberEditSlotDeletion, ASlotMayDeleteItOrItsWindow) {
    const SlotDeletion<NumberSignal> c = GetParam();
    widget->setInputFormat(QelNumberEdit::Integer);
    widget->setRange(0, 10);
    if (c.focused)
        Focus();
    ConnectTo(widget, c.signal, [this, c] { DeleteOnce(c.deleteWindow); });
    if (c.focused) {
        auto* line = widget->findChild<QLineEdit*>();
        QTest::keyClicks(line, "7");
        if (widget)
            QTest::keyClick(line, Qt::Key_Return);
    } else {
        widget->setValue(7);
    }
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(window.isNull(), c.deleteWindow);
    QApplication::processEvents();
}

class ColorSelectorSlotDeletion
    : public DeletionWindow<QelColorSelector>,
      public ::testing::WithParamInterface<SlotDeletion<SelectorSignal>> {};

TEST_P(ColorSelectorSlotDeletion, ASlotMayDeleteItOrItsWindow) {
    const SlotDeletion<SelectorSignal> c = GetParam();
    if (c.focused)
        Focus();
    ConnectTo(widget, c.signal, [this, c] { DeleteOnce(c.deleteWindow); });
    if (c.focused)
        // A keyboard pick of the next entry, whose colour differs.
        QTest::keyClick(widget->findChild<QComboBox*>(), Qt::Key_Down);
    else if (c.signal == SelectorSignal::NumColors)
        widget->setNumColors(30);
    else
        widget->setColor(QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(window.isNull(), c.deleteWindow);
    QApplication::processEvents();
}

// Every signal with either deletion: a property's by the user and by code,
// the user's own signals by the user, what only code changes by code.
template <class Signal>
std::vector<SlotDeletion<Signal>> AllSlotDeletions(std::initializer_list<Signal> bothWays,
                                                   std::initializer_list<Signal> userOnly,
                                                   std::initializer_list<Signal> codeOnly = {}) {
    std::vector<SlotDeletion<Signal>> all;
    for (const bool deleteWindow : {false, true}) {
        for (const Signal signal : bothWays)
            for (const bool focused : {false, true})
                all.push_back({signal, deleteWindow, focused});
        for (const Signal signal : userOnly)
            all.push_back({signal, deleteWindow, true});
        for (const Signal signal : codeOnly)
            all.push_back({signal, deleteWindow, false});
    }
    return all;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberEditSlotDeletion,
    ::testing::ValuesIn(AllSlotDeletions<NumberSignal>({NumberSignal::Value, NumberSignal::Text},
                                                       {NumberSignal::Edited, NumberSignal::Return,
                                                        NumberSignal::Finished})));
INSTANTIATE_TEST_SUITE_P(Cases, ColorSelectorSlotDeletion,
                         ::testing::ValuesIn(AllSlotDeletions<SelectorSignal>(
                             {SelectorSignal::Color}, {SelectorSignal::Activated},
                             {SelectorSignal::NumColors})));

} // namespace
