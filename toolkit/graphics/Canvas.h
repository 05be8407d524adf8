// TCanvas: the drawing surface with pen, brush and font.
//
// A canvas draws into a TPixelSurface (rows of 32-bit pixels 0xFFRRGGBB, the
// layout of a QImage::Format_RGB32). It can carry an origin and a clip rectangle,
// so that a control draws in its own coordinates into its part of a window's
// back buffer. Every primitive follows these rules:
//   - LineTo draws from the pen position to the end point, the end point excluded.
//   - FillRect fills columns Left..Right-1, rows Top..Bottom-1 with the brush.
//   - Rectangle/Ellipse use the same box: outline with the pen, inside with the brush.
//   - Polygon fills with the brush (alternate rule) and outlines with the pen.
//   - Everything is clipped to the clip rectangle and the surface; any 32-bit
//     coordinate is safe.
//   - The pen's colour and the brush's are resolved (ColorToRGB) when a
//     primitive starts; the pen's mode applies to lines and outlines, the brush
//     always replaces pixels. A psClear pen draws no line and lets the brush
//     fill the whole shape; a bsClear brush fills nothing.
//   - A pen wider than 1 stamps a square of its width centred on each point of
//     a line (an ellipse gets a band of that width centred on its outline); the
//     dash styles draw an on/off pattern with pens of width 1 only.
// A canvas without a surface draws nothing. Text needs the application object
// (a QGuiApplication); without one the text operations throw std::logic_error.
//
// Device pixel ratio. A surface may hold DevicePixelRatio device pixels per
// logical pixel (a window's back buffer on a high-density screen). Canvas
// coordinates, the origin and the clip stay logical; an edge at logical
// coordinate v lies at device coordinate floor(v * ratio + 1/2), so every
// logical pixel covers a whole block of device pixels and rectangles that
// touch in logical coordinates touch on the device, with no gap and no
// overlap, at fractional ratios too. Lines, rectangles, ellipses, polygons and
// single pixels are the shapes of ratio 1, each logical pixel painted as its
// device block: a 1-pixel pen or frame becomes a line about ratio pixels wide.
// Text is drawn by Qt at the device resolution. Draw copies a bitmap of the
// canvas's own ratio pixel for pixel; any other bitmap is enlarged (or
// reduced) to its logical size by nearest neighbour, so a glyph of ratio 1
// keeps its pixel blocks. A control that wants finer detail than its logical
// pixels draws its picture into a bitmap of the device size and hands that
// over at the canvas's ratio (see ToDevice). At ratio 1 (the default) nothing
// of the above changes a pixel.
#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/graphics/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace qel {

class TBitmap;

// Rows of device pixels. DevicePixelRatio device pixels make one logical pixel
// along each axis; it must be positive and finite.
struct TPixelSurface {
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    std::ptrdiff_t Stride = 0; // pixels from one row to the next
    double DevicePixelRatio = 1.0;
};

class TCanvas {
  public:
    // Black text on the white brush, legible whichever palette the system
    // colours follow.
    TCanvas() { font_.SetColor(clBlack); }
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Points the canvas at pixel memory; origin (0, 0), clip = whole surface.
    // A surface without memory draws nothing but keeps its ratio.
    // The owner of memory that is made ready lazily passes beforeAccess, which
    // the canvas calls once per primitive before it reads or writes a pixel,
    // and before it hands the surface out. Throws std::invalid_argument for a
    // ratio that is not positive and finite.
    void SetSurface(const TPixelSurface& surface, std::function<void()> beforeAccess = {});
    const TPixelSurface& GetSurface() const {
        PrepareSurface();
        return surface_;
    }
    // Canvas point (0, 0) lands on surface point origin.
    void SetOrigin(TPoint origin) { origin_ = origin; }
    TPoint GetOrigin() const { return origin_; }
    // In canvas coordinates under the current origin (so set the origin first);
    // drawing is clipped to it and to the surface. The clip stays where it is on
    // the surface when the origin changes later.
    void SetClipRect(const TRect& clip);
    TRect GetClipRect() const;

    double GetDevicePixelRatio() const { return surface_.DevicePixelRatio; }
    // The device pixels that canvas rectangle r covers, in device coordinates
    // of the surface (not clipped). A bitmap of this size at the canvas's ratio,
    // drawn at r's top-left, covers r exactly.
    TRect ToDevice(const TRect& r) const;

    TPen& GetPen() { return pen_; }
    const TPen& GetPen() const { return pen_; }
    TBrush& GetBrush() { return brush_; }
    const TBrush& GetBrush() const { return brush_; }
    TFont& GetFont() { return font_; }
    const TFont& GetFont() const { return font_; }

    TPoint GetPenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& r);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Polygon(std::span<const TPoint> points);

    // Plain colour (0x00BBGGRR) of a pixel; -1 (clNone is not used for this)
    // when the point lies outside the clip rectangle.
    TColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    int TextHeight(const std::string& text) const;
    int TextWidth(const std::string& text) const;
    // Writes text with its top-left corner at (x, y), over a brush-coloured
    // background unless the brush style is bsClear.
    void TextOut(int x, int y, const std::string& text);
    // Fills r with the brush colour (unless bsClear), then writes text at (x, y)
    // clipped to r.
    void TextRect(const TRect& r, int x, int y, const std::string& text);

    // Copies the bitmap's pixels with its top-left corner at (x, y); the pen and
    // brush are not used. A bitmap may be drawn onto its own canvas.
    void Draw(int x, int y, const TBitmap& bitmap);
    // Like Draw, but pixels of the transparent colour are left out.
    void DrawTransparent(int x, int y, const TBitmap& bitmap, TColor transparentColor);

  private:
    void PrepareSurface() const {
        if (beforeAccess_)
            beforeAccess_();
    }

    TPixelSurface surface_;
    std::function<void()> beforeAccess_;
    TPoint origin_;
    TRect clip_;        // in device coordinates, already inside the surface
    TRect logicalClip_; // the same in logical surface coordinates
    TPoint penPos_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};

} // namespace qel
