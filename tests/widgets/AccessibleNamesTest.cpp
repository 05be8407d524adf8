// The names a screen reader hears for the widgets when a Qt program names them
// its own way: a form layout's buddy label, or setAccessibleName. The program
// names the widget; what the reader meets is the control inside it (the line
// edit that takes the focus, the combo box, the panel's picture).
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include "toolkit/controls/Edit.h"
#include "toolkit/controls/QtEmbedding.h"

#include "AccessibleSearch.h"

#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qel::test {
namespace {

std::string Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name).toStdString() : "<none>";
}

// A form as Designer lays one out: each widget in a row behind its buddy label.
class LabelledForm : public ::testing::Test {
  protected:
    void SetUp() override {
        layout->addRow("&Bands (1-255):", number);
        layout->addRow("First &colour:", colour);
        layout->addRow("&Preview", panel);
        number->setInputFormat(QelNumberEdit::Int);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QLineEdit* Line() const { return number->findChild<QLineEdit*>(); }
    QComboBox* Combo() const { return colour->findChild<QComboBox*>(); }
    QAccessibleInterface* Picture() const {
        return FindRole(QAccessible::queryAccessibleInterface(panel), QAccessible::Graphic);
    }
    // The name the combo box hands to Qt, read when it takes the focus.
    std::string ComboNameOnFocus() {
        number->setFocus();
        colour->setFocus();
        EXPECT_TRUE(Combo()->hasFocus());
        return Combo()->accessibleName().toStdString();
    }

    QWidget window;
    QFormLayout* layout = new QFormLayout(&window);
    QelNumberEdit* number = new QelNumberEdit;
    QelColorSelector* colour = new QelColorSelector;
    QelGradientFill* panel = new QelGradientFill;
};

TEST_F(LabelledForm, TheInnerControlsAreNamedByTheirBuddyLabels) {
    number->setFocus();
    ASSERT_TRUE(Line()->hasFocus());
    EXPECT_EQ(Name(QAccessible::queryAccessibleInterface(Line())), "Bands (1-255):");
    EXPECT_EQ(ComboNameOnFocus(), "First colour:");
    EXPECT_EQ(Name(Picture()), "Preview");
}

TEST_F(LabelledForm, AHostsAccessibleNameSetLaterWinsOverItsLabel) {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Line());
    QAccessibleInterface* picture = Picture();
    ASSERT_EQ(Name(field), "Bands (1-255):");
    ASSERT_EQ(ComboNameOnFocus(), "First colour:");

    number->setAccessibleName("Number of bands");
    colour->setAccessibleName("Start colour");
    panel->setAccessibleName("Gradient preview");
    EXPECT_EQ(Name(field), "Number of bands");
    EXPECT_EQ(ComboNameOnFocus(), "Start colour");
    EXPECT_EQ(Name(picture), "Gradient preview");

    // And a relabelled form reads by its new label once the names are cleared.
    number->setAccessibleName({});
    static_cast<QLabel*>(layout->labelForField(number))->setText("&Steps:");
    EXPECT_EQ(Name(field), "Steps:");
}

TEST_F(LabelledForm, ThePanelNamedByItsHostTellsItsPictureAsTheDescription) {
    panel->setFillType(QelGradientFill::FillType::Radial);
    panel->setNrColors(32);
    QAccessibleInterface* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Name(picture), "Preview");
    const std::string description = picture->text(QAccessible::Description).toStdString();
    EXPECT_EQ(description.rfind("Radial gradient, 32 bands", 0), 0u) << description;
}

TEST(UnlabelledPanel, ReadsItsPictureAsTheNameAndNotAgainAsTheDescription) {
    QWidget window;
    auto* panel = new QelGradientFill(&window);
    window.show();
    QAccessibleInterface* picture =
        FindRole(QAccessible::queryAccessibleInterface(panel), QAccessible::Graphic);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Name(picture).rfind("Horizontal gradient", 0), 0u) << Name(picture);
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), "");
}

// The embedding seam itself, with a plain toolkit edit in a labelled host.
class EmbeddedEdit : public ::testing::Test {
  protected:
    void SetUp() override {
        layout->addRow("&Count:", host);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    std::string Heard(const TQtEmbedding& e) {
        return Name(QAccessible::queryAccessibleInterface(&e.GetWidget()));
    }

    QWidget window;
    QFormLayout* layout = new QFormLayout(&window);
    QWidget* host = new QWidget;
    TEdit edit{nullptr};
};

TEST_F(EmbeddedEdit, TheControlsOwnNameWinsOverTheHosts) {
    {
        TQtEmbedding embedding(*host, edit);
        EXPECT_EQ(Heard(embedding), "Count:");
        EXPECT_EQ(edit.AccessibleNameText(), "Count:");
        edit.SetAccessibleName("Items");
        EXPECT_EQ(Heard(embedding), "Items");
        host->setAccessibleName("Number of items");
        EXPECT_EQ(Heard(embedding), "Items");
        edit.SetAccessibleName({});
        EXPECT_EQ(Heard(embedding), "Number of items");
    }
    // Out of the host, the edit no longer speaks of it.
    EXPECT_EQ(edit.AccessibleNameText(), "");
}

} // namespace
} // namespace qel::test
