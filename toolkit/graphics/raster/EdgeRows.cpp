#include "toolkit/graphics/raster/EdgeRows.h"

#include "toolkit/graphics/raster/CrossingRule.h"
#include "toolkit/graphics/raster/IntMath.h"
#include "toolkit/graphics/raster/LineRule.h"
#include "toolkit/graphics/raster/VectorClones.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace qel::raster {

namespace {

// Choices made without a jump, on masks that are all ones or none, so that
// the compiler can step several edges at once.

// All ones when flag holds, and none otherwise.
inline std::int32_t MaskOf(bool flag) {
    return -std::int32_t(flag);
}

// ifSet where mask is all ones, and otherwise otherwise.
inline std::int32_t Select(std::int32_t mask, std::int32_t ifSet, std::int32_t otherwise) {
    return (ifSet & mask) | (otherwise & ~mask);
}

// -value where sign is all ones, and value where it is none.
inline std::int32_t NegatedWhere(std::int32_t sign, std::int32_t value) {
    return (value ^ sign) - sign;
}

// Moves a floor-division stepper on by one step where mask is all ones.
inline void StepWhere(std::int32_t mask, std::int32_t& quotient, std::int32_t& remainder,
                      std::int32_t stepQuotient, std::int32_t stepRemainder, std::int32_t divisor) {
    const std::int32_t sum = remainder + (stepRemainder & mask);
    const std::int32_t carry = MaskOf(sum >= divisor);
    remainder = sum - (divisor & carry);
    quotient += (stepQuotient & mask) - carry;
}

// Stepping catches up one row a step; further than this, starting afresh
// costs less.
constexpr std::int32_t kLongestStep = 2;

// The row an edge's quantities are brought to for row y: y held to the
// edge's rows, from row 0 on.
inline std::int32_t RowToReach(std::int32_t top, std::int32_t bottom, std::int32_t y) {
    return std::max(std::min(y, bottom), std::max(top, 0));
}

// Whether an edge that many rows behind the row it is to reach is started
// afresh there: when it is ahead, or further behind than a few steps.
inline bool StartsAfresh(std::int32_t behind, std::int32_t longestStep) {
    return (behind < 0) | (behind > longestStep);
}

// The columns of the steppers and of their rows are kept a vector's lanes
// longer than their edges, so that a whole vector of edges from any edge on
// lies within them.
constexpr std::size_t kColumnRoom = kLanesOfAVX2;

} // namespace

void TEdgeSteppers::TSteps::Resize(std::size_t size) {
    for (std::vector<std::int32_t>* column :
         {&quotient, &remainder, &stepQuotient, &stepRemainder, &divisor})
        column->resize(size);
}

void TEdgeSteppers::TSteps::Add(std::size_t k, std::int64_t step, std::int64_t divisorValue) {
    const std::int64_t stepQ = FloorDiv(step, divisorValue);
    quotient[k] = 0;
    remainder[k] = 0;
    stepQuotient[k] = std::int32_t(stepQ);
    stepRemainder[k] = std::int32_t(step - stepQ * divisorValue);
    divisor[k] = std::int32_t(divisorValue);
}

void TEdgeSteppers::TSteps::Restart(std::size_t k, std::int64_t numerator) {
    const std::int64_t q = FloorDiv(numerator, std::int64_t(divisor[k]));
    quotient[k] = std::int32_t(q);
    remainder[k] = std::int32_t(numerator - q * divisor[k]);
}

void TEdgeSteppers::Reserve(std::size_t count) {
    upper_.reserve(count);
    lower_.reserve(count);
    MakeRoom(count);
}

void TEdgeSteppers::MakeRoom(std::size_t count) {
    if (top_.size() >= count + kColumnRoom)
        return;
    // Grown twice over, so that edges added one by one unreserved move
    // their columns a few times only.
    const std::size_t size = std::max(count + kColumnRoom, 2 * top_.size());
    for (std::vector<std::int32_t>* column :
         {&top_, &bottom_, &row_, &onePerRow_, &runs_, &runStart_, &x0_, &su_, &n_, &fixedLast_})
        column->resize(size);
    crossing_.Resize(size);
    minor_.Resize(size);
}

