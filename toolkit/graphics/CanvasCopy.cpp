// Copying a bitmap onto a canvas, whole or with one colour left out, pixel for
// pixel or resampled to the canvas's device pixel ratio.
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

#include "toolkit/graphics/raster/DeviceScale.h"
#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/PixelFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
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

// The first bitmap pixel whose span reaches device position d.
int FirstSourceReaching(const std::vector<Coord>& edges, Coord d) {
    return int(std::upper_bound(edges.begin() + 1, edges.end(), d) - (edges.begin() + 1));
}

// Writes each of count source pixels as a run of Run pixels.
template <int Run>
void WriteRuns(const std::uint32_t* source, std::size_t count, std::uint32_t* to) {
    for (std::size_t i = 0; i < count; ++i, to += Run)
        for (int k = 0; k < Run; ++k)
            to[k] = source[i];
}

// Spreads a row of bitmap pixels over the visible device columns by nearest
// neighbour. Where every pixel spans the same number of columns (an integer
// ratio between the two), each is written as one run, the first and last cut
// by the visible edges; otherwise a table names each column's source pixel.
class TRowWidener {
  public:
    TRowWidener(const std::vector<Coord>& edges, Coord visibleFrom, Coord visibleTo)
        : first_(FirstSourceReaching(edges, visibleFrom)), count_(visibleTo - visibleFrom) {
        const Coord step = edges[1] - edges[0];
        bool uniform = step > 0;
        for (std::size_t i = 1; uniform && i + 1 < edges.size(); ++i)
            uniform = edges[i + 1] - edges[i] == step;
        if (!uniform) {
            columns_.reserve(std::size_t(count_));
            for (Coord d = visibleFrom, i = first_; d < visibleTo; ++d) {
                while (edges[std::size_t(i) + 1] <= d)
                    ++i;
                columns_.push_back(int(i));
            }
            return;
        }
        run_ = int(step);
        lead_ = std::min(edges[std::size_t(first_) + 1], visibleTo) - visibleFrom;
        whole_ = (count_ - lead_) / run_;
    }

    void Widen(const std::uint32_t* source, std::uint32_t* to) const {
        if (run_ == 0) {
            for (std::size_t i = 0; i < columns_.size(); ++i)
                to[i] = source[columns_[i]];
            return;
        }
        source += first_;
        std::uint32_t* out = std::fill_n(to, lead_, *source++);
        const auto whole = std::size_t(whole_);
        switch (run_) {
        case 2:
            WriteRuns<2>(source, whole, out);
            break;
        case 3:
            WriteRuns<3>(source, whole, out);
            break;
        default:
            for (std::size_t i = 0; i < whole; ++i)
                std::fill_n(out + i * std::size_t(run_), run_, source[i]);
        }
        out += whole * std::size_t(run_);
        if (out < to + count_)
            std::fill(out, to + count_, source[whole]);
    }

  private:
    Coord first_;
    Coord count_;
    int run_ = 0; // 0: by the table
    Coord lead_ = 0;
    Coord whole_ = 0;
    std::vector<int> columns_;
};

// Whether the bitmap's pixels lie in the surface's memory, as when a bitmap
// is drawn onto its own canvas.
bool SharesMemory(const TBitmap& bitmap, const TPixelSurface& surface) {
    const auto span = [](const std::uint32_t* first, int width, int height, std::ptrdiff_t stride) {
        const auto begin = reinterpret_cast<std::uintptr_t>(first);
        return std::pair(begin, begin + (std::uintptr_t(height - 1) * std::uintptr_t(stride) +
                                         std::uintptr_t(width)) *
                                            sizeof(std::uint32_t));
    };
    const auto [from, to] =
        span(bitmap.GetScanLine(0), bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetStride());
    const auto [surfaceFrom, surfaceTo] =
        span(surface.Bits, surface.Width, surface.Height, surface.Stride);
    return from < surfaceTo && surfaceFrom < to;
}

// Copies the visible rows through copyRow(destination, source, count). A bitmap
// of the surface's ratio is copied pixel for pixel from the device edge of
// (x, y); any other is resampled by nearest neighbour to cover its logical size,
// each of its rows widened once however many device rows repeat it. Drawing a
// bitmap onto memory it shares with the surface reads from a snapshot, so no
// row is overwritten before it is read.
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
    const Box visible = raster::Intersect(placed, {clip.Left, clip.Top, clip.Right, clip.Bottom});
    if (visible.Empty())
        return;
    const std::uint32_t* sourceBits = bitmap.GetScanLine(0);
    std::ptrdiff_t sourceStride = bitmap.GetStride();
    std::vector<std::uint32_t> snapshot;
    if (SharesMemory(bitmap, surface)) {
        snapshot.resize(std::size_t(width) * std::size_t(height));
        for (int row = 0; row < height; ++row)
            std::copy_n(sourceBits + row * sourceStride, width,
                        snapshot.data() + std::size_t(row) * std::size_t(width));
        sourceBits = snapshot.data();
        sourceStride = width;
    }
    const auto count = std::size_t(visible.right - visible.left);
    if (sameRatio) {
        for (Coord row = visible.top; row < visible.bottom; ++row) {
            const std::uint32_t* source =
                sourceBits + (row - placed.top) * sourceStride + (visible.left - placed.left);
            copyRow(surface.Bits + row * surface.Stride + visible.left, source, count);
        }
        return;
    }
    const TRowWidener widener(columns, visible.left, visible.right);
    std::vector<std::uint32_t> widened(count);
    int widenedRow = -1;
    int sourceRow = FirstSourceReaching(rows, visible.top);
    for (Coord row = visible.top; row < visible.bottom; ++row) {
        while (rows[std::size_t(sourceRow) + 1] <= row)
            ++sourceRow;
        if (sourceRow != widenedRow) {
            widener.Widen(sourceBits + sourceRow * sourceStride, widened.data());
            widenedRow = sourceRow;
        }
        copyRow(surface.Bits + row * surface.Stride + visible.left, widened.data(), count);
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
