/*
 * Manages a bitmap's pixel memory, owned or borrowed, and saves the image through the PNG and PPM
 * writers. Every change of size, ratio or memory ends in UseRows, which sets the row fields
 * together and points the canvas at the same rows, so the two cannot disagree. Whiteness is a flag
 * until something reaches the pixels; code that reads bits_ directly must check that flag first,
 * since the memory behind it is uninitialised.
 */
#include "toolkit/graphics/Bitmap.h"

#include "toolkit/graphics/ImageWriters.h"
#include "toolkit/graphics/raster/PixelRows.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

bool EndsWithPpm(const std::string& path) {
    // Without this check the unsigned subtraction below would wrap for a shorter name.
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".ppm";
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
    // Widened before multiplying: 100000 x 100000 would overflow an int before the limit is
    // tested.
    const std::int64_t count = std::int64_t(width) * height;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // MaxPixels is far beyond any window, and small enough that a bitmap never
    // takes more than 1 GiB; checked before allocating, since some allocators
    // abort instead of throwing on absurd requests.
    if (count > MaxPixels)
        throw EOutOfResources("Cannot create a bitmap of " + size + " pixels: too large");
    std::unique_ptr<std::uint32_t[]> pixels;
    try {
        pixels = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(count));
    } catch (const std::bad_alloc&) {
        throw EOutOfResources("Out of memory for a bitmap of " + size + " pixels");
    }
    const int keptWidth = std::min(width, width_);
    const int keptHeight = std::min(height, height_);
    // With white still pending, the old memory holds nothing worth copying, so the new block just
    // carries the flag on.
    if (pendingWhite_ || keptWidth == 0 || keptHeight == 0) {
        // Nothing but white to keep.
        Adopt(std::move(pixels), width, height, true);
        return;
    }
    // Growing 4 x 3 to 6 x 5 copies 4 pixels and whitens 2 in each of 3 rows; the fill after the
    // loop then whitens the last 2 rows, 12 pixels from index 18. The old rows must live until
    // Adopt, which releases them.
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
    // Same rows and same pending state; only the canvas surface is rebuilt, with the new ratio.
    UseRows(bits_, width_, height_, stride_, pendingWhite_);
}

void TBitmap::BorrowPixels(std::uint32_t* rows, int width, int height, std::ptrdiff_t stride) {
    if (width < 0 || height < 0 || stride < width || (!rows && width > 0 && height > 0))
        throw std::invalid_argument("Borrowed pixel rows need memory and a stride of at least "
                                    "the width");
    // Released only after the arguments have passed, so a refused call leaves the bitmap intact.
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
    // A pending source is not read; the copy inherits its flag instead. Rows are packed, dropping
    // any stride of the source.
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
    // Borrowed rows may lie further apart than the width. The pixels between them belong to
    // someone else, so only gapless rows are filled in one run.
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
    // An empty bitmap never counts as pending, so whitening never runs without pixels.
    pendingWhite_ = pendingWhite && width > 0 && height > 0;
    // The callback captures this, which holds because the canvas is a member and the bitmap cannot
    // be copied.
    canvas_.SetSurface({bits_, width_, height_, stride_, devicePixelRatio_},
                       [this] { WhitenIfPending(); });
}

void TBitmap::SaveToFile(const std::string& path) const {
    const auto fail = [&](const std::string& reason) {
        return std::runtime_error("Cannot write the bitmap to \"" + path + "\": " + reason);
    };
    if (width_ == 0 || height_ == 0)
        throw fail("the bitmap is empty");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        throw fail(std::strerror(errno));
    struct stat info {};
    // Asked while the descriptor is open, because the answer decides below whether a failed save
    // may delete the path.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::string reason;
    try {
        SaveToDescriptor(fd, EndsWithPpm(path) ? TImageFormat::Ppm : TImageFormat::Png);
    } catch (const std::runtime_error& e) {
        reason = e.what();
    }
    // Some write errors surface only at close; an earlier reason wins, being the first cause.
    if (::close(fd) != 0 && reason.empty())
        reason = std::strerror(errno);
    if (reason.empty())
        return;
    // A device or a pipe in the way is never removed.
    if (regular)
        ::unlink(path.c_str());
    throw fail(reason);
}

void TBitmap::SaveToDescriptor(int fd, TImageFormat format) const {
    if (width_ == 0 || height_ == 0)
        throw std::runtime_error("the bitmap is empty (" + std::to_string(width_) + " x " +
                                 std::to_string(height_) + " pixels)");
    if (format == TImageFormat::Ppm)
        WritePpm(*this, fd);
    else
        WritePng(*this, fd);
}

} // namespace qel
