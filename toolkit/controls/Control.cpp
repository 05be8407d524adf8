/*
 * Keeps a control's bounds, look, parent link and accessibility texts, and passes changes on to
 * whoever depends on them. Setters that alter the look store the value first, then run the
 * matching hook, then call Invalidate, so overrides see the new state. Font and colour come down
 * from the parent through ParentFontChanged and ParentColorChanged, which act only while the
 * matching flag is on. Here Invalidate merely counts the request and Update does nothing; painting
 * is left to overrides.
 */
#include "toolkit/controls/Control.h"

#include "toolkit/controls/Label.h"
#include "toolkit/controls/WinControl.h"

#include <algorithm>

namespace qel {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    font_.OnChange = [this] {
        // A change made while ParentFontChanged copies the parent's font is not the control's own.
        // Without this guard it would turn ParentFont off, and the control would stop following
        // its parent.
        if (adoptingParentFont_)
            return;
        parentFont_ = false;
        FontChanged();
        Invalidate();
    };
}

TControl::~TControl() {
    // The labels hold a plain pointer to this control, so it is cleared before the control goes
    // away.
    for (TLabel* label : namingLabels_)
        label->focusControl_ = nullptr;
    if (parent_)
        parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* value) {
    if (value == parent_)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    if (value)
        value->InsertControl(this);
    // parent_ is not assigned in this method, and the two adoption steps read it, so they must
    // come after InsertControl.
    if (parentFont_)
        ParentFontChanged();
    if (parentColor_)
        ParentColorChanged();
    Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Clamping comes before the comparison, so a 0 x 20 control asked for width -5 counts as
    // unchanged and returns without a repaint.
    left = std::clamp(left, -MaxCoordinate, MaxCoordinate);
    top = std::clamp(top, -MaxCoordinate, MaxCoordinate);
    width = std::clamp(width, 0, MaxCoordinate);
    height = std::clamp(height, 0, MaxCoordinate);
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Taken before the fields are overwritten, since the parent must repaint the area the control
    // leaves.
    const TRect old = GetBoundsRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (parent_)
        parent_->InvalidateRect(old);
    BoundsChanged();
    Invalidate();
    if (parent_ && align_ != alNone)
        parent_->AlignControls();
}

void TControl::SetVisible(bool value) {
    if (value == visible_)
        return;
    visible_ = value;
    Invalidate();
    if (parent_ && align_ != alNone)
        parent_->AlignControls();
}

void TControl::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    Invalidate();
}

void TControl::SetAlign(TAlign value) {
    if (value == align_)
        return;
    align_ = value;
    // Runs for alNone too, because the siblings may now take the space this control gave up.
    if (parent_)
        parent_->AlignControls();
}

void TControl::SetCursor(TCursor value) {
    cursor_ = value;
}

void TControl::SetHint(const std::string& value) {
    hint_ = value;
    AccessibleChanged();
}

void TControl::SetAccessibleName(const std::string& value) {
    accessibleName_ = value;
    AccessibleChanged();
}

void TControl::SetAccessibleDescription(const std::string& value) {
    accessibleDescription_ = value;
    AccessibleChanged();
}

std::string TControl::AccessibleNameText() const {
    if (!accessibleName_.empty())
        return accessibleName_;
    // The first label with a caption wins; labels with an empty one are passed over.
    for (const TLabel* label : namingLabels_)
        if (std::string caption = label->DescribeForAccessibility(); !caption.empty())
            return caption;
    if (hostName_)
        if (std::string host = hostName_(); !host.empty())
            return host;
    if (std::string shown = DescribeForAccessibility(); !shown.empty())
        return shown;
    return dynamic_cast<const TWinControl*>(this) ? std::string() : hint_;
}

std::string TControl::AccessibleDescriptionText() const {
    if (!accessibleDescription_.empty())
        return accessibleDescription_;
    // A control showing "Pump" with no other name is already called "Pump", so its description
    // falls through to the Hint. With AccessibleName "Valve" the description is "Pump".
    if (std::string shown = DescribeForAccessibility();
        !shown.empty() && shown != AccessibleNameText())
        return shown;
    return hint_;
}

void TControl::SetShowHint(bool value) {
    showHint_ = value;
    parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool value) {
    parentShowHint_ = value;
}

bool TControl::HintShows() const {
    // Climbs until an ancestor has ParentShowHint off or no parent, and that one's ShowHint
    // decides.
    if (parentShowHint_ && parent_)
        return parent_->HintShows();
    return showHint_;
}

void TControl::SetColor(TColor value) {
    // Cleared before the comparison, so assigning the colour the control already has still
    // detaches it from the parent's.
    parentColor_ = false;
    if (value == color_)
        return;
    color_ = value;
    ColorChanged();
    Invalidate();
}

void TControl::SetParentFont(bool value) {
    parentFont_ = value;
    if (value)
        ParentFontChanged();
}

void TControl::SetParentColor(bool value) {
    parentColor_ = value;
    if (value)
        ParentColorChanged();
}

void TControl::ParentFontChanged() {
    if (!parentFont_ || !parent_)
        return;
    adoptingParentFont_ = true;
    font_.Assign(parent_->GetFont());
    adoptingParentFont_ = false;
    // The font's change handler was held back during the copy, so the hook and the repaint request
    // are issued here.
    FontChanged();
    Invalidate();
}

void TControl::ParentColorChanged() {
    if (!parentColor_ || !parent_ || parent_->GetColor() == color_)
        return;
    color_ = parent_->GetColor();
    ColorChanged();
    Invalidate();
}

void TControl::Invalidate() {
    CountRepaintRequest();
}

void TControl::Update() {}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

} // namespace qel
