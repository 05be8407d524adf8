// The ellipse rule of TCanvas::Ellipse (EllipseRows.h) for one pixel, written
// once for the canvas's rows and for the rows of concentric ellipses
// (ConcentricEllipseRows.h): in half-pixel units from the centre of a box w x
// h pixels, the pixel centre (X, Y) lies in the shape when
// X^2 h^2 + Y^2 w^2 <= w^2 h^2, that is X^2 h^2 <= w^2 (h^2 - Y^2), decided
// exactly in unsigned integers (Wide) that hold w^2 h^2.
#pragma once

#include "toolkit/graphics/raster/IntMath.h"

#include <cstdint>

namespace qel::raster {

// The rule on one row, |Y| <= h.
template <class Wide> struct TEllipseRowRule {
    Wide hh;    // h^2
    Wide bound; // w^2 (h^2 - Y^2)

    // From the box's squares w^2 and h^2 and the row's |Y|.
    static TEllipseRowRule ForRow(Wide ww, Wide hh, Wide absY) {
        return {hh, ww * (hh - absY * absY)};
    }

    bool Covers(Wide X) const { return X * X * hh <= bound; }
};

// The rule turned round: the largest |Y| whose row column X (X < w) reaches,
// as Y^2 <= h^2 (w^2 - X^2) / w^2.
inline std::uint64_t EllipseReach(UInt128 w, UInt128 h, UInt128 X) {
    return ISqrt(std::uint64_t(h * h * (w * w - X * X) / (w * w)));
}

} // namespace qel::raster
