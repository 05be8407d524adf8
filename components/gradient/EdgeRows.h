// One edge of a filled and outlined polygon, stepped row by row: on each row
// it gives the fill crossing of the polygon rule (the first column whose
// centre lies at or right of the edge, when the edge crosses the row's centre
// line) and the pixels the line rule gives it there, both ends included, as a
// closed outline covers every vertex. Every quantity moves by one addition
// per row, however steep or shallow the edge.
//
// For bitmaps up to 2^20 pixels a side, coordinates stay below 2^23, so the
// start of each quantity is computed in 64 bits and its steps fit in 32.
#pragma once

#include "toolkit/graphics/IntMath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace qel::gradfill {

struct TPoint64 {
    std::int64_t x;
    std::int64_t y;
};

constexpr int kNoCrossing = std::numeric_limits<int>::min();

// What an edge puts on one row: its crossing, or kNoCrossing, and its
// outline columns first..last (none when first > last).
struct TEdgeRow {
    int crossing = kNoCrossing;
    int first = 0;
    int last = -1;
};

// A row of an edge and of its mirror image.
struct TEdgeRowPair {
    TEdgeRow row;
    TEdgeRow mirrored;
};

class TEdgeStepper {
  public:
    TEdgeStepper(TPoint64 a, TPoint64 b) {
        using Coord = std::int64_t;
        using raster::CeilDiv;
        if (b.y < a.y)
            std::swap(a, b);
        const Coord dx = b.x - a.x;
        const Coord dy = b.y - a.y;
        top_ = int(a.y);
        bottom_ = int(b.y);
        y_ = std::max(top_, 0);
        const Coord r = y_ - a.y;
        if (dy > 0) {
            // ceil(x - 1/2) at the row's centre line is minus the floor of
            // the negated numerator over 2dy.
            crossing_ = Steps(-(2 * dy * a.x + (2 * r + 1) * dx - dy), -2 * dx, 2 * dy);
        }
        const Coord n = std::max<Coord>(std::llabs(dx), dy);
        x0_ = int(a.x);
        if (n == 0) {
            outline_ = Outline::None;
        } else if (dy > std::llabs(dx)) {
            // One pixel a row: x = a.x + round(t dx / n), halves down.
            outline_ = Outline::OnePerRow;
            minor_ = Steps(2 * r * dx + n - 1, 2 * dx, 2 * n);
        } else if (dy == 0) {
            outline_ = Outline::Flat;
            flatFirst_ = int(std::min(a.x, b.x));
            flatLast_ = int(std::max(a.x, b.x));
        } else {
            // Pixels t = 0..n at x = a.x + su t on row a.y + round(t dy / n),
            // halves down: row a.y + r begins at t = ceil((2nr - n + 1) / 2dy),
            // which is minus a floor that steps with r.
            outline_ = Outline::Runs;
            n_ = int(n);
            su_ = dx > 0 ? 1 : -1;
            runStart_ = int(std::max<Coord>(0, Coord(CeilDiv(2 * n * r - n + 1, 2 * dy))));
            minor_ = Steps(-(2 * n * (r + 1) - n + 1), -2 * n, 2 * dy);
        }
    }

    // Whether the edge has anything on row y.
    bool Covers(int y) const { return top_ <= y && y <= bottom_; }

    // Row y, and the same row of this edge's mirror image about the vertical
    // line x = axis: the mirrored edge steps through the same rows, and its
    // roundings differ from the mirror of these only where these met an
    // exact half, which both round downwards. Rows come in increasing order
    // from the edge's first visible row on, within the rows it covers.
    TEdgeRowPair Row(int y, int axis) {
        while (y_ < y)
            Step();
        return Emit(axis);
    }

    // Row y on its own, for edges without a mirror image.
    TEdgeRow Row(int y) { return Row(y, 0).row; }

  private:
    using Steps = raster::BasicFloorDivSteps<std::int32_t>;
    enum class Outline { None, OnePerRow, Flat, Runs };

    // Where the next row's run begins; the runs' steps hold minus it.
    int RunEnd() const { return std::max(0, -minor_.Quotient()); }

    TEdgeRowPair Emit(int axis) const {
        TEdgeRowPair rows;
        if (y_ < bottom_) {
            const int crossing = -crossing_.Quotient();
            rows.row.crossing = crossing;
            rows.mirrored.crossing = 2 * axis - crossing - int(crossing_.Exact());
        }
        int halfUp = 0;
        switch (outline_) {
        case Outline::None:
            return rows;
        case Outline::OnePerRow:
            rows.row.first = rows.row.last = x0_ + minor_.Quotient();
            halfUp = int(minor_.OneShortOfExact());
            break;
        case Outline::Flat:
            rows.row.first = flatFirst_;
            rows.row.last = flatLast_;
            break;
        case Outline::Runs: {
            const int end = std::min(n_ + 1, RunEnd());
            if (runStart_ >= end)
                return rows;
            const int a = x0_ + su_ * runStart_;
            const int b = x0_ + su_ * (end - 1);
            rows.row.first = std::min(a, b);
            rows.row.last = std::max(a, b);
            break;
        }
        }
        rows.mirrored.first = 2 * axis - rows.row.last - halfUp;
        rows.mirrored.last = 2 * axis - rows.row.first - halfUp;
        return rows;
    }

    void Step() {
        if (outline_ == Outline::Runs)
            runStart_ = RunEnd();
        if (outline_ == Outline::OnePerRow || outline_ == Outline::Runs)
            minor_.Next();
        crossing_.Next();
        ++y_;
    }

    int top_ = 0;
    int bottom_ = 0;
    int y_ = 0;
    Steps crossing_;
    Outline outline_ = Outline::None;
    // The outline's x offset a row for one pixel a row; for runs, minus
    // where the next row's run begins.
    Steps minor_;
    int x0_ = 0;
    int flatFirst_ = 0;
    int flatLast_ = 0;
    int n_ = 0;
    int su_ = 1;
    int runStart_ = 0;
};

} // namespace qel::gradfill
