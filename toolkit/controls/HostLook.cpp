#include "toolkit/controls/HostLook.h"

#include "toolkit/controls/WidgetImpl.h"

#include <QEvent>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace qel {

namespace {

// The host's font as the toolkit's: the face Qt matched, its em in pixels and
// its style, in the colour a new font has (clWindowText, the host's Text).
TFont ToolkitFontOf(const QFont& font) {
    const QFontInfo matched(font);
    TFont result;
    result.SetName(FromQString(matched.family()));
    result.SetHeight(-std::max(1, matched.pixelSize()));
    TFontStyles style;
    if (font.bold())
        style.Include(fsBold);
    if (font.italic())
        style.Include(fsItalic);
    if (font.underline())
        style.Include(fsUnderline);
    if (font.strikeOut())
        style.Include(fsStrikeOut);
    result.SetStyle(style);
    return result;
}

// The host's palette with the control's own plain colours in their roles.
QPalette HostedPalette(const TWinControl& control, QPalette palette) {
    if (const TColor text = control.GetFont().GetColor(); !IsSystemColor(text))
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, QColorAsDrawn(text));
    if (const TColor color = control.GetColor(); !IsSystemColor(color))
        palette.setColor(QPalette::Base, QColorAsDrawn(color));
    return palette;
}

void ApplyHostedPalettes(TWinControl& control, const QPalette& host) {
    if (QWidget* w = WidgetOf(control))
        w->setPalette(HostedPalette(control, host));
    for (int i = 0; i < control.GetControlCount(); ++i)
        if (auto* windowed = dynamic_cast<TWinControl*>(control.GetControl(i)))
            ApplyHostedPalettes(*windowed, host);
}

} // namespace

THostLook::THostLook(QWidget& host, TWinControl& shown)
    : QObject(&host), host_(&host), shownWidget_(WidgetOf(shown)) {
    host.installEventFilter(this);
    Follow();
}

void THostLook::Follow() {
    TWinControl* shown = shownWidget_ ? ControlOfWidget(shownWidget_) : nullptr;
    if (!host_ || !shown)
        return;
    if (TControl& control = *shown; control.parentFont_) {
        control.adoptingParentFont_ = true;
        control.font_.Assign(ToolkitFontOf(host_->font()));
        control.adoptingParentFont_ = false;
        control.FontChanged();
        control.Invalidate();
    }
    // After the font: a font change hands the font's colour to the widgets.
    ApplyHostedPalettes(*shown, host_->palette());
}

bool THostLook::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == host_ && (type == QEvent::FontChange || type == QEvent::PaletteChange ||
                             type == QEvent::StyleChange))
        Dispatch([this] { Follow(); });
    return false;
}

} // namespace qel
