// The nested shaped fills by rows. Their bands share one centre and grow with
// i, so on every row the extents of the bands are nested; a row is composed
// from the innermost band, which is drawn last and so lies on top, outwards,
// each band writing only the ring outside those within it. Ellipse rows come
// from the canvas's own shape rule, for all bands of a row at once
// (TConcentricEllipseRows); a rectangle band covers its whole box, outline
// and inside being one colour. Rows mirrored about the centre have the same
// fill, and so do neighbouring rows that lie in the same bands: always for
// the rectangles, and for the ellipses on rows narrow enough to find their
// bands by search.
#include "components/gradient/BandGeometry.h"
#include "components/gradient/rows/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/ConcentricEllipseRows.h"
#include "toolkit/graphics/raster/EllipseRows.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace qel::gradfill {

namespace {

TRect Normalised(TRect r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
            std::max(r.Top, r.Bottom)};
}

// Sets the columns [from, to) of a row W pixels long that lie within it.
void FillWithinRow(std::uint32_t* row, std::int64_t W, std::int64_t from, std::int64_t to,
                   std::uint32_t pixel) {
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, W);
    if (from < to)
        FillPixels(row + from, std::size_t(to - from), pixel);
}

// The parts of one band's extent that no inner band has covered.
class TRowRings {
  public:
    // Rings are painted from the middle of the row outwards; fetched up
    // front, the row's memory arrives at once instead of one cache line at
    // a time as the rings reach it.
    TRowRings(std::uint32_t* row, int W) : row_(row), W_(W) {
        PrefetchForWriting(row, std::size_t(W));
    }

    void Add(TRowExtent e, std::uint32_t pixel) {
        if (e.Empty())
            return;
        if (covered_.Empty()) {
            Paint(e.First, e.Last, pixel);
            covered_ = e;
            return;
        }
        Paint(e.First, std::min(e.Last, covered_.First - 1), pixel);
        Paint(std::max(e.First, covered_.Last + 1), e.Last, pixel);
        covered_ = {std::min(e.First, covered_.First), std::max(e.Last, covered_.Last)};
    }

    bool CoversRow() const { return covered_.First <= 0 && covered_.Last >= W_ - 1; }

  private:
    // Columns first..last, both inclusive.
    void Paint(std::int64_t first, std::int64_t last, std::uint32_t pixel) {
        FillWithinRow(row_, W_, first, last + 1, pixel);
    }

    std::uint32_t* row_;
    int W_;
    TRowExtent covered_;
};

struct TBand {
    TRect box; // normalised, as the canvas takes it
    std::uint32_t pixel;
    bool HasRow(int y) const { return box.Top <= y && y < box.Bottom; }
};

// Bands innermost first (band 0, drawn last, comes first).
template <class BoxOf>
std::vector<TBand> InnermostFirst(int N, const TColorRamp& ramp, BoxOf boxOf) {
    std::vector<TBand> bands;
    bands.reserve(std::size_t(N));
    for (int i = 0; i < N; ++i)
        bands.push_back({Normalised(boxOf(i)), ColorToPixel(ramp.Step(i, N))});
    return bands;
}

// The first of the nested bands that reaches row y (bands.size() if none).
std::size_t FirstBandWithRow(const std::vector<TBand>& bands, int y) {
    const auto it = std::partition_point(bands.begin(), bands.end(),
                                         [y](const TBand& b) { return !b.HasRow(y); });
    return std::size_t(it - bands.begin());
}

