/*
 * Holds the gradient panel's settings, paints it, describes it in words and registers its
 * properties. Setters store a value and invalidate the control; Paint then picks a bitmap to draw
 * on and hands it to DrawGradient, which reads the stored fields. The end colours are kept twice,
 * as set without flipping and as currently shown, and the colour setters keep both pairs in step.
 */
#include "components/gradient/Qel_gradfl.h"

#include "components/gradient/FillTypes.h"
#include "components/internal/ClassRegistrations.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace qel {

namespace {

// These limits serve both the clamp in SetNrColors and the registered range. The lower one also
// meets the row form's need for at least one band.
constexpr int MinNrColors = 1;
constexpr int MaxNrColors = 255;

} // namespace

TGradFill::TGradFill(TComponent* AOwner) : TGraphicControl(AOwner) {
    // The fields already hold their starting values; only the size goes through
    // the toolkit.
    SetHeight(121);
    SetWidth(121);
}

// The shown pair is rebuilt from the unflipped one instead of being swapped in place, so setting
// the same value twice changes nothing. With red and blue unflipped, true shows blue to red,
// however often it is set, and false brings back red to blue.
void TGradFill::SetColorFlipped(bool value) {
    colorFlipped_ = value;
    colorFirst_ = value ? colorLastUnflipped_ : colorFirstUnflipped_;
    colorLast_ = value ? colorFirstUnflipped_ : colorLastUnflipped_;
    Invalidate();
}

// The value is the colour shown first now, so while flipped it belongs to the unflipped last
// colour. Setting green on a flipped panel and then unflipping it moves green to the last end.
// Calls therefore depend on order: set the flag before the colours if these are meant as shown.
void TGradFill::SetColorFirst(TColor value) {
    colorFirst_ = value;
    (colorFlipped_ ? colorLastUnflipped_ : colorFirstUnflipped_) = value;
    Invalidate();
}

void TGradFill::SetColorLast(TColor value) {
    colorLast_ = value;
    (colorFlipped_ ? colorFirstUnflipped_ : colorLastUnflipped_) = value;
    Invalidate();
}

// An equal value returns early and costs no repaint.
void TGradFill::SetFillType(TGradType value) {
    if (value == fillType_)
        return;
    fillType_ = value;
    Invalidate();
}

void TGradFill::SetFrameStyle(TFrameStyle value) {
    frameStyle_ = value;
    Invalidate();
}

void TGradFill::SetFrameColors(const TPanelFrameColors& value) {
    if (value == frameColors_)
        return;
    frameColors_ = value;
    Invalidate();
}

void TGradFill::SetGridColor(TColor value) {
    gridColor_ = value;
    Invalidate();
}

void TGradFill::SetGridMode(TGridMode value) {
    gridMode_ = value;
    Invalidate();
}

// Out-of-range counts are clamped, not refused: 0 becomes 1 and 300 becomes 255.
void TGradFill::SetNrColors(int value) {
    nrColors_ = std::clamp(value, MinNrColors, MaxNrColors);
    Invalidate();
}

void TGradFill::Paint() {
    {
        // Lives only for this paint; freed here even when drawing throws.
        TBitmap bitmap;
        TCanvas& canvas = GetCanvas();
        const double ratio = canvas.GetDevicePixelRatio();
        const TRect whole = Rect(0, 0, GetWidth(), GetHeight());
        const TRect device = canvas.ToDevice(whole);
        const TPixelSurface& surface = canvas.GetSurface();
        const TRect clip = canvas.GetClipRect();
        // Drawing into borrowed pixels bypasses this canvas's clip, so the clip must cover the
        // whole control and the device rectangle must lie within the surface. The clip is compared
        // in the control's own units, the surface in device pixels.
        const bool allVisible = surface.Bits && clip.Left <= 0 && clip.Top <= 0 &&
                                clip.Right >= whole.Right && clip.Bottom >= whole.Bottom &&
                                device.Left >= 0 && device.Top >= 0 &&
                                device.Right <= surface.Width && device.Bottom <= surface.Height;
        // The borrowed bitmap starts at the control's top left device pixel: with Top 10, Stride
        // 800 and Left 5, that is element 8005 of the surface. It keeps the surface's stride, so
        // its rows step over the pixels beside the control.
        if (allVisible) {
            // Drawn straight into the control's device pixels, with no copy.
            bitmap.BorrowPixels(surface.Bits + std::ptrdiff_t(device.Top) * surface.Stride +
                                    device.Left,
                                device.Width(), device.Height(), surface.Stride);
            DrawGradient(bitmap, ratio);
        } else {
            bitmap.SetSize(device.Width(), device.Height());
            DrawGradient(bitmap, ratio);
            // Its pixels are the canvas's device pixels: drawn one for one.
            bitmap.SetDevicePixelRatio(ratio);
            canvas.Draw(0, 0, bitmap);
        }
    }
    // The handler runs after the picture is on the canvas, so what it draws there lies on top.
    if (OnPaint)
        OnPaint(this);
}

