// The TGradFill shell: starting values, setters and their repaint requests,
// the colour pair and the flip, and the paint pipeline onto the control's
// canvas with OnPaint drawing last.
#include "GradientTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace qel;
using namespace qel::test;

TEST(GradFill, StartsAsA121PixelSixteenBandMaroonToYellowPanel) {
    TGradFill f(nullptr);
    EXPECT_EQ(f.ClassName(), "TGradFill");
    EXPECT_EQ(f.GetWidth(), 121);
    EXPECT_EQ(f.GetHeight(), 121);
    EXPECT_FALSE(f.GetColorFlipped());
    EXPECT_EQ(f.GetColorFirst(), clMaroon);
    EXPECT_EQ(f.GetColorLast(), clYellow);
    EXPECT_EQ(f.GetColorFirstUnflipped(), clMaroon);
    EXPECT_EQ(f.GetColorLastUnflipped(), clYellow);
    EXPECT_EQ(f.GetFillType(), gtHoriz);
    EXPECT_EQ(f.GetFrameStyle(), fsNone);
    EXPECT_EQ(f.GetGridMode(), gmNone);
    EXPECT_EQ(f.GetGridColor(), clNavy);
    EXPECT_EQ(f.GetNrColors(), 16);
    EXPECT_FALSE(f.OnPaint);

    TBitmap b;
    b.SetWidth(121);
    b.SetHeight(121);
    // The bitmap has the panel's own size, so the 16 bands divide 121 rows: band 15 starts at 15 *
    // 121 / 16 = 113.4, row 113. Its green is 15 * 255 / 16, rounded to 239 instead of yellow's
    // 255.
    f.DrawGradient(b);
    EXPECT_EQ(Pixel(b, 60, 0), clMaroon);
    // Band 15 (rows 113..120) is step 15 of 16, short of yellow.
    EXPECT_EQ(Pixel(b, 60, 120), StepColor(clMaroon, clYellow, 15, 16));
}

TEST(GradFill, NrColorsIsClampedToOneTo255) {
    // Values out of range are moved to the nearer limit, not refused: -7 becomes 1 and 1000
    // becomes 255. The pairs 0 and 1, 255 and 256 sit on either side of the limits.
    const std::pair<int, int> cases[] = {{0, 1},     {-7, 1},    {1, 1},     {16, 16},
                                         {255, 255}, {256, 255}, {1000, 255}};
    TGradFill f(nullptr);
    for (auto [given, kept] : cases) {
        f.SetNrColors(given);
        EXPECT_EQ(f.GetNrColors(), kept) << given;
    }
}

TEST(GradFill, EverySetterRepaintsEvenWithoutAChange) {
    TGradFill f(nullptr);
    // Each setter is handed the value it already holds, so one that returned early on an equal
    // value would fail. SetFillType is not in the list because it does return early, as the next
    // test checks.
    const std::function<void()> setters[] = {
        [&] { f.SetColorFlipped(f.GetColorFlipped()); },
        [&] { f.SetColorFirst(f.GetColorFirst()); },
        [&] { f.SetColorLast(f.GetColorLast()); },
        [&] { f.SetFrameStyle(f.GetFrameStyle()); },
        [&] { f.SetGridColor(f.GetGridColor()); },
        [&] { f.SetGridMode(f.GetGridMode()); },
        [&] { f.SetNrColors(f.GetNrColors()); },
    };
    for (const auto& set : setters) {
        // The count is read again for each setter, so every one must add exactly one request of
        // its own.
        const auto before = f.GetRepaintRequests();
        set();
        EXPECT_EQ(f.GetRepaintRequests(), before + 1);
    }
}

TEST(GradFill, FillTypeRepaintsOnlyOnChange) {
    TGradFill f(nullptr);
    auto before = f.GetRepaintRequests();
    // gtHoriz is the starting value, so this call changes nothing. The count is not read again
    // later on, so the +1 at the end covers all three calls together.
    f.SetFillType(gtHoriz);
    EXPECT_EQ(f.GetRepaintRequests(), before);
    f.SetFillType(gtRadial);
    EXPECT_EQ(f.GetFillType(), gtRadial);
    EXPECT_EQ(f.GetRepaintRequests(), before + 1);
    f.SetFillType(gtRadial);
    EXPECT_EQ(f.GetRepaintRequests(), before + 1);
}

