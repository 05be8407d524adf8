// The half-widths of concentric ellipses, all worked out at once, against
// the one-ellipse row rule that the canvas draws with.
#include "toolkit/graphics/raster/ConcentricEllipseRows.h"
#include "toolkit/graphics/raster/EllipseRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qel {
namespace {

using THalfSize = TConcentricEllipseRows::THalfSize;

constexpr std::int64_t kCx = 7;
constexpr std::int64_t kCy = -4;

// Row y of every box, in the columns TEllipseRows gives for the same box.
void ExpectRowsOfEllipses(const std::vector<THalfSize>& sizes,
                          const std::vector<std::int64_t>& rows) {
    const TConcentricEllipseRows shapes(kCy, sizes);
    std::vector<std::int32_t> halfWidths(sizes.size());
    for (const std::int64_t y : rows) {
        shapes.HalfWidths(y, 0, sizes.size(), halfWidths.data());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const THalfSize s = sizes[i];
            TEllipseRows one(kCx - s.a, kCy - s.b, kCx + s.a, kCy + s.b);
            const TRowExtent want = one.Row(y);
            const std::int64_t m = halfWidths[i];
            const TRowExtent got = m > 0 ? TRowExtent{kCx - m, kCx + m - 1} : TRowExtent{};
            ASSERT_EQ(got.Empty(), want.Empty()) << s.a << " x " << s.b << ", row " << y;
            if (!want.Empty()) {
                ASSERT_EQ(got.First, want.First) << s.a << " x " << s.b << ", row " << y;
                ASSERT_EQ(got.Last, want.Last) << s.a << " x " << s.b << ", row " << y;
            }
        }
    }
}

std::vector<std::int64_t> RowsAround(std::int64_t reach) {
    std::vector<std::int64_t> rows;
    for (std::int64_t y = kCy - reach; y <= kCy + reach; ++y)
        rows.push_back(y);
    return rows;
}

TEST(ConcentricEllipseRows, EverySmallBoxOnEveryRowInAndAroundIt) {
    // Zero widths and heights included: those boxes have no shape.
    std::vector<THalfSize> sizes;
    for (std::int64_t a = 0; a <= 14; ++a)
        for (std::int64_t b = 0; b <= 14; ++b)
            sizes.push_back({a, b});
    ExpectRowsOfEllipses(sizes, RowsAround(16));
}

TEST(ConcentricEllipseRows, LargeBoxesInDoublesAndBeyondThemInWideIntegers) {
    // The largest boxes worked out in doubles, some of whose rows come
    // within 10^-9 of a whole half-width and are checked in integers.
    const std::vector<THalfSize> inDoubles{{2716, 1528},   {16383, 16383}, {16383, 1},
                                           {16374, 16034}, {16337, 15840}, {1, 16383}};
    std::vector<std::int64_t> rows = RowsAround(3);
    for (const std::int64_t Y : {29489, 5783, 32765, 3055, 1})
        for (const std::int64_t sign : {-1, 1})
            rows.push_back(kCy + (sign * Y - 1) / 2);
    for (std::int64_t y = kCy - 16400; y <= kCy + 16400; y += 97)
        rows.push_back(y);
    ExpectRowsOfEllipses(inDoubles, rows);

    // One box of 2^15 pixels or more puts every box into wide integers.
    const std::vector<THalfSize> wide{{16384, 9}, {5, 3}, {0, 7}, {(1 << 30) - 1, (1 << 29) + 3}};
    std::vector<std::int64_t> wideRows = RowsAround(12);
    for (const std::int64_t y :
         {std::int64_t(1) << 28, -(std::int64_t(1) << 29) + 1, std::int64_t(-777777)})
        wideRows.push_back(kCy + y);
    ExpectRowsOfEllipses(wide, wideRows);
}

TEST(ConcentricEllipseRows, APartOfTheBoxesGivesTheirHalfWidthsOnly) {
    std::vector<THalfSize> sizes;
    for (std::int64_t i = 0; i < 40; ++i)
        sizes.push_back({3 * i, 2 * i});
    const TConcentricEllipseRows shapes(kCy, sizes);
    std::vector<std::int32_t> all(sizes.size());
    shapes.HalfWidths(kCy + 5, 0, sizes.size(), all.data());
    std::vector<std::int32_t> part(sizes.size() + 1, -1);
    shapes.HalfWidths(kCy + 5, 17, 20, part.data());
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(part[k], all[17 + k]) << k;
    EXPECT_EQ(part[20], -1);
}

// A box is at least m wide on exactly the rows within its reach at m: the
// reach is at least the largest |2(y - cy) + 1| among them, and below the
// next; below 1 when there are none.
TEST(ConcentricEllipseRows, ReachIsTheFarthestRowOnWhichABoxIsSoWide) {
    std::vector<THalfSize> sizes;
    for (std::int64_t a = 0; a <= 9; ++a)
        for (std::int64_t b = 0; b <= 9; ++b)
            sizes.push_back({a, b});
    sizes.push_back({1, 20000});               // one column, tall, in wide integers
    sizes.push_back({70000, 3});               // in wide integers, few rows
    sizes.push_back({(1 << 29) + 5, 1 << 28}); // as large as the ellipse fills get
    const TConcentricEllipseRows shapes(kCy, sizes);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        for (const std::int32_t m : {1, 2, 3, 5, 9, 10, 40000}) {
            const std::int64_t reach = shapes.Reach(i, m);
            const auto atLeast = [&](std::int64_t Y) { // Y odd, > 0
                std::int32_t halfWidth = 0;
                shapes.HalfWidths(kCy + (Y - 1) / 2, i, 1, &halfWidth);
                return halfWidth >= m;
            };
            if (reach < 1) {
                EXPECT_FALSE(atLeast(1)) << i << ", " << m;
                continue;
            }
            // The odd rows at and next to the reach, and the nearest.
            const std::int64_t lastOdd = reach % 2 != 0 ? reach : reach - 1;
            EXPECT_TRUE(atLeast(1)) << i << ", " << m;
            EXPECT_TRUE(atLeast(lastOdd)) << i << ", " << m;
            EXPECT_FALSE(atLeast(lastOdd + 2)) << i << ", " << m;
        }
    }
}

} // namespace
} // namespace qel
