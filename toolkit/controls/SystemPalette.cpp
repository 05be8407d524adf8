/*
 * Maps the classic system colours onto Qt palette roles and puts the result on a toolkit widget.
 * ApplyToolkitPalette builds a fresh palette through SystemColorPalette on each call that is not
 * skipped.
 */
#include "toolkit/controls/SystemPalette.h"

#include "toolkit/controls/Application.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/QtColor.h"

#include <QPalette>
#include <QWidget>

namespace qel {

QPalette SystemColorPalette() {
    auto c = [](TColor color) { return QColorAsDrawn(color); };
    QPalette p;
    p.setColor(QPalette::Window, c(clBtnFace));
    p.setColor(QPalette::WindowText, c(clWindowText));
    p.setColor(QPalette::Base, c(clWindow));
    p.setColor(QPalette::AlternateBase, c(cl3DLight));
    p.setColor(QPalette::Text, c(clWindowText));
    p.setColor(QPalette::PlaceholderText, c(clGrayText));
    p.setColor(QPalette::Button, c(clBtnFace));
    p.setColor(QPalette::ButtonText, c(clBtnText));
    p.setColor(QPalette::BrightText, c(clWhite));
    p.setColor(QPalette::Light, c(clBtnHighlight));
    p.setColor(QPalette::Midlight, c(cl3DLight));
    // Qt's lighter(125) multiplies the HSV value by 1.25, so a shadow grey of 128 gives 160, which
    // keeps Mid brighter than Dark.
    p.setColor(QPalette::Mid, c(clBtnShadow).lighter(125));
    p.setColor(QPalette::Dark, c(clBtnShadow));
    p.setColor(QPalette::Shadow, c(cl3DDkShadow));
    p.setColor(QPalette::Highlight, c(clHighlight));
    p.setColor(QPalette::HighlightedText, c(clHighlightText));
    p.setColor(QPalette::ToolTipBase, c(clInfoBk));
    p.setColor(QPalette::ToolTipText, c(clInfoText));
    p.setColor(QPalette::Link, c(clBlue));
    p.setColor(QPalette::LinkVisited, c(clPurple));
    // The calls above set a role for all colour groups at once, so this disabled override has to
    // come after them or it would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c(clGrayText));
    return p;
}

void ApplyToolkitPalette(QWidget* widget) {
    // With no Application object yet, the widget still gets the system colours.
    if (Application && Application->GetFollowDesktopPalette())
        return;
    widget->setPalette(SystemColorPalette());
}

} // namespace qel
