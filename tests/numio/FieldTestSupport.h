// A numeric field under simulated typing and pasting, with its OnChange calls
// and system beeps counted.
#pragma once

#include "components/numio/Qel_NumIO.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/testing/WidgetAccess.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qel {

class NumIOFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NewField();
        SetBeeper([this](unsigned type) {
            EXPECT_EQ(type, 0u);
            ++beeps;
        });
    }
    void TearDown() override {
        SetBeeper({});
        SetSystemDecimalSeparator('.');
    }

    // Replaces the field by a fresh one (run-time defaults, no valid text yet).
    void NewField() {
        field = std::make_unique<TNumIO>(nullptr);
        field->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, field.get());
            textsSeen.push_back(field->GetText());
        };
        textsSeen.clear();
    }

    QLineEdit* Line() { return static_cast<QLineEdit*>(testing::WidgetOf(*field)); }
    // One key press per character, at the caret; a character beyond ASCII
    // comes as a key without a key code, as from a keyboard layout or an
    // input method.
    void Type(const std::string& text) {
        for (char32_t c : QString::fromStdString(text).toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            if (c < 0x80)
                QTest::keyClick(Line(), char(c));
            else
                QTest::sendKeyEvent(QTest::Click, Line(), Qt::Key_unknown, character,
                                    Qt::NoModifier);
        }
    }
    void Backspace() { QTest::keyClick(Line(), Qt::Key_Backspace); }
    // Replaces the whole text with one paste.
    void PasteOver(const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        field->SelectAll();
        QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    }
    // A range no test value leaves.
    void AllowEverything() {
        field->SetRangeHigh(double(MaxNumValue));
        field->SetRangeLow(-double(MaxNumValue));
    }
    int Changes() const { return int(textsSeen.size()); }

    std::unique_ptr<TNumIO> field;
    std::vector<std::string> textsSeen; // the text shown at each OnChange
    int beeps = 0;
};

} // namespace qel
