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
    TRowExtent Row(std::int64_t y);

  private:
    bool Fits(std::int64_t x, std::uint64_t yy) const;

    std::int64_t left_;
    std::int64_t top_;
    std::int64_t right_;
    std::int64_t bottom_;
    std::uint64_t w_;
    std::uint64_t h_;
    // The last row asked for and its half-width, in half-pixel units from the
    // box centre (parity of w - 1; negative for an empty row).
    std::int64_t lastY_ = 0;
    std::int64_t x_ = -1;
    bool started_ = false;
};

} // namespace qel
