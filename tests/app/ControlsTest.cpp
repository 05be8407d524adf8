/*
 * Operates the demo window's controls as a user would and checks that the gradient panel follows.
 * Each test clicks or picks, then compares the panel's properties, the selectors and the painted
 * pixels. The fixture keeps a running count of the panel's repaint requests, so that consecutive
 * checks in a test each demand a new request.
 */
#include "DemoWindowFixture.h"

namespace qel::test {
namespace {

class DemoControls : public DemoWindow {
  protected:
    void SetUp() override {
        DemoWindow::SetUp();
        ShowWindow();
    }
    // The panel asked for a repaint since the last call, and the paint cycle
    // shows exactly its rendering.
    void ExpectPanelRepaintedWithItsGradient() {
        EXPECT_GT(form->GFQuad->GetRepaintRequests(), seenRepaints) << "no repaint requested";
        seenRepaints = form->GFQuad->GetRepaintRequests();
        EXPECT_EQ(PixelsDifferingFromGradient(*form->GFQuad), 0);
    }
    void ExpectColours(TColor first, TColor last) {
        EXPECT_EQ(form->GFQuad->GetColorFirst(), first);
        EXPECT_EQ(form->GFQuad->GetColorLast(), last);
        EXPECT_EQ(form->ColSel1->GetSelColor(), first);
        EXPECT_EQ(form->ColSel2->GetSelColor(), last);
        // The corner lies in the first band of the horizontal fill, which the tests calling this
        // leave selected and without a grid.
        EXPECT_EQ(PanelPixel(0, 0), first);
    }
    // The panel's request count at the last check; a test that needs an exact number sets it
    // first, as the toggle test does.
    std::uint64_t seenRepaints = 0;
};

TEST_F(DemoControls, EveryRadioItemSelectsItsFillTypeAndHorizontalReturnsToTheStartPicture) {
    TBitmap start;
    start.Assign(BackBuffer());
    // The order matters: a position here is both the radio item's index and the TGradType value
    // expected, so Radial at 6 must give TGradType(6).
    const char* items[] = {"Horizontal",  "Vertical", "MidBandHoriz", "MidBandVert", "EllipticFull",
                           "EllipticFit", "Radial",   "DiagGrid",     "Rectangle"};
    // Runs backwards because the window starts on Horizontal: the first click is then a real
    // change, and the last one returns to the fill that the start picture shows.
    for (int k = 8; k >= 0; --k) {
        SCOPED_TRACE(items[k]);
        ClickRadioItem(items[k]);
        EXPECT_EQ(form->RGSelect->GetItemIndex(), k);
        EXPECT_EQ(form->GFQuad->GetFillType(), TGradType(k));
        ExpectPanelRepaintedWithItsGradient();
    }
    int changed = 0;
    for (int y = 0; y < start.GetHeight(); ++y)
        for (int x = 0; x < start.GetWidth(); ++x)
            changed += BackBuffer().GetCanvas().GetPixel(x, y) != start.GetCanvas().GetPixel(x, y);
    EXPECT_EQ(changed, 0);
}

TEST_F(DemoControls, BothGridsRightAfterStartAreDrawnInNavyAlthoughTheSelectorShowsTeal) {
    PickListItem(*form->CBoxGridMode, 3);
    EXPECT_EQ(form->CBoxGridMode->GetText(), "Both");
    EXPECT_EQ(form->GFQuad->GetGridMode(), gmBoth);
    EXPECT_EQ(form->GFQuad->GetGridColor(), clNavy);
    EXPECT_EQ(form->CselGrid->GetSelColor(), clTeal);
    ExpectPanelRepaintedWithItsGradient();
    // Walks down the middle column, which the horizontal grid lines cross. The gradient runs from
    // yellow to fuchsia, both with full red, while navy has none, so navy pixels can only come
    // from the grid.
    int navy = 0;
    for (int y = 0; y < form->GFQuad->GetHeight(); ++y)
        navy += PanelPixel(form->GFQuad->GetWidth() / 2, y) == clNavy;
    EXPECT_GT(navy, 0);

    PickColour(*form->CselGrid, "clRed");
    EXPECT_EQ(form->GFQuad->GetGridColor(), clRed);
    ExpectPanelRepaintedWithItsGradient();
}

TEST_F(DemoControls, GridColourPickedWithoutAGridRepaintsThePanelUnchanged) {
    TBitmap before;
    before.Assign(BackBuffer());
    PickColour(*form->CselGrid, "clBlue");
    EXPECT_EQ(form->GFQuad->GetGridColor(), clBlue);
    EXPECT_EQ(form->GFQuad->GetGridMode(), gmNone);
    ExpectPanelRepaintedWithItsGradient();
    int changed = 0;
    // Only the panel's area is compared, because the selector itself now looks different. The
    // saved picture is of the whole window, hence the panel's offset on that side.
    for (int y = 0; y < form->GFQuad->GetHeight(); ++y)
        for (int x = 0; x < form->GFQuad->GetWidth(); ++x)
            changed += PanelPixel(x, y) != before.GetCanvas().GetPixel(form->GFQuad->GetLeft() + x,
                                                                       form->GFQuad->GetTop() + y);
    EXPECT_EQ(changed, 0);
}

TEST_F(DemoControls, EachEndColourSelectorChangesOnlyItsOwnColour) {
    PickColour(*form->ColSel1, "clRed");
    // TColor keeps red in the low byte, so 0x0000FF is red, not blue.
    ExpectColours(TColor(0x0000FF), clFuchsia);
    EXPECT_FALSE(form->GFQuad->GetColorFlipped());
    EXPECT_FALSE(form->SBToggleColors->GetDown());
    ExpectPanelRepaintedWithItsGradient();

    PickColour(*form->ColSel2, "clBlue");
    ExpectColours(TColor(0x0000FF), clBlue);
    ExpectPanelRepaintedWithItsGradient();
}

TEST_F(DemoControls, ToggleExchangesPanelAndSelectorColoursWithOneRepaint) {
    // Taken before the click so that the exact count below leaves out requests made while the
    // window was set up.
    seenRepaints = form->GFQuad->GetRepaintRequests();
    ClickOnGraphicControl(*form->SBToggleColors);
    EXPECT_TRUE(form->SBToggleColors->GetDown());
    EXPECT_TRUE(form->GFQuad->GetColorFlipped());
    ExpectColours(clFuchsia, clYellow);
    // The selectors were assigned, which raises no change handler.
    EXPECT_EQ(form->GFQuad->GetRepaintRequests(), seenRepaints + 1);
    ExpectPanelRepaintedWithItsGradient();

    ClickOnGraphicControl(*form->SBToggleColors);
    EXPECT_FALSE(form->SBToggleColors->GetDown());
    EXPECT_FALSE(form->GFQuad->GetColorFlipped());
    ExpectColours(clYellow, clFuchsia);
    ExpectPanelRepaintedWithItsGradient();
}

TEST_F(DemoControls, ColourPickedWhileTheToggleIsDownFollowsTheFlip) {
    ClickOnGraphicControl(*form->SBToggleColors);
    PickColour(*form->ColSel1, "clBlue");
    ExpectColours(clBlue, clYellow);
    // While flipped, the first colour shown is the stored last one. Yellow and fuchsia show as
    // fuchsia and yellow; picking blue in the first selector replaces the stored fuchsia, so
    // flipping back gives yellow and blue.
    EXPECT_EQ(form->GFQuad->GetColorLastUnflipped(), clBlue);
    ExpectPanelRepaintedWithItsGradient();

    ClickOnGraphicControl(*form->SBToggleColors);
    EXPECT_FALSE(form->SBToggleColors->GetDown());
    ExpectColours(clYellow, clBlue);
    ExpectPanelRepaintedWithItsGradient();
}

} // namespace
} // namespace qel::test
