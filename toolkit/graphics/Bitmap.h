/// @file
/// TBitmap: an off-screen image of 32-bit pixels with its own canvas.
///
/// A new bitmap is 0 x 0. Setting Width and then Height gives a white image
/// whose canvas starts with a black solid pen of width 1 in copy mode, a white
/// solid brush and the default font. Resizing keeps the overlapping pixels and
/// fills new ones with white. A negative size counts as 0; a size that cannot be
/// allocated throws EOutOfResources and leaves the bitmap as it was.
///
/// Width and Height count the bitmap's own pixels. A bitmap may hold device
/// pixels of a high-density screen: with DevicePixelRatio r (1 unless set) its
/// canvas draws in logical coordinates, r of its pixels to a logical pixel (see
/// Canvas.h), and a canvas of the same ratio draws it pixel for pixel.
///
/// New pixels are white for every reader, but they are whitened only when
/// something first reaches them (a scan line, a canvas primitive, a copy or a
/// save), so that a bitmap drawn over in full is written once, not twice.
///
/// A bitmap may also be drawn straight into rows of memory that it does not
/// own, such as the part of a window's back buffer that a control covers (see
/// BorrowPixels), so that a picture lands in place without a copy.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/graphics/Canvas.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {

/// The error of a bitmap size that cannot be held: more than TBitmap::MaxPixels
/// pixels, or more memory than the system gives. Its message names the size
/// ("Cannot create a bitmap of 20000 x 20000 pixels: too large").
class QEL_TOOLKIT_EXPORT EOutOfResources : public std::runtime_error {
  public:
    /// An error with the given message.
    using std::runtime_error::runtime_error;
};

/// The file formats a bitmap is saved in.
enum class TImageFormat : std::uint8_t {
    Png, ///< PNG, 8 bits per channel, no alpha.
    Ppm  ///< Binary PPM (P6), 8 bits per channel.
};

/// An off-screen image with a canvas to draw on it: the surface of a paint that
/// is built first and copied onto a window, a rendering saved to a file, or a
/// glyph.
///
/// Pixels are 32-bit 0xFFRRGGBB in memory (GetScanLine); through the canvas a
/// pixel is a plain TColor 0x00BBGGRR. A bitmap is not copyable: Assign copies
/// one into another explicitly. At most MaxPixels pixels.
///
/// @code
/// TBitmap bitmap;
/// bitmap.SetWidth(64);
/// bitmap.SetHeight(32);                 // 64 x 32, all white
/// TCanvas& canvas = bitmap.GetCanvas();
/// canvas.GetPen().SetColor(clRed);
/// canvas.GetBrush().SetColor(clSilver);
/// canvas.Rectangle(0, 0, 64, 32);       // red border, silver inside
/// canvas.Polygon(std::array{Point(8, 24), Point(32, 4), Point(56, 24)});
/// bitmap.SaveToFile("picture.png");
/// @endcode
class QEL_TOOLKIT_EXPORT TBitmap {
  public:
    /// An empty bitmap (0 x 0, ratio 1) whose canvas draws nothing until it has a size.
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    /// The number of pixel columns; 0 on a new bitmap.
    int GetWidth() const { return width_; }
    /// The number of pixel rows; 0 on a new bitmap.
    int GetHeight() const { return height_; }
    /// Sets the number of columns, resizing as SetSize does: a negative value
    /// counts as 0, kept pixels stay, new ones are white, and the canvas starts
    /// afresh (origin and clip).
    void SetWidth(int value) { SetSize(value, height_); }
    /// Sets the number of rows, resizing as SetSize does.
    void SetHeight(int value) { SetSize(width_, value); }
    /// Resizes to width x height pixels in one step.
    ///
    /// Negative sizes count as 0. The pixels the old and new sizes share are kept,
    /// the others are white; pen, brush and font are kept, while the canvas's
    /// origin and clip start afresh. A new size gives up borrowed rows (BorrowPixels)
    /// for memory of the bitmap's own; the same size again changes nothing. Throws
    /// EOutOfResources, leaving the bitmap as it was, above MaxPixels pixels or
    /// when the memory cannot be had.
    void SetSize(int width, int height);