// The rings of nested ellipses on one row: around the centre column cx, band
// k covers cx - m_k .. cx + m_k - 1 for half-widths m_k that never shrink
// outwards. They are written from the centre outwards, each ring as whole
// blocks (PixelRows.h) on either side that run on into the rings further out,
// which paint over them; only rings whose blocks would pass the row's written
// part are filled to their exact length.
class TEllipseRings {
  public:
    // outerHalfWidth: the outermost ring's. When the rest of the row is
    // filled after the rings, blocks may run on to the row's ends; otherwise
    // they stay within the outermost ring.
    TEllipseRings(std::uint32_t* row, std::int64_t W, std::int64_t cx, std::int64_t outerHalfWidth,
                  bool restFilled)
        : row_(row), W_(W), cx_(cx),
          leftLimit_(restFilled ? 0 : std::max<std::int64_t>(0, cx - outerHalfWidth)),
          rightLimit_(restFilled ? W : std::min(W, cx + outerHalfWidth)) {}

    void Add(std::int64_t halfWidth, std::uint32_t pixel) {
        const std::int64_t leftEnd = cx_ - inner_;
        const std::int64_t rightStart = cx_ + inner_;
        // A ring without width still writes a block, outwards, where the
        // rings further out paint over it.
        const int length = BlocksLength(std::max(1, int(halfWidth - inner_)));
        if (leftEnd - length >= leftLimit_ && rightStart + length <= rightLimit_) {
            FillPixelBlocks(row_ + leftEnd - length, length, pixel);
            FillPixelBlocks(row_ + rightStart, length, pixel);
        } else {
            FillWithinRow(row_, W_, cx_ - halfWidth, leftEnd, pixel);
            FillWithinRow(row_, W_, rightStart, cx_ + halfWidth, pixel);
        }
        inner_ = halfWidth;
    }

    // Everything outside the rings.
    void FillRest(std::uint32_t pixel) {
        FillWithinRow(row_, W_, 0, cx_ - inner_, pixel);
        FillWithinRow(row_, W_, cx_ + inner_, W_, pixel);
    }

  private:
    std::uint32_t* row_;
    std::int64_t W_;
    std::int64_t cx_;
    std::int64_t leftLimit_;
    std::int64_t rightLimit_;
    std::int64_t inner_ = 0; // the half-width covered so far
};

class TNestedEllipses final : public TRowFill {
  public:
    // rest: what lies outside the bands, when anything is written there
    // (the last colour under the bands over the whole bitmap, or the
    // uncovered pixel).
    TNestedEllipses(int W, int H, int N, const TColorRamp& ramp, int rx, int ry, TUncovered rest)
        : W_(W), H_(H), cx_(W / 2), cy_(H / 2), coverWidth_(W - cx_),
          shapes_(cy_, HalfSizes(N, rx, ry)), halfWidths_(std::size_t(N)), rest_(rest) {
        bands_ = InnermostFirst(N, ramp, [&](int i) {
            return EllipseBandBox(cx_, cy_, BandRadius(i, rx, N), BandRadius(i, ry, N));
        });
        if (std::int64_t(coverWidth_) * N <= kNarrowTable &&
            std::int64_t(coverWidth_) * kTallness <= H) {
            reach_.reserve(std::size_t(coverWidth_) * std::size_t(N));
            for (int m = 1; m <= coverWidth_; ++m)
                for (int i = 0; i < N; ++i)
                    reach_.push_back(shapes_.Reach(std::size_t(i), m));
            showing_.resize(std::size_t(N));
            reaches_ = reach_;
            std::sort(reaches_.begin(), reaches_.end());
            reaches_.erase(std::unique(reaches_.begin(), reaches_.end()), reaches_.end());
        }
    }

    bool ComposeRow(int y, std::uint32_t* row) override {
        // Rings are painted from the middle of the row outwards; fetched up
        // front, the row's memory arrives at once instead of one cache line
        // at a time as the rings reach it.
        PrefetchForWriting(row, std::size_t(W_));
        if (!reach_.empty()) {
            const std::size_t count = NarrowBandsShowingOnRow(y);
            return PaintRings(row, count, [&](std::size_t k) { return showing_[k]; });
        }
        const std::size_t first = FirstBandWithRow(bands_, y);
        const std::size_t end = BandsShowingOnRow(y, first);
        return PaintRings(row, end - first, [&](std::size_t k) { return first + k; });
    }

