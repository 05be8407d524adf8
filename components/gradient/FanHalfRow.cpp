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

bool Covers(const TEdgeRow& run, int x) {
    return run.first <= x && x <= run.last;
}

} // namespace

THalfFanRow::THalfFanRow(int N)
    : lastBand_(N - 1), rays_(std::size_t(N) + 1), chords_(std::size_t(N)),
      insides_(std::size_t(N)) {}

THalfFanRow::TInside THalfFanRow::InsideOf(int i, const TBandsOnRow& bands) const {
    const TEdgeRow& ray = rays_[std::size_t(i)];
    const TEdgeRow& closing = rays_[std::size_t(i) + 1];
    const TEdgeRow none;
    const bool withChord = bands.chordsFrom <= i && i < bands.chordsTo;
    const TEdgeRow& chord = withChord ? chords_[std::size_t(i)] : none;
    // Two of the three edges cross the row's centre line, or none.
    if (ray.crosses + chord.crosses + closing.crosses != 2)
        return {0, 0};
    const int a = ray.crosses ? ray.crossing : chord.crossing;
    const int b = closing.crosses ? closing.crossing : chord.crossing;
    return {std::min(a, b), std::max(a, b)};
}

int THalfFanRow::Compose(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                         std::uint32_t* row, int clipFrom, int clipTo, int axis) {
    // The insides, and whether each begins where the one before it ends, all
    // rightwards (+1) or all leftwards (-1), as the bands turn past the row.
    int first = -1;
    int last = -1;
    int direction = 0;
    for (int i = bands.from; i < bands.to; ++i) {
        const TInside inside = InsideOf(i, bands);
        insides_[std::size_t(i)] = inside;
        if (inside.from >= inside.to)
            continue;
        if (last >= 0) {
            const TInside& before = insides_[std::size_t(last)];
            const int step = inside.from == before.to ? 1 : inside.to == before.from ? -1 : 0;
            if (step == 0 || (direction != 0 && step != direction))
                return ComposeInOrder(bands, pixels, row, clipFrom, clipTo, axis);
            direction = step;
        } else {
            first = i;
        }
        last = i;
    }
    const bool rightwards = direction >= 0;
    // Where the insides begin and end along the row; with none there, every
    // outline run is drawn where it is.
    const int nearEnd = first < 0       ? clipFrom
                        : rightwards    ? insides_[std::size_t(first)].from
                                        : insides_[std::size_t(first)].to;
    const int farEnd = last < 0      ? clipFrom
                       : rightwards ? insides_[std::size_t(last)].to
                                    : insides_[std::size_t(last)].from;

    // Each band's inside, then its outline runs where the inside under them
    // is of a lower band (between the insides' near end and this inside)
    // or where no inside lies. Insides of later bands never reach back over
    // those runs, so one pass in band order gives every pixel its highest
    // band.
    int atAxis = -1;
    int lowerEnd = nearEnd;
    const int reach = rightwards ? std::min(farEnd, clipTo) : std::max(farEnd, clipFrom);
    const auto paintRun = [&](const TEdgeRow& run, int band) {
        if (run.first > run.last)
            return;
        if (Covers(run, axis))
            atAxis = std::max(atAxis, band);
        const std::uint32_t pixel = pixels[std::size_t(band)];
        if (rightwards) {
            PaintClipped(row, run.first, std::min(run.last + 1, lowerEnd), clipFrom, clipTo, pixel);
            PaintClipped(row, std::max(run.first, farEnd), run.last + 1, clipFrom, clipTo, pixel);
        } else {
            PaintClipped(row, std::max(run.first, lowerEnd), run.last + 1, clipFrom, clipTo, pixel);
            PaintClipped(row, run.first, std::min(run.last + 1, farEnd), clipFrom, clipTo, pixel);
        }
    };
    for (int i = bands.from; i < bands.to; ++i) {
        const TInside inside = insides_[std::size_t(i)];
        if (inside.from < inside.to) {
            if (inside.from <= axis && axis < inside.to)
                atAxis = std::max(atAxis, i);
            const int from = std::max(inside.from, clipFrom);
            const int to = std::min(inside.to, clipTo);
            const std::uint32_t pixel = pixels[std::size_t(i)];
            if (from < to && to - from <= kBlock &&
                (rightwards ? from + kBlock <= reach : to - kBlock >= reach))
                PaintBlock(row + (rightwards ? from : to - kBlock), pixel);
            else if (from < to)
                FillPixels(row + from, std::size_t(to - from), pixel);
        }
        paintRun(rays_[std::size_t(i)], i);
        if (bands.chordsFrom <= i && i < bands.chordsTo)
            paintRun(chords_[std::size_t(i)], i);
        if (i == lastBand_)
            paintRun(rays_[std::size_t(i) + 1], i);
        if (inside.from < inside.to)
            lowerEnd = rightwards ? inside.to : inside.from;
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
        const TEdgeRow& ray = rays_[std::size_t(i)];
        paint(ray.first, ray.last + 1, i);
        if (bands.chordsFrom <= i && i < bands.chordsTo)
            paint(chords_[std::size_t(i)].first, chords_[std::size_t(i)].last + 1, i);
        if (i == lastBand_)
            paint(rays_[std::size_t(i) + 1].first, rays_[std::size_t(i) + 1].last + 1, i);
    }
    return atAxis;
}

} // namespace qel::gradfill
