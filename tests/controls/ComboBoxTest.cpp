/*
 * Puts four-item combo boxes on a form, works them by code, keys and mouse, and checks the
 * selection, the order of events and the painted pixels. The fixture's handlers append to one
 * shared log, so a test can compare a whole sequence at once. Two derived combos override
 * ItemSearchText or DrawItem to steer the typed search or to record the drawing. Keys, clicks and
 * grabs come after ShowForm and go to the Qt widget behind the combo.
 */
#include "Fixtures.h"

#include <stdexcept>

#include "toolkit/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPixmap>

#include <string>
#include <vector>

namespace qel::test {
namespace {

class ComboBox : public FormTest {
  protected:
    template <class T = TComboBox> T* MakeCombo(TComboBoxStyle style) {
        auto* c = new T(form.get());
        c->SetParent(form.get());
        c->SetBounds(10, 10, 150, 24);
        c->SetStyle(style);
        for (const char* item : {"None", "Horizontal", "Vertical", "Both"})
            c->GetItems().Add(item);
        // The handlers are set after the items are added, so the log holds nothing from the
        // filling. They read the index when they run: "click 2" shows that the selection had moved
        // before OnClick came.
        c->OnClick = [this, c](TObject*) {
            log.push_back("click " + std::to_string(c->GetItemIndex()));
        };
        c->OnChange = [this, c](TObject*) {
            log.push_back("change " + std::to_string(c->GetItemIndex()));
        };
        return c;
    }
    std::vector<std::string> log;
};

TEST_F(ComboBox, ItemIndexFromCodeRaisesNothing) {
    TComboBox* combo = MakeCombo(csDropDownList);
    EXPECT_EQ(combo->GetItemIndex(), -1); // adding items selects nothing
    combo->SetItemIndex(2);
    // The last item is 3, so 9 is out of range; it drops the selection of 2 instead of keeping it
    // or throwing.
    combo->SetItemIndex(9);
    EXPECT_EQ(combo->GetItemIndex(), -1);
    combo->SetItemIndex(0);
    ShowForm();
    EXPECT_EQ(combo->GetText(), "None");
    EXPECT_TRUE(log.empty());
}

TEST_F(ComboBox, EveryKeyboardSelectionRaisesClickThenChange) {
    TComboBox* combo = MakeCombo(csDropDownList);
    combo->SetItemIndex(0);
    ShowForm();
    QWidget* w = testing::WidgetOf(*combo);
    combo->SetFocus();

    // From 0, Down goes to 1, End to 3, Home to 0 and V to "Vertical" at 2. Each of the four keys
    // moves the selection, so each must add a pair of entries.
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_Home);
    QTest::keyClick(w, Qt::Key_V); // typed prefix
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "change 1", "click 3", "change 3",
                                             "click 0", "change 0", "click 2", "change 2"}));
}

// Items that also answer to other names in the typed search.
class TAliasedCombo : public TComboBox {
  public:
    using TComboBox::TComboBox;

  protected:
    // The table runs parallel to the items of MakeCombo, so Index must stay within 0 to 3; a fifth
    // item would need a fifth entry.
    std::string ItemSearchText(int Index) const override {
        static const char* const aliases[] = {"", "Bars", "Columns", "Grid"};
        return aliases[Index];
    }
};

TEST_F(ComboBox, TypedSearchAlsoMatchesTheItemSearchTexts) {
    auto* combo = MakeCombo<TAliasedCombo>(csDropDownList);
    combo->SetItemIndex(0);
    ShowForm();
    QWidget* w = testing::WidgetOf(*combo);
    combo->SetFocus();
    // Qt joins keys typed within the input interval into one prefix. Waiting a little longer ends
    // the search; without it, H after G would be looked up as "gh".
    const auto newSearch = [] { QTest::qWait(QApplication::keyboardInputInterval() + 50); };

    QTest::keyClick(w, Qt::Key_G); // by search text
    EXPECT_EQ(combo->GetItemIndex(), 3);
    newSearch();
    QTest::keyClick(w, Qt::Key_H); // by item text
    EXPECT_EQ(combo->GetItemIndex(), 1);
    newSearch();
    // The C already finds "Columns" at 2 and the O only lengthens the prefix, so the log below has
    // one pair for both keys.
    QTest::keyClicks(w, "co");
    EXPECT_EQ(combo->GetItemIndex(), 2);
    newSearch();
    // Of a text and a search text that both match, the one reached first from
    // where the search starts wins: "Both" (item 3) from item 3 on, "Bars"
    // (item 1) from item 1 on.
    QTest::keyClick(w, Qt::Key_B);
    EXPECT_EQ(combo->GetItemIndex(), 3);
    combo->SetItemIndex(0);
    newSearch();
    QTest::keyClick(w, Qt::Key_B);
    EXPECT_EQ(combo->GetItemIndex(), 1);
    EXPECT_EQ(combo->GetText(), "Horizontal") << "the item text is unchanged";
    EXPECT_EQ(log,
              (std::vector<std::string>{"click 3", "change 3", "click 1", "change 1", "click 2",
                                        "change 2", "click 3", "change 3", "click 1", "change 1"}));
}

