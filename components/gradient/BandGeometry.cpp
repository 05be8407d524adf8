#include "components/gradient/BandGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace qel::gradfill {

namespace {

// Ray k's angle from straight down (positive y), turning towards the right.
long double RayAngle(int k, int N) {
    return std::numbers::pi_v<long double> / N * k;
}

// The nearest integer to v, halves to even, unless v lies within margin of
// a half, where v's error might carry it across.
std::optional<std::int64_t> RoundedClearOfHalves(double v, double margin) {
    if (std::abs(v - std::floor(v) - 0.5) <= margin)
        return std::nullopt;
    return std::int64_t(std::nearbyint(v));
}

} // namespace

std::int64_t FanRadius(int width, int height) {
    const long double W = width;
    const long double H = height;
    return RoundHalfEven(0.5L * std::sqrt(W * W + H * H));
}

raster::Point64 FanRayOffset(int k, int N, std::int64_t rad) {
    const long double a = RayAngle(k, N);
    const auto r = (long double)rad;
    return {RoundHalfEven(std::sin(a) * r), RoundHalfEven(std::cos(a) * r)};
}

TFanRays FanRays(int width, int height, int N, int first) {
    const std::int64_t rad = FanRadius(width, height);
    // The long double expression costs many times the double one, whose
    // error, in units of rad, stays below 2^-50: rounding the angle to
    // double moves it by at most 2^-52 (half an ulp below 4), and sin and
    // cos by no more; glibc's double sin and cos err by under an ulp, 2^-52;
    // the product's rounding adds 2^-53; and the long double expression lies
    // within a few of its ulps, 2^-62 each, of the exact product. Only where
    // the double product lies that close to a half can the two round apart.
    // Sides of at most 2^28 keep rad below 2^29, so the margin stays far
    // below a half and is exact, as are the fraction and its distance from
    // a half.
    const double margin = double(rad) * 0x1p-50;
    TFanRays rays{width / 2, height / 2, first, {}};
    rays.offsets.reserve(std::size_t(std::max(N + 1 - first, 0)));
    for (int k = first; k <= N; ++k) {
        const auto a = double(RayAngle(k, N));
        const auto x = RoundedClearOfHalves(std::sin(a) * double(rad), margin);
        const auto y = RoundedClearOfHalves(std::cos(a) * double(rad), margin);
        rays.offsets.push_back(x && y ? raster::Point64{*x, *y} : FanRayOffset(k, N, rad));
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
    // A pitch of at least 2 keeps std::clamp's bounds in order; ratio 1.5 gives pitch 3, width 2.
    const int width = std::clamp(int(std::floor(ratio + 0.5)), 1, pitch - 1);
    return {pitch, width};
}

} // namespace qel::gradfill
