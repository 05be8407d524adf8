#include "widgets/PanelPicture.h"

#include "toolkit/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace qel::widgets {

QImage PanelPicture(TGradFill& panel, int width, int height, qreal devicePixelRatio) {
    if (width <= 0 || height <= 0 || !(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio))
        return {};
    if (panel.GetWidth() != width || panel.GetHeight() != height)
        panel.SetBounds(0, 0, width, height);
    try {
        // The device size as the paint's canvas gives it; the bitmap holds
        // device pixels, which DrawGradient draws one for one.
        TBitmap bitmap;
        bitmap.SetDevicePixelRatio(devicePixelRatio);
        const TRect device = bitmap.GetCanvas().ToDevice({0, 0, width, height});
        bitmap.SetDevicePixelRatio(1);
        bitmap.SetSize(device.Width(), device.Height());
        QImage image(bitmap.GetWidth(), bitmap.GetHeight(), QImage::Format_RGB32);
        if (image.isNull())
            return {};
        image.setDevicePixelRatio(devicePixelRatio);
        panel.DrawGradient(bitmap, devicePixelRatio);
        // The bitmap's pixels are RGB32's own (0xFFRRGGBB): rows copy as they are.
        for (int y = 0; y < bitmap.GetHeight(); ++y)
            std::copy_n(bitmap.GetScanLine(y), bitmap.GetWidth(),
                        reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        return image;
    } catch (const EOutOfResources&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace qel::widgets
