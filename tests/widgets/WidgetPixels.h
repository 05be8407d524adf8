// Shared by the widget tests: the panel's own drawing at a size, and the first
// pixel where an image differs from it.
#pragma once

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Bitmap.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>

namespace qel::test {

// What a TGradFill set up by `setup` draws at width x height.
template <class Setup>
std::unique_ptr<TBitmap> PanelPicture(int width, int height, Setup setup) {
    TGradFill panel(nullptr);
    setup(panel);
    panel.SetBounds(0, 0, width, height);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    panel.DrawGradient(*bitmap);
    return bitmap;
}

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
