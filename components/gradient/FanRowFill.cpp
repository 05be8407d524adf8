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
// (FanHalfRow.h), as the sides meet only in the centre's column.
#include "components/gradient/BandGeometry.h"
#include "components/gradient/EdgeRows.h"
#include "components/gradient/FanHalfRow.h"
#include "components/gradient/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qel::gradfill {

namespace {

// The largest side for which the edges' steps fit in 32 bits (EdgeRows.h).
constexpr int kLargestSide = 1 << 28;

TPoint64 Widen(TPoint p) {
    return {p.x, p.y};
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
    // begin at or above it, those before end end at or below it.
    std::pair<int, int> Reaching(int y) const {
        const auto first =
            std::partition_point(tops.begin(), tops.end(), [y](int top) { return top > y; });
        const auto end = std::partition_point(bottoms.begin(), bottoms.end(),
                                              [y](int bottom) { return bottom >= y; });
        return {int(first - tops.begin()), int(end - bottoms.begin())};
    }
};

class TFanRowFill final : public TRowFill {
  public:
    TFanRowFill(int W, int N, const TColorRamp& ramp, const std::vector<TFanTriangle>& triangles)
        : W_(W), axis_(triangles.front().points[0].x),
          lastColor_(ramp.Step(N - 1, N)), halves_{THalfFanRow(N), THalfFanRow(N)} {
        // The right side is stepped; the left one is its mirror image.
        for (int i = 0; i < N; ++i) {
            const auto& p = triangles[std::size_t(2 * i)].points;
            rays_.Add(Widen(p[0]), Widen(p[1]));
            chords_.Add(Widen(p[1]), Widen(p[2]));
            if (i == N - 1)
                rays_.Add(Widen(p[2]), Widen(p[0]));
        }
        for (int i = 0; i < N; ++i) {
            const auto& p = triangles[std::size_t(2 * i)].points;
            bands_.tops.push_back(std::min({p[0].y, p[1].y, p[2].y}));
            bands_.bottoms.push_back(std::max({p[0].y, p[1].y, p[2].y}));
            chordRows_.tops.push_back(std::min(p[1].y, p[2].y));
            chordRows_.bottoms.push_back(std::max(p[1].y, p[2].y));
            pixels_.push_back(ColorToPixel(ramp.Step(i, N)));
        }
    }

    // Whether the bands, and their chords, that reach each row form one run,
    // as they do while the rays' ends climb steadily from the bottom to the
    // top.
    bool BandsMeetRowsInRuns() const { return bands_.Ordered() && chordRows_.Ordered(); }

    bool ComposeRow(int y, std::uint32_t* row, std::optional<std::uint32_t> uncovered) override {
        // The row is written in many short pieces, not in address order;
        // fetched up front, its memory arrives at once instead of one cache
        // line at a time as the pieces reach it.
        PrefetchForWriting(row, std::size_t(W_));
        const auto [from, to] = bands_.Reaching(y);
        if (from >= to) {
            if (uncovered)
                FillPixels(row, std::size_t(W_), *uncovered);
            return uncovered.has_value();
        }
        const auto [chordsFrom, chordsTo] = chordRows_.Reaching(y);
        THalfFanRow& right = halves_[0];
        THalfFanRow& left = halves_[1];
        rays_.Rows(y, from, to + 1, axis_, right.Rays(), left.Rays());
        chords_.Rows(y, chordsFrom, chordsTo, axis_, right.Chords(), left.Chords());
        // The sides meet only in the centre's column, where the left
        // triangle of a band is drawn after the right one.
        const TBandsOnRow bands{from, to, chordsFrom, chordsTo};
        const int rightAtAxis = right.Compose(bands, pixels_, row, axis_, W_, axis_, uncovered);
        const int leftAtAxis = left.Compose(bands, pixels_, row, 0, axis_, axis_, uncovered);
        if (leftAtAxis >= 0 && leftAtAxis >= rightAtAxis)
            row[axis_] = pixels_[std::size_t(leftAtAxis)];
        return uncovered.has_value();
    }

    TRun AlikeRows(int y) const override { return {y + 1, 1}; }

    int NextSameRow(int) const override { return -1; }

    void LeaveCanvasAsDrawn(TCanvas& canvas) const override {
        canvas.GetBrush().SetColor(lastColor_);
        canvas.GetPen().SetColor(lastColor_);
    }

  private:
    int W_;
    int axis_; // the centre's column
    TColor lastColor_;
    TEdgeSteppers rays_; // of the right side, stepped
    TEdgeSteppers chords_;
    std::array<THalfFanRow, 2> halves_; // right, then left: their drawing order
    TRowRanges bands_;                  // of band i's triangles
    TRowRanges chordRows_;              // of band i's chords
    std::vector<std::uint32_t> pixels_;
};

} // namespace

std::unique_ptr<TRowFill> MakeFanRowFill(int W, int H, int N, const TColorRamp& ramp) {
    if (W > kLargestSide || H > kLargestSide)
        return nullptr;
    auto fill = std::make_unique<TFanRowFill>(W, N, ramp, FanTriangles(W, H, N));
    if (!fill->BandsMeetRowsInRuns())
        return nullptr;
    return fill;
}

} // namespace qel::gradfill
