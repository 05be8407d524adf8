/*
 * Checks how a form shows itself as a window and how it manages the controls on it: focus,
 * inherited fonts, mnemonics, alignment, parenting and closing. The tests build controls owned by
 * the fixture's form, mostly set them up before ShowForm, and then compare the toolkit's
 * properties with the state of the Qt widgets or with pixels of the back buffer. Tests that depend
 * on keyboard focus also wait for the window to become active. The last test works without the
 * fixture, because it has to destroy the form while a control on it lives on.
 */
#include "Fixtures.h"

#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Label.h"

#include <string>

namespace qel::test {
namespace {

using Form = FormTest;

TEST_F(Form, DialogStyleHasAFixedSizeAndOnlyACloseBox) {
    form->SetCaption("Gradient Fill Example");
    form->SetBorderStyle(bsDialog);
    form->SetClientWidth(543);
    form->SetClientHeight(400);
    form->SetLeft(423);
    form->SetTop(273);
    ShowForm();

    QWidget* w = Window();
    EXPECT_EQ(w->windowTitle().toStdString(), "Gradient Fill Example");
    const Qt::WindowFlags flags = w->windowFlags();
    // The window type is a field of several bits, so it is masked out and compared as a whole; the
    // hints are tested one by one.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(w->minimumSize(), QSize(543, 400));
    EXPECT_EQ(w->maximumSize(), QSize(543, 400));
    EXPECT_EQ(form->GetClientWidth(), 543);
    EXPECT_EQ(form->GetClientHeight(), 400);
    EXPECT_EQ(w->pos(), QPoint(423, 273));
    EXPECT_EQ(form->GetLeft(), 423);
    // The outer width includes any frame, whose thickness depends on the platform, so just a lower
    // bound is checked.
    EXPECT_GE(form->GetWidth(), 543);
}

TEST_F(Form, ShowRaisesOnShowAndFocusesTheFirstControlInTabOrder) {
    TEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        edits[i] = new TEdit(form.get());
        edits[i]->SetParent(form.get());
        edits[i]->SetBounds(10, 10 + 30 * i, 100, 24);
    }
    // The order starts as 0, 1, 2. Moving edit 2 to the front gives 2, 0, 1, and moving edit 1
    // there next gives 1, 2, 0.
    edits[2]->SetTabOrder(0);
    edits[1]->SetTabOrder(0); // order now 1, 2, 0
    EXPECT_EQ(edits[0]->GetTabOrder(), 2);
    // Edit 1 now comes first but cannot take the focus, so the next in order, edit 2, has to get
    // it.
    edits[1]->SetEnabled(false);
    int shows = 0;
    form->OnShow = [&](TObject*) {
        ++shows;
        // OnShow runs before the initial focus is given, so a handler finds no active control yet.
        EXPECT_EQ(form->GetActiveControl(), nullptr);
    };
    ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));

    EXPECT_EQ(shows, 1);
    EXPECT_EQ(form->GetActiveControl(), edits[2]);
    EXPECT_TRUE(edits[2]->Focused());
    QTest::keyClick(testing::WidgetOf(*edits[2]), Qt::Key_Tab);
    EXPECT_TRUE(edits[0]->Focused());
}

TEST_F(Form, ControlsFollowTheFormFontUntilTheyHaveTheirOwn) {
    auto* follower = new TLabel(form.get());
    follower->SetParent(form.get());
    auto* own = new TLabel(form.get());
    own->SetParent(form.get());
    // Changing the label's font object directly is enough to detach it from the form's font.
    own->GetFont().SetName("Courier New");
    EXPECT_FALSE(own->GetParentFont());

    form->GetFont().SetHeight(-13);
    form->GetFont().SetColor(clBlack);
    EXPECT_TRUE(follower->GetParentFont());
    EXPECT_EQ(follower->GetFont().GetHeight(), -13);
    EXPECT_EQ(follower->GetFont().GetColor(), clBlack);
    // The form's height was changed after the label detached, so the label keeps the default.
    EXPECT_EQ(own->GetFont().GetHeight(), TFont::DefaultHeight);
    EXPECT_EQ(own->GetFont().GetName(), "Courier New");
}

