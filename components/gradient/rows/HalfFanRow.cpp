// One side of the fan on one row, in two parts: deciding whether the row's
// insides form one chain, and painting the row. Here a row of the right side
// below the centre C, whose column is the axis; the left side is its mirror
// image:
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
// its outline run (the pixels of the line rule). The bands whose two rays
// both cross the row, and whose chord does not, are the core: their insides
// follow each other from ray to ray. When the core and the bands around it
// form one chain in one direction, each pixel is painted about once, inside
// by inside along the chain, each outline run only where it beats the inside
// under it; otherwise (near the centre's row, where the rays lie nearly
// level) every triangle is painted over the ones before it, as drawn.
#include "components/gradient/rows/HalfFanRow.h"

#include "toolkit/graphics/raster/PixelRows.h"
#include "toolkit/graphics/raster/VectorClones.h"

#include <algorithm>

namespace qel::gradfill {

using raster::kLanesOfAVX2;
using raster::kNoCrossing;

namespace {

// Choices made without a jump, on flags that are 0 or 1.

// Whether both conditions hold, as 0 or 1.
inline int Both(bool a, bool b) {
    return int(a) & int(b);
}

// value when flag is 1, and 0 when it is 0.
inline int KeepIf(int value, int flag) {
    return value & -flag;
}

// band when covers is 1, and -1 (no band) when it is 0.
inline int BandIfCovers(int band, int covers) {
    return (band & -covers) | (covers - 1);
}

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

// Paints [from, to) of an inside in whole blocks that run on in the painting
// direction into the insides painted after it, when they stay within reach,
// the far end of those insides; otherwise to its exact length.
template <bool kRightwards>
void PaintInBlocks(std::uint32_t* row, int from, int to, int reach, std::uint32_t pixel) {
    if (from >= to)
        return;
    const int length = BlocksLength(to - from);
    if (kRightwards ? from + length <= reach : to - length >= reach)
        FillPixelBlocks(row + (kRightwards ? from : to - length), length, pixel);
    else
        FillPixels(row + from, std::size_t(to - from), pixel);
}

} // namespace

THalfFanRow::THalfFanRow(int N, std::optional<std::uint32_t> uncovered)
    : lastBand_(N - 1), uncovered_(uncovered), rays_(std::size_t(N) + 1 + kLanesOfAVX2),
      chords_(std::size_t(N)), insides_(std::size_t(N)),
      runStarts_(std::size_t(N) + 2 + kLanesOfAVX2), holes_(std::size_t(N) + 2 + kLanesOfAVX2) {}

// ---- Rows decided by the rays alone ----
//
// Where every ray of some bands crosses the row and no chord reaches into
// the row's columns, band i covers ray i's run, the inside between its two
// rays' crossings and ray i + 1's run. Below the centre on the right side,
// say, the rays follow one another rightwards, each ray's run at or before
// its crossing. When the runs' firsts and lasts and the crossings all climb
// along the bands, band i shows from the first pixel of ray i's run up to
// that of ray i + 1's, except where ray i's run ends a pixel short of its
// crossing: that hole lies in band i - 1's inside and shows it.
//
//        band i - 1 | band i               | band i + 1
//        ...  A  A  | B  A  B  B  B  B  B  | C  ...
//                     ^  ^  ^                ^
//           ray i's run  |  ray i's crossing ray i + 1's run
//                        the hole
//
// The last band shows on to the end of its closing ray; leftwards, the
// mirror image of all this holds. Such bands are painted in one pass from
// left to right. Near the fan's rim a band at either end may instead be
// closed by its chord; it is painted as drawn, before the others when it is
// the lowest and after them when it is the highest. Most rows away from the
// centre's are such rows.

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
    // The closing ray crosses the row with a run that begins at or before
    // its crossing (rightwards) or reaches it (leftwards).
    const int closing = last + 1;
    const bool rightwards = crossings[first] <= crossings[closing];
    if (crossings[closing] == kNoCrossing || firsts[closing] > lasts[closing] ||
        (rightwards ? firsts[closing] > crossings[closing]
                    : crossings[closing] > lasts[closing] + 1))
        return false;
    // The first band's hole shows the band before it, within that band's
    // inside, or no band; then a kept pixel there would be painted over.
    const int holeFrom = rightwards ? lasts[first] + 1 : crossings[first];
    const int holeTo = rightwards ? crossings[first] : firsts[first];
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
    return LayOutRuns(chain, clipFrom, clipTo);
}