    // A narrow row's bands and their half-widths stay while its distance
    // from the centre passes no reach of a band: above the centre up to the
    // largest reach below the row's, below it up to the smallest reach from
    // the row's on.
    TRun AlikeRows(int y) override {
        if (reach_.empty())
            return {y + 1, 1};
        const std::int64_t rowY = RowY(y);
        const auto next = std::lower_bound(reaches_.begin(), reaches_.end(), rowY);
        if (y < cy_) {
            const std::int64_t below = next == reaches_.begin() ? -1 : *(next - 1);
            return {int(cy_ - (below + 1) / 2), 1};
        }
        if (next == reaches_.end())
            return {H_, 1};
        return {int(std::min<std::int64_t>(H_, cy_ + (*next - 1) / 2 + 1)), 1};
    }

    int NextSameRow(int y) const override { return y < cy_ ? 2 * cy_ - 1 - y : -1; }

  private:
    static std::vector<TConcentricEllipseRows::THalfSize> HalfSizes(int N, int rx, int ry) {
        std::vector<TConcentricEllipseRows::THalfSize> sizes;
        for (int i = 0; i < N; ++i)
            sizes.push_back({BandRadius(i, rx, N), BandRadius(i, ry, N)});
        return sizes;
    }

    // Paints the rings of the count bands that show, bandOf(k) innermost
    // first with their half-widths at halfWidths_[bandOf(k)], and the rest of
    // the row when there is a rest; returns whether the row was covered in
    // full.
    template <class BandOf> bool PaintRings(std::uint32_t* row, std::size_t count, BandOf bandOf) {
        const std::int64_t outer = count > 0 ? halfWidths_[bandOf(count - 1)] : 0;
        TEllipseRings rings(row, W_, cx_, outer, rest_.has_value());
        for (std::size_t k = 0; k < count; ++k)
            rings.Add(halfWidths_[bandOf(k)], bands_[bandOf(k)].pixel);
        if (rest_)
            rings.FillRest(*rest_);
        return rest_.has_value() || CoversRow(outer);
    }

    bool CoversRow(std::int64_t halfWidth) const {
        return cx_ - halfWidth <= 0 && cx_ + halfWidth >= W_;
    }

    // Works out the half-widths of the bands from first on, a few at a time,
    // until one covers the whole row, beyond which no band shows; returns
    // the end of the bands that show.
    std::size_t BandsShowingOnRow(int y, std::size_t first) {
        constexpr std::size_t kBatch = 16;
        std::size_t end = first;
        while (end < bands_.size()) {
            const std::size_t count = std::min(kBatch, bands_.size() - end);
            shapes_.HalfWidths(y, end, count, halfWidths_.data() + end);
            end += count;
            if (CoversRow(halfWidths_[end - 1]))
                break;
        }
        return end;
    }

    // In half pixels, the distance of row y's centre line from the centre.
    std::int64_t RowY(int y) const { return std::abs(2 * (std::int64_t(y) - cy_) + 1); }

    // On a row narrow beside the number of bands, most bands add nothing to
    // the ring inside them. Those that show are found by search instead: for
    // each half-width from 1 up to the one that covers the row, the
    // innermost band that is at least so wide on the row shows, with its own
    // half-width (held at the covering one); the bands between add nothing.
    // Writes the bands that show to showing_, innermost first, and their
    // half-widths to halfWidths_; returns their number.
    std::size_t NarrowBandsShowingOnRow(int y) {
        const std::int64_t rowY = RowY(y);
        const std::size_t N = bands_.size();
        std::size_t count = 0;
        std::size_t from = 0;
        for (int m = 1; m <= coverWidth_ && from < N;) {
            const std::int64_t* const reach = reach_.data() + std::size_t(m - 1) * N;
            const std::size_t band =
                std::size_t(std::partition_point(reach + from, reach + N,
                                                 [rowY](std::int64_t r) { return r < rowY; }) -
                            reach);
            if (band == N)
                break;
            while (m < coverWidth_ && reach_[std::size_t(m) * N + band] >= rowY)
                ++m;
            showing_[count++] = band;
            halfWidths_[band] = m;
            from = band + 1;
            ++m;
        }
        return count;
    }

