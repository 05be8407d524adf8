// The linear fills: N bands of rows or columns that tile the bitmap, band i
// spanning MulDiv(i, size, N) up to MulDiv(i + 1, size, N). The plain fills
// ramp from the first colour over N steps (never reaching the last); the
// mid-band fills rise to the last colour at band N div 2 and fall back.
#include "components/gradient/reference/ReferenceDrawing.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/MulDiv.h"

namespace qel::gradfill {

namespace {

enum class TBandAxis { Rows, Columns };

template <class BandColor>
void FillBands(TBitmap& bitmap, TBandAxis axis, int N, BandColor colorOf) {
    TCanvas& canvas = bitmap.GetCanvas();
    const int W = bitmap.GetWidth();
    const int H = bitmap.GetHeight();
    TRect band{0, 0, W, H};
    for (int i = 0; i < N; ++i) {
        if (axis == TBandAxis::Rows) {
            band.Top = MulDiv(i, H, N);
            band.Bottom = MulDiv(i + 1, H, N);
        } else {
            band.Left = MulDiv(i, W, N);
            band.Right = MulDiv(i + 1, W, N);
        }
        canvas.GetBrush().SetColor(colorOf(i));
        canvas.FillRect(band);
    }
}

void FillLinear(TBitmap& bitmap, TBandAxis axis, int N, const TColorRamp& ramp) {
    FillBands(bitmap, axis, N, [&](int i) { return LinearBandColor(i, N, ramp); });
}

void FillMidBand(TBitmap& bitmap, TBandAxis axis, int N, const TColorRamp& ramp) {
    FillBands(bitmap, axis, N, [&](int i) { return MidBandColor(i, N, ramp); });
}

} // namespace

void DrawHorizontalBands(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    FillLinear(bitmap, TBandAxis::Rows, N, ramp);
}

void DrawVerticalBands(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    FillLinear(bitmap, TBandAxis::Columns, N, ramp);
}

void DrawMidBandHorizontal(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    FillMidBand(bitmap, TBandAxis::Rows, N, ramp);
}

void DrawMidBandVertical(TBitmap& bitmap, int N, const TColorRamp& ramp) {
    FillMidBand(bitmap, TBandAxis::Columns, N, ramp);
}

} // namespace qel::gradfill
