#include "toolkit/graphics/ImageWriters.h"

#include "toolkit/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <csetjmp>
#include <stdexcept>
#include <string>

#include <png.h>
#include <unistd.h>

namespace qel {
namespace {

// 0 when all was written, otherwise the errno of the failed write.
int WriteAll(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, next, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        size -= std::size_t(written);
    }
    return 0;
}

void WriteAllOrThrow(int fd, const void* data, std::size_t size) {
    if (const int error = WriteAll(fd, data, size))
        throw std::runtime_error(std::strerror(error));
}

// What the libpng callbacks report back: the first error's message.
struct TPngSink {
    int fd = -1;
    std::string error;
};

void OnPngWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
    if (const int error = WriteAll(sink->fd, data, size)) {
        sink->error = std::strerror(error);
        png_longjmp(png, 1);
    }
}

void OnPngFlush(png_structp) {}

// libpng would print its errors and warnings; the writer reports them instead.
void OnPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<TPngSink*>(png_get_error_ptr(png));
    if (sink->error.empty())
        sink->error = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors, since an error leaves it by longjmp.
bool WritePngRows(png_structp png, png_infop info, const TBitmap& bitmap) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(bitmap.GetWidth()), png_uint_32(bitmap.GetHeight()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // A pixel 0xFFRRGGBB in memory order: libpng drops the 0xFF byte and puts
    // the other three in RGB order itself, so rows go in without a copy.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(bitmap.GetScanLine(y)));
    png_write_end(png, info);
    return true;
}

} // namespace

void WritePpm(const TBitmap& bitmap, int fd) {
    const std::string header = "P6\n" + std::to_string(bitmap.GetWidth()) + ' ' +
                               std::to_string(bitmap.GetHeight()) + "\n255\n";
    WriteAllOrThrow(fd, header.data(), header.size());
    // Pixels gather across rows, so that a tall, narrow image costs no more
    // writes than a square one of the same area.
    constexpr std::size_t chunkPixels = 16384;
    std::array<std::uint8_t, chunkPixels * 3> chunk;
    std::size_t filled = 0;
    const std::size_t width = std::size_t(bitmap.GetWidth());
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        const std::uint32_t* row = bitmap.GetScanLine(y);
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            chunk[filled * 3] = std::uint8_t(pixel >> 16);
            chunk[filled * 3 + 1] = std::uint8_t(pixel >> 8);
            chunk[filled * 3 + 2] = std::uint8_t(pixel);
            if (++filled == chunkPixels) {
                WriteAllOrThrow(fd, chunk.data(), sizeof chunk);
                filled = 0;
            }
        }
    }
    WriteAllOrThrow(fd, chunk.data(), filled * 3);
}

void WritePng(const TBitmap& bitmap, int fd) {
    // libpng's own limits, which common readers keep as well; its row buffers
    // then stay a few megabytes.
    if (bitmap.GetWidth() > PNG_USER_WIDTH_MAX || bitmap.GetHeight() > PNG_USER_HEIGHT_MAX)
        throw std::runtime_error("a PNG image is at most " + std::to_string(PNG_USER_WIDTH_MAX) +
                                 " x " + std::to_string(PNG_USER_HEIGHT_MAX) +
                                 " pixels (PPM has no such limit)");
    TPngSink sink;
    sink.fd = fd;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, &OnPngError, &OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("out of memory for the PNG writer");
    }
    png_set_write_fn(png, &sink, &OnPngWrite, &OnPngFlush);
    const bool written = WritePngRows(png, info, bitmap);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error(sink.error.empty() ? "the PNG writer failed" : sink.error);
}

} // namespace qel
