// A fixture for tests of the colour selector as a user meets it: shown in a
// window, with the keyboard focus, and its inner combo box at hand.
#pragma once

#include "widgets/QelColorSelector.h"

#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace qel::test {

class ShownSelector : public ::testing::Test {
  protected:
    void SetUp() override {
        (new QVBoxLayout(&window))->addWidget(selector);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        selector->setFocus();
    }
    QComboBox* Combo() { return selector->findChild<QComboBox*>(); }

    QWidget window;
    QelColorSelector* selector = new QelColorSelector;
};

} // namespace qel::test
