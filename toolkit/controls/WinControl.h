// TWinControl: a control backed by a native widget, which can hold child
// controls and take the keyboard focus.
//
// The native widget is an implementation detail: subclasses in the toolkit
// create it through CreateWidget; components and applications never see it.
#pragma once

#include "toolkit/controls/Control.h"

#include <memory>
#include <vector>

namespace qel {

class TGraphicControl;
struct TWidgetImpl;

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    std::string ClassName() const override { return "TWinControl"; }

    // Child controls in the order they were given this parent.
    int GetControlCount() const { return int(controls_.size()); }
    TControl* GetControl(int index) const { return controls_.at(std::size_t(index)); }

    int GetTabOrder() const { return tabOrder_; }
    void SetTabOrder(int value);
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool value);

    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    void SetParent(TWinControl* value) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool value) override;
    void SetEnabled(bool value) override;
    void SetCursor(TCursor value) override;
    void SetHint(const std::string& value) override;
    void SetColor(TColor value) override;
    void Invalidate() override;
    void Update() override;

    // Toolkit internal: the native widget behind this control.
    TWidgetImpl* GetWidgetImpl() const { return impl_.get(); }

protected:
    // Called once by a toolkit subclass's constructor to create its widget.
    void SetWidgetImpl(std::unique_ptr<TWidgetImpl> impl);
    void FontChanged() override;

    // The toolkit's paint cycle of a parent: paints the graphic child controls.
    friend struct TWidgetImpl;

private:
    friend class TControl;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);

    std::vector<TControl*> controls_;
    std::unique_ptr<TWidgetImpl> impl_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
};

} // namespace qel
