// Internal to the rasteriser: 64-bit coordinates, boxes and spans.
//
// Canvas coordinates are 32-bit, but once the origin is added and a box is
// grown by a pen they no longer fit; every geometry routine therefore works in
// 64-bit surface coordinates and clips to a Box before producing spans.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qel::raster {

using Coord = std::int64_t;

struct Point64 {
    Coord x = 0;
    Coord y = 0;
};

// Columns left..right-1, rows top..bottom-1.
struct Box {
    Coord left = 0;
    Coord top = 0;
    Coord right = 0;
    Coord bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

inline Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// A run of pixels starting at (x, y): to the right for a horizontal span,
// downwards for a vertical one. Spans handed to the painter lie inside the clip.
struct Span {
    Coord x = 0;
    Coord y = 0;
    Coord length = 0;
};

enum class SpanDirection { Horizontal, Vertical };

using SpanList = std::vector<Span>;

// Appends the horizontal span of row y covering columns from..to-1, clipped.
inline void AddRowSpan(SpanList& spans, const Box& clip, Coord y, Coord from, Coord to) {
    if (y < clip.top || y >= clip.bottom)
        return;
    from = std::max(from, clip.left);
    to = std::min(to, clip.right);
    if (from < to)
        spans.push_back({from, y, to - from});
}

// Appends the vertical span of column x covering rows from..to-1, clipped.
inline void AddColumnSpan(SpanList& spans, const Box& clip, Coord x, Coord from, Coord to) {
    if (x < clip.left || x >= clip.right)
        return;
    from = std::max(from, clip.top);
    to = std::min(to, clip.bottom);
    if (from < to)
        spans.push_back({x, from, to - from});
}

} // namespace qel::raster