TEST_F(Form, ALabelsMnemonicIsDrawnUnderlinedAndMovesTheFocusToItsControl) {
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(4, 4, 0, 0);
    label->SetCaption("&Count");
    auto* plain = new TLabel(form.get());
    plain->SetParent(form.get());
    // Same left edge as the first label and 36 pixels lower, so the two can be compared pixel by
    // pixel with a fixed offset.
    plain->SetBounds(4, 40, 0, 0);
    plain->SetCaption("Count");
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(100, 4, 80, 24);
    auto* other = new TEdit(form.get());
    other->SetParent(form.get());
    other->SetBounds(100, 40, 80, 24);
    label->SetFocusControl(edit);
    ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));

    // Drawn as "Count", with an underline under the C only.
    EXPECT_EQ(label->GetWidth(), plain->GetWidth());
    // The edit takes its accessible name from the label that points to it, without the mnemonic
    // marker.
    EXPECT_EQ(edit->AccessibleNameText(), "Count");
    int differing = 0, underC = 0;
    const int cWidth = label->GetCanvas().TextWidth("C");
    for (int y = 0; y < label->GetHeight(); ++y)
        for (int x = 0; x < label->GetWidth(); ++x)
            if (PixelOf(Buffer(), 4 + x, 4 + y) != PixelOf(Buffer(), 4 + x, 40 + y)) {
                ++differing;
                // Adds 1 for a differing pixel that lies under the first letter and in the lower
                // half. If the two counts end up equal, nothing else differs between the labels.
                underC += x < cWidth && y > label->GetHeight() / 2;
            }
    EXPECT_GT(differing, 0);
    EXPECT_EQ(underC, differing);

    other->SetFocus();
    // The key goes to the other edit, which has the focus; the form must still find the label's
    // mnemonic and pass the focus to its control.
    QTest::keyClick(testing::WidgetOf(*other), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());
    // Without ShowAccelChar the & is text.
    label->SetShowAccelChar(false);
    EXPECT_EQ(edit->AccessibleNameText(), "&Count");
}

TEST_F(Form, CloseRaisesOnCloseAndHidesTheWindow) {
    int closes = 0;
    form->OnClose = [&](TObject*) { ++closes; };
    ShowForm();
    form->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_FALSE(form->GetVisible());
}

TEST_F(Form, AlignedChildrenShareTheClientArea) {
    auto* top = new TSolid(form.get());
    top->SetParent(form.get());
    top->SetHeight(20);
    top->SetAlign(alTop);
    auto* rest = new TSolid(form.get());
    rest->SetParent(form.get());
    rest->SetAlign(alClient);
    EXPECT_EQ(top->GetBoundsRect(), (TRect{0, 0, 200, 20}));
    EXPECT_EQ(rest->GetBoundsRect(), (TRect{0, 20, 200, 120}));
    // Growing the form must lay the children out again: the top strip keeps its 20 pixels and the
    // rest now ends at 200 instead of 120.
    form->SetClientHeight(200);
    EXPECT_EQ(rest->GetBoundsRect(), (TRect{0, 20, 200, 200}));
}

TEST_F(Form, AControlCannotBePlacedInsideItself) {
    auto* inner = new TWinControl(form.get());
    inner->SetParent(form.get());
    // inner already sits on the form, so this would close a loop of parents.
    EXPECT_THROW(form->SetParent(inner), std::invalid_argument);
    EXPECT_THROW(inner->SetParent(inner), std::invalid_argument);
}

TEST(FormLifetime, ChildrenOwnedElsewhereSurviveTheirParent) {
    auto form = std::make_unique<TForm>(nullptr);
    // On the stack and without an owner: the form is merely its parent, so destroying the form has
    // to detach the edit, not delete it.
    TEdit edit(nullptr);
    edit.SetParent(form.get());
    form.reset();
    EXPECT_EQ(edit.GetParent(), nullptr);
    edit.SetText("still works");
    EXPECT_EQ(edit.GetText(), "still works");
}

} // namespace
} // namespace qel::test
