// The linear fills by rows. Their bands tile the bitmap exactly (band i spans
// MulDiv(i, size, N) up to MulDiv(i + 1, size, N), from 0 to the full size),
// so every row is covered in full: the rows of a band of rows repeat its
// first, and every row repeats the first row of bands of columns.
#include "components/gradient/rows/RowFills.h"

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
    TRowBands(bool midBand, int W, int H, int N, const TColorRamp& ramp) : W_(W) {
        for (int i = 0; i < N; ++i) {
            if (MulDiv(i, H, N) == MulDiv(i + 1, H, N))
                continue; // a band without rows
            ends_.push_back(MulDiv(i + 1, H, N));
            pixels_.push_back(ColorToPixel(BandColor(midBand, i, N, ramp)));
        }
    }

    // The bands cover every row in full.
    bool ComposeRow(int y, std::uint32_t* row) override {
        FillPixels(row, std::size_t(W_), pixels_[BandOf(y)]);
        return true;
    }

    TRun AlikeRows(int y) override { return {ends_[BandOf(y)], 1}; }

    int NextSameRow(int) const override { return -1; }

  private:
    std::size_t BandOf(int y) const {
        return std::size_t(std::upper_bound(ends_.begin(), ends_.end(), y) - ends_.begin());
    }

    int W_;
    std::vector<int> ends_; // of the bands with rows, top to bottom
    std::vector<std::uint32_t> pixels_;
};

// Every row is the same: the bands, left to right.
class TColumnBands final : public TRowFill {
  public:
    TColumnBands(bool midBand, int W, int H, int N, const TColorRamp& ramp) : H_(H) {
        for (int i = 0; i < N; ++i) {
            const int left = MulDiv(i, W, N);
            const int right = MulDiv(i + 1, W, N);
            if (left < right)
                bands_.push_back({left, right, ColorToPixel(BandColor(midBand, i, N, ramp))});
        }
    }

    bool ComposeRow(int, std::uint32_t* row) override {
        for (const TBand& band : bands_)
            FillPixels(row + band.left, std::size_t(band.right - band.left), band.pixel);
        return true;
    }

    TRun AlikeRows(int) override { return {H_, 1}; }

    int NextSameRow(int) const override { return -1; }

  private:
    struct TBand {
        int left;
        int right;
        std::uint32_t pixel;
    };

    int H_;
    std::vector<TBand> bands_; // those with columns
};

} // namespace

std::unique_ptr<TRowFill> MakeRowBands(bool midBand, int W, int H, int N, const TColorRamp& ramp) {
    return std::make_unique<TRowBands>(midBand, W, H, N, ramp);
}

std::unique_ptr<TRowFill> MakeColumnBands(bool midBand, int W, int H, int N,
                                          const TColorRamp& ramp) {
    return std::make_unique<TColumnBands>(midBand, W, H, N, ramp);
}

} // namespace qel::gradfill