    /// How many of the bitmap's pixels make one logical pixel along each axis;
    /// default 1. Setting it keeps the pixels; the canvas starts afresh (origin and
    /// clip) at the new ratio. Throws std::invalid_argument unless the ratio is
    /// positive and finite.
    ///@{
    double GetDevicePixelRatio() const { return devicePixelRatio_; }
    void SetDevicePixelRatio(double value);
    ///@}

    /// The canvas that draws on the bitmap, clipped to it. It lives as long as the
    /// bitmap and follows its size.
    ///@{
    TCanvas& GetCanvas() { return canvas_; }
    const TCanvas& GetCanvas() const { return canvas_; }
    ///@}

    /// Row y of pixels 0xFFRRGGBB, Width of them; y must be in 0..Height-1 (it is
    /// not checked). The first reach of a new bitmap's pixels, through any row (or
    /// a canvas primitive, a copy, a save), whitens the whole image first, once,
    /// unless a renderer took that over with ClaimPendingWhite. Whoever writes
    /// pixels keeps the top byte 0xFF.
    ///@{
    std::uint32_t* GetScanLine(int y) {
        WhitenIfPending();
        return bits_ + std::ptrdiff_t(y) * stride_;
    }
    const std::uint32_t* GetScanLine(int y) const {
        WhitenIfPending();
        return bits_ + std::ptrdiff_t(y) * stride_;
    }
    ///@}
    /// Pixels from one row to the next: the width, or the stride of borrowed rows.
    std::ptrdiff_t GetStride() const { return stride_; }

    /// Makes the bitmap a new white image of width x height pixels held in the
    /// caller's rows (stride pixels apart, at least width), keeping its device
    /// pixel ratio; its canvas starts afresh. The memory must stay valid while
    /// the bitmap is used. Resizing gives the bitmap memory of its own again.
    /// Throws std::invalid_argument for a negative size, a stride below the
    /// width or rows without memory.
    ///
    /// The rows are whitened lazily like new pixels, so a caller that draws over
    /// them in full takes that over with ClaimPendingWhite.
    void BorrowPixels(std::uint32_t* rows, int width, int height, std::ptrdiff_t stride);

    /// Whether the pixels are still to be whitened: nothing has reached them
    /// since the bitmap got its size.
    bool HasPendingWhite() const { return pendingWhite_; }
    /// For a renderer that writes every pixel of every row before anything else
    /// reaches the bitmap: true when the pixels are still to be whitened, and
    /// then the caller writes white itself wherever its drawing leaves a pixel
    /// untouched. Either way the bitmap no longer whitens them.
    bool ClaimPendingWhite();

    /// Copies size, pixels and device pixel ratio (not the canvas state).
    ///
    /// The bitmap then holds memory of its own, even when either had borrowed
    /// rows; its canvas starts afresh (origin and clip). Assigning a bitmap to
    /// itself does nothing.
    void Assign(const TBitmap& source);

    /// Writes the image to a file: PNG, or binary PPM (P6) when the name ends in
    /// ".ppm" (in any letter case).
    ///
    /// The name's bytes are used as given, whatever their encoding; the file is
    /// created or truncated in place. Throws std::runtime_error naming the path
    /// and the reason ("Cannot write the bitmap to \"out.png\": No space left on
    /// device") when the file cannot be written or the bitmap is empty, and then
    /// leaves no partial regular file behind. PNG holds at most 1000000 pixels
    /// in either direction.
    void SaveToFile(const std::string& path) const;

    /// Writes the image to an open file descriptor (a file, a pipe, a device),
    /// row by row from the bitmap's own memory, so that saving needs only a
    /// small buffer besides the pixels. Throws std::runtime_error whose message
    /// is the reason alone ("No space left on device") when it cannot, an empty
    /// bitmap included. The descriptor stays open and is the caller's to close.
    void SaveToDescriptor(int fd, TImageFormat format) const;

    /// The most pixels a bitmap holds (Width x Height): 2^28, at most 1 GiB of
    /// memory. SetSize refuses more with EOutOfResources.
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
