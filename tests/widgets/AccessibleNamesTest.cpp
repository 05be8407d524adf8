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

#include <QAbstractItemView>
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
        number->setInputFormat(QelNumberEdit::Integer);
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

// The label texts of an interface's Label relations.
QStringList Labels(QAccessibleInterface* iface) {
    QStringList texts;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        texts << label->text(QAccessible::Name);
    return texts;
}

// What a reader meets on the closed selector is what it meets on a stock
// combo box in the same form: the same role, children and actions, the
// buddy label as a label relation, the colour in words as the value.
TEST_F(LabelledForm, TheClosedSelectorReadsAsAStockComboBoxDoes) {
    auto* stock = new QComboBox;
    stock->addItems({"Black", "Maroon"});
    layout->addRow("&Last colour:", stock);
    QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(Combo());
    QAccessibleInterface* theirs = QAccessible::queryAccessibleInterface(stock);
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(ours->role(), theirs->role());
    EXPECT_EQ(ours->childCount(), theirs->childCount());
    EXPECT_EQ(ours->child(0)->role(), theirs->child(0)->role());
    ASSERT_NE(ours->actionInterface(), nullptr);
    EXPECT_EQ(ours->actionInterface()->actionNames(), theirs->actionInterface()->actionNames());
    EXPECT_EQ(ours->text(QAccessible::Name), theirs->text(QAccessible::Name)); // "Black"
    EXPECT_EQ(ours->text(QAccessible::Value), theirs->text(QAccessible::Value));
    EXPECT_EQ(Labels(ours), QStringList{"First colour:"});
    EXPECT_EQ(Labels(theirs), QStringList{"Last colour:"});

    colour->setColor(QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(ours->text(QAccessible::Value).toStdString(), "Yellow");
    colour->setAccessibleName("Start colour");
    EXPECT_EQ(Name(ours), "Start colour");
    EXPECT_EQ(Labels(ours), QStringList{"First colour:"});
    ours->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(Combo()->view()->isVisible());
    ours->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Combo()->view()->isVisible());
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
