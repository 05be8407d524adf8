// Shared by the widget tests: where an image first differs from a bitmap.
#pragma once

#include "toolkit/graphics/Bitmap.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace qel::test {

// Empty when image shows exactly bitmap's pixels; else where and how not.
inline std::string FirstDifference(const QImage& image, const TBitmap& bitmap) {
    if (image.width() != bitmap.GetWidth() || image.height() != bitmap.GetHeight())
        return "size " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
               ", expected " + std::to_string(bitmap.GetWidth()) + "x" +
               std::to_string(bitmap.GetHeight());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t got = image.pixel(x, y) & 0xFFFFFFu;
            const std::uint32_t want = bitmap.GetScanLine(y)[x] & 0xFFFFFFu;
            if (got != want)
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       std::to_string(got) + ", expected " + std::to_string(want);
        }
    return {};
}

} // namespace qel::test
