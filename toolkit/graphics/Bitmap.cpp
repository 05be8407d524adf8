#include "toolkit/graphics/Bitmap.h"

#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include <QFile>
#include <QImage>
#include <QString>

namespace qel {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
// Far beyond any window, and small enough that a bitmap never takes more than
// 1 GiB; checked before allocating, since some allocators abort instead of
// throwing on absurd requests.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 28;

bool EndsWithPpm(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".ppm";
}

// Each writer reports whether it opened the file, so that a failure after the
// file was created removes it, but a file that could not be opened is left alone.
enum class WriteResult { Written, NotOpened, Failed };

WriteResult WritePpm(const TBitmap& bitmap, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return WriteResult::NotOpened;
    out << "P6\n" << bitmap.GetWidth() << ' ' << bitmap.GetHeight() << "\n255\n";
    std::string row(std::size_t(bitmap.GetWidth()) * 3, '\0');
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        const std::uint32_t* pixels = bitmap.GetScanLine(y);
        for (int x = 0; x < bitmap.GetWidth(); ++x) {
            row[std::size_t(x) * 3] = char((pixels[x] >> 16) & 0xFF);
            row[std::size_t(x) * 3 + 1] = char((pixels[x] >> 8) & 0xFF);
            row[std::size_t(x) * 3 + 2] = char(pixels[x] & 0xFF);
        }
        out.write(row.data(), std::streamsize(row.size()));
    }
    out.close();
    return out ? WriteResult::Written : WriteResult::Failed;
}

WriteResult WritePng(const TBitmap& bitmap, const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return WriteResult::NotOpened;
    const QImage image(reinterpret_cast<const uchar*>(bitmap.GetScanLine(0)), bitmap.GetWidth(),
                       bitmap.GetHeight(), qsizetype(bitmap.GetStride()) * 4, QImage::Format_RGB32);
    const bool saved = image.save(&file, "PNG");
    file.close();
    return saved && file.error() == QFileDevice::NoError ? WriteResult::Written
                                                         : WriteResult::Failed;
}

} // namespace

TBitmap::TBitmap() {
    canvas_.SetSurface({});
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    const std::int64_t count = std::int64_t(width) * height;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (count > kMaxPixels)
        throw EOutOfResources("Cannot create a bitmap of " + size + " pixels: too large");
    std::unique_ptr<std::uint32_t[]> pixels;
    try {
        pixels = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(count));
    } catch (const std::bad_alloc&) {
        throw EOutOfResources("Out of memory for a bitmap of " + size + " pixels");
    }
    const int keptWidth = std::min(width, width_);
    const int keptHeight = std::min(height, height_);
    if (pendingWhite_ || keptWidth == 0 || keptHeight == 0) {
        // Nothing but white to keep.
        Adopt(std::move(pixels), width, height, true);
        return;
    }
    for (int y = 0; y < keptHeight; ++y) {
        std::uint32_t* row = pixels.get() + std::size_t(y) * std::size_t(width);
        std::copy_n(GetScanLine(y), keptWidth, row);
        FillPixels(row + keptWidth, std::size_t(width - keptWidth), kWhite);
    }
    FillPixels(pixels.get() + std::size_t(keptHeight) * std::size_t(width),
               std::size_t(height - keptHeight) * std::size_t(width), kWhite);
    Adopt(std::move(pixels), width, height, false);
}

void TBitmap::SetDevicePixelRatio(double value) {
    if (!(std::isfinite(value) && value > 0))
        throw std::invalid_argument("A device pixel ratio must be positive and finite");
    devicePixelRatio_ = value;
    UseRows(bits_, width_, height_, stride_, pendingWhite_);
}

void TBitmap::BorrowPixels(std::uint32_t* rows, int width, int height, std::ptrdiff_t stride) {
    if (width < 0 || height < 0 || stride < width || (!rows && width > 0 && height > 0))
        throw std::invalid_argument("Borrowed pixel rows need memory and a stride of at least "
                                    "the width");
    pixels_.reset();
    UseRows(rows, width, height, stride, true);
}

void TBitmap::Assign(const TBitmap& source) {
    if (&source == this)
        return;
    devicePixelRatio_ = source.devicePixelRatio_;
    const auto width = std::size_t(source.width_);
    auto pixels =
        std::make_unique_for_overwrite<std::uint32_t[]>(width * std::size_t(source.height_));
    if (!source.pendingWhite_)
        for (int y = 0; y < source.height_; ++y)
            std::copy_n(source.bits_ + std::ptrdiff_t(y) * source.stride_, width,
                        pixels.get() + std::size_t(y) * width);
    Adopt(std::move(pixels), source.width_, source.height_, source.pendingWhite_);
}

bool TBitmap::ClaimPendingWhite() {
    return std::exchange(pendingWhite_, false);
}

void TBitmap::WhitenPending() const {
    if (stride_ == width_)
        FillPixels(bits_, std::size_t(width_) * std::size_t(height_), kWhite);
    else
        for (int y = 0; y < height_; ++y)
            FillPixels(bits_ + std::ptrdiff_t(y) * stride_, std::size_t(width_), kWhite);
    pendingWhite_ = false;
}

void TBitmap::Adopt(std::unique_ptr<std::uint32_t[]> pixels, int width, int height,
                    bool pendingWhite) {
    pixels_ = std::move(pixels);
    UseRows(pixels_.get(), width, height, width, pendingWhite);
}

void TBitmap::UseRows(std::uint32_t* rows, int width, int height, std::ptrdiff_t stride,
                      bool pendingWhite) {
    bits_ = rows;
    width_ = width;
    height_ = height;
    stride_ = stride;
    pendingWhite_ = pendingWhite && width > 0 && height > 0;
    canvas_.SetSurface({bits_, width_, height_, stride_, devicePixelRatio_},
                       [this] { WhitenIfPending(); });
}

void TBitmap::SaveToFile(const std::string& path) const {
    if (width_ == 0 || height_ == 0)
        throw std::runtime_error("Cannot save an empty bitmap to \"" + path + "\"");
    const WriteResult result = EndsWithPpm(path) ? WritePpm(*this, path) : WritePng(*this, path);
    if (result == WriteResult::Written)
        return;
    if (result == WriteResult::Failed) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    throw std::runtime_error("Cannot write the bitmap to \"" + path + "\"");
}

} // namespace qel
