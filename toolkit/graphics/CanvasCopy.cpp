// Copying a bitmap onto a canvas, whole or with one colour left out.
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/PixelFormat.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qel {
namespace {

using raster::Box;
using raster::Coord;

// The part of the bitmap placed at (left, top) on the surface that lies in clip.
Box VisiblePart(const TBitmap& bitmap, Coord left, Coord top, const TRect& clip) {
    return raster::Intersect({left, top, left + bitmap.GetWidth(), top + bitmap.GetHeight()},
                             {clip.Left, clip.Top, clip.Right, clip.Bottom});
}

// Copies the visible rows through copyRow(destination, source, count). Drawing a
// bitmap onto its own canvas reads from a snapshot, so no row is overwritten
// before it is read.
template <class CopyRow>
void CopyRows(const TPixelSurface& surface, const TRect& clip, TPoint origin, int x, int y,
              const TBitmap& bitmap, CopyRow copyRow) {
    const Coord left = Coord(x) + origin.x;
    const Coord top = Coord(y) + origin.y;
    const Box visible = VisiblePart(bitmap, left, top, clip);
    if (visible.Empty())
        return;
    const std::uint32_t* sourceBits = bitmap.GetScanLine(0);
    const std::size_t sourceCount =
        std::size_t(bitmap.GetWidth()) * std::size_t(bitmap.GetHeight());
    std::vector<std::uint32_t> snapshot;
    if (sourceBits == surface.Bits) {
        snapshot.assign(sourceBits, sourceBits + sourceCount);
        sourceBits = snapshot.data();
    }
    const auto count = std::size_t(visible.right - visible.left);
    for (Coord row = visible.top; row < visible.bottom; ++row) {
        const std::uint32_t* source =
            sourceBits + (row - top) * bitmap.GetWidth() + (visible.left - left);
        copyRow(surface.Bits + row * surface.Stride + visible.left, source, count);
    }
}

} // namespace

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    PrepareSurface();
    CopyRows(surface_, clip_, origin_, x, y, bitmap,
             [](std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
                 std::memcpy(to, from, count * sizeof(std::uint32_t));
             });
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap& bitmap, TColor transparentColor) {
    PrepareSurface();
    const std::uint32_t transparent = raster::ToPixel(transparentColor);
    CopyRows(surface_, clip_, origin_, x, y, bitmap,
             [transparent](std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
                 for (std::size_t i = 0; i < count; ++i)
                     if (from[i] != transparent)
                         to[i] = from[i];
             });
}

} // namespace qel
