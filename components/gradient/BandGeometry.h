// The geometry of the shaped fills, shared by the painter's-order drawing and
// the row renderer so that both draw exactly the same shapes: the radii of the
// two elliptic fills, each band's half-size, the band boxes as handed to the
// canvas (held at the int range, corners in canvas order), and the triangles
// of the fan; and the pitch of the grid drawn over them.
#pragma once

#include "toolkit/graphics/MulDiv.h"
#include "toolkit/graphics/Types.h"
#include "toolkit/graphics/raster/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace qel::gradfill {

inline int ClampToInt(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// Nearest integer, halves to even (the default rounding mode).
inline std::int64_t RoundHalfEven(long double v) {
    return std::int64_t(std::nearbyint(v));
}

// The ellipse through the corners (0, 0) and (2cx, 2cy) has semi-axes
// sqrt(2) * cx and sqrt(2) * cy; one more pixel covers the corners fully.
inline int EllipticFullRadius(int size) {
    return int(RoundHalfEven(std::sqrt(2.0L) * (size / 2)) + 1);
}

// Band i's half-size along one axis: 0 for band 0 up to the full radius for
// band N - 1. A single band is drawn at the full radius.
inline int BandRadius(int i, int radius, int N) {
    return N == 1 ? radius : MulDiv(i, radius, N - 1);
}

// Band box of the elliptic fills: Ellipse(Left, Top, Right, Bottom).
inline TRect EllipseBandBox(std::int64_t cx, std::int64_t cy, int ax, int ay) {
    return {ClampToInt(cx - ax), ClampToInt(cy - ay), ClampToInt(cx + ax), ClampToInt(cy + ay)};
}

// Band box of the rectangle fill: Rectangle(Left, Top, Right, Bottom). The
// + 1 makes each band symmetric about the pixel (cx, cy).
inline TRect RectBandBox(std::int64_t cx, std::int64_t cy, std::int64_t ax, std::int64_t ay) {
    return {ClampToInt(cx - ax), ClampToInt(cy - ay), ClampToInt(cx + ax + 1),
            ClampToInt(cy + ay + 1)};
}

// One triangle of the fan, in band's colour.
struct TFanTriangle {
    std::array<TPoint, 3> points;
    int band;
};

// The fan's centre and the ends of its rays on the right side, from ray
// first up to ray N, ray k turned k pi / N from straight down towards the
// right; the left side's rays are their mirror images about the centre's
// column. Each ray is worked out once, though two triangles share it.
struct TFanRays {
    std::int64_t cx;
    std::int64_t cy;
    int first;
    std::vector<raster::Point64> offsets; // of rays first..N from the centre

    TPoint Centre() const { return {ClampToInt(cx), ClampToInt(cy)}; }
    TPoint RightEnd(int k) const {
        const raster::Point64 o = offsets[std::size_t(k - first)];
        return {ClampToInt(cx + o.x), ClampToInt(cy + o.y)};
    }
    TPoint LeftEnd(int k) const {
        const raster::Point64 o = offsets[std::size_t(k - first)];
        return {ClampToInt(cx - o.x), ClampToInt(cy + o.y)};
    }
};

TFanRays FanRays(int width, int height, int N, int first = 0);

// The length of the fan's rays: half the diagonal, rounded.
std::int64_t FanRadius(int width, int height);

// Ray k's end from the centre for a fan of N triangles a side and radius
// rad, as defined: the nearest integers, halves to even, to sin(a) rad and
// cos(a) rad worked out in long double, a = k pi / N. FanRays gives the
// same, from doubles where they suffice.
raster::Point64 FanRayOffset(int k, int N, std::int64_t rad);

// The fan's triangles in drawing order: for band 0 up to N - 1 the right one,
// then its mirror image on the left; from the first-th on, the ones before
// it left out without being worked out.
std::vector<TFanTriangle> FanTriangles(int width, int height, int N, int first = 0);

// The grid's lines: Width pixels wide, one every Pitch pixels from 0. The
// plain grid is {2, 1}.
struct TGridPitch {
    int Pitch = 2;
    int Width = 1;
    friend bool operator==(const TGridPitch&, const TGridPitch&) = default;
};

// The grid of a picture drawn at a device pixel ratio: it keeps the look of
// the plain grid, so pitch and width grow with the ratio (rounded, halves up),
// the pitch at least 2 and the width at least 1 and below the pitch.
TGridPitch GridPitchAt(double ratio);

} // namespace qel::gradfill
