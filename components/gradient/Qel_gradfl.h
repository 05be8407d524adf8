// TGradFill: a panel that fills its whole rectangle with a gradient of a few
// discrete colour bands between two end colours, optionally overlaid with a
// 2-pixel grid and surrounded by a frame.
//
// Every paint renders the whole image afresh into an off-screen bitmap
// (DrawGradient, public so that a fill can be rendered without a window), copies
// it onto the control and then raises OnPaint, so a handler draws over the
// gradient. On a canvas with a device pixel ratio other than 1 the bitmap holds
// the control's device pixels and the picture is drawn at that resolution
// (see the two-argument DrawGradient). When the whole control is inside the
// canvas's clip, the bitmap is the control's part of the canvas's surface, so
// the picture is drawn in place rather than copied. Every setter asks for a
// repaint, even with an unchanged value; only SetFillType skips the request
// when nothing changes.
//
// The end colours are kept twice: the stored pair, in unflipped order, and the
// reported pair (GetColorFirst / GetColorLast), which is the stored pair
// exchanged while ColorFlipped is true. The renderer draws from the reported
// first colour towards the reported last colour.
#pragma once

#include "components/base/Qel_qelbase.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Color.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

enum TGradType : std::uint8_t {
    gtHoriz,
    gtVert,
    gtMidBandHoriz,
    gtMidBandVert,
    gtEllipticFull,
    gtEllipticFit,
    gtRadial,
    gtDiagGrid,
    gtRect
};
// The values' names in a stored layout (toolkit/streaming/EnumNames.h).
constexpr std::array<const char*, 9> EnumNamesOf(TGradType) {
    return {"gtHoriz",       "gtVert",   "gtMidBandHoriz", "gtMidBandVert", "gtEllipticFull",
            "gtEllipticFit", "gtRadial", "gtDiagGrid",     "gtRect"};
}

enum TGridMode : std::uint8_t { gmNone, gmHoriz, gmVert, gmBoth };
constexpr std::array<const char*, 4> EnumNamesOf(TGridMode) {
    return {"gmNone", "gmHoriz", "gmVert", "gmBoth"};
}

// red + green * 256 + blue * 65536: a plain colour with the high byte 0.
TColor PackRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b);

class TGradFill : public TGraphicControl {
  public:
    explicit TGradFill(TComponent* AOwner);
    std::string ClassName() const override { return "TGradFill"; }

    bool GetColorFlipped() const { return colorFlipped_; }
    void SetColorFlipped(bool value);
    TColor GetColorFirst() const { return colorFirst_; }
    void SetColorFirst(TColor value);
    TColor GetColorLast() const { return colorLast_; }
    void SetColorLast(TColor value);
    TGradType GetFillType() const { return fillType_; }
    void SetFillType(TGradType value);
    TFrameStyle GetFrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle value);
    TColor GetGridColor() const { return gridColor_; }
    void SetGridColor(TColor value);
    TGridMode GetGridMode() const { return gridMode_; }
    void SetGridMode(TGridMode value);
    // Kept in 1..255: smaller values give 1, larger ones 255.
    int GetNrColors() const { return nrColors_; }
    void SetNrColors(int value);

    // The stored pair, in unflipped order.
    TColor GetColorFirstUnflipped() const { return colorFirstUnflipped_; }
    TColor GetColorLastUnflipped() const { return colorLastUnflipped_; }

    // Draws the fill, the grid and the frame onto Bitmap, which the caller has
    // sized (Paint uses the control's size). The frame goes around the
    // control's own rectangle.
    void DrawGradient(TBitmap& Bitmap);
    // The control's picture for a screen of DevicePixelRatio device pixels to
    // a pixel, drawn onto Bitmap, which holds the device pixels (Paint sizes it
    // to the control's device size). The picture is the one above enlarged,
    // drawn at the bitmap's resolution: the bands keep their count and colours
    // while their boundaries, the ellipses and the fan's triangles are
    // computed from the bitmap's own size, so curved edges stay sharp; the
    // grid keeps its look with lines round(r) pixels wide every round(2r)
    // pixels (rounded halves up; at least 1 and 2); each frame ring is round(r)
    // pixels wide around the whole bitmap. gtDiagGrid, a pattern of
    // single-pixel lines, is its picture at the control's size enlarged by
    // nearest neighbour, each pixel the block of device pixels that a canvas
    // at the ratio gives a logical pixel (Canvas.h). Ratio 1 on a bitmap of the
    // control's size gives exactly DrawGradient(Bitmap). Throws
    // std::invalid_argument unless the ratio is positive and finite.
    void DrawGradient(TBitmap& Bitmap, double DevicePixelRatio);

    void Paint() override;
    // The picture in words, for screen readers: "Radial gradient, 32 bands,
    // from Yellow to Fuchsia", then the grid and the frame when there are any.
    std::string DescribeForAccessibility() const override;

    TNotifyEvent OnPaint;

  private:
    // Both forms of DrawGradient: the fill and grid at the ratio, then the
    // frame around frame (right and bottom exclusive).
    void DrawGradientAt(TBitmap& Bitmap, double DevicePixelRatio, const TRect& frame);

    int nrColors_ = 16;
    TGradType fillType_ = gtHoriz;
    TColor colorFirst_ = clMaroon;
    TColor colorLast_ = clYellow;
    TColor colorFirstUnflipped_ = clMaroon;
    TColor colorLastUnflipped_ = clYellow;
    bool colorFlipped_ = false;
    TFrameStyle frameStyle_ = fsNone;
    TGridMode gridMode_ = gmNone;
    TColor gridColor_ = clNavy;
};

} // namespace qel
