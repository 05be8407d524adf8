/// @file
/// TCanvas: the drawing surface with pen, brush and font.
///
/// A canvas draws into a TPixelSurface (rows of 32-bit pixels 0xFFRRGGBB, the
/// layout of a QImage::Format_RGB32). It can carry an origin and a clip rectangle,
/// so that a control draws in its own coordinates into its part of a window's
/// back buffer. Every primitive follows these rules:
///   - LineTo draws from the pen position to the end point, the end point excluded.
///   - FillRect fills columns Left..Right-1, rows Top..Bottom-1 with the brush.
///   - Rectangle/Ellipse use the same box: outline with the pen, inside with the brush.
///   - Polygon fills with the brush (alternate rule) and outlines with the pen.
///   - Everything is clipped to the clip rectangle and the surface; any 32-bit
///     coordinate is safe.
///   - The pen's colour and the brush's are resolved (ColorToRGB) when a
///     primitive starts; the pen's mode applies to lines and outlines, the brush
///     always replaces pixels. A psClear pen draws no line and lets the brush
///     fill the whole shape; a bsClear brush fills nothing.
///   - A pen wider than 1 stamps a square of its width centred on each point of
///     a line (an ellipse gets a band of that width centred on its outline); the
///     dash styles draw an on/off pattern with pens of width 1 only.
///
/// A canvas without a surface draws nothing. Text needs the application object
/// (a QGuiApplication); without one the text operations throw std::logic_error.
///
/// Device pixel ratio. A surface may hold DevicePixelRatio device pixels per
/// logical pixel (a window's back buffer on a high-density screen). Canvas
/// coordinates, the origin and the clip stay logical; an edge at logical
/// coordinate v lies at device coordinate floor(v * ratio + 1/2), so every
/// logical pixel covers a whole block of device pixels and rectangles that
/// touch in logical coordinates touch on the device, with no gap and no
/// overlap, at fractional ratios too. Lines, rectangles, ellipses, polygons and
/// single pixels are the shapes of ratio 1, each logical pixel painted as its
/// device block: a 1-pixel pen or frame becomes a line about ratio pixels wide.
/// Text is drawn by Qt at the device resolution. Draw copies a bitmap of the
/// canvas's own ratio pixel for pixel; any other bitmap is enlarged (or
/// reduced) to its logical size by nearest neighbour, so a glyph of ratio 1
/// keeps its pixel blocks. A control that wants finer detail than its logical
/// pixels draws its picture into a bitmap of the device size and hands that
/// over at the canvas's ratio (see ToDevice). At ratio 1 (the default) nothing
/// of the above changes a pixel.
#pragma once

#include "qel/toolkit/Export.h"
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

/// Rows of device pixels that a canvas draws into: pixel (x, y) is
/// Bits[y * Stride + x], a 32-bit value 0xFFRRGGBB (the layout of a
/// QImage::Format_RGB32). DevicePixelRatio device pixels make one logical pixel
/// along each axis; it must be positive and finite.
struct QEL_TOOLKIT_EXPORT TPixelSurface {
    std::uint32_t* Bits = nullptr; ///< The first pixel of the top row; null for no memory.
    int Width = 0;                 ///< Pixels in a row.
    int Height = 0;                ///< Rows.
    std::ptrdiff_t Stride = 0;     ///< Pixels from one row to the next; at least Width.
    double DevicePixelRatio = 1.0; ///< Device pixels per logical pixel along each axis.
};

