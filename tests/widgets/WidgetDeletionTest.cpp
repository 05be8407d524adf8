// Deleting a component widget the way Qt programs do: while its inner control
// has the keyboard focus, and from a slot of its own signal (the widget, or
// the window that holds it), in either order of focus and signal. Run under
// the sanitizer build too, where a read of freed memory fails the test.
#include "widgets/QelColorSelector.h"
#include "widgets/QelNumberEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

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

    QPointer<QWidget> window;
    QPointer<Widget> widget;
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

// Each signal of each widget, with the widget or the whole window deleted in
// its slot, focused or not.
struct SlotDeletion {
    bool firstSignal; // valueChanged or colorChanged; else textChanged or activated
    bool deleteWindow;
    bool focused;
};

class NumberEditSlotDeletion : public DeletionWindow<QelNumberEdit>,
                               public ::testing::WithParamInterface<SlotDeletion> {};

TEST_P(NumberEditSlotDeletion, ASlotMayDeleteItOrItsWindow) {
    const SlotDeletion c = GetParam();
    widget->setInputFormat(QelNumberEdit::Int);
    widget->setRange(0, 10);
    if (c.focused)
        Focus();
    const auto destroy = [this, c] { delete (c.deleteWindow ? window.data() : widget.data()); };
    if (c.firstSignal)
        QObject::connect(widget, &QelNumberEdit::valueChanged, destroy);
    else
        QObject::connect(widget, &QelNumberEdit::textChanged, destroy);
    if (c.focused)
        QTest::keyClicks(widget->findChild<QLineEdit*>(), "7");
    else
        widget->setValue(7);
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(window.isNull(), c.deleteWindow);
    QApplication::processEvents();
}

class ColorSelectorSlotDeletion : public DeletionWindow<QelColorSelector>,
                                  public ::testing::WithParamInterface<SlotDeletion> {};

TEST_P(ColorSelectorSlotDeletion, ASlotMayDeleteItOrItsWindow) {
    const SlotDeletion c = GetParam();
    if (c.focused)
        Focus();
    const auto destroy = [this, c] { delete (c.deleteWindow ? window.data() : widget.data()); };
    if (c.firstSignal)
        QObject::connect(widget, &QelColorSelector::colorChanged, destroy);
    else
        QObject::connect(widget, &QelColorSelector::activated, destroy);
    // A keyboard pick of the next entry, whose colour differs.
    QTest::keyClick(widget->findChild<QComboBox*>(), Qt::Key_Down);
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(window.isNull(), c.deleteWindow);
    QApplication::processEvents();
}

std::vector<SlotDeletion> AllSlotDeletions() {
    std::vector<SlotDeletion> all;
    for (const bool firstSignal : {true, false})
        for (const bool deleteWindow : {false, true})
            for (const bool focused : {false, true})
                all.push_back({firstSignal, deleteWindow, focused});
    return all;
}
INSTANTIATE_TEST_SUITE_P(Cases, NumberEditSlotDeletion, ::testing::ValuesIn(AllSlotDeletions()));
INSTANTIATE_TEST_SUITE_P(Cases, ColorSelectorSlotDeletion, ::testing::ValuesIn(AllSlotDeletions()));

} // namespace
