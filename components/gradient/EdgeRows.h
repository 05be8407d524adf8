// One edge of a filled and outlined polygon, stepped row by row: on each row
// it gives the fill crossing of the polygon rule (the first column whose
// centre lies at or right of the edge, when the edge crosses the row's centre
// line) and the pixels the line rule gives it there, both ends included, as a
// closed outline covers every vertex. Every quantity moves by one addition
// per row, however steep or shallow the edge.
//
// Coordinates stay below 2^23 for bitmaps up to 2^20 pixels a side, so every
// product below fits in 64 bits.
#pragma once

#include "toolkit/graphics/IntMath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace qel::gradfill {

struct TPoint64 {
    std::int64_t x;
    std::int64_t y;
};

// What an edge puts on one row: the crossing when it crosses, and the
// outline columns first..last (none when first > last).
struct TEdgeRow {
    bool crosses = false;
    int crossing = 0;
    int first = 0;
    int last = -1;
};

class TEdgeStepper {
  public:
    using Coord = std::int64_t;

    TEdgeStepper(TPoint64 a, TPoint64 b) {
        using raster::CeilDiv;
        using raster::FloorDivSteps;
        if (b.y < a.y)
            std::swap(a, b);
        const Coord dx = b.x - a.x;
        const Coord dy = b.y - a.y;
        top_ = a.y;
        bottom_ = b.y;
        y_ = std::max<Coord>(top_, 0);
        const Coord r = y_ - a.y;
        if (dy > 0) {
            // ceil(x - 1/2) at the row's centre line is minus the floor of
            // the negated numerator over 2dy.
            crossing_ = FloorDivSteps(-(2 * dy * a.x + (2 * r + 1) * dx - dy), -2 * dx, 2 * dy);
        }
        const Coord n = std::max<Coord>(std::llabs(dx), dy);
        x0_ = a.x;
        if (n == 0) {
            outline_ = Outline::None;
        } else if (dy > std::llabs(dx)) {
            // One pixel a row: x = a.x + round(t dx / n), halves down.
            outline_ = Outline::OnePerRow;
            minor_ = FloorDivSteps(2 * r * dx + n - 1, 2 * dx, 2 * n);
        } else if (dy == 0) {
            outline_ = Outline::Flat;
            flatFirst_ = std::min(a.x, b.x);
            flatLast_ = std::max(a.x, b.x);
        } else {
            // Pixels t = 0..n at x = a.x + su t on row a.y + round(t dy / n),
            // halves down: row a.y + r begins at t = ceil((2nr - n + 1) / 2dy),
            // which is minus a floor that steps with r.
            outline_ = Outline::Runs;
            n_ = n;
            su_ = dx > 0 ? 1 : -1;
            runStart_ = std::max<Coord>(0, Coord(CeilDiv(2 * n * r - n + 1, 2 * dy)));
            nextRun_ = FloorDivSteps(-(2 * n * (r + 1) - n + 1), -2 * n, 2 * dy);
        }
    }

    // Whether the edge has anything on row y.
    bool Covers(int y) const { return top_ <= y && y <= bottom_; }

    // The edge on row y; rows come in increasing order from its first
    // visible row on, within the rows it covers.
    TEdgeRow Row(int y) {
        while (y_ < y)
            Step();
        TEdgeRow row;
        if (y < bottom_) {
            row.crosses = true;
            row.crossing = int(-crossing_.Quotient());
        }
        switch (outline_) {
        case Outline::None:
            break;
        case Outline::OnePerRow:
            row.first = row.last = int(x0_ + minor_.Quotient());
            break;
        case Outline::Flat:
            row.first = int(flatFirst_);
            row.last = int(flatLast_);
            break;
        case Outline::Runs: {
            const Coord end = std::min(n_ + 1, RunEnd());
            if (runStart_ < end) {
                const Coord a = x0_ + su_ * runStart_;
                const Coord b = x0_ + su_ * (end - 1);
                row.first = int(std::min(a, b));
                row.last = int(std::max(a, b));
            }
            break;
        }
        }
        return row;
    }

    // The row that Row(y) just gave, for the mirror image of this edge about
    // the vertical line x = axis: the mirrored edge steps through the same
    // rows, and its roundings differ from the mirror of these only where
    // these met an exact half, which both round downwards.
    TEdgeRow Mirrored(const TEdgeRow& row, int axis) const {
        TEdgeRow mirrored;
        mirrored.crosses = row.crosses;
        if (row.crosses)
            mirrored.crossing = 2 * axis - row.crossing - int(crossing_.Exact());
        if (row.first <= row.last) {
            const int halfUp = outline_ == Outline::OnePerRow && minor_.OneShortOfExact();
            mirrored.first = 2 * axis - row.last - halfUp;
            mirrored.last = 2 * axis - row.first - halfUp;
        }
        return mirrored;
    }

  private:
    enum class Outline { None, OnePerRow, Flat, Runs };

    Coord RunEnd() const { return std::max<Coord>(0, -nextRun_.Quotient()); }

    void Step() {
        if (outline_ == Outline::Runs) {
            runStart_ = RunEnd();
            nextRun_.Next();
        } else if (outline_ == Outline::OnePerRow) {
            minor_.Next();
        }
        crossing_.Next();
        ++y_;
    }

    Coord top_ = 0;
    Coord bottom_ = 0;
    Coord y_ = 0;
    raster::FloorDivSteps crossing_;
    Outline outline_ = Outline::None;
    raster::FloorDivSteps minor_;
    Coord x0_ = 0;
    Coord flatFirst_ = 0;
    Coord flatLast_ = 0;
    Coord n_ = 0;
    Coord su_ = 1;
    Coord runStart_ = 0;
    raster::FloorDivSteps nextRun_;
};

} // namespace qel::gradfill
