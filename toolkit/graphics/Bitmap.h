// TBitmap: an off-screen image of 32-bit pixels with its own canvas.
//
// A new bitmap is 0 x 0. Setting Width and then Height gives a white image
// whose canvas starts with a black solid pen of width 1 in copy mode, a white
// solid brush and the default font. Resizing keeps the overlapping pixels and
// fills new ones with white. A negative size counts as 0; a size that cannot be
// allocated throws EOutOfResources and leaves the bitmap as it was.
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

    TCanvas& GetCanvas() { return canvas_; }
    const TCanvas& GetCanvas() const { return canvas_; }

    // Row y of pixels 0xFFRRGGBB; y must be in 0..Height-1.
    std::uint32_t* GetScanLine(int y) {
        return pixels_.get() + std::size_t(y) * std::size_t(width_);
    }
    const std::uint32_t* GetScanLine(int y) const {
        return pixels_.get() + std::size_t(y) * std::size_t(width_);
    }

    // Copies size and pixels (not the canvas state).
    void Assign(const TBitmap& source);

    // PNG, or binary PPM (P6) when the name ends in ".ppm". Throws
    // std::runtime_error naming the path when the file cannot be written.
    void SaveToFile(const std::string& path) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint32_t[]> pixels_;
    TCanvas canvas_;
};

} // namespace qel
