// TWinControl: a control backed by a native widget, which can hold child
// controls and take the keyboard focus.
//
// The native widget is an implementation detail: subclasses in the toolkit
// create it through SetWidgetImpl; components and applications never see it.
// A windowed control that hosts graphic controls paints them in its paint
// cycle: the update region is filled with the control's colour, then every
// visible graphic child that meets it paints itself, in creation order, into
// the back buffer, which is then shown. Windowed children lie above.
#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/graphics/Bitmap.h"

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

    // The position among the windowed children of the parent in the tab chain,
    // 0 first. Writing moves the control there (a value past the end moves it
    // to the end); the siblings keep their relative order.
    int GetTabOrder() const { return tabOrder_; }
    void SetTabOrder(int value);
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool value);

    // Whether the control can take the focus: visible and enabled up to its
    // window, and of a kind that accepts it.
    bool CanFocus() const;
    bool Focused() const;
    // Throws std::logic_error when the control cannot take the focus.
    void SetFocus();

    // Throws std::invalid_argument when value is this control or lies inside it.
    void SetParent(TWinControl* value) override;
    void SetVisible(bool value) override;
    void SetEnabled(bool value) override;
    void SetCursor(TCursor value) override;
    void Invalidate() override;
    void Update() override;
    void Loaded() override;

    // The pixels of the last paint cycle (client size; empty before the first).
    const TBitmap& GetBackBuffer() const { return backBuffer_; }
    // Asks for a repaint of part of the client area in the next paint cycle,
    // or at once (RepaintRect); both are clipped to the client area.
    void InvalidateRect(const TRect& r);
    void RepaintRect(const TRect& r);

    // Toolkit internal: the native widget behind this control.
    TWidgetImpl* GetWidgetImpl() const { return impl_.get(); }

  protected:
    // Called once by a toolkit subclass's constructor to create its widget;
    // replaces the plain container widget that TWinControl starts with.
    void SetWidgetImpl(std::unique_ptr<TWidgetImpl> impl);
    void AccessibleChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void BoundsChanged() override;
    // Places the children whose Align is not alNone; runs after every change
    // of this control's size or of a child's alignment.
    void AlignControls();

    friend struct TWidgetImpl;

  private:
    friend class TControl;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    // The tab chain of this control's window, rebuilt from every TabOrder;
    // while the window's top control loads, once when it has loaded.
    void UpdateTabChain();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    std::unique_ptr<TWidgetImpl> impl_;
    TBitmap backBuffer_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool aligning_ = false;
    bool tabChainPending_ = false; // asked for while this top control loaded
};

} // namespace qel
