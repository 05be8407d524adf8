// The toolkit's embedding of a control in a QWidget: a whole form, a windowed
// control and a graphic one follow the host's size; the control outlives the
// embedding and its host, either may be destroyed first, and misuse is
// refused.
#include "toolkit/controls/QtEmbedding.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/controls/testing/WidgetAccess.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace qel::test {
namespace {

// A graphic control that fills its client area and counts its paints, so that a test can tell
// whether a repaint took place.
class TSolid : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;
    void Paint() override {
        ++paints;
        GetCanvas().GetBrush().SetColor(clRed);
        GetCanvas().FillRect(GetClientRect());
    }
    int paints = 0;
};

// The layout ties the host's size to the window's, so a test resizes the window and checks that
// the embedded control has followed the host.
class HostWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        (new QVBoxLayout(&window))->addWidget(host);
        window.resize(160, 120);
    }
    void Show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Compares with the host and not with the window, because the layout's margins make the host
    // smaller. The position is relative to the host, hence 0, 0.
    void ExpectFills(const TControl& c) {
        EXPECT_EQ(c.GetLeft(), 0);
        EXPECT_EQ(c.GetTop(), 0);
        EXPECT_EQ(c.GetWidth(), host->width());
        EXPECT_EQ(c.GetHeight(), host->height());
    }

    QWidget window;
    // The layout makes the host a child of the window, which deletes it at the end. A test may
    // delete it earlier, since a destroyed QWidget leaves its parent's list of children.
    QWidget* host = new QWidget;
};

TEST_F(HostWindow, AFormFillsItsHostAndPaintsItsGraphicControls) {
    TForm form(nullptr);
    // The style is set before the embedding exists; once the form is embedded, the same call
    // throws.
    form.SetBorderStyle(bsDialog);
    auto* solid = new TSolid(&form);
    solid->SetParent(&form);
    solid->SetBounds(5, 5, 20, 10);
    TQtEmbedding embedding(*host, form);
    // The test creates no Application itself, yet one must exist once a control is embedded.
    EXPECT_NE(Application, nullptr);
    Show();
    EXPECT_EQ(testing::WidgetOf(form)->parentWidget(), host);
    // The second size grows in width and shrinks in height, so a form that followed in one
    // direction only would fail.
    for (QSize size : {QSize(160, 120), QSize(300, 90)}) {
        window.resize(size);
        // The layout passes a new size on through events, so they must run before the sizes are
        // compared.
        QApplication::processEvents();
        ExpectFills(form);
        form.Update();
        EXPECT_EQ(form.GetBackBuffer().GetWidth(), host->width());
        EXPECT_EQ(form.GetBackBuffer().GetHeight(), host->height());
    }
    EXPECT_GT(solid->paints, 0);
}

TEST_F(HostWindow, AWindowedControlFillsItsHostAndTakesItsFocus) {
    TEdit edit(nullptr);
    TQtEmbedding embedding(*host, edit);
    Show();
    ExpectFills(edit);
    window.resize(220, 60);
    QApplication::processEvents();
    ExpectFills(edit);
    // The focus is given to the host, not to the edit, and has to arrive at the edit.
    host->setFocus();
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(&embedding.GetWidget(), testing::WidgetOf(edit));
}

TEST_F(HostWindow, AGraphicControlIsRepaintedWhenInvalidated) {
    TSolid solid(nullptr);
    TQtEmbedding embedding(*host, solid);
    Show();
    ExpectFills(solid);
    QApplication::processEvents();
    // The count is taken after the events of showing the window have run; otherwise a paint still
    // pending from then could be mistaken for the one that Invalidate causes.
    const int before = solid.paints;
    solid.Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(solid.paints, before + 1);
    EXPECT_EQ(embedding.GetWidget().parentWidget(), host);
}

TEST_F(HostWindow, TheControlOutlivesTheEmbeddingAndTheHost) {
    TEdit edit(nullptr);
    {
        TQtEmbedding embedding(*host, edit);
        Show();
    }
    // Deleting a QWidget deletes its children too, so the edit's widget survives only because the
    // embedding, which ended with the block above, has already taken it out of the host.
    delete host;
    ASSERT_NE(testing::WidgetOf(edit), nullptr);
    EXPECT_EQ(testing::WidgetOf(edit)->parentWidget(), nullptr);
    edit.SetText("still here");
    EXPECT_EQ(edit.GetText(), "still here");
}

