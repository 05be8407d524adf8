/*
 * The state of the demo window right after it opens is pinned down here: geometry, starting
 * values, focus, tab order, stored panel properties and painted pixels. Each test shows the window
 * first, and those that depend on keyboard focus also wait until it is active. Values are compared
 * with literals, while the gradients are compared with a fresh rendering by the panel itself,
 * backed by a few fixed colours.
 */
#include "DemoWindowFixture.h"

#include "toolkit/graphics/Color.h"

namespace qel::test {
namespace {

using DemoStartup = DemoWindow;

TEST_F(DemoStartup, WindowOpensAsAFixedDialogWithItsCaptionSizeAndPlace) {
    ShowWindow();
    EXPECT_EQ(form->GetCaption(), "Gradient Fill Example");
    EXPECT_EQ(Window()->windowTitle().toStdString(), "Gradient Fill Example");
    EXPECT_EQ(form->GetClientWidth(), 543);
    EXPECT_EQ(form->GetClientHeight(), 400);
    EXPECT_EQ(Window()->size(), QSize(543, 400));
    EXPECT_EQ(form->GetColor(), clBtnFace);
    EXPECT_EQ(form->GetLeft(), 423);
    EXPECT_EQ(form->GetTop(), 273);
    // The form's position is that of the outer frame, title bar included, whereas the sizes above
    // are those of the client area.
    EXPECT_EQ(Window()->frameGeometry().topLeft(), QPoint(423, 273));

    const Qt::WindowFlags flags = Window()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(Window()->minimumSize(), Window()->maximumSize());
}

TEST_F(DemoStartup, ControlsShowTheStartingChoicesAndTheFocusIsOnExit) {
    ShowWindow();
    // Qt reports no focus widget until one of the application's windows is active, so the focus
    // checks at the end need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    Settle();

    EXPECT_EQ(form->RGSelect->GetItemIndex(), 0);
    // Counted because the loop alone would also pass if no button were checked.
    int checked = 0;
    for (auto* button : WidgetOf(*form->RGSelect)->findChildren<QRadioButton*>())
        if (button->isChecked()) {
            ++checked;
            EXPECT_EQ(button->text().toStdString(), "Horizontal");
        }
    EXPECT_EQ(checked, 1);

    EXPECT_EQ(form->CBoxGridMode->GetItemIndex(), 0);
    EXPECT_EQ(static_cast<QComboBox*>(WidgetOf(*form->CBoxGridMode))->currentText().toStdString(),
              "None");
    EXPECT_FALSE(form->SBToggleColors->GetDown());
    EXPECT_EQ(form->NIONumColors->GetText(), "32");
    EXPECT_EQ(form->ColSel1->GetSelColor(), clYellow);
    EXPECT_EQ(form->ColSel2->GetSelColor(), clFuchsia);
    EXPECT_EQ(form->CselGrid->GetSelColor(), clTeal);

    EXPECT_EQ(form->GetActiveControl(), form->BButExit);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*form->BButExit));
}

TEST_F(DemoStartup, TabKeyVisitsTheControlsInTabOrder) {
    ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    // The focus starts on the exit button, the last entry, so the first Tab wraps round to ColSel1
    // and the seventh comes back to the exit button. A control added to the tab order needs its
    // place in this list.
    TWinControl* const chain[] = {form->ColSel1,      form->ColSel2,      form->RGSelect,
                                  form->NIONumColors, form->CBoxGridMode, form->CselGrid,
                                  form->BButExit};
    for (TWinControl* expected : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // Must stop the test here, since focused is dereferenced just below and the next key would
        // go to it.
        ASSERT_NE(focused, nullptr);
        // The radio group hands the focus to its checked item.
        const bool onExpected =
            focused == WidgetOf(*expected) || focused->parentWidget() == WidgetOf(*expected);
        EXPECT_TRUE(onExpected) << "expected " << expected->GetName();
    }
}

TEST_F(DemoStartup, PanelsAreLoadedWithTheirStoredProperties) {
    ShowWindow();
    struct Expected {
        TGradFill* panel;
        bool flipped;
        TColor first, last;
        TGradType type;
        int bands;
    };
    // The two panels differ in flip, colours, direction and band count, so properties loaded into
    // the wrong panel do not go unnoticed.
    for (const Expected& e : {Expected{form->GFQuad, false, clYellow, clFuchsia, gtHoriz, 32},
                              Expected{form->GradFill3, true, 0x846648, 0xC4D0E0, gtVert, 64}}) {
        SCOPED_TRACE(e.panel->GetName());
        EXPECT_EQ(e.panel->GetColorFlipped(), e.flipped);
        EXPECT_EQ(e.panel->GetColorFirst(), e.first);
        EXPECT_EQ(e.panel->GetColorLast(), e.last);
        EXPECT_EQ(e.panel->GetFillType(), e.type);
        EXPECT_EQ(e.panel->GetNrColors(), e.bands);
        EXPECT_EQ(e.panel->GetGridMode(), gmNone);
        EXPECT_EQ(e.panel->GetGridColor(), clNavy);
        EXPECT_EQ(e.panel->GetFrameStyle(), fsNone);
    }
}