// Checks every band of the chain and lays out where each begins and its
// hole; one pass of plain columns, which the compiler does several bands at
// a time.
QEL_VECTOR_CLONES_FLATTENED bool THalfFanRow::LayOutRuns(const TRunChain& chain, int clipFrom,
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
    int broken = 0;
    const auto overBands = [&](auto layOut) {
        for (int vector = first; vector <= last; vector += kLanesOfAVX2) {
            QEL_COLUMNS_APART
            for (int lane = 0; lane < kLanesOfAVX2; ++lane) {
                const int i = vector + lane;
                broken |= int(i <= last) & layOut(i);
            }
        }
    };
    if (chain.rightwards) {
        overBands([&](int i) {
            const int c = crossings[i];
            const int f = firsts[i];
            const int l = lasts[i];
            const int nextC = crossings[i + 1];
            const int nextF = firsts[i + 1];
            const int nextL = lasts[i + 1];
            // Ray i's hole shows where ray i + 1's run does not cover it.
            const int hole = int(l + 1 < c) & int(nextF >= c);
            starts[i + 1] = held(f);
            holes[i + 1] = (hole & inRow(l + 1)) ? l + 1 : -1;
            // Ray i crosses, with a run at or before its crossing and a hole
            // of a pixel at most; everything climbs; and band i covers ray
            // i + 1's hole, by its inside or ray i's run.
            return int(c == kNoCrossing) | int(f > l) | int(f > c) | int(c > l + 2) |
                   int(f > nextF) | int(l > nextL) | int(c > nextC) |
                   (int(nextL + 1 < nextC) & int(c > nextL + 1) & int(l <= nextL));
        });
        starts[last + 2] = held(chain.spanTo);
    } else {
        overBands([&](int i) {
            const int c = crossings[i];
            const int f = firsts[i];
            const int l = lasts[i];
            const int nextC = crossings[i + 1];
            const int nextF = firsts[i + 1];
            const int nextL = lasts[i + 1];
            // The mirror image of the above.
            const int hole = int(f > c) & int(nextL < c);
            starts[i + 1] = held(nextL + 1);
            holes[i + 1] = (hole & inRow(c)) ? c : -1;
            return int(c == kNoCrossing) | int(f > l) | int(c > l + 1) | int(f > c + 1) |
                   int(f < nextF) | int(l < nextL) | int(c < nextC) |
                   (int(nextF > nextC) & int(nextC >= c) & int(f > nextC));
        });
        starts[last + 1] = held(chain.spanFrom);
        starts[first] = held(chain.spanTo);
    }
    return broken == 0;
}

// The chain's bands painted from left to right, each from where it begins
// in short blocks, the last running on into the bands after it, then its
// hole in the colour of the band before it; the bands near the chain's end,
// where a block would run past it, to their exact ends.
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
    const auto inBlocks = [&](int i, int to, std::uint32_t before) {
        int x = starts[i + 1];
        do {
            FillPixelBlocks(row + x, kShortPixelBlock, colours[i]);
            x += kShortPixelBlock;
        } while (x < to);
        WriteWhereShown(row, holes[i + 1], holes[i + 1] >= 0, before);
    };
    const auto exactly = [&](int i, int to) {
        PaintClipped(row, starts[i + 1], to, clipFrom, clipTo, colours[i]);
        WriteWhereShown(row, holes[i + 1], holes[i + 1] >= 0,
                        i > first ? colours[i - 1] : beforeFirst);
    };
    // Whether band i's blocks end within reach.
    const auto fits = [&](int i) {
        return starts[chain.rightwards ? i + 2 : i] + kShortPixelBlock <= reach;
    };
    if (chain.rightwards) {
        int cut = last + 1;
        while (cut > first && !fits(cut - 1))
            --cut;
        if (first < cut)
            inBlocks(first, starts[first + 2], beforeFirst);
        for (int i = first + 1; i < cut; ++i)
            inBlocks(i, starts[i + 2], colours[i - 1]);
        for (int i = std::max(cut, first); i <= last; ++i)
            exactly(i, starts[i + 2]);
    } else {
        int cut = first;
        while (cut <= last && !fits(cut))
            ++cut;
        for (int i = last; i > std::max(cut - 1, first); --i)
            inBlocks(i, starts[i], colours[i - 1]);
        if (cut <= first)
            inBlocks(first, starts[first], beforeFirst);
        for (int i = std::min(cut, last + 1) - 1; i >= first; --i)
            exactly(i, starts[i]);
    }
}

