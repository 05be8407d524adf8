// The demo window as assistive technology sees it, through Qt's QAccessible
// interfaces: the graphic controls as children of the window, the numeric
// field's value, the label that names it, and the colour entries in words.
// (Without a screen reader on the bus Qt delivers no accessibility events in
// the process, so the tests read the interfaces after each change.)
#include "tests/app/DemoWindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <vector>

namespace qel::test {
namespace {

class DemoAccessibility : public DemoWindow {
  protected:
    void SetUp() override {
        DemoWindow::SetUp();
        ShowWindow();
    }

    QAccessibleInterface* Window() {
        return QAccessible::queryAccessibleInterface(DemoWindow::Window());
    }
    // The window's child that stands for a control drawn by the window, found
    // where it shows: at its centre, or at a point of its own.
    QAccessibleInterface* ChildAt(const TControl& c, QPoint at = {-1, -1}) {
        if (at.x() < 0)
            at = QPoint(c.GetWidth() / 2, c.GetHeight() / 2);
        const QPoint global =
            DemoWindow::Window()->mapToGlobal(QPoint(c.GetLeft(), c.GetTop()) + at);
        return Window()->childAt(global.x(), global.y());
    }
    static std::string Name(QAccessibleInterface* iface) {
        return iface ? iface->text(QAccessible::Name).toStdString() : "<none>";
    }
};

TEST_F(DemoAccessibility, TheWindowListsTheControlsItDraws) {
    struct Expected {
        const TControl* control;
        QAccessible::Role role;
        std::string name;
        QPoint at = {-1, -1};
    };
    const Expected expected[] = {
        {form->GFQuad, QAccessible::Graphic,
         "Horizontal gradient, 32 bands, from Yellow to Fuchsia"},
        {form->GradFill3,
         QAccessible::Graphic,
         "Vertical gradient, 64 bands, from #486684 to #E0D0C4",
         {390, 10}}, // between the labels
        {form->Label2, QAccessible::StaticText, "No. of colors:"},
        {form->Label4, QAccessible::StaticText, "GridMode"},
        {form->SBToggleColors, QAccessible::Button, "Swap the two colours"},
    };
    QAccessibleInterface* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(Name(window), "Gradient Fill Example");
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        QAccessibleInterface* iface = ChildAt(*e.control, e.at);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), e.role);
        EXPECT_EQ(Name(iface), e.name);
        EXPECT_EQ(iface->parent(), window);
        const int index = window->indexOfChild(iface);
        ASSERT_GE(index, 0);
        EXPECT_EQ(window->child(index), iface);
        EXPECT_EQ(iface->rect().size(), QSize(e.control->GetWidth(), e.control->GetHeight()));
    }
    // The labels drawn over the strip are found over it, and the windowed
    // controls above the graphic ones.
    EXPECT_EQ(Name(ChildAt(*form->Label1)), "Qel");
    EXPECT_EQ(ChildAt(*form->GradFill3, {100, 40})->role(), QAccessible::StaticText);
    EXPECT_EQ(ChildAt(*form->BButExit)->object(), WidgetOf(*form->BButExit));
}

TEST_F(DemoAccessibility, ThePanelsNameFollowsItsProperties) {
    QAccessibleInterface* panel = ChildAt(*form->GFQuad);
    ClickRadioItem("Radial");
    PickListItem(*form->CBoxGridMode, 3);
    EXPECT_EQ(Name(panel), "Radial gradient, 32 bands, from Yellow to Fuchsia, grid in Navy");
}

TEST_F(DemoAccessibility, TheSwapButtonIsAToggleButtonWithItsState) {
    QAccessibleInterface* swap = ChildAt(*form->SBToggleColors);
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->text(QAccessible::Description).toStdString(), "Swap the two colours");
    EXPECT_TRUE(swap->state().checkable);
    EXPECT_FALSE(swap->state().checked);

    ClickOnGraphicControl(*form->SBToggleColors);
    EXPECT_TRUE(swap->state().checked);

    // The screen reader's toggle action is the click: the colours swap back.
    QAccessibleActionInterface* actions = swap->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(swap->state().checked);
    EXPECT_FALSE(form->GFQuad->GetColorFlipped());
    EXPECT_EQ(form->ColSel1->GetSelColor(), clYellow);
}

TEST_F(DemoAccessibility, TheNumericFieldIsNamedByItsLabelAndOffersItsValue) {
    auto* line = static_cast<QLineEdit*>(WidgetOf(*form->NIONumColors));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(Name(field), "No. of colors:");
    EXPECT_TRUE(field->state().editable);
    QAccessibleValueInterface* value = field->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 32.0);
    EXPECT_EQ(value->minimumValue().toDouble(), -1.7E308);
    EXPECT_EQ(value->maximumValue().toDouble(), 256.0);
    // Linked both ways with the label that names it.
    QAccessibleInterface* label = ChildAt(*form->Label2);
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, label);
    const auto labelled = label->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first, field);
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->textInterface()->text(0, 2), "32");

    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, "100");
    EXPECT_EQ(value->currentValue().toDouble(), 100.0);

    // A screen reader's edit goes through the field's checks like typing.
    field->editableTextInterface()->replaceText(0, 3, "300");
    EXPECT_EQ(line->text(), "100");
}

TEST_F(DemoAccessibility, ColourEntriesReadAsColoursInWords) {
    auto* combo = static_cast<QComboBox*>(WidgetOf(*form->ColSel1));
    auto spoken = [combo](int item) {
        return combo->model()->index(item, 0).data(Qt::AccessibleTextRole).toString().toStdString();
    };
    EXPECT_EQ(spoken(0), "Black");
    EXPECT_EQ(spoken(11), "Yellow");
    EXPECT_EQ(spoken(19), "Medium grey");
    // The shown text stays the identifier.
    EXPECT_EQ(combo->itemText(11).toStdString(), "clYellow");

    // Through the open list, as a screen reader walks it.
    QTest::mouseClick(combo, Qt::LeftButton);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo->view());
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < list->childCount(); ++i)
        names.push_back(Name(list->child(i)));
    EXPECT_NE(std::find(names.begin(), names.end(), "Fuchsia"), names.end());
    combo->hidePopup();

    // A colour from outside the list reads as its RGB value, or as the host names it.
    form->ColSel1->SetSelColor(0x0080FF);
    EXPECT_EQ(form->ColSel1->GetSlotName(12), "$000080FF");
    EXPECT_EQ(spoken(11), "#FF8000");
    form->ColSel1->OnColorNameChange = [](TObject*, std::string& name) { name = "Orange"; };
    form->ColSel1->SetSelColor(0x0090FF);
    EXPECT_EQ(spoken(11), "Orange");
}

TEST_F(DemoAccessibility, TheSwapButtonsHintShowsAsItsTooltip) {
    const TControl& swap = *form->SBToggleColors;
    const QPoint at(swap.GetLeft() + 5, swap.GetTop() + 5);
    QHelpEvent help(QEvent::ToolTip, at, DemoWindow::Window()->mapToGlobal(at));
    QApplication::sendEvent(DemoWindow::Window(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "Swap the two colours");
    QToolTip::hideText();
}

} // namespace
} // namespace qel::test
