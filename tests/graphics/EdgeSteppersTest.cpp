// The edge steppers against the rules they step: for each edge and row, the
// crossing of the polygon rule (CrossingSteps) and the outline run of the
// line rule (every pixel of the line, both ends included), and the same for
// the edge's mirror image, worked out on the mirrored points themselves.
// Rows are asked for in order, with steps of a few rows, and out of order.
#include "toolkit/graphics/raster/CrossingRule.h"
#include "toolkit/graphics/raster/EdgeRows.h"
#include "toolkit/graphics/raster/LineRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ranges>
#include <vector>

namespace qel::raster {
namespace {

struct TEdge {
    Point64 a;
    Point64 b;
};

// What one edge gives one row.
struct TEdgeRow {
    int crossing = kNoCrossing;
    int first = kNoOutlineFirst;
    int last = kNoOutlineLast;

    bool HasOutline() const { return first <= last; }
};

// The rules applied to the edge directly.
TEdgeRow RuleRow(TEdge e, Coord y) {
    Point64 top = e.a;
    Point64 bottom = e.b;
    if (bottom.y < top.y)
        std::swap(top, bottom);
    TEdgeRow row;
    if (CrossesRow(top.y, bottom.y, y)) {
        const TCrossingSteps steps = CrossingSteps(top, bottom, y);
        row.crossing = int(CrossingOf(FloorDiv(steps.numerator, steps.divisor)));
    }
    // Pixels t = 0..n of the line, along its major axis; a point has none.
    const Coord dx = e.b.x - e.a.x;
    const Coord dy = e.b.y - e.a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Coord n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0)
        return row;
    const auto pixel = [&](Coord t) {
        const Coord along = (xMajor ? dx : dy) > 0 ? t : -t;
        return xMajor ? Point64{e.a.x + along, e.a.y + LineMinorAt(t, dy, n)}
                      : Point64{e.a.x + LineMinorAt(t, dx, n), e.a.y + along};
    };
    // Rows and columns move one way along the line, so the pixels on row y
    // are one run of t, with the outermost columns at its ends.
    const Coord down = dy < 0 ? -1 : 1;
    const auto ts = std::views::iota(Coord(0), n + 1);
    const auto runEdge = [&](bool onRowToo) {
        return std::ranges::partition_point(ts,
                                            [&](Coord t) {
                                                const Coord past = (pixel(t).y - y) * down;
                                                return past < 0 || (onRowToo && past == 0);
                                            }) -
               ts.begin();
    };
    const Coord runFirst = runEdge(false);
    const Coord runEnd = runEdge(true);
    if (runFirst < runEnd) {
        const Coord x1 = pixel(runFirst).x;
        const Coord x2 = pixel(runEnd - 1).x;
        row.first = int(std::min(x1, x2));
        row.last = int(std::max(x1, x2));
    }
    return row;
}

TEdge Mirrored(TEdge e, int axis) {
    return {{2 * axis - e.a.x, e.a.y}, {2 * axis - e.b.x, e.b.y}};
}

::testing::AssertionResult SameRow(const TEdgeRows& rows, std::size_t k, const TEdgeRow& want) {
    const TEdgeRow got{rows.crossings[k], rows.firsts[k], rows.lasts[k]};
    if (got.crossing != want.crossing)
        return ::testing::AssertionFailure()
               << "crossing " << got.crossing << " instead of " << want.crossing;
    if (got.HasOutline() != want.HasOutline() ||
        (want.HasOutline() && (got.first != want.first || got.last != want.last)))
        return ::testing::AssertionFailure() << "outline " << got.first << ".." << got.last
                                             << " instead of " << want.first << ".." << want.last;
    return ::testing::AssertionSuccess();
}

// Steep, shallow, diagonal, level, upright edges and a point, both ways
// round, some with minor offsets at exact halves (dv / n = 1/2, 3/2, ...),
// on either side of the axes below.
const std::vector<TEdge> kEdges = {
    {{10, 0}, {13, 12}}, {{13, 12}, {10, 0}}, {{10, 2}, {30, 7}}, {{30, 7}, {10, 2}},
    {{5, 3}, {15, 13}},  {{15, 3}, {5, 13}},  {{4, 6}, {20, 6}},  {{8, 1}, {8, 9}},
    {{7, 7}, {7, 7}},    {{20, 0}, {21, 2}},  {{20, 0}, {23, 2}}, {{20, 0}, {19, 6}},
    {{0, 0}, {-9, 18}},  {{-4, 5}, {40, 16}}, {{12, 4}, {9, 10}}, {{3, 0}, {6, 2}},
    {{50, 1}, {-50, 3}}, {{11, 0}, {12, 40}}, {{2, 30}, {17, 0}}, {{6, 2}, {1, 12}},
};
constexpr int kAxes[] = {0, 7, 12};
constexpr Coord kLastRow = 45;

// Edges as far apart and as long as the steppers take (EdgeRows.h): ends
// below 2^30, within 2^29 of each other; steep, with runs, across row 0 and
// column 0.
constexpr Coord kFar = (Coord(1) << 30) - 1;
constexpr Coord kLong = (Coord(1) << 29) - 1;
const std::vector<TEdge> kLongestEdges = {
    {{kFar, kFar - kLong}, {kFar - kLong + 2, kFar}},
    {{-kFar, kFar - kLong + 3}, {-kFar + kLong, kFar - 4}},
    {{kFar - kLong, kFar}, {kFar, kFar - kLong + 1}},
    {{kFar, -(kLong / 2)}, {kFar - kLong + 1, kLong / 2 + 1}},
    {{-(kLong / 2), kLong / 2}, {kLong / 2 + 1, 3}},
};

// Rows holding what no edge gives, so that an edge the steppers leave out
// shows.
TEdgeRows Unwritten(std::size_t count) {
    TEdgeRows rows(count);
    for (std::vector<int>* column : {&rows.crossings, &rows.firsts, &rows.lasts})
        std::ranges::fill(*column, std::numeric_limits<int>::max());
    return rows;
}

// Edges [from, to) of those added.
struct TRange {
    int from;
    int to;
};

// Asks the steppers for edges on each row of rowsAsked, in that order, the
// i-th time for ranges[i] of them, round again when they run out, and checks
// each answer against the rules.
void ExpectRulesOnRows(const std::vector<TEdge>& edges, const std::vector<Coord>& rowsAsked,
                       const std::vector<TRange>& ranges) {
    for (const int axis : kAxes) {
        TEdgeSteppers steppers;
        for (const TEdge& e : edges)
            steppers.Add(e.a, e.b);
        for (std::size_t i = 0; i < rowsAsked.size(); ++i) {
            const Coord y = rowsAsked[i];
            const TRange range = ranges[i % ranges.size()];
            TEdgeRows rows = Unwritten(edges.size());
            TEdgeRows mirrored = Unwritten(edges.size());
            steppers.Rows(int(y), range.from, range.to, axis, rows, mirrored);
            for (auto k = std::size_t(range.from); k < std::size_t(range.to); ++k) {
                const TEdge e = edges[k];
                SCOPED_TRACE(::testing::Message()
                             << "edge (" << e.a.x << ", " << e.a.y << ") - (" << e.b.x << ", "
                             << e.b.y << "), row " << y << ", axis " << axis << ", edges "
                             << range.from << ".." << range.to);
                ASSERT_TRUE(SameRow(rows, k, RuleRow(e, y)));
                ASSERT_TRUE(SameRow(mirrored, k, RuleRow(Mirrored(e, axis), y))) << " (mirrored)";
            }
        }
    }
}

void ExpectRulesOnRows(const std::vector<TEdge>& edges, const std::vector<Coord>& rowsAsked) {
    ExpectRulesOnRows(edges, rowsAsked, {{0, int(edges.size())}});
}

TEST(EdgeSteppers, EveryRowInOrderGivesTheRulesCrossingsAndOutlines) {
    std::vector<Coord> rowsAsked;
    for (Coord y = 0; y <= kLastRow; ++y)
        rowsAsked.push_back(y);
    ExpectRulesOnRows(kEdges, rowsAsked);
}

// Steps of two rows are stepped to, longer ones and going back start afresh.
TEST(EdgeSteppers, SkippedAndRepeatedRowsGiveTheSameAsEveryRow) {
    ExpectRulesOnRows(kEdges,
                      {0, 2, 4, 5, 9, 9, 10, 3, 1, 16, 17, 19, 40, 6, 7, 8, 12, 30, 31, 45});
}

// Ranges of every length from none to all, so that edges are left behind
// for a row or several and given in whole vectors and leftovers.
TEST(EdgeSteppers, RangesOfEdgesGiveTheRulesCrossingsAndOutlines) {
    const int all = int(kEdges.size());
    std::vector<TRange> ranges;
    for (int length = 0; length <= all; ++length) {
        const int from = (length * 7) % (all - length + 1);
        ranges.push_back({from, from + length});
    }
    std::vector<Coord> rowsAsked;
    for (Coord y = 0; y <= kLastRow; ++y)
        rowsAsked.push_back(y);
    ExpectRulesOnRows(kEdges, rowsAsked, ranges);
}

// Rows at the ends and in the middle of the longest edges, in order and
// going back, started afresh and stepped to.
TEST(EdgeSteppers, LongestEdgesGiveTheRulesCrossingsAndOutlines) {
    const Coord middle = kFar - kLong / 2;
    ExpectRulesOnRows(kLongestEdges,
                      {0, 1, 3, kLong / 2, kLong / 2 + 1, kLong / 2 + 2, kFar - kLong,
                       kFar - kLong + 1, kFar - kLong + 3, middle, middle + 1, middle + 2, kFar - 5,
                       kFar - 4, kFar - 1, kFar, kFar - kLong + 2, 2});
}

} // namespace
} // namespace qel::raster
