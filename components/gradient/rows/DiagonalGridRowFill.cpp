// The diagonal grid by rows. Painter's order decides each row's colour (the
// two halves, then the even line ramp, then the odd one) and each even
// column's colour (the column ramp, drawn over everything); a row is then its
// even columns' colours interleaved with its own colour on the odd columns.
// Ramps change colour only a few hundred times, however long they are, so
// the even columns are kept as runs of one colour, and rows as runs over
// which both the even rows' and the odd rows' colours stay.
#include "components/gradient/rows/RowFills.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace qel::gradfill {

namespace {

class TDiagonalGrid final : public TRowFill {
  public:
    TDiagonalGrid(int W, int H, const TColorRamp& ramp)
        : W_(W), H_(H), q_(H / 4), ramp_(ramp), first_(ColorToPixel(ramp.First())),
          last_(ColorToPixel(ramp.Last())) {
        // Even column 2k shows step k of p, for k up to the last even column.
        const int p = W / 2;
        const int columns = (W + 1) / 2;
        for (int k = 0; k < columns; k = ramp.NextChange(k, p))
            columnRuns_.push_back({k, ColorToPixel(ramp.Step(k, p))});
        columnRuns_.push_back({columns, 0});
    }

    // The two half fills cover every row in full.
    bool ComposeRow(int y, std::uint32_t* row) override {
        // Two pixels per store: the even column's and the row's own.
        constexpr bool little = std::endian::native == std::endian::little;
        const std::uint64_t odd = std::uint64_t(RowPixel(y)) << (little ? 32 : 0);
        const int pairs = W_ / 2;
        for (std::size_t r = 0; r + 1 < columnRuns_.size(); ++r) {
            const std::uint64_t pair =
                std::uint64_t(columnRuns_[r].pixel) << (little ? 0 : 32) | odd;
            const int end = std::min(columnRuns_[r + 1].first, pairs);
            for (int k = columnRuns_[r].first; k < end; ++k)
                std::memcpy(row + 2 * k, &pair, sizeof pair);
        }
        if (W_ % 2 != 0)
            row[W_ - 1] = columnRuns_[columnRuns_.size() - 2].pixel;
        return true;
    }

    // One column shows only the column ramp; wider rows repeat with the
    // even and the odd rows' colours.
    TRun AlikeRows(int y) override {
        if (W_ == 1)
            return {H_, 1};
        return {std::min({ColourEnd(y), y + 1 < H_ ? ColourEnd(y + 1) : H_, H_}), 2};
    }

    int NextSameRow(int) const override { return -1; }

  private:
    struct TColumnRun {
        int first; // pair of columns 2 first, 2 first + 1
        std::uint32_t pixel;
    };

    // The even line ramp takes rows 0, 2, ..., 2q, the odd one rows 2q - 1,
    // 2q + 1, ..., 4q - 1; the rest show their half's colour.
    bool OnEvenRamp(int y) const { return y % 2 == 0 && y <= 2 * q_; }
    bool OnOddRamp(int y) const { return y % 2 != 0 && y >= 2 * q_ - 1 && y <= 4 * q_ - 1; }

    std::uint32_t RowPixel(int y) const {
        if (OnEvenRamp(y))
            return ColorToPixel(ramp_.Step(y / 2, q_));
        if (OnOddRamp(y))
            return ColorToPixel(ramp_.Step((y - 2 * q_ + 1) / 2, q_));
        return y < H_ / 2 ? first_ : last_;
    }

    // The first row after y, two rows on at a time, whose colour differs
    // from row y's (or may).
    int ColourEnd(int y) const {
        if (OnEvenRamp(y))
            return 2 * ramp_.NextChange(y / 2, q_);
        if (OnOddRamp(y))
            return 2 * q_ - 1 + 2 * ramp_.NextChange((y - 2 * q_ + 1) / 2, q_);
        // Odd rows above the odd ramp show the first colour; the rest, even
        // rows below the even ramp and odd rows below the odd one, the last.
        return y % 2 != 0 && y < 2 * q_ - 1 ? 2 * q_ - 1 : H_;
    }

    int W_;
    int H_;
    int q_;
    TColorRamp ramp_;
    std::uint32_t first_;
    std::uint32_t last_;
    std::vector<TColumnRun> columnRuns_; // ending with the end of the columns
};

} // namespace

std::unique_ptr<TRowFill> MakeDiagonalGridRowFill(int W, int H, const TColorRamp& ramp) {
    return std::make_unique<TDiagonalGrid>(W, H, ramp);
}

} // namespace qel::gradfill
