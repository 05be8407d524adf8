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

// The two one-pixel rings of the three-dimensional styles. In each ring the
// top-left colour owns the whole top row and the bottom-right colour the whole
// bottom row. The +1 / -1 end points make each LineTo reach the corner it must
// colour, since LineTo leaves out its end point.
void DrawBevel(TCanvas& Canvas, const TFrameRect& r, TColor OuterTopLeft, TColor OuterBottomRight,
               TColor InnerTopLeft, TColor InnerBottomRight) {
    TPen& pen = Canvas.GetPen();

    pen.SetColor(OuterTopLeft);
    Canvas.MoveTo(r.Left, r.Bottom);
    Canvas.LineTo(r.Left, r.Top);
    Canvas.LineTo(Nudge(r.Right, 1), r.Top);
    Canvas.MoveTo(r.Right, Nudge(r.Top, 1));
    pen.SetColor(OuterBottomRight);
    Canvas.LineTo(r.Right, r.Bottom);
    Canvas.LineTo(Nudge(r.Left, -1), r.Bottom);

    pen.SetColor(InnerTopLeft);
    Canvas.MoveTo(Nudge(r.Left, 1), Nudge(r.Bottom, -1));
    Canvas.LineTo(Nudge(r.Left, 1), Nudge(r.Top, 1));
    Canvas.LineTo(r.Right, Nudge(r.Top, 1));
    Canvas.MoveTo(Nudge(r.Right, -1), Nudge(r.Top, 2));
    pen.SetColor(InnerBottomRight);
    Canvas.LineTo(Nudge(r.Right, -1), Nudge(r.Bottom, -1));
    Canvas.LineTo(r.Left, Nudge(r.Bottom, -1));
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
    const TFrameRect r{Left, Top, Right, Bottom};
    switch (Style) {
    case fsSimple:
        Canvas.GetPen().SetColor(LineColor);
        DrawOutline(Canvas, Left, Top, Right, Bottom);
        break;
    case fsLowered:
        DrawBevel(Canvas, r, ShadowColor, HighlightColor, DarkShadowColor, LightColor);
        break;
    case fsRaised:
        DrawBevel(Canvas, r, HighlightColor, DarkShadowColor, LightColor, ShadowColor);
        break;
    case fsEmbossed:
        DrawBevel(Canvas, r, HighlightColor, ShadowColor, ShadowColor, HighlightColor);
        break;
    case fsEngraved:
        DrawBevel(Canvas, r, ShadowColor, HighlightColor, HighlightColor, ShadowColor);
        break;
    case fsNone:
    default:
        break;
    }
}

} // namespace qel
