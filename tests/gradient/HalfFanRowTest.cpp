// One side of the fan on one row against its triangles painted over each
// other in band order, on fans of every shape: rays at random angles from
// straight down to straight up, of random lengths, about centres anywhere
// in and around the row, so that rows with steep and flat rays, holes
// between a ray's pixel and its crossing, bands closed by their chords in
// sight and out of it, and the centre's own row all come up. Each side must
// give what its triangles give, the band at the axis included, and leave
// every column outside its own alone.
#include "components/gradient/rows/HalfFanRow.h"

#include "toolkit/graphics/raster/EdgeRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace qel::gradfill {
namespace {

using raster::kNoCrossing;
using raster::Point64;
using raster::TEdgeRows;
using raster::TEdgeSteppers;

constexpr int kWidth = 48;
constexpr int kHeight = 40;
// Columns on either side of the row, which no side may write.
constexpr int kGuard = 64;

std::uint32_t Kept(int x) {
    return 0xFF000000u | std::uint32_t((x + kGuard) * 2654435761u >> 8);
}

std::uint32_t BandPixel(int i) {
    return 0xFF100000u + std::uint32_t(i);
}

// The triangles of a side in band order: each its inside at the row's
// centre line, between the two of its three edges that cross it, then its
// outline's pixels; the last band's closing ray is its own.
int PaintInBandOrder(const TEdgeRows& rays, const TEdgeRows& chords, const TBandsOnRow& bands,
                     int N, std::optional<std::uint32_t> uncovered, std::uint32_t* row,
                     int clipFrom, int clipTo, int axis) {
    if (uncovered)
        std::fill(row + clipFrom, row + clipTo, *uncovered);
    int atAxis = -1;
    const auto paint = [&](int from, int to, int band) {
        if (from <= axis && axis < to)
            atAxis = band;
        for (int x = std::max(from, clipFrom); x < std::min(to, clipTo); ++x)
            row[x] = BandPixel(band);
    };
    for (int i = bands.from; i < bands.to; ++i) {
        const auto k = std::size_t(i);
        const bool hasChord = bands.chordsFrom <= i && i < bands.chordsTo;
        std::vector<int> crossing;
        for (const int x : {rays.crossings[k], hasChord ? chords.crossings[k] : kNoCrossing,
                            rays.crossings[k + 1]})
            if (x != kNoCrossing)
                crossing.push_back(x);
        if (crossing.size() == 2)
            paint(std::min(crossing[0], crossing[1]), std::max(crossing[0], crossing[1]), i);
        paint(rays.firsts[k], rays.lasts[k] + 1, i);
        if (hasChord)
            paint(chords.firsts[k], chords.lasts[k] + 1, i);
        if (i == N - 1)
            paint(rays.firsts[k + 1], rays.lasts[k + 1] + 1, i);
    }
    return atAxis;
}

// A fan's right side: ray k from the centre to ends[k], turned from straight
// down (k = 0) to straight up (k = N), and band i between rays i and i + 1.
struct TFan {
    Point64 centre;
    std::vector<Point64> ends;
    int N() const { return int(ends.size()) - 1; }
};

TFan RandomFan(std::mt19937& random) {
    const auto between = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    TFan fan;
    fan.centre = {between(-4, kWidth + 4), between(0, kHeight - 1)};
    const int N = between(1, 14);
    std::vector<double> turns(std::size_t(N) + 1);
    std::uniform_real_distribution<double> turn(0.0, 1.0);
    for (double& t : turns)
        t = turn(random);
    std::sort(turns.begin(), turns.end());
    // Rays a hair apart, or on one another, as many bands make them on a
    // small bitmap.
    for (std::size_t k = 1; k < turns.size(); ++k)
        if (between(0, 3) == 0)
            turns[k] = turns[k - 1] + between(0, 1) * 1e-3;
    turns.front() = 0.0;
    turns.back() = 1.0;
    const double radius = between(3, 90);
    for (const double t : turns) {
        const double a = t * std::numbers::pi;
        fan.ends.push_back({fan.centre.x + std::llround(radius * std::sin(a)),
                            fan.centre.y + std::llround(radius * std::cos(a))});
    }
    return fan;
}

// The bands whose triangles reach row y, and of those the ones whose chords
// do; false where they are not one run each, which a fan whose rays'
// ends climb from the bottom to the top never has.
bool BandsReaching(const TFan& fan, int y, TBandsOnRow& bands) {
    std::vector<int> reach;
    std::vector<int> chordReach;
    for (int i = 0; i < fan.N(); ++i) {
        const Point64 a = fan.ends[std::size_t(i)];
        const Point64 b = fan.ends[std::size_t(i) + 1];
        if (std::min({fan.centre.y, a.y, b.y}) <= y && y <= std::max({fan.centre.y, a.y, b.y}))
            reach.push_back(i);
        if (std::min(a.y, b.y) <= y && y <= std::max(a.y, b.y))
            chordReach.push_back(i);
    }
    const auto run = [](const std::vector<int>& v) {
        return v.empty() || v.back() - v.front() + 1 == int(v.size());
    };
    if (reach.empty() || !run(reach) || !run(chordReach))
        return false;
    bands.from = reach.front();
    bands.to = reach.back() + 1;
    bands.chordsFrom = chordReach.empty() ? bands.from : std::max(chordReach.front(), bands.from);
    bands.chordsTo = chordReach.empty() ? bands.from : std::min(chordReach.back() + 1, bands.to);
    bands.chordsTo = std::max(bands.chordsTo, bands.chordsFrom);
    return true;
}

TEST(HalfFanRow, ComposesEveryRowOfEverySideAsItsTrianglesPaintedInBandOrder) {
    std::mt19937 random(20261231);
    int failures = 0;
    int rows = 0;
    for (int n = 0; n < 3000 && failures < 5; ++n) {
        const TFan fan = RandomFan(random);
        const int N = fan.N();
        const int axis = int(fan.centre.x);
        TEdgeSteppers rays;
        TEdgeSteppers chords;
        for (int k = 0; k <= N; ++k)
            rays.Add(fan.centre, fan.ends[std::size_t(k)]);
        for (int i = 0; i < N; ++i)
            chords.Add(fan.ends[std::size_t(i)], fan.ends[std::size_t(i) + 1]);
        const std::optional<std::uint32_t> uncovered =
            n % 3 == 0 ? std::nullopt : std::optional<std::uint32_t>(0xFFFFFFFFu);
        std::vector<int> ys(kHeight);
        std::iota(ys.begin(), ys.end(), 0);
        std::shuffle(ys.begin(), ys.end(), random);
        for (const int y : ys) {
            TBandsOnRow bands;
            if (!BandsReaching(fan, y, bands))
                continue;
            THalfFanRow right(N, uncovered);
            THalfFanRow left(N, uncovered);
            rays.Rows(y, bands.from, bands.to + 1, axis, right.Rays(), left.Rays());
            chords.Rows(y, bands.chordsFrom, bands.chordsTo, axis, right.Chords(), left.Chords());
            std::vector<std::uint32_t> pixels;
            for (int i = 0; i < N; ++i)
                pixels.push_back(BandPixel(i));
            const int clips[2][2] = {{std::clamp(axis, 0, kWidth), kWidth},
                                     {0, std::clamp(axis, 0, kWidth)}};
            for (int side = 0; side < 2; ++side) {
                THalfFanRow& half = side == 0 ? right : left;
                const auto [clipFrom, clipTo] = clips[side];
                std::vector<std::uint32_t> got(kWidth + 2 * kGuard);
                for (int x = -kGuard; x < kWidth + kGuard; ++x)
                    got[std::size_t(x + kGuard)] = Kept(x);
                std::vector<std::uint32_t> want = got;
                const int gotAtAxis =
                    half.Compose(bands, pixels, got.data() + kGuard, clipFrom, clipTo, axis);
                const int wantAtAxis =
                    PaintInBandOrder(half.Rays(), half.Chords(), bands, N, uncovered,
                                     want.data() + kGuard, clipFrom, clipTo, axis);
                ++rows;
                if (got == want && gotAtAxis == wantAtAxis)
                    continue;
                ++failures;
                const auto g = std::mismatch(got.begin(), got.end(), want.begin()).first;
                ADD_FAILURE() << "fan " << n << ", " << N << " bands about (" << fan.centre.x
                              << ", " << fan.centre.y << "), row " << y << ", "
                              << (side == 0 ? "right" : "left") << " side: band at the axis "
                              << gotAtAxis << " instead of " << wantAtAxis
                              << "; first differing column "
                              << (g == got.end() ? kWidth : int(g - got.begin()) - kGuard);
            }
        }
    }
    EXPECT_GT(rows, 10000);
}

} // namespace
} // namespace qel::gradfill
