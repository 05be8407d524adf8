// TBitmap: an off-screen image of 32-bit pixels with its own canvas.
//
// A new bitmap is 0 x 0. Setting Width and then Height gives a white image
// whose canvas starts with a black solid pen of width 1 in copy mode, a white
// solid brush and the default font. Resizing keeps the overlapping pixels and
// fills new ones with white. A negative size counts as 0; a size that cannot be
// allocated throws EOutOfResources and leaves the bitmap as it was.
//
// Width and Height count the bitmap's own pixels. A bitmap may hold device
// pixels of a high-density screen: with DevicePixelRatio r (1 unless set) its
// canvas draws in logical coordinates, r of its pixels to a logical pixel (see
// Canvas.h), and a canvas of the same ratio draws it pixel for pixel.
//
// New pixels are white for every reader, but they are whitened only when
// something first reaches them (a scan line, a canvas primitive, a copy or a
// save), so that a bitmap drawn over in full is written once, not twice.
//
// A bitmap may also be drawn straight into rows of memory that it does not
// own, such as the part of a window's back buffer that a control covers (see
// BorrowPixels), so that a picture lands in place without a copy.
#pragma once

#include "toolkit/graphics/Canvas.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {

class EOutOfResources : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class TImageFormat : std::uint8_t { Png, Ppm };

class TBitmap {
  public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetWidth(int value) { SetSize(value, height_); }
    void SetHeight(int value) { SetSize(width_, value); }
    void SetSize(int width, int height);

    double GetDevicePixelRatio() const { return devicePixelRatio_; }
    // Keeps the pixels; the canvas starts afresh (origin and clip) at the new
    // ratio. Throws std::invalid_argument unless the ratio is positive and finite.
    void SetDevicePixelRatio(double value);

    TCanvas& GetCanvas() { return canvas_; }
    const TCanvas& GetCanvas() const { return canvas_; }

    // Row y of pixels 0xFFRRGGBB; y must be in 0..Height-1. The first reach
    // of a new bitmap's pixels, through any row (or a canvas primitive, a
    // copy, a save), whitens the whole image first, once, unless a renderer
    // took that over with ClaimPendingWhite.
    std::uint32_t* GetScanLine(int y) {
        WhitenIfPending();
        return bits_ + std::ptrdiff_t(y) * stride_;
    }
    const std::uint32_t* GetScanLine(int y) const {
        WhitenIfPending();
        return bits_ + std::ptrdiff_t(y) * stride_;
    }
    // Pixels from one row to the next: the width, or the stride of borrowed rows.
    std::ptrdiff_t GetStride() const { return stride_; }

    // Makes the bitmap a new white image of width x height pixels held in the
    // caller's rows (stride pixels apart, at least width), keeping its device
    // pixel ratio; its canvas starts afresh. The memory must stay valid while
    // the bitmap is used. Resizing gives the bitmap memory of its own again.
    // Throws std::invalid_argument for a negative size, a stride below the
    // width or rows without memory.
    void BorrowPixels(std::uint32_t* rows, int width, int height, std::ptrdiff_t stride);

    // Whether the pixels are still to be whitened: nothing has reached them
    // since the bitmap got its size.
    bool HasPendingWhite() const { return pendingWhite_; }
    // For a renderer that writes every pixel of every row before anything else
    // reaches the bitmap: true when the pixels are still to be whitened, and
    // then the caller writes white itself wherever its drawing leaves a pixel
    // untouched. Either way the bitmap no longer whitens them.
    bool ClaimPendingWhite();

    // Copies size, pixels and device pixel ratio (not the canvas state).
    void Assign(const TBitmap& source);

    // PNG, or binary PPM (P6) when the name ends in ".ppm". The name's bytes
    // are used as given, whatever their encoding. Throws std::runtime_error
    // naming the path and the reason when the file cannot be written, and then
    // leaves no partial regular file behind.
    void SaveToFile(const std::string& path) const;

    // Writes the image to an open file descriptor (a file, a pipe, a device),
    // row by row from the bitmap's own memory, so that saving needs only a
    // small buffer besides the pixels. Throws std::runtime_error whose message
    // is the reason alone ("No space left on device") when it cannot.
    void SaveToDescriptor(int fd, TImageFormat format) const;

    // The most pixels a bitmap holds (Width x Height).
    static constexpr std::int64_t MaxPixels = std::int64_t(1) << 28;

  private:
    void WhitenIfPending() const {
        if (pendingWhite_)
            WhitenPending();
    }
    void WhitenPending() const;
    void Adopt(std::unique_ptr<std::uint32_t[]> pixels, int width, int height, bool pendingWhite);
    void UseRows(std::uint32_t* rows, int width, int height, std::ptrdiff_t stride,
                 bool pendingWhite);

    int width_ = 0;
    int height_ = 0;
    double devicePixelRatio_ = 1.0;
    std::unique_ptr<std::uint32_t[]> pixels_; // empty while the rows are borrowed
    std::uint32_t* bits_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    // Whitening only writes what every reader must see anyway, so readers
    // through the const interface may do it.
    mutable bool pendingWhite_ = false;
    TCanvas canvas_;
};

} // namespace qel
