// The toolkit's embedding of a control in a QWidget: a whole form, a windowed
// control and a graphic one follow the host's size; the control outlives the
// embedding and its host.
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

#include <memory>
#include <stdexcept>

namespace qel::test {
namespace {

// Counts its paints, so a test can tell that a repaint really reached the control and how often.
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

class HostWindow : public ::testing::Test {
  protected:
    // The layout is parented to the window and takes the host in, so the window owns both and a
    // resize of the window resizes the host.
    void SetUp() override {
        (new QVBoxLayout(&window))->addWidget(host);
        window.resize(160, 120);
    }
    // A failed assertion in here leaves this helper but not the test that called it.
    void Show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void ExpectFills(const TControl& c) {
        EXPECT_EQ(c.GetLeft(), 0);
        EXPECT_EQ(c.GetTop(), 0);
        EXPECT_EQ(c.GetWidth(), host->width());
        EXPECT_EQ(c.GetHeight(), host->height());
    }

    // Fixture members outlive the locals of a test body, so controls and embeddings made in a test
    // are gone before the window is.
    QWidget window;
    // Owned by the window once SetUp has run. A test may still delete it earlier, because a
    // deleted child takes itself out of its parent.
    QWidget* host = new QWidget;
};

TEST_F(HostWindow, AFormFillsItsHostAndPaintsItsGraphicControls) {
    TForm form(nullptr);
    form.SetBorderStyle(bsDialog);
    auto* solid = new TSolid(&form);
    solid->SetParent(&form);
    solid->SetBounds(5, 5, 20, 10);
    TQtEmbedding embedding(*host, form);
    EXPECT_NE(Application, nullptr);
    Show();
    EXPECT_EQ(testing::WidgetOf(form)->parentWidget(), host);
    for (QSize size : {QSize(160, 120), QSize(300, 90)}) {
        window.resize(size);
        QApplication::processEvents();
        ExpectFills(form);
        // Paints at once, so that the back buffer has the new size before it is read.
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
    host->setFocus();
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(&embedding.GetWidget(), testing::WidgetOf(edit));
}

TEST_F(HostWindow, AGraphicControlIsRepaintedWhenInvalidated) {
    TSolid solid(nullptr);
    TQtEmbedding embedding(*host, solid);
    Show();
    ExpectFills(solid);
    // Lets paints still pending from showing the window run first. Otherwise they could add to the
    // count below, and the exact before + 1 would not hold.
    QApplication::processEvents();
    const int before = solid.paints;
    solid.Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(solid.paints, before + 1);
    EXPECT_EQ(embedding.GetWidget().parentWidget(), host);
}

TEST_F(HostWindow, TheControlOutlivesTheEmbeddingAndTheHost) {
    TEdit edit(nullptr);
    {
        // The inner block ends the embedding first and the host is deleted after it, so the edit
        // has to survive both steps in that order.
        TQtEmbedding embedding(*host, edit);
        Show();
    }
    delete host;
    ASSERT_NE(testing::WidgetOf(edit), nullptr);
    EXPECT_EQ(testing::WidgetOf(edit)->parentWidget(), nullptr);
    edit.SetText("still here");
    EXPECT_EQ(edit.GetText(), "still here");
}

TEST_F(HostWindow, AControlWithAParentIsRefused) {
    TForm form(nullptr);
    TEdit edit(nullptr);
    edit.SetParent(&form);
    // The edit already belongs to the form, and a control with a parent cannot be given to a host
    // as well, so the constructor throws.
    EXPECT_THROW(TQtEmbedding(*host, edit), std::logic_error);
}

} // namespace
} // namespace qel::test