template <bool kRightwards>
int THalfFanRow::PaintRuns(const TBandsOnRow& bands, const TRunChain& chain,
                           const std::vector<std::uint32_t>& pixels, std::uint32_t* row,
                           int clipFrom, int clipTo, int axis) const {
    const int* const crossings = rays_.crossings.data();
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
    int atAxis = -1;
    if (last + 1 < bands.to)
        PaintInOrder(last + 1, bands, pixels, row, clipFrom, clipTo, axis, atAxis);
    if (atAxis >= 0)
        return atAxis;
    if (axis < chain.spanFrom || axis >= chain.spanTo)
        return belowAtAxis;
    // The band at the axis is the last one that begins at or before it,
    // unless the axis is in its hole, where the next ray's run leaves it.
    const int* const bandEnds = kRightwards ? firsts : lasts;
    const int band =
        int(std::partition_point(bandEnds + first, bandEnds + last + 1,
                                 [axis](int x) { return kRightwards ? x <= axis : x >= axis; }) -
            bandEnds) -
        1;
    const int holeFrom =
        kRightwards ? lasts[band] + 1 : std::max(crossings[band], lasts[band + 1] + 1);
    const int holeTo = kRightwards ? std::min(crossings[band], firsts[band + 1]) : firsts[band];
    if (holeFrom <= axis && axis < holeTo)
        return band > bands.from ? band - 1 : -1;
    return band;
}

// ---- Deciding: does the row form one chain? ----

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

// Its loops over the core are most of a row's checks, so it too has a
// version for each processor; it is called only from within this file.
QEL_VECTOR_CLONES bool THalfFanRow::FindChain(const TBandsOnRow& bands, int clipFrom,
                                              TChain& chain) {
    const auto inCore = [&](int i) {
        return (i < bands.chordsFrom || i >= bands.chordsTo) &&
               rays_.crossings[std::size_t(i)] != kNoCrossing &&
               rays_.crossings[std::size_t(i) + 1] != kNoCrossing;
    };
    int coreFrom = bands.from;
    int coreTo = bands.to;
    while (coreFrom < coreTo && !inCore(coreFrom))
        ++coreFrom;
    while (coreTo > coreFrom && !inCore(coreTo - 1))
        --coreTo;
    // The core's crossings climb or fall steadily, or it is no chain.
    const int* const crossings = rays_.crossings.data();
    int missing = 0;
    int falls = 0;
    int climbs = 0;
    for (int k = coreFrom; k < coreTo; ++k) {
        const int a = crossings[k];
        const int b = crossings[k + 1];
        missing |= int(b == kNoCrossing);
        falls |= int(a > b);
        climbs |= int(a < b);
    }
    const bool up = !falls;
    const bool down = !climbs;
    const bool chordInCore =
        bands.chordsFrom < bands.chordsTo && bands.chordsFrom < coreTo && bands.chordsTo > coreFrom;
    if (missing || chordInCore || (!up && !down))
        return false;

    // The insides in band order, the core as one (even when it has no
    // width), each beginning where the one before it ends.
    bool haveAny = false;
    bool rightwards = false;
    bool leftwards = false;
    bool broken = false;
    TInside first{};
    TInside last{};
    const auto follow = [&](TInside inside, bool evenEmpty) {
        if (!evenEmpty && inside.from >= inside.to)
            return;
        if (!haveAny) {
            first = inside;
            haveAny = true;
        } else {
            const bool right = inside.from == last.to;
            const bool left = inside.to == last.from;
            rightwards |= right;
            leftwards |= left;
            broken |= !right && !left;
        }
        last = inside;
    };
    for (int i = bands.from; i < coreFrom; ++i)
        follow(insides_[std::size_t(i)] = InsideOf(i, bands), false);
    if (coreFrom < coreTo) {
        const int a = rays_.crossings[std::size_t(coreFrom)];
        const int b = rays_.crossings[std::size_t(coreTo)];
        follow({std::min(a, b), std::max(a, b)}, true);
        // A core with width has its own direction.
        rightwards |= a < b;
        leftwards |= a > b;
    }
    for (int i = coreTo; i < bands.to; ++i)
        follow(insides_[std::size_t(i)] = InsideOf(i, bands), false);
    if (broken || (rightwards && leftwards))
        return false;
    chain.rightwards = !leftwards;
    chain.coreFrom = coreFrom;
    chain.coreTo = coreTo;
    chain.nearEnd = !haveAny ? clipFrom : chain.rightwards ? first.from : first.to;
    chain.farEnd = !haveAny ? clipFrom : chain.rightwards ? last.to : last.from;
    return true;
}

// ---- Painting ----

