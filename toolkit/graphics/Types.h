/// @file
/// Points and rectangles in pixel coordinates (x to the right, y downwards).
/// A rectangle covers columns Left..Right-1 and rows Top..Bottom-1.
#pragma once

#include "qel/toolkit/Export.h"

namespace qel {

/// A pixel position: x to the right, y downwards, (0, 0) at the top-left corner
/// of whatever it is measured on (a canvas, a control, a form's client area).
struct QEL_TOOLKIT_EXPORT TPoint {
    int x = 0; ///< Column, growing to the right.
    int y = 0; ///< Row, growing downwards.
    /// Equal when both coordinates are equal.
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

/// A rectangle of pixels given by its edges: it covers columns Left to Right - 1
/// and rows Top to Bottom - 1, so Rect(0, 0, 3, 2) is 3 x 2 pixels and two
/// rectangles that share an edge value touch without overlapping.
///
/// Nothing keeps the edges ordered; a rectangle with Right <= Left or
/// Bottom <= Top is empty. TCanvas::FillRect fills nothing for it, while
/// TCanvas::Rectangle and TCanvas::Ellipse sort the corners they are given.
struct QEL_TOOLKIT_EXPORT TRect {
    int Left = 0;   ///< First column inside.
    int Top = 0;    ///< First row inside.
    int Right = 0;  ///< First column past the right edge.
    int Bottom = 0; ///< First row past the bottom edge.
    /// Right - Left: the number of columns covered, negative for an inverted rectangle.
    int Width() const { return Right - Left; }
    /// Bottom - Top: the number of rows covered, negative for an inverted rectangle.
    int Height() const { return Bottom - Top; }
    /// True when the rectangle covers no pixel (Right <= Left or Bottom <= Top).
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    /// Equal when all four edges are equal; two different empty rectangles are not equal.
    friend bool operator==(const TRect&, const TRect&) = default;
};

/// The rectangle with the given edges, in TRect's field order; the edges are
/// not sorted.
inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}
/// The point (x, y).
inline TPoint Point(int x, int y) {
    return {x, y};
}

} // namespace qel
