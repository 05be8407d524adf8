// The fan of triangles by rows. Each triangle (FanTriangles) is drawn by the
// canvas as its even-odd inside at pixel centres and then its closed outline
// in the same colour, so it covers, on each row, the columns between the two
// edges that cross the row's centre line, and the pixels that the line rule
// gives its three edges there; the last triangle to cover a pixel decides its
// colour. Neighbouring triangles share their rays, so every ray and chord is
// stepped once per row, and the triangles are then painted over the row in
// drawing order; in each half their insides do not overlap, so a row is
// written about once plus its outline pixels.
//
// Coordinates stay below 2^23 for bitmaps up to 2^20 pixels a side, so every
// product below fits in 64 bits; larger bitmaps go through the canvas.
#include "components/gradient/BandGeometry.h"
#include "components/gradient/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/IntMath.h"
#include "toolkit/graphics/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace qel::gradfill {

namespace {

using Coord = std::int64_t;

constexpr int kLargestSide = 1 << 20;

using raster::CeilDiv;
using raster::FloorDivSteps;

struct TPoint64 {
    Coord x;
    Coord y;
};

// The columns an edge puts on row y: its inside crossing (the first column
// whose centre lies at or right of the edge) when it crosses the row's centre
// line, and the columns first..last of its outline pixels (none when
// first > last). Kept small: the triangles read them for every row.
struct TEdgeRow {
    int y = -1;
    bool crosses = false;
    int crossing = 0;
    int first = 0;
    int last = -1;
};

// One edge of the fan, stepped row by row from the first visible row on.
class TEdgeStepper {
  public:
    TEdgeStepper(TPoint64 a, TPoint64 b) {
        if (b.y < a.y)
            std::swap(a, b);
        const Coord dx = b.x - a.x;
        const Coord dy = b.y - a.y;
        top_ = a.y;
        bottom_ = b.y;
        y_ = std::max<Coord>(top_, 0);
        if (dy > 0) {
            // ceil(x - 1/2) at the row's centre line is minus the floor of
            // the negated numerator over 2dy.
            crossing_ =
                FloorDivSteps(-(2 * dy * a.x + (2 * (y_ - a.y) + 1) * dx - dy), -2 * dx, 2 * dy);
        }
        const Coord n = std::max<Coord>(std::llabs(dx), dy);
        if (n == 0) {
            outline_ = Outline::None;
        } else if (dy > std::llabs(dx)) {
            // One pixel a row: x = a.x + round(t dx / n), halves down.
            outline_ = Outline::OnePerRow;
            minor_ = FloorDivSteps(2 * (y_ - a.y) * dx + n - 1, 2 * dx, 2 * n);
            x0_ = a.x;
        } else {
            // Pixels t = 0..n at x = a.x + su t, y = a.y + round(t dy / n),
            // halves down; the row grows with t. The first t of the first
            // visible row is found at once, then t steps pixel by pixel.
            outline_ = Outline::Runs;
            n_ = n;
            su_ = dx > 0 ? 1 : -1;
            x0_ = a.x;
            const Coord r = y_ - a.y;
            t_ = dy == 0 || r == 0 ? 0
                                   : std::max<Coord>(0, Coord(CeilDiv(2 * n * r - n + 1, 2 * dy)));
            minor_ = FloorDivSteps(2 * t_ * dy + n - 1, 2 * dy, 2 * n);
            minorBase_ = a.y;
        }
    }

    Coord Top() const { return top_; }
    Coord Bottom() const { return bottom_; }

    // The edge on row y; rows come in increasing order from Top() on.
    TEdgeRow Row(int y) {
        while (y_ < y)
            Step();
        TEdgeRow row;
        row.y = y;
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
        case Outline::Runs:
            CollectRun(row);
            break;
        }
        return row;
    }

  private:
    enum class Outline { None, OnePerRow, Runs };

    // Moves from row y_ to the next, consuming that row's run if unread.
    void Step() {
        if (outline_ == Outline::Runs) {
            while (t_ <= n_ && minorBase_ + minor_.Quotient() <= y_)
                Advance();
        } else if (outline_ == Outline::OnePerRow) {
            minor_.Next();
        }
        crossing_.Next();
        ++y_;
    }

    void Advance() {
        minor_.Next();
        ++t_;
    }

    void CollectRun(TEdgeRow& row) {
        const Coord from = t_;
        while (t_ <= n_ && minorBase_ + minor_.Quotient() == y_)
            Advance();
        if (t_ == from)
            return;
        const Coord a = x0_ + su_ * from;
        const Coord b = x0_ + su_ * (t_ - 1);
        row.first = int(std::min(a, b));
        row.last = int(std::max(a, b));
    }

    Coord top_ = 0;
    Coord bottom_ = 0;
    Coord y_ = 0;
    FloorDivSteps crossing_;
    Outline outline_ = Outline::None;
    FloorDivSteps minor_;
    Coord x0_ = 0;
    Coord minorBase_ = 0;
    Coord n_ = 0;
    Coord su_ = 1;
    Coord t_ = 0;
};

struct TFanPiece {
    std::array<std::uint32_t, 3> edges;
    int top;
    int bottom; // last row with pixels
    std::uint32_t pixel;
    bool last; // of its half: no triangle redraws its closing ray
};