TEST(GradFill, FlipExchangesTheReportedPairAndKeepsTheStoredOne) {
    constexpr TColor A = 0x0000AA, B = 0x00BB00, C = 0xCC0000;
    TGradFill f(nullptr);
    f.SetColorFirst(A);
    f.SetColorLast(B);

    f.SetColorFlipped(true);
    EXPECT_EQ(f.GetColorFirst(), B);
    EXPECT_EQ(f.GetColorLast(), A);
    // Setting the flag twice must not flip back: it is a state, not a toggle. The stored pair
    // stays (A, B) while the reported one is (B, A).
    f.SetColorFlipped(true);
    EXPECT_EQ(f.GetColorFirst(), B);
    EXPECT_EQ(f.GetColorLast(), A);
    EXPECT_EQ(f.GetColorFirstUnflipped(), A);
    EXPECT_EQ(f.GetColorLastUnflipped(), B);

    // While flipped a new first colour lands in the stored last slot.
    f.SetColorFirst(C);
    EXPECT_EQ(f.GetColorFirst(), C);
    EXPECT_EQ(f.GetColorLast(), A);
    EXPECT_EQ(f.GetColorFirstUnflipped(), A);
    EXPECT_EQ(f.GetColorLastUnflipped(), C);
    // The stored pair is now (A, C), and without the flip it is reported as it stands.
    f.SetColorFlipped(false);
    EXPECT_EQ(f.GetColorFirst(), A);
    EXPECT_EQ(f.GetColorLast(), C);

    f.SetColorFlipped(true);
    // The mirror case: while flipped, a new last colour goes to the stored first slot, turning (A,
    // C) into (B, C).
    f.SetColorLast(B);
    EXPECT_EQ(f.GetColorFirstUnflipped(), B);
    EXPECT_EQ(f.GetColorLastUnflipped(), C);
}

TEST(GradFill, FlippedPanelDrawsFromTheReportedFirstColour) {
    // Sixteen rows and the starting 16 bands give one row per band, so row 15 is step 15. From
    // white to black each channel there is 255 - 239 = 16, not yet black.
    auto b = Render(4, 16, [](TGradFill& f) {
        f.SetColorFirst(clBlack);
        f.SetColorLast(clWhite);
        f.SetColorFlipped(true);
    });
    EXPECT_EQ(Pixel(*b, 0, 0), clWhite);
    EXPECT_EQ(Pixel(*b, 0, 15), StepColor(clWhite, clBlack, 15, 16));
}

TEST(GradFill, SettersStoreSystemColoursUnconverted) {
    TGradFill f(nullptr);
    f.SetColorFirst(clBtnFace);
    f.SetColorLast(clWindow);
    f.SetGridColor(clBtnFace);
    // The getters must give back the very constants. A setter that resolved clBtnFace to a plain
    // colour would lose the name under which a layout stores it.
    EXPECT_EQ(f.GetColorFirst(), clBtnFace);
    EXPECT_EQ(f.GetColorLast(), clWindow);
    EXPECT_EQ(f.GetGridColor(), clBtnFace);
}

namespace {

// A control whose canvas draws into a bitmap, as the toolkit's paint cycle
// points it at a window's back buffer.
struct PaintTarget {
    // Declared before fill and therefore destroyed after it, since fill's canvas holds a pointer
    // into these pixels.
    TBitmap screen;
    TGradFill fill{nullptr};
    PaintTarget(int w, int h) {
        screen.SetWidth(w);
        screen.SetHeight(h);
        // A fresh bitmap is white, so this other colour makes a pixel that Paint leaves out differ
        // from the same pixel in a separately drawn bitmap.
        screen.GetCanvas().GetBrush().SetColor(0x00ABCDEF);
        screen.GetCanvas().FillRect({0, 0, w, h});
        fill.SetWidth(w);
        fill.SetHeight(h);
        // The pointer is taken once the screen has its final size. The last w is the row stride,
        // equal to the width here.
        fill.GetCanvas().SetSurface({screen.GetScanLine(0), w, h, w});
    }
};

} // namespace

