/*
 * Lays out controls on a form, runs the paint cycle and reads single pixels to check what was
 * painted where, in which order and how often. ShowForm does the first painting; later changes
 * reach the back buffer once events are processed or the form is updated. Small controls defined
 * inside the tests probe the canvas or fail in their Paint, and a TSolid beside a failing one
 * shows that the cycle goes on.
 */
#include "Fixtures.h"

#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Label.h"

#include <QImage>
#include <QPixmap>

namespace qel::test {
namespace {

using PaintCycle = FormTest;

TColor ScreenPixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return TColor(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

TEST_F(PaintCycle, GraphicControlsPaintInCreationOrderBeneathWindowedOnes) {
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(120, 10, 60, 20);
    auto* red = new TSolid(form.get(), clRed);
    red->SetParent(form.get());
    red->SetBounds(0, 0, 100, 100);
    auto* blue = new TSolid(form.get(), clBlue);
    blue->SetParent(form.get());
    blue->SetBounds(50, 50, 100, 60);
    auto* green = new TSolid(form.get(), clLime);
    green->SetParent(form.get());
    green->SetBounds(110, 0, 90, 40); // created after the edit, still beneath it
    ShowForm();

    // (25,25) lies in red alone, (75,75) in red and blue, (190,110) in no control. (140,20) is
    // under the edit, yet the buffer is lime there: the edit does not paint into the buffer.
    EXPECT_EQ(PixelOf(Buffer(), 25, 25), clRed);
    EXPECT_EQ(PixelOf(Buffer(), 75, 75), clBlue); // the later control wins
    EXPECT_EQ(PixelOf(Buffer(), 190, 110), clWhite);
    EXPECT_EQ(PixelOf(Buffer(), 140, 20), clLime);
    // The grab includes child widgets, so here the edit shows. The test fixes no colour for it and
    // asks only that the lime is covered.
    const QImage screen = Window()->grab().toImage();
    EXPECT_EQ(ScreenPixel(screen, 115, 5), clLime);
    EXPECT_NE(ScreenPixel(screen, 140, 20), clLime); // the edit lies above
}

TEST_F(PaintCycle, EachControlDrawsInItsOwnCoordinatesClippedToItsRectangle) {
    struct TProbe : TGraphicControl {
        using TGraphicControl::TGraphicControl;
        void Paint() override {
            brushOnEntry = GetCanvas().GetBrush().GetColor();
            GetCanvas().GetBrush().SetColor(clRed); // must not leak into the next paint
            // Reaches far outside the 20 by 20 control on all sides; only clipping keeps the red
            // inside.
            GetCanvas().FillRect({-50, -50, 500, 500});
        }
        // clNone differs from the expected white, so the check fails if Paint never runs.
        TColor brushOnEntry = clNone;
    };
    auto* first = new TProbe(form.get());
    first->SetParent(form.get());
    first->SetBounds(10, 10, 20, 20);
    auto* second = new TProbe(form.get());
    second->SetParent(form.get());
    second->SetBounds(40, 10, 20, 20);
    ShowForm();

    EXPECT_EQ(second->brushOnEntry, clWhite);
    // The first control covers 10 to 29 on both axes: (29,29) is its last pixel and (30,30) the
    // first outside. x 35 is in the gap before the second control at 40.
    EXPECT_EQ(PixelOf(Buffer(), 10, 10), clRed);
    EXPECT_EQ(PixelOf(Buffer(), 29, 29), clRed);
    EXPECT_EQ(PixelOf(Buffer(), 30, 30), clWhite);
    EXPECT_EQ(PixelOf(Buffer(), 9, 10), clWhite);
    EXPECT_EQ(PixelOf(Buffer(), 35, 15), clWhite);
}

TEST_F(PaintCycle, TransparentLabelShowsWhatLiesBeneathAroundItsText) {
    auto* panel = new TSolid(form.get(), clNavy);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 200, 120);
    auto* transparent = new TLabel(form.get());
    transparent->SetParent(form.get());
    transparent->SetLeft(10);
    transparent->SetTransparent(true);
    transparent->GetFont().SetColor(clYellow);
    transparent->GetFont().SetHeight(-20);
    transparent->SetCaption("MW");
    auto* opaque = new TLabel(form.get());
    opaque->SetParent(form.get());
    opaque->SetBounds(10, 60, 10, 10);
    opaque->SetColor(clRed);
    opaque->GetFont().SetColor(clYellow);
    opaque->SetCaption("MW");
    ShowForm();

    ASSERT_GT(transparent->GetWidth(), 0); // sized to its text
    // Smoothed glyph edges may blend the two colours; they land in other, which is not checked.
    int navy = 0, yellow = 0, other = 0;
    for (int y = transparent->GetTop(); y < transparent->GetTop() + transparent->GetHeight(); ++y)
        for (int x = 10; x < 10 + transparent->GetWidth(); ++x) {
            const TColor c = PixelOf(Buffer(), x, y);
            (c == clNavy ? navy : c == clYellow ? yellow : other)++;
        }
    EXPECT_GT(navy, 0);
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(PixelOf(Buffer(), opaque->GetLeft() + opaque->GetWidth() - 1, 60), clRed);
}

TEST_F(PaintCycle, BackgroundIsErasedBeneathANonOpaqueControl) {
    auto* control = new TSolid(form.get(), clRed);
    control->SetParent(form.get());
    control->SetBounds(10, 10, 50, 50);
    ShowForm();
    ASSERT_EQ(PixelOf(Buffer(), 20, 20), clRed);

    // With nothing painted by the control, the pixel shows what the cycle put beneath it; red left
    // over would mean that nothing was erased.
    control->skipPaint = true;
    control->Invalidate();
    Paint();
    EXPECT_EQ(PixelOf(Buffer(), 20, 20), clWhite);
}

TEST_F(PaintCycle, InvalidateIsCountedAndPaintsInTheNextCycle) {
    auto* control = new TSolid(form.get(), clRed);
    control->SetParent(form.get());
    control->SetBounds(10, 10, 50, 50);
    ShowForm();
    // Showing may paint more than once, so the checks count from here.
    const int paints = control->paints;
    const auto requests = control->GetRepaintRequests();

    control->Invalidate();
    control->Invalidate();
    EXPECT_EQ(control->GetRepaintRequests(), requests + 2);
    EXPECT_EQ(control->paints, paints); // not yet
    // Processes events without calling Paint(), whose Update could add a paint of its own and blur
    // the count.
    QApplication::processEvents();
    EXPECT_EQ(control->paints, paints + 1); // both requests in one cycle

    control->SetVisible(false);
    Paint();
    EXPECT_EQ(PixelOf(Buffer(), 20, 20), clWhite);
}

TEST_F(PaintCycle, AnExceptionInPaintIsReportedAndTheOthersStillPaint) {
    struct TFailing : TGraphicControl {
        using TGraphicControl::TGraphicControl;
        void Paint() override { throw std::runtime_error("paint failed"); }
    };
    auto* failing = new TFailing(form.get());
    failing->SetParent(form.get());
    failing->SetBounds(0, 0, 50, 50);
    auto* after = new TSolid(form.get(), clRed);
    after->SetParent(form.get());
    after->SetBounds(60, 0, 50, 50);
    ::testing::internal::CaptureStderr();
    ShowForm();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    // The exception's text has no full stop; the report adds one.
    EXPECT_NE(reported.find("paint failed."), std::string::npos);
    EXPECT_EQ(PixelOf(Buffer(), 70, 10), clRed);
}

// A control too large for a bitmap of its own is not painted and is logged
// once, without the error report: in a paint event its dialog would paint the
// form again, and again.
TEST_F(PaintCycle, AControlTooLargeForABitmapIsLoggedOnceAndTheOthersStillPaint) {
    struct TOversized : TGraphicControl {
        using TGraphicControl::TGraphicControl;
        void Paint() override {
            TBitmap whole;
            whole.SetSize(GetWidth(), GetHeight());
        }
    };
    auto* oversized = new TOversized(form.get());
    oversized->SetParent(form.get());
    oversized->SetBounds(0, 0, 20000, 20000);
    auto* after = new TSolid(form.get(), clRed);
    after->SetParent(form.get());
    after->SetBounds(60, 0, 50, 50);
    ::testing::internal::CaptureStderr();
    ShowForm();
    // A second painting gives the failure a chance to be logged again.
    form->Repaint();
    const std::string logged = ::testing::internal::GetCapturedStderr();
    const std::string line =
        "Cannot create a bitmap of 20000 x 20000 pixels: too large; it is not painted";
    // Must stop here on failure: npos + 1 is 0, so the next search would start over at the
    // beginning.
    ASSERT_NE(logged.find(line), std::string::npos) << logged;
    EXPECT_EQ(logged.find(line, logged.find(line) + 1), std::string::npos) << logged;
    // The log line has "too large;", so the same words with a full stop could only come from the
    // error report.
    EXPECT_EQ(logged.find("too large."), std::string::npos) << logged;
    EXPECT_EQ(PixelOf(Buffer(), 70, 10), clRed);
}

} // namespace
} // namespace qel::test
