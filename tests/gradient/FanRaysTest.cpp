// The fan's rays against their definition, the long double expression, for
// every band count and ray over sizes from the smallest to the largest.
#include "components/gradient/BandGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace qel::gradfill {
namespace {

constexpr int kMostBands = 255;

// An odd radius puts the sixths of a turn (sin pi/6, cos pi/3) at exact
// halves, as at 337 x 273, where only the long double decides and a double
// often rounds the other way; the last three sizes have other rays that a
// double rounds the other way.
constexpr std::array<std::array<int, 2>, 13> kSizes{{
    {1, 1},
    {2, 1},
    {5, 12},
    {20, 21},
    {100, 37},
    {337, 273},
    {1920, 1080},
    {3840, 2160},
    {268435456, 1},
    {268435456, 268435456},
    {14773533, 207383626},
    {242957757, 37534065},
    {202987707, 139076982},
}};

TEST(FanRays, EveryRayOfEveryBandCountIsTheLongDoubleExpression) {
    for (const auto [w, h] : kSizes) {
        const std::int64_t rad = FanRadius(w, h);
        for (int N = 1; N <= kMostBands; ++N) {
            const TFanRays rays = FanRays(w, h, N);
            ASSERT_EQ(rays.offsets.size(), std::size_t(N) + 1);
            for (int k = 0; k <= N; ++k) {
                const raster::Point64 got = rays.offsets[std::size_t(k)];
                const raster::Point64 want = FanRayOffset(k, N, rad);
                if (got.x != want.x || got.y != want.y)
                    ADD_FAILURE() << w << " x " << h << ", " << N << " bands, ray " << k << ": ("
                                  << got.x << ", " << got.y << ") instead of (" << want.x << ", "
                                  << want.y << ")";
            }
        }
    }
}

} // namespace
} // namespace qel::gradfill