TEST_F(ComboBox, PickingWithTheMouseRaisesDropDownClickAndChange) {
    TComboBox* combo = MakeCombo(csDropDownList);
    // Starts as true so that the check below also fails if the handler never runs.
    bool openWhenDropDownRan = true;
    combo->OnDropDown = [&](TObject*) {
        openWhenDropDownRan = combo->GetDroppedDown();
        log.push_back("dropdown");
    };
    ShowForm();

    QTest::mouseClick(testing::WidgetOf(*combo), Qt::LeftButton);
    ASSERT_TRUE(combo->GetDroppedDown());
    EXPECT_FALSE(openWhenDropDownRan);
    QAbstractItemView* view = static_cast<QComboBox*>(testing::WidgetOf(*combo))->view();
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // view itself.
    const QPoint item = view->visualRect(view->model()->index(3, 0)).center();
    QTest::mouseMove(view->viewport(), item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
    EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "click 3", "change 3"}));
    EXPECT_EQ(combo->GetText(), "Both");
}

// Records what the canvas held when each DrawItem call came, and paints
// the item in its brush.
class TRecordingCombo : public TCustomComboBox {
  public:
    using TCustomComboBox::TCustomComboBox;
    struct Call {
        int index;
        TRect rect;
        TOwnerDrawState state;
        TColor brush;
        TColor fontColor;
        std::string fontName;
        int fontHeight;
    };
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override {
        TCanvas& c = GetCanvas();
        // The canvas is read before anything is drawn. FillRect then uses the brush as it was
        // handed over, so the pixels checked later show the colour the combo prepared.
        calls.push_back({Index, Rect, State, c.GetBrush().GetColor(), c.GetFont().GetColor(),
                         c.GetFont().GetName(), c.GetFont().GetHeight()});
        c.FillRect(Rect);
    }
    std::vector<Call> calls;
};

