// The plain run fill behind every span: exactly the pixels asked for, for
// every length across the short-run and library paths, and nothing either
// side; and the block fill: whole blocks that hold the run, and no more.
#include "toolkit/graphics/raster/PixelRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qel {
namespace {

TEST(FillPixels, SetsExactlyTheRunForEveryLength) {
    constexpr std::uint32_t guard = 0xDEADBEEF;
    constexpr std::uint32_t pixel = 0xFF123456;
    for (std::size_t offset = 0; offset < 4; ++offset) {
        for (std::size_t count = 0; count <= 140; ++count) {
            std::vector<std::uint32_t> memory(count + 16, guard);
            FillPixels(memory.data() + 8 + offset, count, pixel);
            for (std::size_t i = 0; i < memory.size(); ++i) {
                const bool inside = i >= 8 + offset && i < 8 + offset + count;
                ASSERT_EQ(memory[i], inside ? pixel : guard)
                    << "length " << count << ", offset " << offset << ", index " << i;
            }
        }
    }
}

TEST(FillPixelBlocks, SetsTheWholeBlocksThatHoldARunAndNothingBeyond) {
    constexpr std::uint32_t guard = 0xDEADBEEF;
    constexpr std::uint32_t pixel = 0xFF654321;
    for (int count = 1; count <= 3 * kPixelBlock + 1; ++count) {
        // One short block, or whole long ones, the fewest that hold the run.
        const int length = BlocksLength(count);
        const int block = length == kShortPixelBlock ? kShortPixelBlock : kPixelBlock;
        ASSERT_EQ(length % block, 0) << count;
        ASSERT_GE(length, count);
        ASSERT_LT(length - count, block) << count;
        std::vector<std::uint32_t> memory(std::size_t(length) + 8, guard);
        FillPixelBlocks(memory.data() + 3, length, pixel);
        for (std::size_t i = 0; i < memory.size(); ++i) {
            const bool inside = i >= 3 && i < 3 + std::size_t(length);
            ASSERT_EQ(memory[i], inside ? pixel : guard) << "run " << count << ", index " << i;
        }
    }
}

TEST(ColorToPixel, IsTheCanvasPixelOfPlainAndSystemColours) {
    EXPECT_EQ(ColorToPixel(0x00336699), 0xFF996633u);
    EXPECT_EQ(ColorToPixel(clBtnFace), ColorToPixel(ColorToRGB(clBtnFace)));
}

} // namespace
} // namespace qel
