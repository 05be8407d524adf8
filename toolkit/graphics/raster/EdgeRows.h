// Edges of filled and outlined polygons, stepped row by row together: the
// polygon and line rules of the canvas (CrossingRule.h, LineRule.h) for a
// renderer that walks many edges down the rows at once, as the gradient's fan
// does. On
// each row an edge gives the fill crossing of the polygon rule (the first
// column whose centre lies at or right of the edge, when the edge crosses the
// row's centre line) and the pixels the line rule gives it there, both ends
// included, as a closed outline covers every vertex; and the same for its
// mirror image about a vertical line, whose roundings differ from the mirror
// of these only where these met an exact half, which both round downwards.
//
// Every quantity moves by one addition per row, and the edges are kept as
// columns of plain numbers and stepped without jumps, so that the compiler
// can step several edges at once.
//
// For bitmaps up to 2^28 pixels a side, as many as a bitmap may hold in a
// row or a column, a fan's coordinates stay below 2^30 and its edges' ends
// within 2^29 of each other along either axis, so its divisors stay below
// 2^30. The steppers take edges within those bounds: each quantity's
// starting numerator, a sum of products of a coordinate or a row offset
// (below 2^30) with a difference of the ends (below 2^29), stays below 2^61
// and is computed in 64 bits, and its steps, a remainder plus its step
// included, fit in 32.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/VectorClones.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace qel::raster {

constexpr int kNoCrossing = std::numeric_limits<int>::min();
// The outline columns of an edge with no pixels on a row.
constexpr int kNoOutlineFirst = 0;
constexpr int kNoOutlineLast = -1;

// Rows of several edges: edge k's crossing, or kNoCrossing, and its outline
// columns first..last (none when first > last); with room for a vector's
// lanes past the last edge (VectorClones.h), where the steppers write too.
struct TEdgeRows {
    std::vector<int> crossings;
    std::vector<int> firsts;
    std::vector<int> lasts;

    explicit TEdgeRows(std::size_t count)
        : crossings(count + kLanesOfAVX2, kNoCrossing),
          firsts(count + kLanesOfAVX2, kNoOutlineFirst),
          lasts(count + kLanesOfAVX2, kNoOutlineLast) {}
};

class TEdgeSteppers {
  public:
    // Makes room for count edges in all, so that adding them allocates
    // nothing more.
    void Reserve(std::size_t count);

    // Adds the edge from a to b as the next edge; both within the bounds
    // above.
    void Add(Point64 a, Point64 b);

    // Gives edges [from, to) on row y, and the same row of their mirror
    // images about the vertical line x = axis; the rows after them, up to a
    // vector's lanes, are left with anything. An edge not on the row gives
    // nothing. Rows a step or two on from an edge's last are stepped to; any
    // other row, before or far after it, is started afresh.
    void Rows(int y, int from, int to, int axis, TEdgeRows& rows, TEdgeRows& mirrored);

  private:
    // Rows' work, in a version for each processor (VectorClones.h); the
    // versions are chosen inside this class's own file, as some compilers
    // cannot choose them across files.
    void RowsOnThisProcessor(int y, int from, int to, int axis, TEdgeRows& rows,
                             TEdgeRows& mirrored);
    // Starts edges [from, to) afresh at row y where stepping, longestStep
    // rows at most, would not reach it.
    void StartAfreshWhereFar(int y, int from, int to, std::int32_t longestStep);

    // One floor-division stepper per edge and quantity, as in
    // FloorDivSteps: quotient, remainder, their steps, divisor.
    struct TSteps {
        std::vector<std::int32_t> quotient;
        std::vector<std::int32_t> remainder;
        std::vector<std::int32_t> stepQuotient;
        std::vector<std::int32_t> stepRemainder;
        std::vector<std::int32_t> divisor;

        void Resize(std::size_t size);
        // Sets up stepper k, to be put at its first numerator by Restart.
        void Add(std::size_t k, std::int64_t step, std::int64_t divisorValue);
        // Restarts stepper k at the given numerator.
        void Restart(std::size_t k, std::int64_t numerator);
    };

    // Puts edge k's quantities at row y0, within the edge's rows.
    void Start(std::size_t k, Coord y0);
    // Makes the columns hold count edges, and the lanes of a vector after
    // them, which read as nothing.
    void MakeRoom(std::size_t count);

    std::vector<Point64> upper_; // the end the edge runs down from
    std::vector<Point64> lower_;
    std::vector<std::int32_t> top_;
    std::vector<std::int32_t> bottom_;
    std::vector<std::int32_t> row_; // the row each edge's quantities are at
    int lastRow_ = -2;              // the row asked for last
    TSteps crossing_;
    // The outline: for one pixel a row, its offset from x0; for runs, minus
    // where the next row's run begins.
    TSteps minor_;
    std::vector<std::int32_t> onePerRow_; // all ones when the edge is steep
    std::vector<std::int32_t> runs_;      // all ones when it has runs of pixels
    std::vector<std::int32_t> runStart_;  // where the current row's run begins
    // Pixels x0 + su * t; t = 0..fixedLast when the outline neither steps
    // nor runs (one row, or none: fixedLast -1).
    std::vector<std::int32_t> x0_;
    std::vector<std::int32_t> su_;
    std::vector<std::int32_t> n_;
    std::vector<std::int32_t> fixedLast_;
};

} // namespace qel::raster