class TFanRowFill final : public TRowFill {
  public:
    TFanRowFill(int W, int H, int N, const TColorRamp& ramp)
        : W_(W), lastColor_(ramp.Step(N - 1, N)) {
        // Edges keyed by their end points, so that shared rays are one stepper.
        std::map<std::pair<std::pair<Coord, Coord>, std::pair<Coord, Coord>>, std::uint32_t> index;
        const auto edgeOf = [&](TPoint p, TPoint q) {
            std::pair<Coord, Coord> a{p.y, p.x};
            std::pair<Coord, Coord> b{q.y, q.x};
            if (b < a)
                std::swap(a, b);
            const auto [it, added] = index.try_emplace({a, b}, std::uint32_t(edges_.size()));
            if (added)
                edges_.emplace_back(TPoint64{p.x, p.y}, TPoint64{q.x, q.y});
            return it->second;
        };
        for (const TFanTriangle& t : FanTriangles(W, H, N)) {
            TFanPiece piece{{edgeOf(t.points[0], t.points[1]), edgeOf(t.points[1], t.points[2]),
                             edgeOf(t.points[2], t.points[0])},
                            0,
                            0,
                            ColorToPixel(ramp.Step(t.band, N)),
                            t.band == N - 1};
            piece.top = std::min({t.points[0].y, t.points[1].y, t.points[2].y});
            piece.bottom = std::max({t.points[0].y, t.points[1].y, t.points[2].y});
            pieces_.push_back(piece);
        }
        rows_.resize(edges_.size());
        for (std::uint32_t e = 0; e < edges_.size(); ++e)
            byTop_.push_back(e);
        std::sort(byTop_.begin(), byTop_.end(), [&](std::uint32_t a, std::uint32_t b) {
            return edges_[a].Top() < edges_[b].Top();
        });
    }

    bool ComposeRow(int y, std::uint32_t* row, std::optional<std::uint32_t> uncovered) override {
        if (uncovered)
            FillPixels(row, std::size_t(W_), *uncovered);
        // Edges join when the rows reach them and leave after their last row.
        for (; nextByTop_ < byTop_.size() && edges_[byTop_[nextByTop_]].Top() <= y; ++nextByTop_)
            active_.push_back(byTop_[nextByTop_]);
        std::erase_if(active_, [&](std::uint32_t e) { return edges_[e].Bottom() < y; });
        for (const std::uint32_t e : active_)
            rows_[e] = edges_[e].Row(y);
        const auto paint = [&](Coord from, Coord to, std::uint32_t pixel) {
            from = std::max<Coord>(from, 0);
            to = std::min<Coord>(to, W_);
            if (from < to)
                FillPixels(row + from, std::size_t(to - from), pixel);
        };
        for (const TFanPiece& piece : pieces_) {
            if (y < piece.top || y > piece.bottom)
                continue;
            const auto onRow = [&](std::size_t k) { return rows_[piece.edges[k]].y == y; };
            int crossings[3];
            int count = 0;
            for (std::size_t k = 0; k < 3; ++k)
                if (onRow(k) && rows_[piece.edges[k]].crosses)
                    crossings[count++] = rows_[piece.edges[k]].crossing;
            TEdgeRow ray = onRow(0) ? rows_[piece.edges[0]] : TEdgeRow{};
            if (count == 2) {
                // The inside and the ray it starts from are one run when they touch.
                const int from = std::min(crossings[0], crossings[1]);
                const int to = std::max(crossings[0], crossings[1]);
                if (ray.first <= ray.last && ray.first <= to && ray.last + 1 >= from) {
                    paint(std::min(from, ray.first), std::max(to, ray.last + 1), piece.pixel);
                    ray = {};
                } else {
                    paint(from, to, piece.pixel);
                }
            }
            paint(ray.first, ray.last + 1, piece.pixel);
            if (onRow(1))
                paint(rows_[piece.edges[1]].first, rows_[piece.edges[1]].last + 1, piece.pixel);
            // The closing ray is drawn again, over this, by the next triangle
            // of the half, in its colour.
            if (piece.last && onRow(2))
                paint(rows_[piece.edges[2]].first, rows_[piece.edges[2]].last + 1, piece.pixel);
        }
        return uncovered.has_value();
    }

    int NextSameRow(int) const override { return -1; }

    void LeaveCanvasAsDrawn(TCanvas& canvas) const override {
        canvas.GetBrush().SetColor(lastColor_);
        canvas.GetPen().SetColor(lastColor_);
    }

  private:
    int W_;
    TColor lastColor_;
    std::vector<TEdgeStepper> edges_;
    std::vector<TEdgeRow> rows_;
    std::vector<TFanPiece> pieces_;
    std::vector<std::uint32_t> byTop_;
    std::size_t nextByTop_ = 0;
    std::vector<std::uint32_t> active_;
};

} // namespace

std::unique_ptr<TRowFill> MakeFanRowFill(int W, int H, int N, const TColorRamp& ramp) {
    if (W > kLargestSide || H > kLargestSide)
        return nullptr;
    return std::make_unique<TFanRowFill>(W, H, N, ramp);
}

} // namespace qel::gradfill
