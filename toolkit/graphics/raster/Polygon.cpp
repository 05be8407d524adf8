#include "toolkit/graphics/raster/Polygon.h"

#include "toolkit/graphics/raster/CrossingRule.h"
#include "toolkit/graphics/raster/IntMath.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qel::raster {
namespace {

// An edge with top.y < bottom.y, crossing the rows of CrossesRow.
struct Edge {
    Point64 top;
    Point64 bottom;
};

// The edge's crossings (CrossingRule.h) on each row from row y on.
class EdgeCrossings {
  public:
    EdgeCrossings(const Edge& e, Coord y) : EdgeCrossings(CrossingSteps(e.top, e.bottom, y)) {}
    // The crossing of the current row; then moves on to the next row.
    Coord Take() {
        const Coord column = CrossingOf(steps_.Quotient());
        steps_.Next();
        return column;
    }

  private:
    explicit EdgeCrossings(const TCrossingSteps<>& c) : steps_(c.numerator, c.step, c.divisor) {}

    FloorDivSteps steps_;
};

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
    const Coord rowBegin = std::max(top, clip.top);
    const Coord rowEnd = std::min(bottom, clip.bottom);
    // Each edge steps along from its first visible row, one row per row.
    std::vector<EdgeCrossings> crossingsOf;
    crossingsOf.reserve(edges.size());
    for (const Edge& e : edges)
        crossingsOf.emplace_back(e, std::max(e.top.y, rowBegin));
    if (rowBegin < rowEnd) // most rows of most polygons make one span
        spans.reserve(spans.size() + std::size_t(rowEnd - rowBegin));
    std::vector<Coord> crossings;
    for (Coord y = rowBegin; y < rowEnd; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (CrossesRow(edges[i].top.y, edges[i].bottom.y, y))
                crossings.push_back(crossingsOf[i].Take());
        if (crossings.size() == 2) {
            if (crossings[1] < crossings[0])
                std::swap(crossings[0], crossings[1]);
        } else {
            std::sort(crossings.begin(), crossings.end());
        }
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            AddRowSpan(spans, clip, y, crossings[k], crossings[k + 1]);
    }
}

} // namespace qel::raster
