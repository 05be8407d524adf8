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
    bool any = false;
    for (Coord t = 0; n > 0 && t <= n; ++t) {
        const Coord along = (xMajor ? dx : dy) > 0 ? t : -t;
        const Coord x = xMajor ? e.a.x + along : e.a.x + LineMinorAt(t, dx, n);
        const Coord py = xMajor ? e.a.y + LineMinorAt(t, dy, n) : e.a.y + along;
        if (py != y)
            continue;
        row.first = any ? std::min(row.first, int(x)) : int(x);
        row.last = any ? std::max(row.last, int(x)) : int(x);
        any = true;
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

// Asks the steppers for every edge on each row of rowsAsked, in that order,
// and checks each answer against the rules.
void ExpectRulesOnRows(const std::vector<Coord>& rowsAsked) {
    for (const int axis : kAxes) {
        TEdgeSteppers steppers;
        for (const TEdge& e : kEdges)
            steppers.Add(e.a, e.b);
        TEdgeRows rows(kEdges.size());
        TEdgeRows mirrored(kEdges.size());
        for (const Coord y : rowsAsked) {
            steppers.Rows(int(y), 0, int(kEdges.size()), axis, rows, mirrored);
            for (std::size_t k = 0; k < kEdges.size(); ++k) {
                const TEdge e = kEdges[k];
                SCOPED_TRACE(::testing::Message()
                             << "edge (" << e.a.x << ", " << e.a.y << ") - (" << e.b.x << ", "
                             << e.b.y << "), row " << y << ", axis " << axis);
                ASSERT_TRUE(SameRow(rows, k, RuleRow(e, y)));
                ASSERT_TRUE(SameRow(mirrored, k, RuleRow(Mirrored(e, axis), y))) << " (mirrored)";
            }
        }
    }
}

TEST(EdgeSteppers, EveryRowInOrderGivesTheRulesCrossingsAndOutlines) {
    std::vector<Coord> rowsAsked;
    for (Coord y = 0; y <= kLastRow; ++y)
        rowsAsked.push_back(y);
    ExpectRulesOnRows(rowsAsked);
}

// Steps of two rows are stepped to, longer ones and going back start afresh.
TEST(EdgeSteppers, SkippedAndRepeatedRowsGiveTheSameAsEveryRow) {
    ExpectRulesOnRows({0, 2, 4, 5, 9, 9, 10, 3, 1, 16, 17, 19, 40, 6, 7, 8, 12, 30, 31, 45});
}

} // namespace
} // namespace qel::raster
