// The fan of triangles by rows. Each triangle (FanTriangles) is drawn by the
// canvas as its even-odd inside at pixel centres and then its closed outline
// in the same colour, so it covers, on each row, the columns between the two
// edges that cross the row's centre line and the pixels that the line rule
// gives its three edges there; the last triangle to cover a pixel decides its
// colour.
//
// Each side of the fan is ray k = 0..N from the centre and triangle i
// between rays i and i + 1, closed by its chord. Both sides share the rows
// of their triangles, and as the rays turn from straight down to straight up,
// the triangles that reach a row form one run of bands: a row below the
// centre meets bands 0 up to some last one, a row above it some first one up
// to N - 1. Only those are stepped, the right side's edges, the left side
// being their mirror image; each side is then composed on its own
// (HalfFanRow.h), as the sides meet only in the centre's column.
#include "components/gradient/BandGeometry.h"
#include "components/gradient/rows/HalfFanRow.h"
#include "components/gradient/rows/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/EdgeRows.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qel::gradfill {

using raster::kNoCrossing;
using raster::Point64;
using raster::TEdgeRows;
using raster::TEdgeSteppers;

namespace {

Point64 Widen(TPoint p) {
    return {p.x, p.y};
}

// The first index of [lo, hi) where pred, which holds before it, fails.
// (std::ranges::partition_point over std::views::iota says the same, but the
// clang of the fuzz build cannot compile the standard library's ranges.)
template <typename Pred> int PartitionPoint(int lo, int hi, Pred pred) {
    while (lo < hi) {
        const int middle = lo + (hi - lo) / 2;
        if (pred(middle))
            lo = middle + 1;
        else
            hi = middle;
    }
    return lo;
}

// The same, found from near it: rows asked for one after the other move
// each such boundary by a band or two, which a few steps walk; further, the
// range is searched by halves.
template <typename Pred> int PartitionPointNear(int lo, int hi, int near, Pred pred) {
    constexpr int kSteps = 4;
    int p = std::clamp(near, lo, hi);
    for (int step = 0; step < kSteps; ++step) {
        if (p > lo && !pred(p - 1))
            --p;
        else if (p < hi && pred(p))
            ++p;
        else
            return p;
    }
    return PartitionPoint(lo, hi, pred);
}

// The first and last rows of a sequence of shapes whose tops and bottoms both
// climb (never descend) along it, so that the shapes reaching a row are one run.
struct TRowRanges {
    std::vector<int> tops;
    std::vector<int> bottoms;

    bool Ordered() const {
        return std::is_sorted(tops.begin(), tops.end(), std::greater<>()) &&
               std::is_sorted(bottoms.begin(), bottoms.end(), std::greater<>());
    }

    // The run [first, end) of shapes that reach row y: those from first on
    // begin at or above it, those before end end at or below it. Each is
    // found from where it was for the row before.
    std::pair<int, int> Reaching(int y) {
        const int count = int(tops.size());
        first =
            PartitionPointNear(0, count, first, [&](int i) { return tops[std::size_t(i)] > y; });
        end =
            PartitionPointNear(0, count, end, [&](int i) { return bottoms[std::size_t(i)] >= y; });
        return {first, end};
    }

  private:
    int first = 0;
    int end = 0;
};

class TFanRowFill final : public TRowFill {
  public:
    TFanRowFill(int W, int H, int N, const TColorRamp& ramp, const TFanRays& fan,
                TUncovered uncovered)
        : W_(W), H_(H), axis_(fan.Centre().x), centreRow_(fan.Centre().y),
          beyondRow_(W + 4 - axis_),
          uncovered_(uncovered), halves_{THalfFanRow(N, uncovered), THalfFanRow(N, uncovered)} {
        if (W <= kNarrowest)
            probes_.emplace(N);
        // The right side is stepped; the left one is its mirror image.
        const Point64 centre = Widen(fan.Centre());
        rays_.Reserve(std::size_t(N) + 1);
        chords_.Reserve(std::size_t(N));
        rayEnds_.reserve(std::size_t(N) + 1);
        for (std::vector<int>* column :
             {&bands_.tops, &bands_.bottoms, &chordRows_.tops, &chordRows_.bottoms})
            column->reserve(std::size_t(N));
        pixels_.reserve(std::size_t(N));
        for (int k = 0; k <= N; ++k) {
            const TPoint end = fan.RightEnd(k);
            rays_.Add(centre, Widen(end));
            rayEnds_.push_back({end.x - axis_, end.y - centreRow_});
        }
        for (int i = 0; i < N; ++i) {
            const TPoint a = fan.RightEnd(i);
            const TPoint b = fan.RightEnd(i + 1);
            chords_.Add(Widen(a), Widen(b));
            bands_.tops.push_back(std::min({centreRow_, a.y, b.y}));
            bands_.bottoms.push_back(std::max({centreRow_, a.y, b.y}));
            chordRows_.tops.push_back(std::min(a.y, b.y));
            chordRows_.bottoms.push_back(std::max(a.y, b.y));
            pixels_.push_back(ColorToPixel(ramp.Step(i, N)));
        }
    }