TEST_F(HostWindow, MisuseIsRefusedWithALogicError) {
    TForm form(nullptr);
    TEdit parented(nullptr);
    parented.SetParent(&form);
    EXPECT_THROW(TQtEmbedding(*host, parented), std::logic_error);

    TEdit edit(nullptr);
    TQtEmbedding embedding(*host, edit);
    QWidget otherHost;
    EXPECT_THROW(TQtEmbedding(otherHost, edit), std::logic_error);
    // The refused second embedding must leave the first one untouched.
    EXPECT_EQ(testing::WidgetOf(edit)->parentWidget(), host);

    // A host inside the form itself would show the form inside itself.
    auto* panel = new TWinControl(&form);
    panel->SetParent(&form);
    EXPECT_THROW(TQtEmbedding(*testing::WidgetOf(*panel), form), std::logic_error);
    EXPECT_THROW(TQtEmbedding(*testing::WidgetOf(form), form), std::logic_error);
}

TEST_F(HostWindow, AnEmbeddedFormKeepsItsBorderStyle) {
    TForm form(nullptr);
    TQtEmbedding embedding(*host, form);
    Show();
    EXPECT_THROW(form.SetBorderStyle(bsDialog), std::logic_error);
    // The refused call changes nothing: the form still reports the style it was created with,
    // although its widget is a child of the host and not a window.
    EXPECT_EQ(form.GetBorderStyle(), bsSizeable);
    EXPECT_FALSE(testing::WidgetOf(form)->isWindow());
    EXPECT_EQ(testing::WidgetOf(form)->parentWidget(), host);
}

// The embeddings are still alive when their hosts go, so each control has to be released during
// the host's destruction, before Qt deletes the host's children.
TEST_F(HostWindow, AHostDestroyedFirstGivesTheControlBack) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    TEdit alone(nullptr);
    auto* otherHost = new QWidget;
    window.layout()->addWidget(otherHost);
    TQtEmbedding embedding(*host, form);
    TQtEmbedding aloneEmbedding(*otherHost, alone);
    Show();
    // Puts the focus inside the form, so that the host is destroyed while a control within it is
    // focused.
    edit->SetFocus();
    delete host;
    delete otherHost;
    for (TWinControl* c : {static_cast<TWinControl*>(&form), static_cast<TWinControl*>(&alone)}) {
        ASSERT_NE(testing::WidgetOf(*c), nullptr);
        EXPECT_EQ(testing::WidgetOf(*c)->parentWidget(), nullptr);
        // A widget without a parent is a window of its own, so it must be hidden or it would
        // appear on the screen.
        EXPECT_FALSE(testing::WidgetOf(*c)->isVisible());
    }
    edit->SetText("still here");
    alone.SetText("and here");
    EXPECT_EQ(edit->GetText(), "still here");
    EXPECT_EQ(alone.GetText(), "and here");
    form.SetBorderStyle(bsDialog); // a window of its own again
    // The embedding has lost its host but still knows its control.
    EXPECT_THROW(embedding.GetHost(), std::logic_error);
    EXPECT_EQ(&embedding.GetControl(), &form);
}

TEST_F(HostWindow, AControlDestroyedFirstIsNoLongerResized) {
    // Held by pointer so that the controls can be destroyed while the embeddings, declared later,
    // still exist.
    auto edit = std::make_unique<TEdit>(nullptr);
    auto solid = std::make_unique<TSolid>(nullptr);
    auto* otherHost = new QWidget;
    window.layout()->addWidget(otherHost);
    TQtEmbedding windowed(*host, *edit);
    TQtEmbedding graphic(*otherHost, *solid);
    Show();
    edit.reset();
    solid.reset();
    // The hosts still receive resize and focus events, which must no longer reach the destroyed
    // controls.
    window.resize(300, 200);
    QApplication::processEvents();
    host->setFocus();
    EXPECT_THROW(windowed.GetControl(), std::logic_error);
    EXPECT_THROW(graphic.GetControl(), std::logic_error);
    EXPECT_THROW(windowed.GetWidget(), std::logic_error);
}

TEST_F(HostWindow, AGeometryAtTheIntLimitsIsClampedLikeAnyOther) {
    TEdit edit(nullptr);
    // Not placed in the window, because a layout would replace the geometry the test sets.
    QWidget loose;
    TQtEmbedding embedding(loose, edit);
    // Given by their corners: a rectangle made from a size at these limits
    // would overflow here, in QRect's own inline code.
    for (const QRect& r : {QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)),
                           QRect(QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MIN)),
                           QRect(QPoint(INT_MAX - 1, 0), QPoint(INT_MAX, 1))}) {
        loose.setGeometry(r);
        QApplication::processEvents();
        // Only the bounds are checked, not an exact size. The rectangles are the widest possible
        // one, one with its corners reversed, and one of 2 by 2 pixels at the right limit.
        EXPECT_GE(edit.GetWidth(), 0);
        EXPECT_LE(edit.GetWidth(), MaxCoordinate);
        EXPECT_GE(edit.GetHeight(), 0);
        EXPECT_LE(edit.GetHeight(), MaxCoordinate);
    }
}

} // namespace
} // namespace qel::test