void TEdgeSteppers::Add(Point64 a, Point64 b) {
    if (b.y < a.y)
        std::swap(a, b);
    const std::size_t k = upper_.size();
    MakeRoom(k + 1);
    const Coord dx = b.x - a.x;
    const Coord dy = b.y - a.y;
    upper_.push_back(a);
    lower_.push_back(b);
    top_[k] = std::int32_t(a.y);
    bottom_[k] = std::int32_t(b.y);
    row_[k] = 0;
    if (dy > 0) {
        const TCrossingSteps crossing = CrossingSteps<Coord>(a, b, a.y);
        crossing_.Add(k, crossing.step, crossing.divisor);
    } else {
        crossing_.Add(k, 0, 1);
    }

    const Coord n = std::max<Coord>(std::llabs(dx), dy);
    const bool steep = n > 0 && dy > std::llabs(dx);
    const bool runs = n > 0 && !steep && dy > 0;
    onePerRow_[k] = steep ? -1 : 0;
    runs_[k] = runs ? -1 : 0;
    n_[k] = std::int32_t(n);
    if (steep)
        minor_.Add(k, 2 * dx, 2 * n);
    else if (runs)
        minor_.Add(k, -2 * n, 2 * dy);
    else
        minor_.Add(k, 0, 1);
    runStart_[k] = 0;
    Start(k, std::max<Coord>(a.y, 0));
    // A level edge is its one row of pixels; a point is nothing.
    const bool level = n > 0 && dy == 0;
    x0_[k] = std::int32_t(level ? std::min(a.x, b.x) : a.x);
    su_[k] = runs && dx < 0 ? -1 : 0;
    fixedLast_[k] = level ? std::int32_t(n) : -1;
}

void TEdgeSteppers::Start(std::size_t k, Coord y0) {
    const Point64 a = upper_[k];
    const Point64 b = lower_[k];
    const Coord dx = b.x - a.x;
    const Coord dy = b.y - a.y;
    const Coord n = n_[k];
    const Coord r = y0 - a.y;
    row_[k] = std::int32_t(y0);
    crossing_.Restart(k, dy > 0 ? CrossingSteps<Coord>(a, b, y0).numerator : 0);
    if (onePerRow_[k] != 0) {
        // One pixel a row: pixel t = r of the line rule, at x = a.x + its
        // minor offset.
        minor_.Restart(k, LineMinorNumerator<Coord>(r, dx, n));
    } else if (runs_[k] != 0) {
        // Pixels t = 0..n at x = a.x + su t on row a.y + their minor offset:
        // row a.y + r begins at the rule's first pixel at offset r, and the
        // next row's start is minus a floor that steps with r.
        minor_.Restart(k, -LineFirstAtMinorNumerator<Coord>(r + 1, n));
        runStart_[k] = std::int32_t(std::max<Coord>(0, LineFirstAtMinor<Coord>(r, dy, n)));
    }
}

