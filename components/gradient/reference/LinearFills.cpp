// The linear fills: N bands of rows or columns that tile the bitmap, band i
// spanning MulDiv(i, size, N) up to MulDiv(i + 1, size, N), each one fill
// rectangle in its band colour (ColorRamp.h).
#include "components/gradient/reference/Primitives.h"

#include "toolkit/graphics/MulDiv.h"

namespace qel::gradfill {

namespace {

enum class TBandAxis { Rows, Columns };

// Colour is the only thing in which the linear and mid-band fills differ, so colorOf maps a band
// index to its colour and the geometry is shared. New entries go after whatever out already holds.
template <class BandColor>
void AppendBands(TPrimitives& out, TBandAxis axis, int W, int H, int N, BandColor colorOf,
                 TListPart part) {
    // The two edges across the axis keep these full-size values; each pass rewrites only the two
    // along it.
    TRect band{0, 0, W, H};
    // A band depends on i alone, so a start moved by part still yields the same final rectangle.
    for (int i = UpwardsFrom(part, 0, N); i < N; ++i) {
        if (axis == TBandAxis::Rows) {
            // A band's end and the next one's start are the same expression, so no rounding can
            // open a gap or overlap. With H = 100 and N = 4, band 1 covers rows 25 to 49. With
            // more bands than rows, some have Top equal to Bottom.
            band.Top = MulDiv(i, H, N);
            band.Bottom = MulDiv(i + 1, H, N);
        } else {
            band.Left = MulDiv(i, W, N);
            band.Right = MulDiv(i + 1, W, N);
        }
        const TColor color = colorOf(i);
        out.push_back({TPrimitive::FillRect, band, {}, color, color});
    }
}

void AppendLinear(TPrimitives& out, TBandAxis axis, int W, int H, int N, const TColorRamp& ramp,
                  TListPart part) {
    // The lambda's reference captures are used only during this call.
    AppendBands(
        out, axis, W, H, N, [&](int i) { return LinearBandColor(i, N, ramp); }, part);
}

void AppendMidBand(TPrimitives& out, TBandAxis axis, int W, int H, int N, const TColorRamp& ramp,
                   TListPart part) {
    AppendBands(
        out, axis, W, H, N, [&](int i) { return MidBandColor(i, N, ramp); }, part);
}

} // namespace

// Horizontal bands divide H, hence the Rows axis.
void AppendHorizontalBands(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                           TListPart part) {
    AppendLinear(out, TBandAxis::Rows, W, H, N, ramp, part);
}

void AppendVerticalBands(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                         TListPart part) {
    AppendLinear(out, TBandAxis::Columns, W, H, N, ramp, part);
}

void AppendMidBandHorizontal(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                             TListPart part) {
    AppendMidBand(out, TBandAxis::Rows, W, H, N, ramp, part);
}

void AppendMidBandVertical(TPrimitives& out, int W, int H, int N, const TColorRamp& ramp,
                           TListPart part) {
    AppendMidBand(out, TBandAxis::Columns, W, H, N, ramp, part);
}

} // namespace qel::gradfill
