// Copying a bitmap onto a canvas, whole or with one colour left out, pixel for
// pixel or resampled to the canvas's device pixel ratio.
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

#include "toolkit/graphics/raster/DeviceScale.h"
#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/PixelFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace qel {
namespace {

using raster::Box;
using raster::Coord;

// The device edges of a bitmap's pixels along one axis, for a bitmap whose
// ratio differs from the surface's: bitmap pixel i covers the logical span
// start + i / bitmapRatio onwards, mapped like every logical edge.
std::vector<Coord> ResampledEdges(Coord start, int count, double bitmapRatio,
                                  const raster::DeviceScale& scale) {
    std::vector<Coord> edges(std::size_t(count) + 1);
    for (int i = 0; i <= count; ++i)
        edges[std::size_t(i)] =
            Coord(std::floor((double(start) + double(i) / bitmapRatio) * scale.ratio + 0.5));
    return edges;
}

// For each device position from visibleFrom to visibleTo, the bitmap pixel
// whose span holds it.
std::vector<int> SourceIndices(const std::vector<Coord>& edges, Coord visibleFrom,
                               Coord visibleTo) {
    std::vector<int> sources;
    sources.reserve(std::size_t(visibleTo - visibleFrom));
    int i = 0;
    for (Coord d = visibleFrom; d < visibleTo; ++d) {
        while (edges[std::size_t(i) + 1] <= d)
            ++i;
        sources.push_back(i);
    }
    return sources;
}

// Copies the visible rows through copyRow(destination, source, count). A bitmap
// of the surface's ratio is copied pixel for pixel from the device edge of
// (x, y); any other is resampled by nearest neighbour to cover its logical size.
// Drawing a bitmap onto its own canvas reads from a snapshot, so no row is
// overwritten before it is read.
template <class CopyRow>
void CopyRows(const TPixelSurface& surface, const TRect& clip, TPoint origin, int x, int y,
              const TBitmap& bitmap, CopyRow copyRow) {
    const raster::DeviceScale scale{surface.DevicePixelRatio};
    const Coord left = Coord(x) + origin.x;
    const Coord top = Coord(y) + origin.y;
    const int width = bitmap.GetWidth();
    const int height = bitmap.GetHeight();
    const bool sameRatio = bitmap.GetDevicePixelRatio() == scale.ratio;
    std::vector<Coord> columns;
    std::vector<Coord> rows;
    Box placed;
    if (sameRatio) {
        placed = {scale.Edge(left), scale.Edge(top), scale.Edge(left) + width,
                  scale.Edge(top) + height};
    } else {
        columns = ResampledEdges(left, width, bitmap.GetDevicePixelRatio(), scale);
        rows = ResampledEdges(top, height, bitmap.GetDevicePixelRatio(), scale);
        placed = {columns.front(), rows.front(), columns.back(), rows.back()};
    }
    const Box visible =
        raster::Intersect(placed, {clip.Left, clip.Top, clip.Right, clip.Bottom});
    if (visible.Empty())
        return;
    const std::uint32_t* sourceBits = bitmap.GetScanLine(0);
    const std::size_t sourceCount = std::size_t(width) * std::size_t(height);
    std::vector<std::uint32_t> snapshot;
    if (sourceBits == surface.Bits) {
        snapshot.assign(sourceBits, sourceBits + sourceCount);
        sourceBits = snapshot.data();
    }
    const auto count = std::size_t(visible.right - visible.left);
    if (sameRatio) {
        for (Coord row = visible.top; row < visible.bottom; ++row) {
            const std::uint32_t* source =
                sourceBits + (row - placed.top) * width + (visible.left - placed.left);
            copyRow(surface.Bits + row * surface.Stride + visible.left, source, count);
        }
        return;
    }
    const std::vector<int> sourceColumns = SourceIndices(columns, visible.left, visible.right);
    const std::vector<int> sourceRows = SourceIndices(rows, visible.top, visible.bottom);
    std::vector<std::uint32_t> resampled(count);
    for (Coord row = visible.top; row < visible.bottom; ++row) {
        const std::uint32_t* source =
            sourceBits + std::size_t(sourceRows[std::size_t(row - visible.top)]) * width;
        for (std::size_t i = 0; i < count; ++i)
            resampled[i] = source[sourceColumns[i]];
        copyRow(surface.Bits + row * surface.Stride + visible.left, resampled.data(), count);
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