TColor ImagePixel(const QImage& image, QPoint p) {
    // QRgb keeps blue in the low byte and TColor keeps red there, so the two change places and
    // alpha is dropped: full red and green give 0x00FFFF, yellow.
    const QRgb v = image.pixel(p);
    return TColor(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
}

TEST_F(ComboBox, OwnerDrawnItemsGetAPreparedCanvasAndAFocusRectangleAfterwards) {
    auto* combo = MakeCombo<TRecordingCombo>(csOwnerDrawFixed);
    combo->SetColor(clYellow);
    combo->GetFont().SetName("Courier New");
    combo->GetFont().SetHeight(-13);
    combo->SetItemIndex(1);
    ShowForm();
    // As the form's first control it has the focus, in which the closed
    // control draws its selection highlighted; without it, in its own colours.
    QWidget* w = testing::WidgetOf(*combo);
    EXPECT_TRUE(w->hasFocus());
    w->clearFocus();

    // The closed control draws its selection through DrawItem.
    combo->calls.clear();
    combo->Refresh();
    ASSERT_FALSE(combo->calls.empty());
    // Refers into calls, so it is valid only until the clear() further down.
    const auto& field = combo->calls.back();
    EXPECT_EQ(field.index, 1);
    EXPECT_TRUE(field.state.Contains(odComboBoxEdit));
    EXPECT_EQ(field.brush, clYellow);
    EXPECT_EQ(field.fontName, "Courier New");
    EXPECT_EQ(field.fontHeight, -13);

    // The open list: every item at the item height, the selected one in the
    // highlight colours and outlined by a dotted focus rectangle.
    combo->calls.clear();
    combo->SetDroppedDown(true);
    QAbstractItemView* view = static_cast<QComboBox*>(testing::WidgetOf(*combo))->view();
    // Grabbing renders the viewport and so brings DrawItem calls; it must come before the loop
    // that reads them.
    const QImage popup = view->viewport()->grab().toImage();
    std::vector<bool> drawn(4, false);
    for (const auto& call : combo->calls) {
        if (call.state.Contains(odComboBoxEdit))
            continue;
        drawn[std::size_t(call.index)] = true;
        EXPECT_EQ(call.rect.Height(), 16);
        EXPECT_EQ(call.rect.Left, 0);
        const bool selected = call.state.Contains(odSelected);
        EXPECT_EQ(call.brush, selected ? clHighlight : clYellow) << call.index;
        if (selected) {
            EXPECT_EQ(call.fontColor, clHighlightText);
        }
    }
    EXPECT_EQ(drawn, std::vector<bool>(4, true));
    const QRect selected = view->visualRect(view->model()->index(1, 0));
    // clHighlight names a system colour, so it is turned into real channels before it is compared
    // or inverted.
    const TColor highlight = ColorToRGB(clHighlight);
    // The dotted outline inverts the pixels it touches: 0x123456 would become 0xEDCBA9. The corner
    // is such a dot, the pixel to its right a gap.
    EXPECT_EQ(ImagePixel(popup, selected.topLeft()), highlight ^ 0xFFFFFF);
    EXPECT_EQ(ImagePixel(popup, selected.topLeft() + QPoint(1, 0)), highlight);
    EXPECT_EQ(ImagePixel(popup, selected.center() + QPoint(0, 1)), highlight);
    const QRect other = view->visualRect(view->model()->index(2, 0));
    EXPECT_EQ(ImagePixel(popup, other.topLeft()), clYellow);
    combo->SetDroppedDown(false);
}

TEST_F(ComboBox, WithoutASelectionTheFieldIsFilledAndDrawItemIsNotCalled) {
    auto* combo = MakeCombo<TRecordingCombo>(csOwnerDrawFixed);
    combo->SetColor(clAqua);
    ShowForm();
    combo->calls.clear();
    const QImage image = testing::WidgetOf(*combo)->grab().toImage();
    EXPECT_TRUE(combo->calls.empty());
    EXPECT_EQ(ImagePixel(image, QPoint(40, 12)), clAqua);
}

TEST_F(ComboBox, ItemListClearAndSortedAdd) {
    TComboBox* combo = MakeCombo(csDropDownList);
    combo->SetItemIndex(3);
    combo->GetItems().Clear();
    EXPECT_EQ(combo->GetItemIndex(), -1);
    // Sorting is switched on while the list is empty, so Add itself must find the place. "fig" is
    // added last and lands at 1.
    combo->SetSorted(true);
    for (const char* item : {"pear", "Apple", "fig"})
        combo->GetItems().Add(item);
    EXPECT_EQ(combo->GetItems().Strings(), (std::vector<std::string>{"Apple", "fig", "pear"}));
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->GetText(), "fig");
}

TEST_F(ComboBox, ReplacingOrDeletingAnItemKeepsTheOtherSelections) {
    TComboBox* combo = MakeCombo(csDropDownList);
    combo->SetItemIndex(2);
    combo->GetItems().Replace(2, "plum");
    EXPECT_EQ(combo->GetItemIndex(), 2);
    EXPECT_EQ(combo->GetText(), "plum");
    // Leaves "Horizontal", "plum", "Both": the selection follows its item from 2 to 1.
    combo->GetItems().Delete(0);
    EXPECT_EQ(combo->GetItems().Count(), 3);
    EXPECT_EQ(combo->GetItemIndex(), 1);
    EXPECT_EQ(combo->GetText(), "plum");
    combo->GetItems().Delete(1);
    EXPECT_EQ(combo->GetItemIndex(), -1);
    EXPECT_THROW(combo->GetItems().Replace(5, "x"), std::out_of_range);
    EXPECT_THROW(combo->GetItems().Delete(-1), std::out_of_range);
    // The handlers were set all along, so none of these changes to the items raises an event, not
    // even the one that ends the selection.
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace qel::test
