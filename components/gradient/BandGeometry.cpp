#include "components/gradient/BandGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel::gradfill {

std::vector<TFanTriangle> FanTriangles(int width, int height, int N, int first) {
    const long double W = width;
    const long double H = height;
    const std::int64_t cx = width / 2;
    const std::int64_t cy = height / 2;
    const long double rad = (long double)RoundHalfEven(0.5L * std::sqrt(W * W + H * H));
    const long double slice = std::numbers::pi_v<long double> / N;
    const TPoint centre{ClampToInt(cx), ClampToInt(cy)};
    std::vector<TFanTriangle> triangles;
    first = std::max(first, 0);
    triangles.reserve(std::size_t(std::max(2 * N - first, 0)));
    for (int i = first / 2; i < N; ++i) {
        // Angles from straight down (positive y), turning towards the right.
        const long double a = slice * i;
        const long double b = slice * (i + 1);
        const std::int64_t sa = RoundHalfEven(std::sin(a) * rad);
        const std::int64_t ca = RoundHalfEven(std::cos(a) * rad);
        const std::int64_t sb = RoundHalfEven(std::sin(b) * rad);
        const std::int64_t cb = RoundHalfEven(std::cos(b) * rad);
        if (2 * i >= first)
            triangles.push_back({{centre, TPoint{ClampToInt(cx + sa), ClampToInt(cy + ca)},
                                  TPoint{ClampToInt(cx + sb), ClampToInt(cy + cb)}},
                                 i});
        triangles.push_back({{centre, TPoint{ClampToInt(cx - sa), ClampToInt(cy + ca)},
                              TPoint{ClampToInt(cx - sb), ClampToInt(cy + cb)}},
                             i});
    }
    return triangles;
}

TGridPitch GridPitchAt(double ratio) {
    const int pitch = std::max(2, int(std::floor(2 * ratio + 0.5)));
    const int width = std::clamp(int(std::floor(ratio + 0.5)), 1, pitch - 1);
    return {pitch, width};
}

} // namespace qel::gradfill
