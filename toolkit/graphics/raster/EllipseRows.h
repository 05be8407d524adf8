// TEllipseRows: the shape of an ellipse, one row at a time.
//
// The shape of a box is what TCanvas::Ellipse covers with a 1-pixel pen,
// outline and inside together: the pixels whose centres lie inside or on the
// ellipse inscribed in the box, decided exactly in integers. It is symmetric
// about both axes of the box, and the shapes of nested boxes about one centre
// are nested. Renderers that compose whole rows themselves use this to draw
// exactly the canvas's geometry. Rows asked for in order (up or down, every
// row or every other row) cost a few integer steps each; any other row costs
// one square root.
#pragma once

#include "toolkit/graphics/raster/EllipseRule.h"

#include <cstdint>

namespace qel {

// Columns First..Last of one row, both inclusive; empty when First > Last.
struct TRowExtent {
    std::int64_t First = 0;
    std::int64_t Last = -1;
    bool Empty() const { return First > Last; }
};

class TEllipseRows {
  public:
    // The box covers columns left..right-1 and rows top..bottom-1, with
    // left <= right and top <= bottom; an empty box has an empty shape.
    TEllipseRows(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

    // The shape's pixels on row y (empty outside the box).
    TRowExtent Row(std::int64_t y) {
        if (small_ && NearLastRow(y) && y >= top_ && y < bottom_)
            return StepSmall(y);
        return RowSlow(y);
    }

  private:
    // In half-pixel units from the box centre, pixel column X and row Y are
    // inside by the ellipse rule (EllipseRule.h); X has the parity of w - 1.
    // Boxes under 2^15 pixels each way do this in 64 bits, inline.
    TRowExtent StepSmall(std::int64_t y) {
        lastY_ = y;
        StepEdge(raster::TEllipseRowRule<std::uint64_t>::ForRow(ww_, hh_, AbsY(y)));
        return Extent();
    }
    TRowExtent RowSlow(std::int64_t y);
    // Rows one or two from the last one are stepped to; any other row is
    // computed afresh.
    bool NearLastRow(std::int64_t y) const {
        return started_ && y - lastY_ <= 2 && lastY_ - y <= 2;
    }
    // |Y| of row y.
    std::uint64_t AbsY(std::int64_t y) const {
        const std::int64_t Y = 2 * (y - top_) + 1 - std::int64_t(h_);
        return std::uint64_t(Y < 0 ? -Y : Y);
    }
    // Moves the half-width from the last row's to this row's, whose rule is
    // given, two half-pixels at a time.
    template <class Wide> void StepEdge(const raster::TEllipseRowRule<Wide>& rule) {
        const auto fits = [&](std::int64_t x) { return rule.Covers(Wide(x)); };
        std::int64_t x = x_ < 0 ? parity_ - 2 : x_;
        while (fits(x + 2))
            x += 2;
        while (x >= 0 && !fits(x))
            x -= 2;
        x_ = x;
    }
    TRowExtent Extent() const {
        if (x_ < 0)
            return {};
        const std::int64_t half = (std::int64_t(w_) - 1 - x_) / 2;
        return {left_ + half, right_ - 1 - half};
    }

    std::int64_t left_;
    std::int64_t top_;
    std::int64_t right_;
    std::int64_t bottom_;
    std::uint64_t w_;
    std::uint64_t h_;
    std::int64_t parity_;
    bool small_;
    std::uint64_t ww_ = 0; // w^2 and h^2 of a small box
    std::uint64_t hh_ = 0;
    // The last row asked for and its half-width (negative for an empty row).
    bool started_ = false;
    std::int64_t lastY_ = 0;
    std::int64_t x_ = -1;
};

} // namespace qel