QEL_VECTOR_CLONES_FLATTENED int
THalfFanRow::ComposeOnThisProcessor(const TBandsOnRow& bands,
                                    const std::vector<std::uint32_t>& pixels, std::uint32_t* row,
                                    int clipFrom, int clipTo, int axis) {
    TRunChain runs;
    if (FindRunChain(bands, clipFrom, clipTo, axis, runs)) {
        return runs.rightwards ? PaintRuns<true>(bands, runs, pixels, row, clipFrom, clipTo, axis)
                               : PaintRuns<false>(bands, runs, pixels, row, clipFrom, clipTo, axis);
    }
    const std::optional<std::uint32_t> uncovered = uncovered_;
    TChain chain;
    if (!FindChain(bands, clipFrom, chain)) {
        if (uncovered)
            PaintClipped(row, clipFrom, clipTo, clipFrom, clipTo, *uncovered);
        return ComposeInOrder(bands, pixels, row, clipFrom, clipTo, axis);
    }
    // The insides cover everything between their ends; only what lies
    // outside is given the uncovered pixel before the runs are painted.
    if (uncovered) {
        const int insidesFrom = std::min(chain.nearEnd, chain.farEnd);
        const int insidesTo = std::max(chain.nearEnd, chain.farEnd);
        PaintClipped(row, clipFrom, insidesFrom, clipFrom, clipTo, *uncovered);
        PaintClipped(row, insidesTo, clipTo, clipFrom, clipTo, *uncovered);
    }
    if (chain.rightwards)
        return PaintChain<true>(bands, chain, pixels, row, clipFrom, clipTo, axis);
    return PaintChain<false>(bands, chain, pixels, row, clipFrom, clipTo, axis);
}

int THalfFanRow::Compose(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                         std::uint32_t* row, int clipFrom, int clipTo, int axis) {
    return ComposeOnThisProcessor(bands, pixels, row, clipFrom, clipTo, axis);
}

// Each band's inside, then its outline runs where the inside under them is
// of a lower band (between the insides' near end and this inside) or where
// no inside lies. Insides of later bands never reach back over those runs,
// so one pass in band order gives every pixel its highest band. Insides are
// written in whole blocks (PixelRows.h) that run on into the insides painted
// after them, where those reach.
template <bool kRightwards>
int THalfFanRow::PaintChain(const TBandsOnRow& bands, const TChain& chain,
                            const std::vector<std::uint32_t>& pixels, std::uint32_t* row,
                            int clipFrom, int clipTo, int axis) const {
    const int farEnd = chain.farEnd;
    const int reach = kRightwards ? std::min(farEnd, clipTo) : std::max(farEnd, clipFrom);
    int atAxis = -1;
    int lowerEnd = chain.nearEnd;
    const auto paintInside = [&](TInside inside, std::uint32_t pixel, int band) {
        if (inside.from <= axis && axis < inside.to)
            atAxis = band;
        PaintInBlocks<kRightwards>(row, std::max(inside.from, clipFrom),
                                   std::min(inside.to, clipTo), reach, pixel);
    };
    const auto paintRun = [&](int runFirst, int runLast, std::uint32_t pixel, int band) {
        if (runFirst > runLast)
            return;
        if (runFirst <= axis && axis <= runLast)
            atAxis = std::max(atAxis, band);
        if (kRightwards) {
            PaintClipped(row, runFirst, std::min(runLast + 1, lowerEnd), clipFrom, clipTo, pixel);
            if (runLast >= farEnd)
                PaintClipped(row, std::max(runFirst, farEnd), runLast + 1, clipFrom, clipTo, pixel);
        } else {
            PaintClipped(row, std::max(runFirst, lowerEnd), runLast + 1, clipFrom, clipTo, pixel);
            if (runFirst < farEnd)
                PaintClipped(row, runFirst, std::min(runLast + 1, farEnd), clipFrom, clipTo, pixel);
        }
    };
    const auto paintBand = [&](int i, TInside inside) {
        const std::uint32_t pixel = pixels[std::size_t(i)];
        paintInside(inside, pixel, i);
        paintRun(rays_.firsts[std::size_t(i)], rays_.lasts[std::size_t(i)], pixel, i);
        if (bands.chordsFrom <= i && i < bands.chordsTo)
            paintRun(chords_.firsts[std::size_t(i)], chords_.lasts[std::size_t(i)], pixel, i);
        if (i == lastBand_)
            paintRun(rays_.firsts[std::size_t(i) + 1], rays_.lasts[std::size_t(i) + 1], pixel, i);
        if (inside.from < inside.to)
            lowerEnd = kRightwards ? inside.to : inside.from;
    };
    for (int i = bands.from; i < chain.coreFrom; ++i)
        paintBand(i, insides_[std::size_t(i)]);
    PaintCore<kRightwards>(chain, pixels, row, clipFrom, clipTo, reach);
    const int* const crossings = rays_.crossings.data();
    const int* const firsts = rays_.firsts.data();
    const int* const lasts = rays_.lasts.data();
    const std::uint32_t* const colours = pixels.data();
    // The core's bands that reach the centre's column, and the rarer parts:
    // runs beyond the insides' far end, and the last band's closing ray.
    // Neither is ever painted over by an inside, so after the core they
    // come out the same.
    const auto beyond = [&](int i) {
        return Both(firsts[i] <= lasts[i], kRightwards ? lasts[i] >= farEnd : firsts[i] < farEnd);
    };
    int anyBeyond = 0;
    for (int i = chain.coreFrom; i < chain.coreTo; ++i) {
        const int insideFrom = kRightwards ? crossings[i] : crossings[i + 1];
        const int insideTo = kRightwards ? crossings[i + 1] : crossings[i];
        const int covers =
            Both(insideFrom <= axis, axis < insideTo) | Both(firsts[i] <= axis, axis <= lasts[i]);
        atAxis = std::max(atAxis, BandIfCovers(i, covers));
        anyBeyond |= beyond(i);
    }
    if (anyBeyond) {
        for (int i = chain.coreFrom; i < chain.coreTo; ++i) {
            if (beyond(i)) {
                lowerEnd = crossings[i];
                paintRun(firsts[i], lasts[i], colours[i], i);
            }
        }
    }
    if (chain.coreFrom <= lastBand_ && lastBand_ < chain.coreTo) {
        lowerEnd = crossings[lastBand_];
        paintRun(firsts[lastBand_ + 1], lasts[lastBand_ + 1], colours[lastBand_], lastBand_);
    }
    if (chain.coreFrom < chain.coreTo)
        lowerEnd = crossings[chain.coreTo];
    for (int i = chain.coreTo; i < bands.to; ++i)
        paintBand(i, insides_[std::size_t(i)]);
    return atAxis;
}