    // Whether the bands, and their chords, that reach each row form one run,
    // as they do while the rays' ends climb steadily from the bottom to the
    // top.
    bool BandsMeetRowsInRuns() const { return bands_.Ordered() && chordRows_.Ordered(); }

    bool ComposeRow(int y, std::uint32_t* row) override {
        // The row is written in many short pieces, not in address order;
        // fetched up front, its memory arrives at once instead of one cache
        // line at a time as the pieces reach it.
        PrefetchForWriting(row, std::size_t(W_));
        const TBandsOnRow bands = BandsShowing(y);
        if (bands.from >= bands.to) {
            if (uncovered_)
                FillPixels(row, std::size_t(W_), *uncovered_);
            return uncovered_.has_value();
        }
        THalfFanRow& right = halves_[0];
        THalfFanRow& left = halves_[1];
        rays_.Rows(y, bands.from, bands.to + 1, axis_, right.Rays(), left.Rays());
        chords_.Rows(y, bands.chordsFrom, bands.chordsTo, axis_, right.Chords(), left.Chords());
        // The sides meet only in the centre's column, where the left
        // triangle of a band is drawn after the right one.
        const int rightAtAxis = right.Compose(bands, pixels_, row, axis_, W_, axis_);
        const int leftAtAxis = left.Compose(bands, pixels_, row, 0, axis_, axis_);
        if (leftAtAxis >= 0 && leftAtAxis >= rightAtAxis)
            row[axis_] = pixels_[std::size_t(leftAtAxis)];
        return uncovered_.has_value();
    }

    // On one side of the centre, every edge's row (its crossing and its
    // pixels, and those of its mirror image) moves steadily one way, and so
    // do the bands that show; where all of them, held to the row's columns
    // and a little beyond, are the same on two rows, they are the same on
    // every row between, and so are the rows. A narrow fan's rows are alike
    // for long stretches; they are found by comparing rows further and
    // further on, then halving back.
    TRun AlikeRows(int y) override {
        if (W_ > kNarrowest || y == centreRow_)
            return {y + 1, 1};
        const int limit = y < centreRow_ ? centreRow_ : H_;
        const TBandsOnRow bands = BandsShowing(y);
        EdgesOnRow(y, bands, 0);
        const auto alike = [&](int other) {
            const TBandsOnRow otherBands = BandsShowing(other);
            if (otherBands.from != bands.from || otherBands.to != bands.to ||
                otherBands.chordsFrom != bands.chordsFrom || otherBands.chordsTo != bands.chordsTo)
                return false;
            EdgesOnRow(other, bands, 1);
            for (std::size_t side = 0; side < 2; ++side) {
                if (!SameWithinRow(probes_->rays[side], probes_->rays[2 + side], bands.from,
                                   bands.to + 1) ||
                    !SameWithinRow(probes_->chords[side], probes_->chords[2 + side],
                                   bands.chordsFrom, bands.chordsTo))
                    return false;
            }
            return true;
        };
        int alikeUpTo = y;
        int step = 1;
        while (alikeUpTo + step < limit && alike(alikeUpTo + step)) {
            alikeUpTo += step;
            step *= 2;
        }
        int differs = std::min(alikeUpTo + step, limit);
        while (differs - alikeUpTo > 1) {
            const int middle = alikeUpTo + (differs - alikeUpTo) / 2;
            (alike(middle) ? alikeUpTo : differs) = middle;
        }
        return {alikeUpTo + 1, 1};
    }

    int NextSameRow(int) const override { return -1; }

  private:
    // The widest fan whose rows are compared for runs of alike rows.
    static constexpr int kNarrowest = 64;

    struct TOffset {
        std::int64_t x;
        std::int64_t y;
    };

