// The diagonal grid by rows. Painter's order decides each row's colour (the
// two halves, then the even line ramp, then the odd one) and each even
// column's colour (the column ramp, drawn over everything); a row is then its
// even columns' colours interleaved with its own colour on the odd columns.
#include "components/gradient/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <bit>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace qel::gradfill {

namespace {

class TDiagonalGrid final : public TRowFill {
  public:
    TDiagonalGrid(int W, int H, const TColorRamp& ramp)
        : W_(W), H_(H), rowPixel_(std::size_t(H)), nextSameRow_(std::size_t(H)),
          columnPixel_(std::size_t(W + 1) / 2), lastBrush_(ramp.Last()),
          lastPen_(ramp.Step(W / 2, W / 2)) {
        const std::uint32_t first = ColorToPixel(ramp.First());
        const std::uint32_t last = ColorToPixel(ramp.Last());
        for (int y = 0; y < H; ++y)
            rowPixel_[std::size_t(y)] = y < H / 2 ? first : last;
        const int q = H / 4;
        for (int i = 0; i <= q; ++i)
            SetRow(2 * i, ramp.Step(i, q));
        for (int i = 0; i <= q; ++i)
            SetRow(2 * i + 2 * q - 1, ramp.Step(i, q));
        const int p = W / 2;
        for (int i = 0; 2 * i < W && i <= p; ++i)
            columnPixel_[std::size_t(i)] = ColorToPixel(ramp.Step(i, p));
        std::unordered_map<std::uint32_t, int> laterRowOf;
        for (int y = H - 1; y >= 0; --y) {
            int& later = laterRowOf.try_emplace(rowPixel_[std::size_t(y)], -1).first->second;
            nextSameRow_[std::size_t(y)] = later;
            later = y;
        }
    }

    // The two half fills cover every row in full.
    bool ComposeRow(int y, std::uint32_t* row, std::optional<std::uint32_t>) override {
        // Two pixels per store: the even column's and the row's own.
        constexpr bool little = std::endian::native == std::endian::little;
        const std::uint64_t odd = std::uint64_t(rowPixel_[std::size_t(y)]) << (little ? 32 : 0);
        const int pairs = W_ / 2;
        for (int k = 0; k < pairs; ++k) {
            const std::uint64_t pair =
                std::uint64_t(columnPixel_[std::size_t(k)]) << (little ? 0 : 32) | odd;
            std::memcpy(row + 2 * k, &pair, sizeof pair);
        }
        if (W_ % 2 != 0)
            row[W_ - 1] = columnPixel_[std::size_t(pairs)];
        return true;
    }

    int NextSameRow(int y) const override { return nextSameRow_[std::size_t(y)]; }

    void LeaveCanvasAsDrawn(TCanvas& canvas) const override {
        canvas.GetBrush().SetColor(lastBrush_);
        canvas.GetPen().SetColor(lastPen_);
        canvas.MoveTo(2 * (W_ / 2), H_);
    }

  private:
    void SetRow(int y, TColor color) {
        if (y >= 0 && y < H_)
            rowPixel_[std::size_t(y)] = ColorToPixel(color);
    }

    int W_;
    int H_;
    std::vector<std::uint32_t> rowPixel_;
    std::vector<int> nextSameRow_;
    std::vector<std::uint32_t> columnPixel_; // of columns 0, 2, 4, ...
    TColor lastBrush_;
    TColor lastPen_;
};

} // namespace

std::unique_ptr<TRowFill> MakeDiagonalGridRowFill(int W, int H, const TColorRamp& ramp) {
    return std::make_unique<TDiagonalGrid>(W, H, ramp);
}

} // namespace qel::gradfill
