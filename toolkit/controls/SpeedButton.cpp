/*
 * Draws a push or latching button on the canvas its parent prepares, and turns mouse input into
 * its look and its latch. The mouse handlers keep pressed_, the passing look while the left button
 * is held, whereas Click and SetDown change down_, the lasting latch, and use PutGroupUp to
 * release the siblings. Paint shows the sunken look when either flag is set. A change of state
 * only invalidates, so the drawing itself happens later, in the parent's paint cycle.
 */
#include "toolkit/controls/SpeedButton.h"

#include "toolkit/controls/Glyph.h"
#include "toolkit/controls/WinControl.h"

namespace qel {

namespace {

// A 1-pixel bevel inset by inset pixels: top and left in light, bottom and
// right in dark.
void Bevel(TCanvas& canvas, const TRect& r, int inset, TColor light, TColor dark) {
    // Right and Bottom lie just outside the rectangle, hence the extra 1. A 23 x 22 button at
    // inset 1 gets lines from (1, 1) to (21, 20).
    const int left = r.Left + inset;
    const int top = r.Top + inset;
    const int right = r.Right - inset - 1;
    const int bottom = r.Bottom - inset - 1;
    if (right <= left || bottom <= top)
        return;
    canvas.GetPen().SetColor(light);
    canvas.MoveTo(left, bottom);
    canvas.LineTo(left, top);
    canvas.LineTo(right, top);
    canvas.GetPen().SetColor(dark);
    canvas.LineTo(right, bottom);
    // Running one pixel past left makes the bottom-left corner, where the light line began, end up
    // dark.
    canvas.LineTo(left - 1, bottom);
}

} // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 23, 22);
    // An opaque child that covers the update region lets the parent skip everything beneath it, so
    // Paint must fill the whole face unless the button is flat.
    SetOpaque(true);
}

void TSpeedButton::SetGlyph(const TBitmap& value) {
    glyph_.Assign(value);
    Invalidate();
}

void TSpeedButton::SetCaption(const std::string& value) {
    caption_ = value;
    Invalidate();
}

void TSpeedButton::SetGroupIndex(int value) {
    groupIndex_ = value;
    // Clears down_ directly, because SetDown refuses to put a button up without AllowAllUp.
    if (groupIndex_ == 0 && down_) {
        down_ = false;
        Invalidate();
    }
}

void TSpeedButton::SetAllowAllUp(bool value) {
    allowAllUp_ = value;
}

void TSpeedButton::SetDown(bool value) {
    if (groupIndex_ == 0)
        value = false;
    // A group without AllowAllUp always keeps one button down.
    if (value == down_ || (down_ && !allowAllUp_))
        return;
    down_ = value;
    if (down_)
        PutGroupUp();
    Invalidate();
}

void TSpeedButton::SetFlat(bool value) {
    flat_ = value;
    SetOpaque(!value);
    Invalidate();
}

// Clears the siblings' down_ directly: SetDown would refuse for those without AllowAllUp. Their
// Click is not called, so being put up raises nothing on them.
void TSpeedButton::PutGroupUp() {
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(parent->GetControl(i));
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            other->down_ = false;
            other->Invalidate();
        }
    }
}

void TSpeedButton::SetPressed(bool value) {
    if (value == pressed_)
        return;
    pressed_ = value;
    Invalidate();
}

void TSpeedButton::Click() {
    if (groupIndex_ > 0) {
        if (!down_) {
            down_ = true;
            PutGroupUp();
        } else if (allowAllUp_) {
            down_ = false;
        }
        Invalidate();
    }
    TGraphicControl::Click();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        tracking_ = true;
        SetPressed(true);
    }
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    // The parent keeps sending moves here while a button is held, so X and Y can be negative or
    // past the edges. At width 23, X = 22 is inside and X = 23 is outside.
    if (tracking_)
        SetPressed(X >= 0 && Y >= 0 && X < GetWidth() && Y < GetHeight());
    TGraphicControl::MouseMove(Shift, X, Y);
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        tracking_ = false;
        SetPressed(false);
    }
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TSpeedButton::Paint() {
    TCanvas& canvas = GetCanvas();
    const TRect r = GetClientRect();
    const bool sunken = down_ || pressed_;
    if (!flat_) {
        canvas.GetBrush().SetColor(clBtnFace);
        canvas.FillRect(r);
    }
    if (sunken) {
        Bevel(canvas, r, 0, clBtnShadow, clBtnHighlight);
        Bevel(canvas, r, 1, cl3DDkShadow, clBtnFace);
    } else if (!flat_) {
        Bevel(canvas, r, 0, clBtnHighlight, cl3DDkShadow);
        Bevel(canvas, r, 1, clBtnFace, clBtnShadow);
    }

    const int shift = sunken ? 1 : 0;
    const int spacing = 4;
    const int glyphWidth = glyph_.GetWidth();
    const int captionWidth = caption_.empty() ? 0 : canvas.TextWidth(caption_);
    const int gap = glyphWidth > 0 && captionWidth > 0 ? spacing : 0;
    // Centres glyph, gap and caption as one block. At width 100 with a 16-pixel glyph and a
    // 40-pixel caption, x is (100 - 16 - 4 - 40) / 2 = 20 and the caption starts at 40.
    int x = (r.Width() - glyphWidth - gap - captionWidth) / 2 + shift;
    if (glyphWidth > 0) {
        canvas.DrawTransparent(x, (r.Height() - glyph_.GetHeight()) / 2 + shift, glyph_,
                               GlyphTransparentColor(glyph_));
        x += glyphWidth + gap;
    }
    if (captionWidth > 0) {
        canvas.GetBrush().SetStyle(bsClear);
        // The grey lasts for this paint only, since the parent assigns the canvas font again
        // before each Paint.
        if (!GetEnabled())
            canvas.GetFont().SetColor(clGrayText);
        canvas.TextOut(x, (r.Height() - canvas.TextHeight(caption_)) / 2 + shift, caption_);
    }
}

} // namespace qel
