#include "toolkit/controls/Label.h"

#include "toolkit/controls/WinControl.h"

#include <algorithm>

namespace qel {

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
    SetOpaque(true);
}

TLabel::~TLabel() {
    SetFocusControl(nullptr);
}

void TLabel::SetCaption(const std::string& value) {
    if (value == caption_)
        return;
    caption_ = value;
    AdjustSize();
    Invalidate();
    if (focusControl_)
        Renamed(*focusControl_);
}

void TLabel::SetFocusControl(TWinControl* value) {
    if (value == focusControl_)
        return;
    if (TWinControl* old = focusControl_) {
        std::erase(old->namingLabels_, this);
        focusControl_ = nullptr;
        Renamed(*old);
    }
    focusControl_ = value;
    if (value) {
        value->namingLabels_.push_back(this);
        Renamed(*value);
    }
}

void TLabel::SetAlignment(TAlignment value) {
    if (value == alignment_)
        return;
    alignment_ = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value) {
    if (value == autoSize_)
        return;
    autoSize_ = value;
    AdjustSize();
}

void TLabel::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    SetOpaque(!value);
    Invalidate();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustSize();
}

void TLabel::FontChanged() {
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (!autoSize_ || GetComponentState().Contains(csLoading) ||
        GetComponentState().Contains(csDestroying))
        return;
    TCanvas& canvas = GetCanvas();
    canvas.GetFont().Assign(GetFont());
    const int width = canvas.TextWidth(caption_);
    const int height = canvas.TextHeight(caption_);
    const int left = alignment_ == taRightJustify ? GetLeft() + GetWidth() - width : GetLeft();
    SetBounds(left, GetTop(), width, height);
}

void TLabel::Paint() {
    TCanvas& canvas = GetCanvas();
    const TRect area = GetClientRect();
    if (transparent_) {
        canvas.GetBrush().SetStyle(bsClear);
    } else {
        canvas.GetBrush().SetColor(GetColor());
        canvas.FillRect(area);
    }
    if (!GetEnabled())
        canvas.GetFont().SetColor(clGrayText);
    const int textWidth = canvas.TextWidth(caption_);
    int x = 0;
    if (alignment_ == taRightJustify)
        x = area.Width() - textWidth;
    else if (alignment_ == taCenter)
        x = (area.Width() - textWidth) / 2;
    canvas.TextOut(x, 0, caption_);
}

} // namespace qel