TEST(GradFillPaint, CopiesTheRenderedImageThenRaisesOnPaint) {
    PaintTarget t(30, 20);
    t.fill.SetFillType(gtRadial);
    t.fill.SetGridMode(gmVert);
    t.fill.SetFrameStyle(fsEmbossed);
    // The handler sees the gradient in place and draws a line over it.
    TColor underLine = -1;
    TObject* sender = nullptr;
    t.fill.OnPaint = [&](TObject* s) {
        sender = s;
        // The pixel is read before the line is drawn over it, so it shows what Paint had already
        // put on the canvas when the handler was called.
        underLine = t.fill.GetCanvas().GetPixel(5, 10);
        TCanvas& c = t.fill.GetCanvas();
        c.GetPen().SetColor(0x00010203);
        c.MoveTo(0, 10);
        // Ending at x = 30, one past the last column, covers the row through x = 29 even if the
        // end point itself is not drawn.
        c.LineTo(30, 10);
    };
    t.fill.Paint();

    TBitmap expected;
    expected.SetWidth(30);
    expected.SetHeight(20);
    // Drawn from the same panel but into a separate bitmap, this is the picture without the
    // handler's line; row 10 is therefore the only one where the screen may differ.
    t.fill.DrawGradient(expected);
    EXPECT_EQ(sender, &t.fill);
    EXPECT_EQ(underLine, Pixel(expected, 5, 10));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(Pixel(t.screen, x, y), y == 10 ? 0x00010203 : Pixel(expected, x, y))
                << x << ", " << y;

    // The next paint builds the image afresh and the handler draws again.
    t.fill.Paint();
    EXPECT_EQ(Pixel(t.screen, 7, 10), 0x00010203);
    EXPECT_EQ(Pixel(t.screen, 7, 11), Pixel(expected, 7, 11));
}

TEST(GradFillPaint, SetsTheControlPenToSolidCopy) {
    PaintTarget t(5, 5);
    // The pen is first given other values, so the checks show that Paint sets style and mode, not
    // that a new pen happens to have them.
    t.fill.GetCanvas().GetPen().SetStyle(psDot);
    t.fill.GetCanvas().GetPen().SetMode(pmXor);
    t.fill.Paint();
    EXPECT_EQ(t.fill.GetCanvas().GetPen().GetStyle(), psSolid);
    EXPECT_EQ(t.fill.GetCanvas().GetPen().GetMode(), pmCopy);
}

TEST(GradFillPaint, AHandlerErrorReachesTheCaller) {
    PaintTarget t(4, 4);
    // One band makes the whole panel the first colour, so maroon at (0, 0) afterwards shows that
    // the gradient was already on the screen when the handler threw.
    t.fill.SetNrColors(1);
    t.fill.OnPaint = [](TObject*) { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(t.fill.Paint(), std::runtime_error);
    EXPECT_EQ(Pixel(t.screen, 0, 0), clMaroon);
}

TEST(GradFill, DescribesItsPictureInWordsForScreenReaders) {
    TGradFill f(nullptr);
    f.SetNrColors(32);
    f.SetColorFirst(clYellow);
    f.SetColorLast(clFuchsia);
    f.SetFillType(gtRadial);
    EXPECT_EQ(f.DescribeForAccessibility(), "Radial gradient, 32 bands, from Yellow to Fuchsia");
    // The reported pair, as drawn.
    f.SetColorFlipped(true);
    EXPECT_EQ(f.DescribeForAccessibility(), "Radial gradient, 32 bands, from Fuchsia to Yellow");

    // One band takes the singular. Grid and frame are mentioned only when present, and 0x00000080
    // is described by the colour name that belongs to its value.
    f.SetNrColors(1);
    f.SetFillType(gtRect);
    f.SetGridMode(gmVert);
    f.SetGridColor(0x00000080);
    f.SetFrameStyle(fsEngraved);
    EXPECT_EQ(f.DescribeForAccessibility(), "Rectangular gradient, 1 band, from Fuchsia to Yellow, "
                                            "vertical grid lines in Maroon, engraved frame");
    // An ordinal without a name still reads.
    f.SetFillType(static_cast<TGradType>(200));
    f.SetGridMode(gmNone);
    f.SetFrameStyle(fsNone);
    EXPECT_EQ(f.DescribeForAccessibility(), "Gradient, 1 band, from Fuchsia to Yellow");
    // With no name of its own, that is the panel's accessible name.
    EXPECT_EQ(f.AccessibleNameText(), f.DescribeForAccessibility());
    // A name set explicitly takes precedence over the generated description.
    f.SetAccessibleName("Preview");
    EXPECT_EQ(f.AccessibleNameText(), "Preview");
}
