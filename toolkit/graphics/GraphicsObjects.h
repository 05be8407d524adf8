/// @file
/// The pen, brush and font of a canvas. Plain value holders: the canvas reads
/// them at each primitive, so changing one takes effect at the next drawing call.
/// Colours are stored as given; the canvas resolves system colours when it draws.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/EnumSet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

/// How a pen draws its lines. The dash patterns apply to pens of width 1 only; a
/// wider pen draws every style but psClear as solid.
enum TPenStyle : std::uint8_t {
    psSolid,      ///< An unbroken line (the default).
    psDash,       ///< Dashes: 6 pixels on, 2 off.
    psDot,        ///< Dots: 1 pixel on, 1 off.
    psDashDot,    ///< Dash, dot: 6 on, 2 off, 1 on, 2 off.
    psDashDotDot, ///< Dash, dot, dot: 6 on, 2 off, 1 on, 2 off, 1 on, 2 off.
    /// No line: LineTo draws nothing and a shape's brush fills the whole shape,
    /// its outline included.
    psClear,
    psInsideFrame ///< Drawn as psSolid.
};

/// Raster operations of the pen: how the pen colour combines with the pixel.
///
/// Each works bitwise on the 24 RGB bits of the pen colour (after ColorToRGB) and
/// of the pixel already there; the result is always opaque. They apply to lines
/// and outlines only: the brush always replaces pixels.
enum TPenMode : std::uint8_t {
    pmBlack,       ///< Black, whatever the pen colour.
    pmWhite,       ///< White, whatever the pen colour.
    pmNop,         ///< Leaves the pixel unchanged.
    pmNot,         ///< Inverts the pixel; the pen colour is not used.
    pmCopy,        ///< The pen colour replaces the pixel (the default).
    pmNotCopy,     ///< The inverse of the pen colour.
    pmMergePenNot, ///< Pen OR (NOT pixel).
    pmMaskPenNot,  ///< Pen AND (NOT pixel).
    pmMergeNotPen, ///< (NOT pen) OR pixel.
    pmMaskNotPen,  ///< (NOT pen) AND pixel.
    pmMerge,       ///< Pen OR pixel.
    pmNotMerge,    ///< NOT (pen OR pixel).
    pmMask,        ///< Pen AND pixel.
    pmNotMask,     ///< NOT (pen AND pixel).
    /// Pen XOR pixel: drawing the same line twice restores what was there.
    pmXor,
    pmNotXor ///< NOT (pen XOR pixel).
};

/// How a brush fills.
enum TBrushStyle : std::uint8_t {
    bsSolid, ///< Fills with the brush colour (the default).
    bsClear  ///< Fills nothing: shapes keep their inside and text keeps its background.
};

/// One style of a font; a font has a set of them (TFontStyles).
enum TFontStyle : std::uint8_t {
    fsBold,      ///< Bold weight.
    fsItalic,    ///< Italic.
    fsUnderline, ///< Underlined.
    fsStrikeOut  ///< Struck through.
};
/// The names of the font styles by ordinal, as a stored layout writes them
/// (Font.Style = [fsBold, fsItalic]); see EnumNames.
constexpr std::array<const char*, 4> EnumNamesOf(TFontStyle) {
    return {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
}

/// The styles of a font: empty for a plain regular face.
using TFontStyles = TEnumSet<TFontStyle>;

/// What lines and outlines are drawn with: colour, width, style and raster
/// operation. A new pen is black, 1 pixel wide, psSolid, pmCopy.
class QEL_TOOLKIT_EXPORT TPen {
  public:
    /// The colour of lines and outlines; default clBlack. System colours are
    /// resolved when a primitive starts, so a pen of clBtnShadow follows the palette.
    ///@{
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    ///@}
    /// The width in pixels; default 1. A value below 1 is stored as 1. A wider pen
    /// stamps a square of its width centred on each pixel of a line; an ellipse
    /// gets a band of that width centred on its outline.
    ///@{
    int GetWidth() const { return width_; }
    void SetWidth(int value) { width_ = value < 1 ? 1 : value; }
    ///@}
    /// Solid, dashed or clear; default psSolid. Dash patterns need width 1.
    ///@{
    TPenStyle GetStyle() const { return style_; }
    void SetStyle(TPenStyle value) { style_ = value; }
    ///@}
    /// How the pen colour combines with the pixels it covers; default pmCopy. A
    /// value outside the enumeration draws as pmCopy.
    ///@{
    TPenMode GetMode() const { return mode_; }
    void SetMode(TPenMode value) { mode_ = value; }
    ///@}

  private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

/// What interiors are filled with: FillRect, the inside of Rectangle, Ellipse
/// and Polygon, and the background of text. A new brush is white and solid.
class QEL_TOOLKIT_EXPORT TBrush {
  public:
    /// The fill colour; default clWhite. System colours are resolved when a
    /// primitive starts. The brush always replaces pixels (the pen's mode does not
    /// apply to it).
    ///@{
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    ///@}
    /// Solid or clear; default bsSolid.
    ///@{
    TBrushStyle GetStyle() const { return style_; }
    void SetStyle(TBrushStyle value) { style_ = value; }
    ///@}

  private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

/// The face, size, colour and styles of text.
///
/// Height < 0: the character height in pixels (the em size); Height > 0: the cell
/// height including internal leading. Fonts the machine lacks fall back to the
/// closest installed face.
///
/// A new font is "MS Sans Serif" (drawn with a metric-compatible free face where
/// that is installed), height -11, colour clWindowText, no styles; TCanvas sets
/// its own font's colour to clBlack. Every setter calls OnChange, even when the
/// value does not change.
class QEL_TOOLKIT_EXPORT TFont {
  public:
    static constexpr const char* DefaultName = "MS Sans Serif"; ///< The face of a new font.
    static constexpr int DefaultHeight = -11; ///< The height of a new font: an 11-pixel em.

    /// The face name, as a user would pick it ("Arial", "Courier New"); default
    /// DefaultName. A face the machine lacks is drawn with the closest installed one.
    ///@{
    const std::string& GetName() const { return name_; }
    void SetName(const std::string& value) {
        name_ = value;
        Changed();
    }
    ///@}
    /// The size in pixels; default DefaultHeight. Negative: the em size (-11 is an
    /// 11-pixel em); positive: the whole cell, internal leading included, matched
    /// by the largest em that fits; 0: the default size. Sizes are capped at
    /// 4096 pixels.
    ///@{
    int GetHeight() const { return height_; }
    void SetHeight(int value) {
        height_ = value;
        Changed();
    }
    ///@}
    /// The colour of the glyphs; default clWindowText. System colours are resolved
    /// when text is drawn.
    ///@{
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) {
        color_ = value;
        Changed();
    }
    ///@}
    /// Bold, italic, underline and strike-out; default none.
    ///@{
    TFontStyles GetStyle() const { return style_; }
    void SetStyle(TFontStyles value) {
        style_ = value;
        Changed();
    }
    ///@}

    /// Copies name, height, colour and style (not the change handler), then calls
    /// OnChange once; assigning a font to itself does nothing.
    void Assign(const TFont& source);
    /// Whether name, height, colour and style all equal other's.
    bool SameAs(const TFont& other) const;

    /// Called after every change through a setter or Assign; a control uses it to
    /// follow its font.
    std::function<void()> OnChange;

  private:
    void Changed() {
        if (OnChange)
            OnChange();
    }

    std::string name_ = DefaultName;
    int height_ = DefaultHeight;
    TColor color_ = clWindowText;
    TFontStyles style_;
};

} // namespace qel