QEL_VECTOR_CLONES_FLATTENED void TEdgeSteppers::RowsOnThisProcessor(int y, int from, int to,
                                                                    int axis, TEdgeRows& rows,
                                                                    TEdgeRows& mirrored) {
    const int first = from;
    const int end = std::max(from, to);
    const std::int32_t* const top = top_.data();
    const std::int32_t* const bottom = bottom_.data();
    std::int32_t* const row = row_.data();
    std::int32_t* const cq = crossing_.quotient.data();
    std::int32_t* const cr = crossing_.remainder.data();
    const std::int32_t* const cdq = crossing_.stepQuotient.data();
    const std::int32_t* const cdr = crossing_.stepRemainder.data();
    const std::int32_t* const cd = crossing_.divisor.data();
    std::int32_t* const mq = minor_.quotient.data();
    std::int32_t* const mr = minor_.remainder.data();
    const std::int32_t* const mdq = minor_.stepQuotient.data();
    const std::int32_t* const mdr = minor_.stepRemainder.data();
    const std::int32_t* const md = minor_.divisor.data();
    const std::int32_t* const steep = onePerRow_.data();
    const std::int32_t* const runs = runs_.data();
    std::int32_t* const runStart = runStart_.data();
    const std::int32_t* const x0 = x0_.data();
    const std::int32_t* const su = su_.data();
    const std::int32_t* const n = n_.data();
    const std::int32_t* const fixedLast = fixedLast_.data();
    int* const crossings = rows.crossings.data();
    int* const firsts = rows.firsts.data();
    int* const lasts = rows.lasts.data();
    int* const mirroredCrossings = mirrored.crossings.data();
    int* const mirroredFirsts = mirrored.firsts.data();
    int* const mirroredLasts = mirrored.lasts.data();
    // A vector of edges from windowFirst on: those of the range up to
    // longestStep rows behind are stepped to their row, and all give it; the
    // result is all ones where one of the range further behind, or ahead, is
    // to be started afresh instead. The edges past the range are left as
    // they are and give what they give into the rows' room.
    const auto giveRows = [&](int windowFirst, auto longestStep) {
        std::int32_t startAfresh = 0;
        QEL_COLUMNS_APART
        for (int lane = 0; lane < kLanesOfAVX2; ++lane) {
            const int k = windowFirst + lane;
            const std::int32_t inRange = MaskOf(k < end);
            const std::int32_t behind = RowToReach(top[k], bottom[k], y) - row[k];
            const std::int32_t far = MaskOf(StartsAfresh(behind, longestStep)) & inRange;
            startAfresh |= far;
            for (std::int32_t step = 1; step <= longestStep; ++step) {
                const std::int32_t stepping = MaskOf(behind >= step) & ~far & inRange;
                // A run begins where the one before it ended.
                const std::int32_t nextStart = std::max(0, -mq[k]);
                runStart[k] = Select(runs[k] & stepping, nextStart, runStart[k]);
                StepWhere(stepping, mq[k], mr[k], mdq[k], mdr[k], md[k]);
                StepWhere(stepping, cq[k], cr[k], cdq[k], cdr[k], cd[k]);
                row[k] -= stepping;
            }

            const std::int32_t crosses = MaskOf(CrossesRow(top[k], bottom[k], y));
            const bool exact = cr[k] == 0;
            crossings[k] = Select(crosses, CrossingOf(cq[k]), kNoCrossing);
            mirroredCrossings[k] =
                Select(crosses, MirroredCrossingOf(axis, cq[k], exact), kNoCrossing);

            // The outline's pixels t = tA..tB on the row, at x0 + su t.
            const std::int32_t onRow = MaskOf((top[k] <= y) & (y <= bottom[k]));
            const std::int32_t runLast = std::min(n[k] + 1, std::max(0, -mq[k])) - 1;
            const std::int32_t isSteep = steep[k];
            const std::int32_t isRuns = runs[k];
            const std::int32_t isFixed = ~(isSteep | isRuns);
            const std::int32_t tA = (mq[k] & isSteep) | (runStart[k] & isRuns);
            const std::int32_t tB =
                (mq[k] & isSteep) | (runLast & isRuns) | (fixedLast[k] & isFixed);
            const std::int32_t a = x0[k] + NegatedWhere(su[k], tA);
            const std::int32_t b = x0[k] + NegatedWhere(su[k], tB);
            const std::int32_t some = onRow & MaskOf(tA <= tB);
            const std::int32_t lo = std::min(a, b);
            const std::int32_t hi = std::max(a, b);
            const bool minorXAtHalf = (isSteep != 0) & LineMinorAtHalf(mr[k], md[k]);
            firsts[k] = Select(some, lo, kNoOutlineFirst);
            lasts[k] = Select(some, hi, kNoOutlineLast);
            mirroredFirsts[k] =
                Select(some, MirroredLinePixel(axis, hi, minorXAtHalf), kNoOutlineFirst);
            mirroredLasts[k] =
                Select(some, MirroredLinePixel(axis, lo, minorXAtHalf), kNoOutlineLast);
        }
        return startAfresh;
    };
    // When rows are asked for one after the other, every edge of the range
    // is a row behind, or has just come into it and is started afresh: then
    // one step at most is stepped for.
    const bool nextRow = y == lastRow_ + 1;
    lastRow_ = y;
    const auto giveRange = [&](auto longestStep) {
        std::int32_t startAfresh = 0;
        for (int window = first; window < end; window += kLanesOfAVX2)
            startAfresh |= giveRows(window, longestStep);
        if (startAfresh != 0) {
            // Once the far edges are started afresh, every edge is on its
            // row.
            StartAfreshWhereFar(y, first, end, longestStep);
            for (int window = first; window < end; window += kLanesOfAVX2)
                giveRows(window, longestStep);
        }
    };
    if (nextRow)
        giveRange(std::integral_constant<std::int32_t, 1>());
    else
        giveRange(std::integral_constant<std::int32_t, kLongestStep>());
}

void TEdgeSteppers::StartAfreshWhereFar(int y, int from, int to, std::int32_t longestStep) {
    for (int k = from; k < to; ++k) {
        const auto e = std::size_t(k);
        const std::int32_t target = RowToReach(top_[e], bottom_[e], y);
        if (StartsAfresh(target - row_[e], longestStep))
            Start(e, target);
    }
}

void TEdgeSteppers::Rows(int y, int from, int to, int axis, TEdgeRows& rows, TEdgeRows& mirrored) {
    RowsOnThisProcessor(y, from, to, axis, rows, mirrored);
}

} // namespace qel::raster
