// Direct pixel access for renderers that compose whole rows of a TBitmap
// (GetScanLine) themselves instead of drawing primitive by primitive: the
// pixel value that the canvas writes for a colour, the fastest plain fill of
// a run of pixels, which the canvas uses for its own spans too, a fill in
// whole blocks, and a fetch of a row that is about to be written.
#pragma once

#include "toolkit/graphics/Color.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace qel {

// The pixel 0xFFRRGGBB that the canvas writes for the colour; system colours
// are resolved to their current value.
std::uint32_t ColorToPixel(TColor color);

// Sets count pixels from first on to pixel. Long runs go through the C
// library's wide fill, whose vectorised stores are the fastest plain fill;
// short ones are not worth the call and are written four pixels at a time,
// the last four overlapping the ones before.
inline void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (count >= 64) {
        std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), count);
        return;
    }
    if (count < 4) {
        for (std::size_t i = 0; i < count; ++i)
            first[i] = pixel;
        return;
    }
    const std::uint32_t four[4] = {pixel, pixel, pixel, pixel};
    std::uint32_t* const last = first + count - 4;
    for (std::uint32_t* p = first; p < last; p += 4)
        std::memcpy(p, four, sizeof four);
    std::memcpy(last, four, sizeof four);
}

// The lengths of FillPixelBlocks' blocks: one short block for a run that
// fits in it, as most of the shaped fills' runs do, whole long ones for any
// other. A block is as many stores as it has four pixels, so a short run
// costs two, not eight.
constexpr int kShortPixelBlock = 8;
constexpr int kPixelBlock = 32;

// The length of the blocks that hold count pixels.
constexpr int BlocksLength(int count) {
    return count <= kShortPixelBlock ? kShortPixelBlock
                                     : (count + kPixelBlock - 1) / kPixelBlock * kPixelBlock;
}

// Sets length pixels from first on, length being a BlocksLength, with no
// jumps inside a block: for renderers that write short runs in an order
// where the blocks' overshoot is painted over later.
inline void FillPixelBlocks(std::uint32_t* first, int length, std::uint32_t pixel) {
    const std::uint32_t four[4] = {pixel, pixel, pixel, pixel};
    if (length == kShortPixelBlock) {
        std::memcpy(first, four, sizeof four);
        std::memcpy(first + 4, four, sizeof four);
        return;
    }
    std::uint32_t* const end = first + length;
    do {
        for (int k = 0; k < kPixelBlock; k += 4)
            std::memcpy(first + k, four, sizeof four);
        first += kPixelBlock;
    } while (first < end);
}

// Asks the processor to fetch count pixels from first on for writing, so
// that a row written piece by piece, in any order, does not wait for its
// memory one cache line at a time.
inline void PrefetchForWriting(std::uint32_t* first, std::size_t count) {
    constexpr std::size_t kLinePixels = 64 / sizeof(std::uint32_t);
    for (std::size_t i = 0; i < count; i += kLinePixels)
        __builtin_prefetch(first + i, 1);
}

} // namespace qel
