#include "toolkit/controls/GraphicControl.h"

#include "toolkit/controls/WinControl.h"

namespace qel {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Invalidate() {
    TControl::Invalidate();
    if (GetParent())
        GetParent()->InvalidateRect(GetBoundsRect());
}

void TGraphicControl::Update() {
    if (GetParent())
        GetParent()->RepaintRect(GetBoundsRect());
}

} // namespace qel