    // Whether ray k's pixels and crossing on row y, below or above the
    // centre, lie at column W + 3 or beyond, where neither they nor their
    // mirror images reach the row. Below the centre the ray lies furthest
    // left a row above, at x = (y - 1 - cy) sx / sy past the centre; above
    // it, a row below.
    bool RayBeyondRow(int k, int y) const {
        const TOffset end = rayEnds_[std::size_t(k)];
        if (y > centreRow_)
            return (std::int64_t(y) - 1 - centreRow_) * end.x >= beyondRow_ * end.y;
        return (std::int64_t(centreRow_) - y - 1) * end.x >= beyondRow_ * -end.y;
    }

    // The bands, and their chords, that reach row y and may show on it.
    // Below the centre a band lies right of its first ray, above it right
    // of its second; as the rays turn away from the vertical, those beyond
    // the row on one band's side are beyond it on every later band's.
    TBandsOnRow BandsShowing(int y) {
        auto [from, to] = bands_.Reaching(y);
        if (y > centreRow_)
            to = beyond_ =
                PartitionPointNear(from, to, beyond_, [&](int i) { return !RayBeyondRow(i, y); });
        else if (y < centreRow_)
            from = beyond_ = PartitionPointNear(from, to, beyond_,
                                                [&](int i) { return RayBeyondRow(i + 1, y); });
        const auto [chordsFrom, chordsTo] = chordRows_.Reaching(y);
        return {from, to, std::max(chordsFrom, from), std::min(chordsTo, to)};
    }

    // The rows of the edges of the bands on row y, and of their mirror
    // images, into probe set which.
    void EdgesOnRow(int y, const TBandsOnRow& bands, int which) {
        const auto set = 2 * std::size_t(which);
        rays_.Rows(y, bands.from, bands.to + 1, axis_, probes_->rays[set], probes_->rays[set + 1]);
        chords_.Rows(y, bands.chordsFrom, bands.chordsTo, axis_, probes_->chords[set],
                     probes_->chords[set + 1]);
    }

    // Whether edges [from, to) have the same rows in a and b, held to the
    // row's columns and two beyond on either side.
    bool SameWithinRow(const TEdgeRows& a, const TEdgeRows& b, int from, int to) const {
        const auto held = [&](int x) { return x == kNoCrossing ? x : std::clamp(x, -2, W_ + 2); };
        const auto same = [&](const std::vector<int>& u, const std::vector<int>& v) {
            for (int k = from; k < to; ++k)
                if (held(u[std::size_t(k)]) != held(v[std::size_t(k)]))
                    return false;
            return true;
        };
        return same(a.crossings, b.crossings) && same(a.firsts, b.firsts) && same(a.lasts, b.lasts);
    }

    int W_;
    int H_;
    int axis_;               // the centre's column
    int centreRow_;          // and its row
    std::int64_t beyondRow_; // W + 4 past the centre's column
    TUncovered uncovered_;
    std::vector<TOffset> rayEnds_; // of the right side, from the centre
    TEdgeSteppers rays_;           // of the right side, stepped
    TEdgeSteppers chords_;
    std::array<THalfFanRow, 2> halves_; // right, then left: their drawing order
    TRowRanges bands_;                  // of band i's triangles
    TRowRanges chordRows_;              // of band i's chords
    int beyond_ = 0; // the first band beyond the row, or the last before it, for the row before
    std::vector<std::uint32_t> pixels_;
    // The rows of the bands' edges and of their mirror images, on the row a
    // run starts at (set 0: 0 and 1) and on a row compared with it (set 1:
    // 2 and 3); only a fan narrow enough to be compared for runs has them.
    struct TProbes {
        explicit TProbes(int N)
            : rays{TEdgeRows(std::size_t(N) + 1), TEdgeRows(std::size_t(N) + 1),
                   TEdgeRows(std::size_t(N) + 1), TEdgeRows(std::size_t(N) + 1)},
              chords{TEdgeRows(std::size_t(N)), TEdgeRows(std::size_t(N)),
                     TEdgeRows(std::size_t(N)), TEdgeRows(std::size_t(N))} {}
        std::array<TEdgeRows, 4> rays;
        std::array<TEdgeRows, 4> chords;
    };
    std::optional<TProbes> probes_;
};

} // namespace

std::unique_ptr<TRowFill> MakeFanRowFill(int W, int H, int N, const TColorRamp& ramp,
                                         TUncovered uncovered) {
    auto fill = std::make_unique<TFanRowFill>(W, H, N, ramp, FanRays(W, H, N), uncovered);
    if (!fill->BandsMeetRowsInRuns())
        return nullptr;
    return fill;
}

} // namespace qel::gradfill
