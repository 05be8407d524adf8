#include "components/base/Qel_qelbase.h"

#include "toolkit/graphics/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qel {

namespace {

struct TFrameRect {
    int Left, Top, Right, Bottom;
};

// v + d, held at the int range: the bevel reaches one or two pixels past its
// rectangle, and an edge at the end of the range must not overflow. A point
// that far out is clipped by the canvas either way.
int Nudge(int v, int d) {
    const std::int64_t sum = std::int64_t(v) + d;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

TFrameRect Inset(const TFrameRect& r, int by) {
    return {Nudge(r.Left, by), Nudge(r.Top, by), Nudge(r.Right, -by), Nudge(r.Bottom, -by)};
}

// One ring of the rectangle: its top-left colour owns the whole top row and
// the bottom-right colour the whole bottom row. The +1 / -1 end points make
// each LineTo reach the corner it must colour, since LineTo leaves out its end
// point.
void DrawRing(TCanvas& Canvas, const TFrameRect& r, TColor TopLeft, TColor BottomRight) {
    TPen& pen = Canvas.GetPen();
    pen.SetColor(TopLeft);
    Canvas.MoveTo(r.Left, r.Bottom);
    Canvas.LineTo(r.Left, r.Top);
    Canvas.LineTo(Nudge(r.Right, 1), r.Top);
    Canvas.MoveTo(r.Right, Nudge(r.Top, 1));
    pen.SetColor(BottomRight);
    Canvas.LineTo(r.Right, r.Bottom);
    Canvas.LineTo(Nudge(r.Left, -1), r.Bottom);
}

// The two rings of the three-dimensional styles, each width pixels wide: the
// outer ones from the rectangle inwards, then the inner ones.
void DrawBevel(TCanvas& Canvas, const TFrameRect& r, int width, TColor OuterTopLeft,
               TColor OuterBottomRight, TColor InnerTopLeft, TColor InnerBottomRight) {
    for (int k = 0; k < width; ++k)
        DrawRing(Canvas, Inset(r, k), OuterTopLeft, OuterBottomRight);
    for (int k = 0; k < width; ++k)
        DrawRing(Canvas, Inset(r, width + k), InnerTopLeft, InnerBottomRight);
}

} // namespace

void DrawOutline(TCanvas& Canvas, int Left, int Top, int Right, int Bottom) {
    Canvas.MoveTo(Left, Top);
    Canvas.LineTo(Left, Bottom);
    Canvas.LineTo(Right, Bottom);
    Canvas.LineTo(Right, Top);
    Canvas.LineTo(Left, Top);
}

void DrawFrame(TCanvas& Canvas, TFrameStyle Style, int Left, int Top, int Right, int Bottom,
               TColor HighlightColor, TColor LightColor, TColor ShadowColor, TColor DarkShadowColor,
               TColor LineColor) {
    DrawFrameRings(Canvas, Style, Left, Top, Right, Bottom, HighlightColor, LightColor,
                   ShadowColor, DarkShadowColor, LineColor, 1);
}

void DrawFrameRings(TCanvas& Canvas, TFrameStyle Style, int Left, int Top, int Right, int Bottom,
                    TColor HighlightColor, TColor LightColor, TColor ShadowColor,
                    TColor DarkShadowColor, TColor LineColor, int RingWidth) {
    const TFrameRect r{Left, Top, Right, Bottom};
    const int width = std::max(RingWidth, 1);
    switch (Style) {
    case fsSimple:
        Canvas.GetPen().SetColor(LineColor);
        for (int k = 0; k < width; ++k) {
            const TFrameRect ring = Inset(r, k);
            DrawOutline(Canvas, ring.Left, ring.Top, ring.Right, ring.Bottom);
        }
        break;
    case fsLowered:
        DrawBevel(Canvas, r, width, ShadowColor, HighlightColor, DarkShadowColor, LightColor);
        break;
    case fsRaised:
        DrawBevel(Canvas, r, width, HighlightColor, DarkShadowColor, LightColor, ShadowColor);
        break;
    case fsEmbossed:
        DrawBevel(Canvas, r, width, HighlightColor, ShadowColor, ShadowColor, HighlightColor);
        break;
    case fsEngraved:
        DrawBevel(Canvas, r, width, ShadowColor, HighlightColor, HighlightColor, ShadowColor);
        break;
    case fsNone:
    default:
        break;
    }
}

} // namespace qel