TEST_F(DemoStartup, LargePanelIsPaintedWithItsGradientStartingInYellow) {
    ShowWindow();
    // This compares the panel with its own rendering and would accept a wrong gradient drawn the
    // same way twice. The fixed yellow corner pixel below ties it to an absolute colour.
    EXPECT_EQ(PixelsDifferingFromGradient(*form->GFQuad), 0);
    EXPECT_EQ(PanelPixel(0, 0), clYellow);
}

TEST_F(DemoStartup, LabelsAreDrawnTransparentlyOverTheStripAndTheMarginsShowTheWindowColour) {
    ShowWindow();
    TGradFill& strip = *form->GradFill3;
    // The strip as it would look with no labels on it, in its own coordinates; the back buffer is
    // read in form coordinates, hence fx and fy below.
    TBitmap expected;
    expected.SetSize(strip.GetWidth(), strip.GetHeight());
    strip.DrawGradient(expected);

    struct LabelCount {
        TLabel* label;
        TColor ink;
        int inkPixels = 0, stripPixels = 0, area = 0;
    };
    LabelCount labels[] = {{form->Label1, clNavy}, {form->Label3, clWhite}};
    int strayPixels = 0;
    for (int y = 0; y < strip.GetHeight(); ++y)
        for (int x = 0; x < strip.GetWidth(); ++x) {
            const int fx = strip.GetLeft() + x, fy = strip.GetTop() + y;
            const TColor shown = BackBuffer().GetCanvas().GetPixel(fx, fy);
            const TColor gradient = expected.GetCanvas().GetPixel(x, y);
            // The label whose rectangle holds this pixel, or null. Right and bottom edges are
            // exclusive.
            LabelCount* over = nullptr;
            for (auto& l : labels)
                if (fx >= l.label->GetLeft() && fx < l.label->GetLeft() + l.label->GetWidth() &&
                    fy >= l.label->GetTop() && fy < l.label->GetTop() + l.label->GetHeight())
                    over = &l;
            // Away from the labels the strip must match the gradient exactly.
            if (!over) {
                strayPixels += shown != gradient;
                continue;
            }
            // A pixel that is neither pure ink nor pure gradient, such as a smoothed letter edge,
            // counts towards the area only.
            ++over->area;
            over->inkPixels += shown == over->ink;
            over->stripPixels += shown == gradient;
        }
    EXPECT_EQ(strayPixels, 0);
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label->GetName());
        EXPECT_GT(l.inkPixels, 20) << "the text is not drawn in its colour";
        // A label that filled its background would hide the gradient and fail here.
        EXPECT_GT(l.stripPixels, l.area / 2) << "the strip does not show around the text";
    }

    // The strip stops 6 pixels short of the right edge and 7 above the bottom.
    EXPECT_EQ(strip.GetLeft() + strip.GetWidth(), form->GetClientWidth() - 6);
    EXPECT_EQ(strip.GetTop() + strip.GetHeight(), form->GetClientHeight() - 7);
    // clBtnFace names a system colour, so it is resolved to the RGB value that pixels hold.
    const TColor face = ColorToRGB(clBtnFace);
    int marginPixels = 0, faceColoured = 0;
    for (int y = strip.GetTop(); y < form->GetClientHeight(); ++y)
        for (int x = 0; x < form->GetClientWidth(); ++x) {
            // There is no left bound, so what gets examined is the margin to the right of the
            // strip and the one below it.
            const bool inStrip =
                x < strip.GetLeft() + strip.GetWidth() && y < strip.GetTop() + strip.GetHeight();
            const TLabel& l1 = *form->Label1;
            // Keeps Label1's text out of the count where the label reaches past the strip.
            const bool underLabel1 = x >= l1.GetLeft() && x < l1.GetLeft() + l1.GetWidth() &&
                                     y < l1.GetTop() + l1.GetHeight();
            if (inStrip || underLabel1)
                continue;
            ++marginPixels;
            faceColoured += BackBuffer().GetCanvas().GetPixel(x, y) == face;
        }
    // At least 342 pixels must have been examined; otherwise the equality below could hold as 0 ==
    // 0.
    EXPECT_GE(marginPixels, 6 * 57);
    EXPECT_EQ(faceColoured, marginPixels);
}

} // namespace
} // namespace qel::test
