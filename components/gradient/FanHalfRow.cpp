#include "components/gradient/FanHalfRow.h"

#include "toolkit/graphics/PixelRows.h"

#include <algorithm>
#include <cstring>

namespace qel::gradfill {

namespace {

void PaintClipped(std::uint32_t* row, int from, int to, int clipFrom, int clipTo,
                  std::uint32_t pixel) {
    from = std::max(from, clipFrom);
    to = std::min(to, clipTo);
    if (from < to)
        FillPixels(row + from, std::size_t(to - from), pixel);
}

// Insides up to this long are written as one block of fixed length that runs
// on into the insides painted after them, which costs no jumps on lengths.
constexpr int kBlock = 32;

void PaintBlock(std::uint32_t* first, std::uint32_t pixel) {
    const std::uint32_t four[4] = {pixel, pixel, pixel, pixel};
    for (int k = 0; k < kBlock; k += 4)
        std::memcpy(first + k, four, sizeof four);
}

} // namespace

THalfFanRow::THalfFanRow(int N)
    : lastBand_(N - 1), crossings_(std::size_t(N) + 1), firsts_(std::size_t(N) + 1),
      lasts_(std::size_t(N) + 1), chords_(std::size_t(N)), insides_(std::size_t(N)) {}

THalfFanRow::TInside THalfFanRow::InsideOf(int i, const TBandsOnRow& bands) const {
    const int a = crossings_[std::size_t(i)];
    const int b = crossings_[std::size_t(i) + 1];
    if (i < bands.chordsFrom || i >= bands.chordsTo) {
        // Without the chord, the inside lies between the rays when both cross.
        if (a == kNoCrossing || b == kNoCrossing)
            return {0, 0};
        return {std::min(a, b), std::max(a, b)};
    }
    // Two of the three edges cross the row's centre line, or none.
    const TEdgeRow& chord = chords_[std::size_t(i)];
    const int count = (a != kNoCrossing) + chord.crosses + (b != kNoCrossing);
    if (count != 2)
        return {0, 0};
    const int from = a != kNoCrossing ? a : chord.crossing;
    const int to = b != kNoCrossing ? b : chord.crossing;
    return {std::min(from, to), std::max(from, to)};
}

int THalfFanRow::Compose(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                         std::uint32_t* row, int clipFrom, int clipTo, int axis) {
    // The insides, and whether each begins where the one before it ends, all
    // rightwards or all leftwards, as the bands turn past the row.
    int first = -1;
    int last = -1;
    bool rightwards = false;
    bool leftwards = false;
    bool broken = false;
    int before = 0; // the last inside's index, once there is one
    for (int i = bands.from; i < bands.to; ++i) {
        const TInside inside = InsideOf(i, bands);
        insides_[std::size_t(i)] = inside;
        if (inside.from >= inside.to)
            continue;
        if (first < 0) {
            first = i;
        } else {
            const TInside previous = insides_[std::size_t(before)];
            const bool right = inside.from == previous.to;
            const bool left = inside.to == previous.from;
            rightwards |= right;
            leftwards |= left;
            broken |= !right && !left;
        }
        before = last = i;
    }
    if (broken || (rightwards && leftwards))
        return ComposeInOrder(bands, pixels, row, clipFrom, clipTo, axis);
    if (leftwards)
        return PaintChain<false>(bands, pixels, row, clipFrom, clipTo, axis, first, last);
    return PaintChain<true>(bands, pixels, row, clipFrom, clipTo, axis, first, last);
}

// Each band's inside, then its outline runs where the inside under them is
// of a lower band (between the insides' near end and this inside) or where
// no inside lies. Insides of later bands never reach back over those runs,
// so one pass in band order gives every pixel its highest band.
template <bool kRightwards>
int THalfFanRow::PaintChain(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                            std::uint32_t* row, int clipFrom, int clipTo, int axis, int first,
                            int last) const {
    // Where the insides begin and end along the row; with none there, every
    // outline run is drawn where it is.
    const int nearEnd = first < 0   ? clipFrom
                        : kRightwards ? insides_[std::size_t(first)].from
                                      : insides_[std::size_t(first)].to;
    const int farEnd = last < 0      ? clipFrom
                       : kRightwards ? insides_[std::size_t(last)].to
                                     : insides_[std::size_t(last)].from;
    const int reach = kRightwards ? std::min(farEnd, clipTo) : std::max(farEnd, clipFrom);
    int atAxis = -1;
    int lowerEnd = nearEnd;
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
    for (int i = bands.from; i < bands.to; ++i) {
        const std::uint32_t pixel = pixels[std::size_t(i)];
        const TInside inside = insides_[std::size_t(i)];
        if (inside.from < inside.to) {
            if (inside.from <= axis && axis < inside.to)
                atAxis = i;
            const int from = std::max(inside.from, clipFrom);
            const int to = std::min(inside.to, clipTo);
            if (from < to) {
                if (to - from <= kBlock && (kRightwards ? from + kBlock <= reach : to - kBlock >= reach))
                    PaintBlock(row + (kRightwards ? from : to - kBlock), pixel);
                else
                    FillPixels(row + from, std::size_t(to - from), pixel);
            }
        }
        paintRun(firsts_[std::size_t(i)], lasts_[std::size_t(i)], pixel, i);
        if (bands.chordsFrom <= i && i < bands.chordsTo)
            paintRun(chords_[std::size_t(i)].first, chords_[std::size_t(i)].last, pixel, i);
        if (i == lastBand_)
            paintRun(firsts_[std::size_t(i) + 1], lasts_[std::size_t(i) + 1], pixel, i);
        if (inside.from < inside.to)
            lowerEnd = kRightwards ? inside.to : inside.from;
    }
    return atAxis;
}

// Any row: every triangle painted over the ones before it, as drawn.
int THalfFanRow::ComposeInOrder(const TBandsOnRow& bands,
                                const std::vector<std::uint32_t>& pixels, std::uint32_t* row,
                                int clipFrom, int clipTo, int axis) const {
    int atAxis = -1;
    const auto paint = [&](int from, int to, int band) {
        if (from <= axis && axis < to)
            atAxis = band;
        PaintClipped(row, from, to, clipFrom, clipTo, pixels[std::size_t(band)]);
    };
    for (int i = bands.from; i < bands.to; ++i) {
        const TInside inside = InsideOf(i, bands);
        paint(inside.from, inside.to, i);
        paint(firsts_[std::size_t(i)], lasts_[std::size_t(i)] + 1, i);
        if (bands.chordsFrom <= i && i < bands.chordsTo)
            paint(chords_[std::size_t(i)].first, chords_[std::size_t(i)].last + 1, i);
        if (i == lastBand_)
            paint(firsts_[std::size_t(i) + 1], lasts_[std::size_t(i) + 1] + 1, i);
    }
    return atAxis;
}

} // namespace qel::gradfill
