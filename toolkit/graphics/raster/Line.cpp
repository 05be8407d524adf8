#include "toolkit/graphics/raster/Line.h"

#include "toolkit/graphics/raster/IntMath.h"
#include "toolkit/graphics/raster/LineRule.h"

#include <cstdlib>

namespace qel::raster {
namespace {

// A horizontal line as rows of stamps: one span per covered row.
void HorizontalLine(Point64 a, Coord dx, Coord width, const Box& clip, SpanList& spans) {
    const Coord lo = width / 2;
    const Coord first = dx > 0 ? a.x : a.x + dx + 1;
    const Coord last = dx > 0 ? a.x + dx - 1 : a.x;
    const Coord rowEnd = std::min(a.y - lo + width, clip.bottom);
    for (Coord row = std::max(a.y - lo, clip.top); row < rowEnd; ++row)
        AddRowSpan(spans, clip, row, first - lo, last - lo + width);
}

// A vertical line as columns of stamps: one strided span per covered column.
void VerticalLine(Point64 a, Coord dy, Coord width, const Box& clip, SpanList& spans) {
    const Coord lo = width / 2;
    const Coord first = dy > 0 ? a.y : a.y + dy + 1;
    const Coord last = dy > 0 ? a.y + dy - 1 : a.y;
    const Coord columnEnd = std::min(a.x - lo + width, clip.right);
    for (Coord column = std::max(a.x - lo, clip.left); column < columnEnd; ++column)
        AddColumnSpan(spans, clip, column, first - lo, last - lo + width);
}

// A solid 1-pixel line that is neither horizontal nor vertical: one pixel per
// major position c in cBegin..cEnd-1, at minor v0 + LineMinorAt(t) (LineRule.h)
// for t = |c - u0|, stepped without divisions. Pixels of consecutive major
// positions on the same minor line make one span along the major axis.
SpanDirection ThinLine(bool xMajor, Coord u0, Coord v0, Coord su, Coord dv, Coord n, Coord cBegin,
                       Coord cEnd, const Box& clip, SpanList& spans) {
    const Coord t0 = su > 0 ? cBegin - u0 : u0 - cBegin;
    FloorDivSteps minor(LineMinorNumerator(t0, dv, n), 2 * Int128(dv) * su, 2 * n);
    const auto addRun = [&](Coord v, Coord from, Coord to) {
        if (xMajor)
            AddRowSpan(spans, clip, v, from, to);
        else
            AddColumnSpan(spans, clip, v, from, to);
    };
    Coord runStart = cBegin;
    Coord runMinor = v0 + minor.Quotient();
    for (Coord c = cBegin + 1; c < cEnd; ++c) {
        minor.Next();
        const Coord v = v0 + minor.Quotient();
        if (v != runMinor) {
            addRun(runMinor, runStart, c);
            runStart = c;
            runMinor = v;
        }
    }
    if (cBegin < cEnd)
        addRun(runMinor, runStart, cEnd);
    return xMajor ? SpanDirection::Horizontal : SpanDirection::Vertical;
}

} // namespace

SpanDirection LineSpans(Point64 a, Point64 b, const LineStyle& style, Coord& phase, const Box& clip,
                        SpanList& spans) {
    const Coord dx = b.x - a.x;
    const Coord dy = b.y - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Coord n = xMajor ? std::llabs(dx) : std::llabs(dy);
    const Coord startPhase = phase;
    phase += n;
    if (n == 0 || clip.Empty())
        return SpanDirection::Horizontal;
    const Coord width = style.width;
    if (style.dashes.empty() && dy == 0) {
        HorizontalLine(a, dx, width, clip, spans);
        return SpanDirection::Horizontal;
    }
    if (style.dashes.empty() && dx == 0) {
        VerticalLine(a, dy, width, clip, spans);
        return SpanDirection::Vertical;
    }

    // u is the major axis, v the minor one; pixel t (0 <= t < n) sits at
    // u0 + su * t, v0 + round(t * dv / n).
    const Coord u0 = xMajor ? a.x : a.y;
    const Coord v0 = xMajor ? a.y : a.x;
    const Coord su = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const Coord dv = xMajor ? dy : dx;
    const Coord majorBegin = xMajor ? clip.left : clip.top;
    const Coord majorEnd = xMajor ? clip.right : clip.bottom;
    const auto minorAt = [&](Coord t) { return v0 + LineMinorAt(t, dv, n); };

    const Coord lo = width / 2;
    const Coord uFirst = u0;
    const Coord uLast = u0 + su * (n - 1);
    const Coord cBegin = std::max(std::min(uFirst, uLast) - lo, majorBegin);
    const Coord cEnd = std::min(std::max(uFirst, uLast) - lo + width, majorEnd);
    if (style.dashes.empty() && width == 1)
        return ThinLine(xMajor, u0, v0, su, dv, n, cBegin, cEnd, clip, spans);
    for (Coord c = cBegin; c < cEnd; ++c) {
        // The pixels whose stamps reach major position c.
        Coord tA = su > 0 ? c - u0 + lo - width + 1 : u0 - c - lo;
        Coord tB = tA + width - 1;
        tA = std::max<Coord>(tA, 0);
        tB = std::min(tB, n - 1);
        if (tA > tB)
            continue;
        if (!style.dashes.empty()) {
            const auto size = Coord(style.dashes.size());
            if (style.dashes[std::size_t((startPhase + tA) % size)] != '#')
                continue;
        }
        const Coord vA = minorAt(tA);
        const Coord vB = minorAt(tB);
        const Coord from = std::min(vA, vB) - lo;
        const Coord to = std::max(vA, vB) - lo + width;
        if (xMajor)
            AddColumnSpan(spans, clip, c, from, to);
        else
            AddRowSpan(spans, clip, c, from, to);
    }
    return xMajor ? SpanDirection::Vertical : SpanDirection::Horizontal;
}

} // namespace qel::raster
