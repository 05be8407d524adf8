#include "toolkit/graphics/raster/Polygon.h"

#include "toolkit/graphics/raster/IntMath.h"

#include <algorithm>
#include <vector>

namespace qel::raster {
namespace {

// An edge with top.y < bottom.y; it crosses the centres of rows top.y..bottom.y-1.
struct Edge {
    Point64 top;
    Point64 bottom;
};

// The first column whose pixel centre lies at or right of the edge on row y:
// ceil(x - 1/2), where x is where the edge meets the line through the row's
// pixel centres, computed exactly.
Coord FirstColumnRightOf(const Edge& e, Coord y) {
    const Int128 dy = e.bottom.y - e.top.y;
    const Int128 dx = e.bottom.x - e.top.x;
    const Int128 numerator = 2 * dy * e.top.x + (2 * Int128(y - e.top.y) + 1) * dx - dy;
    return Coord(CeilDiv(numerator, 2 * dy));
}

} // namespace

void PolygonFillSpans(std::span<const Point64> points, const Box& clip, SpanList& spans) {
    if (points.size() < 3 || clip.Empty())
        return;
    std::vector<Edge> edges;
    edges.reserve(points.size());
    Coord top = points[0].y;
    Coord bottom = points[0].y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point64 a = points[i];
        const Point64 b = points[(i + 1) % points.size()];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        if (a.y < b.y)
            edges.push_back({a, b});
        else if (b.y < a.y)
            edges.push_back({b, a});
    }
    std::vector<Coord> crossings;
    const Coord rowEnd = std::min(bottom, clip.bottom);
    for (Coord y = std::max(top, clip.top); y < rowEnd; ++y) {
        crossings.clear();
        for (const Edge& e : edges)
            if (e.top.y <= y && y < e.bottom.y)
                crossings.push_back(FirstColumnRightOf(e, y));
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            AddRowSpan(spans, clip, y, crossings[k], crossings[k + 1]);
    }
}

} // namespace qel::raster
