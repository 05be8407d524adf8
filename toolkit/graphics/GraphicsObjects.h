// The pen, brush and font of a canvas. Plain value holders: the canvas reads
// them at each primitive, so changing one takes effect at the next drawing call.
// Colours are stored as given; the canvas resolves system colours when it draws.
#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/EnumSet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

enum TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame
};

// Raster operations of the pen: how the pen colour combines with the pixel.
enum TPenMode : std::uint8_t {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
constexpr std::array<const char*, 4> EnumNamesOf(TFontStyle) {
    return {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
}

using TFontStyles = TEnumSet<TFontStyle>;

class TPen {
  public:
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    int GetWidth() const { return width_; }
    void SetWidth(int value) { width_ = value < 1 ? 1 : value; }
    TPenStyle GetStyle() const { return style_; }
    void SetStyle(TPenStyle value) { style_ = value; }
    TPenMode GetMode() const { return mode_; }
    void SetMode(TPenMode value) { mode_ = value; }

  private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

class TBrush {
  public:
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    TBrushStyle GetStyle() const { return style_; }
    void SetStyle(TBrushStyle value) { style_ = value; }

  private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// Height < 0: the character height in pixels (the em size); Height > 0: the cell
// height including internal leading. Fonts the machine lacks fall back to the
// closest installed face.
class TFont {
  public:
    static constexpr const char* DefaultName = "MS Sans Serif";
    static constexpr int DefaultHeight = -11;

    const std::string& GetName() const { return name_; }
    void SetName(const std::string& value) {
        name_ = value;
        Changed();
    }
    int GetHeight() const { return height_; }
    void SetHeight(int value) {
        height_ = value;
        Changed();
    }
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) {
        color_ = value;
        Changed();
    }
    TFontStyles GetStyle() const { return style_; }
    void SetStyle(TFontStyles value) {
        style_ = value;
        Changed();
    }

    // Copies name, height, colour and style (not the change handler).
    void Assign(const TFont& source);
    bool SameAs(const TFont& other) const;

    // Called after every change; a control uses it to follow its font.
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
