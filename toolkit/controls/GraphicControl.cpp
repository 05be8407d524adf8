/*
 * Has a control repainted by passing its rectangle to the parent.
 */
#include "toolkit/controls/GraphicControl.h"

#include "toolkit/controls/Accessibility.h"
#include "toolkit/controls/WinControl.h"

namespace qel {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Invalidate() {
    TControl::Invalidate();
    // Without a parent there is no area to mark, yet the accessibility notice below is still sent.
    if (GetParent())
        GetParent()->InvalidateRect(GetBoundsRect());
    // What a control shows is what it reads as.
    AccessibleChanged();
}

void TGraphicControl::AccessibleChanged() {
    NotifyAccessibleChange(*this);
}

void TGraphicControl::Update() {
    if (GetParent())
        GetParent()->RepaintRect(GetBoundsRect());
}

} // namespace qel
