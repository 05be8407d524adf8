// One side of the fan on one row: deciding how the row's bands follow one
// another, and painting them. Here a row of the right side below the centre
// C, whose column is the axis; the left side is its mirror image:
//
//               C
//               |`.   `-.                ray k turns from straight down
//               |  `.    `-.             (k = 0) towards the right, and
//               | 0  `.  1  `-.    2     band i lies between rays i and
//               |      `.      `-.   /   i + 1, closed far out by chord i
//    row y  ....[===0===][===1=====][=2=]......
//               ^        ^          ^   ^
//               crossings of rays 0, 1, 2, then chord 2's
//
// Each edge gives the row its crossing (where an inside begins or ends) and
// its outline run (the pixels of the line rule). Where the rays' runs and
// crossings follow one another steadily along the row, as they do away from
// the centre's row, each band is painted once, from left to right;
// otherwise (near the centre's row, where the rays lie nearly level, or
// where chords reach into the row) every triangle is painted over the ones
// before it, as drawn.
#include "components/gradient/rows/HalfFanRow.h"

#include "toolkit/graphics/raster/PixelRows.h"
#include "toolkit/graphics/raster/VectorClones.h"

#include <algorithm>

namespace qel::gradfill {

using raster::kLanesOfAVX2;
using raster::kNoCrossing;

namespace {

// Sets row[x] to pixel when shows, and otherwise writes aside: a pixel that
// shows about as often as not costs no mispredicted jump.
inline void WriteWhereShown(std::uint32_t* row, int x, bool shows, std::uint32_t pixel) {
    std::uint32_t aside;
    *(shows ? row + x : &aside) = pixel;
}

// Most runs here are a pixel or two, which are written without a loop.
void PaintClipped(std::uint32_t* row, int from, int to, int clipFrom, int clipTo,
                  std::uint32_t pixel) {
    from = std::max(from, clipFrom);
    to = std::min(to, clipTo);
    if (from >= to)
        return;
    if (to - from < 4) {
        row[from] = pixel;
        row[(from + to) / 2] = pixel;
        row[to - 1] = pixel;
    } else {
        FillPixels(row + from, std::size_t(to - from), pixel);
    }
}

} // namespace

THalfFanRow::THalfFanRow(int N, std::optional<std::uint32_t> uncovered)
    : lastBand_(N - 1), uncovered_(uncovered), rays_(std::size_t(N) + 1), chords_(std::size_t(N)),
      runStarts_(std::size_t(N) + 2 + kLanesOfAVX2), holes_(std::size_t(N) + 2 + kLanesOfAVX2) {}

// ---- Rows decided by the rays alone ----
//
// Where every ray of some bands crosses the row and no chord reaches into
// the row's columns, band i covers ray i's run, the inside between its two
// rays' crossings and ray i + 1's run. Where the rays follow one another
// rightwards along the row (below the centre on the right side, above it on
// the left), each runs down to the right and its run reaches its crossing.
// When the runs' firsts and lasts and the crossings all climb along the
// bands, band i then shows from the first pixel of ray i's run up to that of
// ray i + 1's, and the last band on to the end of its closing ray.
//
// Leftwards (above the centre on the right side, below it on the left) the
// mirror image holds, except that a ray running down to the left may leave
// its pixel one past its crossing: that hole lies in the inside of the band
// before, to its right, and shows it. Here ray i falls right to left:
//
//        band i + 1 | band i                | band i - 1
//        ...  C  C  | B  B  B  B  B  A  B   | A  A  ...
//                                    ^  ^
//                    ray i's crossing   ray i's run
//                                    the hole
//
// Such bands are painted in one pass from left to right. Near the fan's rim
// a band at either end may instead be closed by its chord; it is painted as
// drawn, before the others when it is the lowest and after them when it is
// the highest. Most rows away from the centre's are such rows.

// Checks every band of the chain and lays out where each begins and its
// hole; one pass of plain columns, which the compiler does several bands at
// a time. (Its versions come before its caller, as a compiler must have
// them all before the first call.)
QEL_VECTOR_CLONES_FLATTENED bool THalfFanRow::LayOutRuns(TRunChain& chain, int clipFrom,
                                                         int clipTo) {
    const int* const crossings = rays_.crossings.data();
    const int* const firsts = rays_.firsts.data();
    const int* const lasts = rays_.lasts.data();
    int* const starts = runStarts_.data();
    int* const holes = holes_.data();
    const int first = chain.first;
    const int last = chain.last;
    const auto held = [&](int x) { return std::min(std::max(x, clipFrom), clipTo); };
    const auto inRow = [&](int x) { return int(x >= clipFrom) & int(x < clipTo); };
    // Whole vectors of bands from the chain's first on: what the lanes past
    // its last lay out is laid over below or never read, and they are left
    // out of the verdict; the columns have room for them.
    constexpr int kBroken = 1;
    constexpr int kHolesInHoles = 2;
    int verdict = 0;
    struct TRays {
        int c, f, l, nextC, nextF, nextL;
    };
    const auto overBands = [&](auto layOut) {
        for (int vector = first; vector <= last; vector += kLanesOfAVX2) {
            QEL_COLUMNS_APART
            for (int lane = 0; lane < kLanesOfAVX2; ++lane) {
                const int i = vector + lane;
                // Band i's rays, i and i + 1.
                const TRays rays{crossings[i],     firsts[i],     lasts[i],
                                 crossings[i + 1], firsts[i + 1], lasts[i + 1]};
                verdict |= -int(i <= last) & layOut(i, rays);
            }
        }
    };
    if (chain.rightwards) {
        overBands([&](int i, const TRays& rays) {
            const auto [c, f, l, nextC, nextF, nextL] = rays;
            starts[i + 1] = held(f);
            // Ray i crosses, with a run that begins at or before its
            // crossing (as kNoCrossing lies before every run, a ray that
            // misses the row fails that) and reaches it, and everything
            // climbs.
            return kBroken * (int(f > l) | int(f > c) | int(c > l + 1) | int(f > nextF) |
                              int(l > nextL) | int(c > nextC));
        });
        starts[last + 2] = held(chain.spanTo);
    } else {
        overBands([&](int i, const TRays& rays) {
            const auto [c, f, l, nextC, nextF, nextL] = rays;
            // Ray i's hole shows where ray i + 1's run does not cover it.
            const int hole = int(f > c) & int(nextL < c);
            starts[i + 1] = held(nextL + 1);
            holes[i + 1] = (hole & inRow(c)) ? c : -1;
            // Ray i crosses, with a run that reaches its crossing and a hole
            // of a pixel at most, and everything falls; and whether ray
            // i + 1's hole lies beyond band i's inside and ray i's run.
            return kBroken * (int(f > l) | int(c > l + 1) | int(f > c + 1) | int(f < nextF) |
                              int(l < nextL) | int(c < nextC)) |
                   kHolesInHoles * (int(nextF > nextC) & int(nextC >= c) & int(f > nextC));
        });
        starts[last + 1] = held(chain.spanFrom);
        starts[first] = held(chain.spanTo);
    }
    chain.holesInHoles = (verdict & kHolesInHoles) != 0;
    return (verdict & kBroken) == 0;
}

bool THalfFanRow::FindRunChain(const TBandsOnRow& bands, int clipFrom, int clipTo, int axis,
                               TRunChain& chain) {
    const int* const crossings = rays_.crossings.data();
    const int* const firsts = rays_.firsts.data();
    const int* const lasts = rays_.lasts.data();
    const auto hasChord = [&](int i) { return bands.chordsFrom <= i && i < bands.chordsTo; };
    int first = bands.from;
    int last = bands.to - 1;
    if (hasChord(first))
        ++first;
    if (last >= first && hasChord(last))
        --last;
    if (first > last)
        return false;
    // Any other chord may reach the row only beyond its columns and the axis.
    const int seenFrom = std::min(clipFrom, axis);
    const int seenLast = std::max(clipTo - 1, axis);
    for (int i = std::max(bands.chordsFrom, first); i < std::min(bands.chordsTo, last + 1); ++i) {
        const int chordFirst = chords_.firsts[std::size_t(i)];
        const int chordLast = chords_.lasts[std::size_t(i)];
        if (chords_.crossings[std::size_t(i)] != kNoCrossing ||
            (chordFirst <= chordLast && chordFirst <= seenLast && chordLast >= seenFrom))
            return false;
    }
    // The closing ray crosses the row with a run that reaches its crossing,
    // beginning at or before it (rightwards) or with a hole of a pixel at
    // most (leftwards).
    const int closing = last + 1;
    const bool rightwards = crossings[first] <= crossings[closing];
    if (crossings[closing] == kNoCrossing || firsts[closing] > lasts[closing] ||
        crossings[closing] > lasts[closing] + 1 ||
        (rightwards ? firsts[closing] > crossings[closing]
                    : firsts[closing] > crossings[closing] + 1))
        return false;
    // The first band's hole shows the band before it, within that band's
    // inside, or no band; then a kept pixel there would be painted over.
    const int holeFrom = crossings[first];
    const int holeTo = rightwards ? holeFrom : firsts[first];
    if (holeFrom < holeTo) {
        if (first > bands.from) {
            const TInside before = InsideOf(first - 1, bands);
            if (before.from > holeFrom || before.to < holeTo)
                return false;
        } else if (!uncovered_) {
            return false;
        }
    }
    chain.rightwards = rightwards;
    chain.first = first;
    chain.last = last;
    chain.spanFrom = rightwards ? firsts[first] : std::min(crossings[closing], firsts[closing]);
    chain.spanTo = rightwards ? std::max(crossings[closing], lasts[closing] + 1) : lasts[first] + 1;
    if (!LayOutRuns(chain, clipFrom, clipTo))
        return false;
    // Where a hole lies in another ray's hole, as where rays meet the row
    // alike, it shows the band before them; that must be one of the chain's.
    if (chain.holesInHoles) {
        for (int i = first + 1; i <= closing; ++i) {
            const int hole = HoleOf(chain, i);
            if (hole != kNoCrossing && BandAtHole(chain, i, hole) < 0)
                return false;
        }
    }
    return true;
}

int THalfFanRow::HoleOf(const TRunChain& chain, int i) const {
    const int c = rays_.crossings[std::size_t(i)];
    // A hole the next ray's run covers is that ray's band's; the closing
    // ray has none after it.
    const bool closing = i == chain.last + 1;
    return !chain.rightwards && rays_.firsts[std::size_t(i)] > c &&
                   (closing || rays_.lasts[std::size_t(i) + 1] < c)
               ? c
               : kNoCrossing;
}

int THalfFanRow::BandAtHole(const TRunChain& chain, int i, int hole) const {
    for (int j = i - 1; j >= chain.first; --j) {
        const auto k = std::size_t(j);
        const int a = rays_.crossings[k];
        const int b = rays_.crossings[k + 1];
        if ((std::min(a, b) <= hole && hole < std::max(a, b)) ||
            (rays_.firsts[k] <= hole && hole <= rays_.lasts[k]))
            return j;
    }
    return -1;
}

// The chain's bands painted from left to right, each from where it begins
// in short blocks, the last running on into the bands after it, and
// leftwards then its hole in the colour of the band before it; the bands
// near the chain's end, where a block would run past it, to their exact
// ends.
QEL_VECTOR_CLONES_FLATTENED void THalfFanRow::WriteRuns(const TRunChain& chain,
                                                        const std::uint32_t* colours,
                                                        std::uint32_t beforeFirst,
                                                        std::uint32_t* row, int clipFrom,
                                                        int clipTo) const {
    const int* const starts = runStarts_.data();
    const int* const holes = holes_.data();
    const int first = chain.first;
    const int last = chain.last;
    const int reach = std::min(chain.spanTo, clipTo);
    // Band i spans [starts[i + 1], to), to being where the next band begins.
    // (The band's pixel is read once: the row's pixels might be its.)
    const auto inBlocks = [&](int i, int to) {
        const std::uint32_t pixel = colours[i];
        int x = starts[i + 1];
        do {
            FillPixelBlocks(row + x, kShortPixelBlock, pixel);
            x += kShortPixelBlock;
        } while (x < to);
    };
    const auto exactly = [&](int i, int to) {
        PaintClipped(row, starts[i + 1], to, clipFrom, clipTo, colours[i]);
    };
    const auto hole = [&](int i, std::uint32_t before) {
        WriteWhereShown(row, holes[i + 1], holes[i + 1] >= 0, before);
    };
    // Whether band i's blocks end within reach.
    const auto fits = [&](int i) {
        return starts[chain.rightwards ? i + 2 : i] + kShortPixelBlock <= reach;
    };
    if (chain.rightwards) {
        int cut = last + 1;
        while (cut > first && !fits(cut - 1))
            --cut;
        for (int i = first; i < cut; ++i)
            inBlocks(i, starts[i + 2]);
        for (int i = cut; i <= last; ++i)
            exactly(i, starts[i + 2]);
    } else {
        int cut = first;
        while (cut <= last && !fits(cut))
            ++cut;
        for (int i = last; i > std::max(cut - 1, first); --i) {
            inBlocks(i, starts[i]);
            hole(i, colours[i - 1]);
        }
        // The first band's hole shows the band before the chain; it is
        // taken out of the loop so that the loop chooses no colour.
        if (cut <= first) {
            inBlocks(first, starts[first]);
            hole(first, beforeFirst);
        }
        for (int i = cut - 1; i >= first; --i) {
            exactly(i, starts[i]);
            hole(i, i > first ? colours[i - 1] : beforeFirst);
        }
    }
}

template <bool kRightwards>
int THalfFanRow::PaintRuns(const TBandsOnRow& bands, const TRunChain& chain,
                           const std::vector<std::uint32_t>& pixels, std::uint32_t* row,
                           int clipFrom, int clipTo, int axis) const {
    const int* const firsts = rays_.firsts.data();
    const int* const lasts = rays_.lasts.data();
    const int first = chain.first;
    const int last = chain.last;
    if (uncovered_) {
        PaintClipped(row, clipFrom, chain.spanFrom, clipFrom, clipTo, *uncovered_);
        PaintClipped(row, chain.spanTo, clipTo, clipFrom, clipTo, *uncovered_);
    }
    int belowAtAxis = -1;
    if (first > bands.from)
        PaintInOrder(first - 1, bands, pixels, row, clipFrom, clipTo, axis, belowAtAxis);
    WriteRuns(chain, pixels.data(),
              first > bands.from ? pixels[std::size_t(first) - 1] : uncovered_.value_or(0), row,
              clipFrom, clipTo);
    if (chain.holesInHoles) {
        for (int i = first + 1; i <= last + 1; ++i) {
            const int hole = HoleOf(chain, i);
            if (hole != kNoCrossing && clipFrom <= hole && hole < clipTo)
                row[hole] = pixels[std::size_t(BandAtHole(chain, i, hole))];
        }
    }
    int atAxis = -1;
    if (last + 1 < bands.to)
        PaintInOrder(last + 1, bands, pixels, row, clipFrom, clipTo, axis, atAxis);
    if (atAxis >= 0)
        return atAxis;
    if (axis < chain.spanFrom || axis >= chain.spanTo)
        return belowAtAxis;
    // The band at the axis is the last one that begins at or before it,
    // unless the axis is in its hole.
    const int* const bandEnds = kRightwards ? firsts : lasts;
    const int band =
        int(std::partition_point(bandEnds + first, bandEnds + last + 1,
                                 [axis](int x) { return kRightwards ? x <= axis : x >= axis; }) -
            bandEnds) -
        1;
    // The last band's span holds its closing ray's hole too.
    const int holeRay = band == last && HoleOf(chain, last + 1) == axis ? last + 1 : band;
    if (HoleOf(chain, holeRay) == axis) {
        const int atHole = BandAtHole(chain, holeRay, axis);
        return atHole >= 0 ? atHole : first > bands.from ? first - 1 : -1;
    }
    return band;
}

QEL_VECTOR_CLONES_FLATTENED int
THalfFanRow::ComposeOnThisProcessor(const TBandsOnRow& bands,
                                    const std::vector<std::uint32_t>& pixels, std::uint32_t* row,
                                    int clipFrom, int clipTo, int axis) {
    TRunChain runs;
    if (FindRunChain(bands, clipFrom, clipTo, axis, runs)) {
        return runs.rightwards ? PaintRuns<true>(bands, runs, pixels, row, clipFrom, clipTo, axis)
                               : PaintRuns<false>(bands, runs, pixels, row, clipFrom, clipTo, axis);
    }
    if (uncovered_)
        PaintClipped(row, clipFrom, clipTo, clipFrom, clipTo, *uncovered_);
    return ComposeInOrder(bands, pixels, row, clipFrom, clipTo, axis);
}

int THalfFanRow::Compose(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                         std::uint32_t* row, int clipFrom, int clipTo, int axis) {
    return ComposeOnThisProcessor(bands, pixels, row, clipFrom, clipTo, axis);
}

// The inside of band i's triangle at the row's centre line.
THalfFanRow::TInside THalfFanRow::InsideOf(int i, const TBandsOnRow& bands) const {
    const int a = rays_.crossings[std::size_t(i)];
    const int b = rays_.crossings[std::size_t(i) + 1];
    if (i < bands.chordsFrom || i >= bands.chordsTo) {
        // Without the chord, the inside lies between the rays when both cross.
        if (a == kNoCrossing || b == kNoCrossing)
            return {0, 0};
        return {std::min(a, b), std::max(a, b)};
    }
    // Two of the three edges cross the row's centre line, or none.
    const int chord = chords_.crossings[std::size_t(i)];
    const int count = (a != kNoCrossing) + (chord != kNoCrossing) + (b != kNoCrossing);
    if (count != 2)
        return {0, 0};
    const int from = a != kNoCrossing ? a : chord;
    const int to = b != kNoCrossing ? b : chord;
    return {std::min(from, to), std::max(from, to)};
}

// Any row: every triangle painted over the ones before it, as drawn.
int THalfFanRow::ComposeInOrder(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                                std::uint32_t* row, int clipFrom, int clipTo, int axis) const {
    int atAxis = -1;
    for (int i = bands.from; i < bands.to; ++i)
        PaintInOrder(i, bands, pixels, row, clipFrom, clipTo, axis, atAxis);
    return atAxis;
}

void THalfFanRow::PaintInOrder(int i, const TBandsOnRow& bands,
                               const std::vector<std::uint32_t>& pixels, std::uint32_t* row,
                               int clipFrom, int clipTo, int axis, int& atAxis) const {
    const auto paint = [&](int from, int to) {
        if (from <= axis && axis < to)
            atAxis = i;
        PaintClipped(row, from, to, clipFrom, clipTo, pixels[std::size_t(i)]);
    };
    const TInside inside = InsideOf(i, bands);
    paint(inside.from, inside.to);
    paint(rays_.firsts[std::size_t(i)], rays_.lasts[std::size_t(i)] + 1);
    if (bands.chordsFrom <= i && i < bands.chordsTo)
        paint(chords_.firsts[std::size_t(i)], chords_.lasts[std::size_t(i)] + 1);
    if (i == lastBand_)
        paint(rays_.firsts[std::size_t(i) + 1], rays_.lasts[std::size_t(i) + 1] + 1);
}

} // namespace qel::gradfill
