#include "components/gradient/BandGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel::gradfill {

TFanRays FanRays(int width, int height, int N, int first) {
    const long double W = width;
    const long double H = height;
    const long double rad = (long double)RoundHalfEven(0.5L * std::sqrt(W * W + H * H));
    const long double slice = std::numbers::pi_v<long double> / N;
    TFanRays rays{width / 2, height / 2, first, {}};
    rays.offsets.reserve(std::size_t(std::max(N + 1 - first, 0)));
    for (int k = first; k <= N; ++k) {
        // Angles from straight down (positive y), turning towards the right.
        const long double a = slice * k;
        rays.offsets.push_back(
            {RoundHalfEven(std::sin(a) * rad), RoundHalfEven(std::cos(a) * rad)});
    }
    return rays;
}

std::vector<TFanTriangle> FanTriangles(int width, int height, int N, int first) {
    first = std::max(first, 0);
    const TFanRays rays = FanRays(width, height, N, first / 2);
    const TPoint centre = rays.Centre();
    std::vector<TFanTriangle> triangles;
    triangles.reserve(std::size_t(std::max(2 * N - first, 0)));
    for (int i = first / 2; i < N; ++i) {
        if (2 * i >= first)
            triangles.push_back({{centre, rays.RightEnd(i), rays.RightEnd(i + 1)}, i});
        triangles.push_back({{centre, rays.LeftEnd(i), rays.LeftEnd(i + 1)}, i});
    }
    return triangles;
}

TGridPitch GridPitchAt(double ratio) {
    const int pitch = std::max(2, int(std::floor(2 * ratio + 0.5)));
    const int width = std::clamp(int(std::floor(ratio + 0.5)), 1, pitch - 1);
    return {pitch, width};
}

} // namespace qel::gradfill
