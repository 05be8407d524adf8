// The linear fills by rows. Their bands tile the bitmap exactly (band i spans
// MulDiv(i, size, N) up to MulDiv(i + 1, size, N), from 0 to the full size),
// so every row is covered in full: a band of rows is one run per row, and
// bands of columns make one row that every row repeats.
#include "components/gradient/GradientFills.h"
#include "components/gradient/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/MulDiv.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <vector>

namespace qel::gradfill {

namespace {

TColor BandColor(bool midBand, int i, int N, const TColorRamp& ramp) {
    return midBand ? MidBandColor(i, N, ramp) : LinearBandColor(i, N, ramp);
}

class TRowBands final : public TRowFill {
  public:
    TRowBands(bool midBand, int W, int H, int N, const TColorRamp& ramp)
        : W_(W), rowPixel_(std::size_t(H)), lastBrush_(BandColor(midBand, N - 1, N, ramp)) {
        for (int i = 0; i < N; ++i) {
            const std::uint32_t pixel = ColorToPixel(BandColor(midBand, i, N, ramp));
            for (int y = MulDiv(i, H, N); y < MulDiv(i + 1, H, N); ++y)
                rowPixel_[std::size_t(y)] = pixel;
        }
    }

    // The bands cover every row in full.
    bool ComposeRow(int y, std::uint32_t* row, std::optional<std::uint32_t>) override {
        FillPixels(row, std::size_t(W_), rowPixel_[std::size_t(y)]);
        return true;
    }

    int NextSameRow(int y) const override {
        const auto next = std::size_t(y) + 1;
        return next < rowPixel_.size() && rowPixel_[next] == rowPixel_[std::size_t(y)] ? y + 1 : -1;
    }

    void LeaveCanvasAsDrawn(TCanvas& canvas) const override {
        canvas.GetBrush().SetColor(lastBrush_);
    }

  private:
    int W_;
    std::vector<std::uint32_t> rowPixel_;
    TColor lastBrush_;
};

class TColumnBands final : public TRowFill {
  public:
    TColumnBands(bool midBand, int W, int H, int N, const TColorRamp& ramp)
        : H_(H), row_(std::size_t(W)), lastBrush_(BandColor(midBand, N - 1, N, ramp)) {
        for (int i = 0; i < N; ++i) {
            const int left = MulDiv(i, W, N);
            const int right = MulDiv(i + 1, W, N);
            std::fill(row_.begin() + left, row_.begin() + right,
                      ColorToPixel(BandColor(midBand, i, N, ramp)));
        }
    }

    bool ComposeRow(int, std::uint32_t* row, std::optional<std::uint32_t>) override {
        std::copy(row_.begin(), row_.end(), row);
        return true;
    }

    int NextSameRow(int y) const override { return y + 1 < H_ ? y + 1 : -1; }

    void LeaveCanvasAsDrawn(TCanvas& canvas) const override {
        canvas.GetBrush().SetColor(lastBrush_);
    }

  private:
    int H_;
    std::vector<std::uint32_t> row_;
    TColor lastBrush_;
};

} // namespace

std::unique_ptr<TRowFill> MakeBandRowFill(TGradType type, int W, int H, int N,
                                          const TColorRamp& ramp) {
    const bool midBand = type == gtMidBandHoriz || type == gtMidBandVert;
    if (type == gtHoriz || type == gtMidBandHoriz)
        return std::make_unique<TRowBands>(midBand, W, H, N, ramp);
    return std::make_unique<TColumnBands>(midBand, W, H, N, ramp);
}

} // namespace qel::gradfill
