/*
 * Turns a caption with "&" markers into drawn text and a mnemonic position, and keeps the label's
 * size, window shortcut and linked control in step with it. Measuring, painting, the accessible
 * text and the shortcut all go through DrawnCaption, so they agree on what is shown. The shortcut
 * id is meaningful only to the current parent's widget, so it is released before the parent
 * changes or the label goes. The link to the focus control is kept on both sides, here and in its
 * namingLabels_.
 */
#include "toolkit/controls/Label.h"

#include "toolkit/controls/WidgetImpl.h"

#include <QFontMetrics>
#include <QKeySequence>

#include <algorithm>

namespace qel {

namespace {

// A caption as drawn: the text without the markers, and where in it (bytes)
// the mnemonic character stands, if there is one.
struct TDrawnCaption {
    std::string text;
    std::size_t mnemonicAt = std::string::npos;
    std::size_t mnemonicLength = 0;
};

std::size_t Utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Scans by bytes, dropping each marker and keeping the byte after it. "A&&B&c" gives the text
// "A&Bc" with mnemonicAt 3 and mnemonicLength 1.
TDrawnCaption DrawnCaption(const std::string& caption, bool showAccelChar) {
    if (!showAccelChar)
        return {caption};
    TDrawnCaption drawn;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A lone "&" at the very end has nothing to mark, so it is kept as text.
        if (caption[i] != '&' || i + 1 == caption.size()) {
            drawn.text += caption[i];
            continue;
        }
        ++i;
        if (caption[i] != '&' && drawn.mnemonicAt == std::string::npos) {
            drawn.mnemonicAt = drawn.text.size();
            // The length is capped at the bytes left, so a truncated UTF-8 sequence cannot reach
            // past the end.
            drawn.mnemonicLength =
                std::min(Utf8Length(static_cast<unsigned char>(caption[i])), caption.size() - i);
        }
        drawn.text += caption[i];
    }
    return drawn;
}

} // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
    SetOpaque(true);
}

TLabel::~TLabel() {
    // Both links are undone while the parent and the focus control can still be reached through
    // this label.
    ReleaseMnemonic();
    SetFocusControl(nullptr);
}

std::string TLabel::DescribeForAccessibility() const {
    return DrawnCaption(caption_, showAccelChar_).text;
}

void TLabel::SetShowAccelChar(bool value) {
    if (value == showAccelChar_)
        return;
    showAccelChar_ = value;
    AdjustSize();
    Invalidate();
    GrabMnemonic();
    if (focusControl_)
        Renamed(*focusControl_);
}

void TLabel::SetParent(TWinControl* value) {
    // ReleaseMnemonic finds the widget through GetParent, so it must run before the base class
    // changes the parent.
    ReleaseMnemonic();
    TGraphicControl::SetParent(value);
    GrabMnemonic();
}

void TLabel::GrabMnemonic() {
    // Dropping the former shortcut first means repeated calls leave at most one registered.
    ReleaseMnemonic();
    QWidget* host = GetParent() ? WidgetOf(*GetParent()) : nullptr;
    const TDrawnCaption drawn = DrawnCaption(caption_, showAccelChar_);
    if (!host || drawn.mnemonicLength != 1)
        return;
    // Qt's key codes for letters equal the upper-case characters, so "b" must become "B" to match
    // Qt::Key_B.
    const QChar key = QChar(drawn.text[drawn.mnemonicAt]).toUpper();
    if (!key.isLetterOrNumber())
        return;
    mnemonicShortcut_ =
        host->grabShortcut(QKeySequence(Qt::ALT | Qt::Key(key.unicode())), Qt::WindowShortcut);
}

void TLabel::ReleaseMnemonic() {
    if (mnemonicShortcut_ == 0)
        return;
    if (QWidget* host = GetParent() ? WidgetOf(*GetParent()) : nullptr)
        host->releaseShortcut(mnemonicShortcut_);
    mnemonicShortcut_ = 0;
}

void TLabel::MnemonicPressed() {
    if (focusControl_ && focusControl_->CanFocus())
        focusControl_->SetFocus();
}

void TLabel::SetCaption(const std::string& value) {
    if (value == caption_)
        return;
    caption_ = value;
    AdjustSize();
    Invalidate();
    GrabMnemonic();
    if (focusControl_)
        Renamed(*focusControl_);
}

void TLabel::SetFocusControl(TWinControl* value) {
    if (value == focusControl_)
        return;
    if (TWinControl* old = focusControl_) {
        // The label leaves the old control's list before Renamed, so the name is worked out
        // without it.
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
    // The canvas may still hold another font outside Paint, so it gets the label's own before
    // measuring.
    canvas.GetFont().Assign(GetFont());
    const std::string text = DrawnCaption(caption_, showAccelChar_).text;
    const int width = std::min(canvas.TextWidth(text), MaxCoordinate);
    const int height = canvas.TextHeight(text);
    // With left 100, width 65 and a new width of 40, left becomes 125 and the right edge stays at
    // 165.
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
    const TDrawnCaption drawn = DrawnCaption(caption_, showAccelChar_);
    const int textWidth = canvas.TextWidth(drawn.text);
    int x = 0;
    if (alignment_ == taRightJustify)
        x = area.Width() - textWidth;
    else if (alignment_ == taCenter)
        x = (area.Width() - textWidth) / 2;
    canvas.TextOut(x, 0, drawn.text);
    if (drawn.mnemonicAt != std::string::npos) {
        // The font's own underline, under the mnemonic only.
        const QFontMetrics metrics(ToQFont(canvas.GetFont()));
        // The underline starts after the width of the text before the mnemonic, measured from the
        // aligned x.
        const int left = x + canvas.TextWidth(drawn.text.substr(0, drawn.mnemonicAt));
        const int right =
            left + canvas.TextWidth(drawn.text.substr(drawn.mnemonicAt, drawn.mnemonicLength));
        const int top = metrics.ascent() + metrics.underlinePos();
        canvas.GetPen().SetColor(canvas.GetFont().GetColor());
        // At least one line is drawn, even if the font reports a line width of 0.
        for (int y = top; y < top + std::max(1, metrics.lineWidth()); ++y) {
            canvas.MoveTo(left, y);
            canvas.LineTo(right, y);
        }
    }
}

} // namespace qel