/// The drawing surface: pen, brush and font, and the primitives that draw with
/// them into rows of pixels, under an origin and a clip rectangle.
///
/// A canvas is not made on its own to draw: every TBitmap has one (and a window
/// hands one to its controls while they paint). It draws nothing until it has a
/// surface. The pixel rules of each primitive are given on it and in the file's
/// description; all of them clip before touching memory, so any coordinate is
/// safe. A canvas neither copies nor moves (it points into memory its owner holds).
///
/// @code
/// TBitmap bitmap;
/// bitmap.SetWidth(100);
/// bitmap.SetHeight(60);              // white, black pen, white brush
/// TCanvas& canvas = bitmap.GetCanvas();
/// canvas.GetBrush().SetColor(clYellow);
/// canvas.FillRect(Rect(10, 10, 50, 30)); // columns 10..49, rows 10..29
/// canvas.GetPen().SetColor(clNavy);
/// canvas.MoveTo(0, 59);
/// canvas.LineTo(100, 59);            // the whole bottom row
/// canvas.Ellipse(60, 10, 90, 40);    // navy outline, yellow inside
/// TColor c = canvas.GetPixel(20, 20); // clYellow (0x00FFFF)
/// @endcode
class QEL_TOOLKIT_EXPORT TCanvas {
  public:
    /// A canvas without a surface (it draws nothing) with a black solid pen of
    /// width 1 in pmCopy mode, a white solid brush and the default font in black,
    /// legible whichever palette the system colours follow.
    TCanvas() { font_.SetColor(clBlack); }
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    /// Points the canvas at pixel memory; origin (0, 0), clip = whole surface.
    ///
    /// Pen, brush, font and pen position are kept. A surface without memory (null
    /// Bits, a zero size or a stride below the width) draws nothing but keeps its
    /// ratio. The owner of memory that is made ready lazily passes beforeAccess,
    /// which the canvas calls once per primitive before it reads or writes a pixel,
    /// and before it hands the surface out. The memory must stay valid while the
    /// canvas draws into it. Throws std::invalid_argument for a ratio that is not
    /// positive and finite.
    void SetSurface(const TPixelSurface& surface, std::function<void()> beforeAccess = {});
    /// The surface the canvas draws into, made ready first (see SetSurface); an
    /// empty surface with the canvas's ratio when it has none.
    const TPixelSurface& GetSurface() const {
        PrepareSurface();
        return surface_;
    }
    /// Where canvas point (0, 0) lands on the surface, in logical surface
    /// coordinates; default (0, 0). Moving the origin moves every later drawing,
    /// not the clip (see SetClipRect).
    ///@{
    void SetOrigin(TPoint origin) { origin_ = origin; }
    TPoint GetOrigin() const { return origin_; }
    ///@}
    /// Limits drawing to clip, given in canvas coordinates under the current origin
    /// (so set the origin first). The clip replaces the previous one and is cut to
    /// the surface: it can never reach beyond it. The clip stays where it is on the
    /// surface when the origin changes later. A clip outside the surface makes
    /// every primitive draw nothing.
    void SetClipRect(const TRect& clip);
    /// The clip in canvas coordinates under the current origin, already cut to
    /// the surface; the whole surface unless SetClipRect narrowed it.
    TRect GetClipRect() const;

    /// Device pixels per logical pixel of the surface; 1 unless the surface says
    /// otherwise.
    double GetDevicePixelRatio() const { return surface_.DevicePixelRatio; }
    /// The device pixels that canvas rectangle r covers, in device coordinates
    /// of the surface (not clipped). A bitmap of this size at the canvas's ratio,
    /// drawn at r's top-left, covers r exactly.
    TRect ToDevice(const TRect& r) const;

    /// The pen of lines and outlines, used by LineTo, Rectangle, Ellipse and
    /// Polygon; changes take effect at the next primitive.
    ///@{
    TPen& GetPen() { return pen_; }
    const TPen& GetPen() const { return pen_; }
    ///@}
    /// The brush of interiors and text backgrounds, used by FillRect, Rectangle,
    /// Ellipse, Polygon, TextOut and TextRect; changes take effect at the next
    /// primitive.
    ///@{
    TBrush& GetBrush() { return brush_; }
    const TBrush& GetBrush() const { return brush_; }
    ///@}
    /// The font of TextOut, TextRect, TextHeight and TextWidth.
    ///@{
    TFont& GetFont() { return font_; }
    const TFont& GetFont() const { return font_; }
    ///@}

