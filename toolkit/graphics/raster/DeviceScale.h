// Internal to the rasteriser: the mapping from a canvas's logical pixels to
// the device pixels of its surface.
//
// An edge at logical coordinate v lies at device coordinate floor(v * ratio +
// 1/2), and a logical pixel covers the device pixels between its two edges.
// The mapping never decreases, so two rectangles that share an edge in logical
// coordinates share it on the device: neighbours get neither gaps nor overlaps,
// at 1.25 or 1.5 as at 2. At ratio 1 it is the identity.
#pragma once

#include "toolkit/graphics/raster/Geometry.h"

#include <cmath>

namespace qel::raster {

struct DeviceScale {
    double ratio = 1.0;

    bool Identity() const { return ratio == 1.0; }
    Coord Edge(Coord v) const {
        return Identity() ? v : Coord(std::floor(double(v) * ratio + 0.5));
    }
    Box Of(const Box& b) const { return {Edge(b.left), Edge(b.top), Edge(b.right), Edge(b.bottom)}; }
    // The logical extent whose far edge reaches device coordinate d: the
    // smallest v with Edge(v) >= d.
    Coord Cover(Coord d) const {
        if (Identity())
            return d;
        Coord v = Coord(std::floor(double(d) / ratio));
        while (Edge(v) < d)
            ++v;
        while (Edge(v - 1) >= d)
            --v;
        return v;
    }
};

} // namespace qel::raster