// Builds text such as "Radial gradient, 16 bands, from ... to ..., raised frame". The colours are
// the shown pair, so a flipped panel is described as it looks.
std::string TGradFill::DescribeForAccessibility() const {
    // Both tables are indexed by enumeration value, so their entries must stay in the order of
    // TGridMode and TFrameStyle.
    static constexpr const char* grids[] = {"", "horizontal grid lines", "vertical grid lines",
                                            "grid"};
    static constexpr const char* frames[] = {
        "", "simple frame", "lowered frame", "raised frame", "embossed frame", "engraved frame"};
    const gradfill::TFillType* fill = gradfill::FindFillType(fillType_);
    std::string text = fill ? fill->description : "Gradient";
    text += ", " + std::to_string(nrColors_) + (nrColors_ == 1 ? " band" : " bands");
    text += ", from " + ColorToReadableName(colorFirst_) + " to " + ColorToReadableName(colorLast_);
    // A mode beyond the table is left out of the text instead of being read past its end.
    if (gridMode_ != gmNone && gridMode_ < std::size(grids))
        text += std::string(", ") + grids[gridMode_] + " in " + ColorToReadableName(gridColor_);
    if (frameStyle_ != fsNone && frameStyle_ < std::size(frames))
        text += std::string(", ") + frames[frameStyle_];
    return text;
}

// Property values go through the setters, so a written band count is still clamped. ColorFlipped
// comes before the two colours; applied to a new panel in that order they end up as shown, while
// applying the flag last would swap them.
void RegisterGradFillClass() {
    TClassBuilder<TGradFill>("TGradFill", "TGraphicControl")
        .Boolean("ColorFlipped", &TGradFill::GetColorFlipped, &TGradFill::SetColorFlipped)
        .Color("ColorFirst", &TGradFill::GetColorFirst, &TGradFill::SetColorFirst)
        .Color("ColorLast", &TGradFill::GetColorLast, &TGradFill::SetColorLast)
        .Enum<TGradType>("FillType", &TGradFill::GetFillType, &TGradFill::SetFillType, gtHoriz)
        .Enum<TFrameStyle>("FrameStyle", &TGradFill::GetFrameStyle, &TGradFill::SetFrameStyle)
        .Color("GridColor", &TGradFill::GetGridColor, &TGradFill::SetGridColor)
        .Enum<TGridMode>("GridMode", &TGradFill::GetGridMode, &TGradFill::SetGridMode)
        .Integer("NrColors", &TGradFill::GetNrColors, &TGradFill::SetNrColors, 16,
                 TPropertyType::TRange{MinNrColors, MaxNrColors})
        .Enum<TAlign>("Align", &TGradFill::GetAlign, &TGradFill::SetAlign, alNone)
        .Boolean("ParentShowHint", &TGradFill::GetParentShowHint, &TGradFill::SetParentShowHint,
                 true)
        .ShowHint()
        .Boolean("Visible", &TGradFill::GetVisible, &TGradFill::SetVisible, true)
        .Event<TNotifyEvent>("OnClick", &TGradFill::OnClick)
        .Event<TNotifyEvent>("OnDblClick", &TGradFill::OnDblClick)
        .Event<TMouseEvent>("OnMouseDown", &TGradFill::OnMouseDown)
        .Event<TMouseEvent>("OnMouseUp", &TGradFill::OnMouseUp)
        .Event<TMouseMoveEvent>("OnMouseMove", &TGradFill::OnMouseMove)
        .Event<TNotifyEvent>("OnPaint", &TGradFill::OnPaint)
        .Register();
}

} // namespace qel