    /// The current position, where the next LineTo starts; (0, 0) on a new canvas.
    TPoint GetPenPos() const { return penPos_; }
    /// Makes (x, y) the current position; draws nothing.
    void MoveTo(int x, int y);
    /// Draws a line with the pen from the current position to (x, y), the end
    /// point excluded, and makes (x, y) the current position.
    ///
    /// Along the longer axis every position gets one pixel, whose other
    /// coordinate is the exact line's rounded to nearest (halves towards minus
    /// infinity); a line from b to a covers the same pixels as one from a to b
    /// apart from its two ends. A line to the current position draws nothing. So
    /// MoveTo(0, 0); LineTo(3, 0) colours (0, 0), (1, 0) and (2, 0). A dash pattern
    /// starts afresh at each LineTo; a psClear pen only moves the position.
    void LineTo(int x, int y);
    /// Fills the columns r.Left to r.Right - 1 and the rows r.Top to r.Bottom - 1
    /// with the brush colour; the pen is not used. An empty or inverted rectangle
    /// fills nothing, and so does a bsClear brush.
    void FillRect(const TRect& r);
    /// The box of columns x1 to x2 - 1 and rows y1 to y2 - 1 (corners in either
    /// order): its border pixels with the pen, the pixels inside them with the brush.
    ///
    /// The outline is drawn after the fill, through the pen's mode. A box one
    /// pixel wide or high is a single line of the pen; an empty box (x1 == x2 or
    /// y1 == y2) draws nothing. With a psClear pen the brush fills the whole box;
    /// with a bsClear brush only the outline is drawn. A pen wider than 1 centres
    /// its squares on the border pixels, so it reaches outside the box.
    void Rectangle(int x1, int y1, int x2, int y2);
    /// Rectangle(r.Left, r.Top, r.Right, r.Bottom).
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    /// The ellipse inscribed in the same box as Rectangle(x1, y1, x2, y2): outline
    /// with the pen, inside with the brush.
    ///
    /// Its shape is the set of pixels whose centres lie inside or on the ellipse,
    /// decided exactly in integers, symmetric about both axes of the box; the
    /// outline is the part of the shape with a 4-neighbour outside it, so a
    /// 1-pixel pen draws a closed ring without gaps. An empty box draws nothing.
    /// A pen wider than 1 draws a band of its width centred on the outline; a
    /// psClear pen lets the brush fill the whole shape.
    void Ellipse(int x1, int y1, int x2, int y2);
    /// Ellipse(r.Left, r.Top, r.Right, r.Bottom).
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    /// Fills the closed polygon through points with the brush, then draws its
    /// outline with the pen.
    ///
    /// A pixel is inside when its centre is, by the alternate (even-odd) rule: a
    /// self-crossing star has a hollow middle. The outline runs from each point to
    /// the next and from the last back to the first, each edge drawn as LineTo
    /// draws it. Points that all lie on one line enclose nothing and draw only the
    /// outline; no points draw nothing. The current position is not changed.
    void Polygon(std::span<const TPoint> points);

    /// Plain colour (0x00BBGGRR) of a pixel; -1 (clNone is not used for this)
    /// when the point lies outside the clip rectangle. At a device pixel ratio
    /// other than 1 it reads the top-left device pixel of the logical pixel.
    TColor GetPixel(int x, int y) const;
    /// Sets one pixel to color, system colours resolved; pen and brush are not
    /// used. A point outside the clip rectangle is ignored.
    void SetPixel(int x, int y, TColor color);

    /// The height in pixels of a line of text in the current font: the same for
    /// every string, so the argument only says what is measured. Throws
    /// std::logic_error without an application object.
    int TextHeight(const std::string& text) const;
    /// The advance width in pixels of text (UTF-8) in the current font. Throws
    /// std::logic_error without an application object.
    int TextWidth(const std::string& text) const;
    /// Writes text with its top-left corner at (x, y), over a brush-coloured
    /// background unless the brush style is bsClear.
    ///
    /// The background is the box TextWidth(text) x TextHeight(text) at (x, y); the
    /// glyphs are drawn antialiased in the font's colour. Everything is clipped to
    /// the clip rectangle; the pen and the current position are not used. Throws
    /// std::logic_error without an application object.
    void TextOut(int x, int y, const std::string& text);
    /// Fills r with the brush colour (unless bsClear), then writes text at (x, y)
    /// clipped to r.
    ///
    /// (x, y) need not lie inside r: only the part of the text inside r (and the
    /// clip rectangle) shows. Throws std::logic_error without an application object.
    void TextRect(const TRect& r, int x, int y, const std::string& text);

    /// Copies the bitmap's pixels with its top-left corner at (x, y); the pen and
    /// brush are not used. A bitmap may be drawn onto its own canvas.
    ///
    /// The copy is clipped to the clip rectangle. A bitmap of the canvas's device
    /// pixel ratio is copied pixel for pixel; another is scaled to its logical size
    /// by nearest neighbour. An empty bitmap draws nothing.
    void Draw(int x, int y, const TBitmap& bitmap);
    /// Like Draw, but pixels of the transparent colour are left out.
    ///
    /// transparentColor is resolved like a pen colour (a system colour to its
    /// current value) and compared exactly; a glyph usually passes the colour of
    /// its bottom-left pixel.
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