    // NarrowBandsShowingOnRow's table, in half-widths times bands, is made
    // for rows of up to 2^18 / N pixels, which cost fewer steps by search
    // than by working out every band's half-width, and only where there are
    // many times as many rows as half-widths, as the table costs as much as
    // the half-widths of a few rows.
    static constexpr std::int64_t kNarrowTable = 1 << 17;
    static constexpr std::int64_t kTallness = 16;

    int W_;
    int H_;
    int cx_;
    int cy_;
    int coverWidth_; // the half-width from which a ring covers the whole row
    std::vector<TBand> bands_;
    TConcentricEllipseRows shapes_;        // in the bands' order, innermost first
    std::vector<std::int32_t> halfWidths_; // of the current row, by band
    TUncovered rest_;
    // For narrow rows: Reach of band i at half-width m at [(m - 1) N + i],
    // and the bands that show on the current row.
    std::vector<std::int64_t> reach_;
    std::vector<std::int64_t> reaches_; // its values, ascending, once each
    std::vector<std::size_t> showing_;
};

class TNestedRectangles final : public TRowFill {
  public:
    TNestedRectangles(int W, int H, int N, const TColorRamp& ramp, TUncovered uncovered)
        : W_(W), H_(H), uncovered_(uncovered) {
        const int cx = W / 2;
        const int cy = H / 2;
        bands_ = InnermostFirst(N, ramp, [&](int i) {
            return RectBandBox(cx, cy, BandRadius(i, cx, N), BandRadius(i, cy, N));
        });
    }

    bool ComposeRow(int y, std::uint32_t* row) override {
        TRowRings rings(row, W_);
        for (std::size_t i = FirstBandWithRow(bands_, y); i < bands_.size() && !rings.CoversRow();
             ++i)
            rings.Add({bands_[i].box.Left, std::int64_t(bands_[i].box.Right) - 1}, bands_[i].pixel);
        if (uncovered_)
            rings.Add({0, W_ - 1}, *uncovered_);
        return rings.CoversRow();
    }

    // Rows in the same bands are alike: those down to where the innermost
    // band that has the row ends or the band inside it begins.
    TRun AlikeRows(int y) override {
        const std::size_t first = FirstBandWithRow(bands_, y);
        int end = first < bands_.size() ? bands_[first].box.Bottom : H_;
        if (first > 0 && bands_[first - 1].box.Top > y)
            end = std::min(end, bands_[first - 1].box.Top);
        return {std::min(end, H_), 1};
    }

    int NextSameRow(int) const override { return -1; }

  private:
    int W_;
    int H_;
    TUncovered uncovered_;
    std::vector<TBand> bands_;
};

} // namespace

std::unique_ptr<TRowFill> MakeEllipticFullRowFill(int W, int H, int N, const TColorRamp& ramp,
                                                  TUncovered uncovered) {
    return std::make_unique<TNestedEllipses>(W, H, N, ramp, EllipticFullRadius(W),
                                             EllipticFullRadius(H), uncovered);
}

std::unique_ptr<TRowFill> MakeEllipticFitRowFill(int W, int H, int N, const TColorRamp& ramp) {
    return std::make_unique<TNestedEllipses>(W, H, N, ramp, W / 2, H / 2,
                                             ColorToPixel(ramp.Last()));
}

std::unique_ptr<TRowFill> MakeNestedRectangles(int W, int H, int N, const TColorRamp& ramp,
                                               TUncovered uncovered) {
    return std::make_unique<TNestedRectangles>(W, H, N, ramp, uncovered);
}

} // namespace qel::gradfill