// The core, written out with plain locals as it is most of the row: each
// band's inside runs from its ray's crossing to the next ray's, so the
// insides before it end at its ray's crossing, and its ray's run shows only
// on the far side of that crossing from the inside. A steep ray's single
// pixel there touches the inside and is painted with it.
template <bool kRightwards>
void THalfFanRow::PaintCore(const TChain& chain, const std::vector<std::uint32_t>& pixels,
                            std::uint32_t* row, int clipFrom, int clipTo, int reach) const {
    const int* const crossings = rays_.crossings.data();
    const int* const firsts = rays_.firsts.data();
    const int* const lasts = rays_.lasts.data();
    const std::uint32_t* const colours = pixels.data();
    for (int i = chain.coreFrom; i < chain.coreTo; ++i) {
        const int ray = crossings[i];
        const int next = crossings[i + 1];
        const std::uint32_t pixel = colours[i];
        const int runFirst = firsts[i];
        const int runLast = lasts[i];
        int from;
        int to;
        if (kRightwards) {
            // The run's part before the crossing: [runFirst, min(runLast + 1, ray)).
            if (runFirst < ray - 1 && runFirst <= runLast)
                PaintClipped(row, runFirst, std::min(runLast + 1, ray), clipFrom, clipTo, pixel);
            from = std::max(ray - int(runFirst == ray - 1), clipFrom);
            to = std::min(next, clipTo);
        } else {
            // The run's part after the crossing: [max(runFirst, ray), runLast + 1).
            if (runFirst == runLast) {
                // A steep ray's pixel lies on the crossing or just after it,
                // about as often either way, so it is written without a jump:
                // into the row where it shows, and otherwise aside.
                const bool shows = runFirst >= ray && runFirst >= clipFrom && runFirst < clipTo;
                WriteWhereShown(row, runFirst, shows, pixel);
                to = std::min(ray, clipTo);
            } else {
                const int touches = Both(runFirst <= ray, ray <= runLast);
                if (runFirst > ray && runFirst <= runLast)
                    PaintClipped(row, runFirst, runLast + 1, clipFrom, clipTo, pixel);
                to = std::min(ray + KeepIf(runLast + 1 - ray, touches), clipTo);
            }
            from = std::max(next, clipFrom);
        }
        PaintInBlocks<kRightwards>(row, from, to, reach, pixel);
    }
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
