/// @file
/// TWinControl: a control backed by a native widget, which can hold child
/// controls and take the keyboard focus.
///
/// The native widget is an implementation detail: subclasses in the toolkit
/// create it through SetWidgetImpl; components and applications never see it.
/// A windowed control that hosts graphic controls paints them in its paint
/// cycle: the update region is filled with the control's colour, then every
/// visible graphic child that meets it paints itself, in creation order, into
/// the back buffer, which is then shown. Windowed children lie above.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Control.h"
#include "toolkit/graphics/Bitmap.h"

#include <memory>
#include <vector>

namespace qel {

class TGraphicControl;
struct TWidgetImpl;

/// A control with a native window of its own: it can hold child controls,
/// take the keyboard focus and stand in the tab chain.
///
/// A plain TWinControl is a container: a panel that fills itself with its
/// Color and paints its graphic children, with windowed children above them.
/// The toolkit's edits, lists and buttons derive from it, and TForm is the
/// top-level one.
/// @code
/// auto* panel = new TWinControl(form);   // owned by the form
/// panel->SetParent(form);
/// panel->SetAlign(alTop);
/// panel->SetHeight(40);
/// auto* edit = new TEdit(form);
/// edit->SetParent(panel);                // shown inside the panel
/// edit->SetBounds(8, 8, 120, 24);
/// @endcode
///
/// Creating one needs the Qt application object: call
/// TApplication::Initialize first.
class QEL_TOOLKIT_EXPORT TWinControl : public TControl {
  public:
    /// Creates a windowed control owned by AOwner, with no parent yet.
    ///
    /// It starts as a plain container, out of the tab chain (TabStop false).
    /// Throws std::logic_error when no Qt application object exists yet.
    explicit TWinControl(TComponent* AOwner);
    /// Destroys the components this control owns, then the native widget;
    /// children owned elsewhere lose their parent, not their life (their
    /// owner still destroys them).
    ~TWinControl() override;
    std::string ClassName() const override { return "TWinControl"; }

    /// How many controls have this one as parent.
    int GetControlCount() const { return int(controls_.size()); }
    /// The child at index, in the order the children were given this parent.
    ///
    /// That is the painting order of the graphic children. Throws
    /// std::out_of_range for an index outside 0..GetControlCount() - 1.
    TControl* GetControl(int index) const { return controls_.at(std::size_t(index)); }

    /// The position among the parent's windowed children in the tab chain, 0 first.
    ///
    /// -1 until the control has a parent or a value. A control takes the next free
    /// position when it gets its parent, so the chain starts in the order of
    /// placing. Writing moves the control there
    /// (a negative value counts as 0, a value past the end moves it to the
    /// end); the siblings keep their relative order and are renumbered. A value
    /// written before the control has a parent is applied when it gets one.
    /// While a stored layout loads, the chain itself is built once the window
    /// has loaded. Tab and Shift+Tab follow the chain depth first (a control's
    /// own children come right after it), stopping at the controls whose TabStop
    /// is on.
    ///@{
    int GetTabOrder() const { return tabOrder_; }
    void SetTabOrder(int value);
    ///@}
    /// Whether Tab stops at this control; off for a plain container, on for
    /// the toolkit's edits, lists and buttons.
    ///
    /// A control with TabStop off can still take the focus by a click or
    /// SetFocus, if its kind takes the focus at all.
    ///@{
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool value);
    ///@}

    /// Whether the control can take the focus: visible and enabled up to its
    /// window, and of a kind that accepts it (a plain container does not).
    bool CanFocus() const;
    /// Whether the control has the keyboard focus now.
    bool Focused() const;
    /// Gives the control the keyboard focus.
    ///
    /// Throws std::logic_error "Cannot focus a disabled or invisible window"
    /// when CanFocus() is false.
    void SetFocus();

    /// Also moves the native widget onto the new parent's (detaching it for
    /// null) and rebuilds the tab chain.
    ///
    /// Throws std::invalid_argument "A control cannot be placed inside itself"
    /// when value is this control or lies inside it; nothing changes then.
    void SetParent(TWinControl* value) override;
    /// Also shows or hides the native widget.
    void SetVisible(bool value) override;
    /// Also enables or disables the native widget, and with it the children.
    void SetEnabled(bool value) override;
    /// Also sets the native widget's pointer shape.
    void SetCursor(TCursor value) override;
    /// Counts the request and marks the whole client area for the next paint
    /// cycle.
    void Invalidate() override;
    /// Repaints the whole client area now.
    void Update() override;
    /// Builds the tab chain when loading postponed it.
    void Loaded() override;

    /// The pixels of the last paint cycle of a control that hosts graphic
    /// controls (a form, a plain container).
    ///
    /// For tests and for reading back what was shown. It holds device pixels:
    /// the client size times the screen's device pixel ratio. It is empty before
    /// the first paint and stays empty for the toolkit's native edits, lists
    /// and buttons, which Qt paints.
    const TBitmap& GetBackBuffer() const { return backBuffer_; }
    /// Marks r (client coordinates) for repainting in the next paint cycle.
    ///
    /// r is clipped to the client area; an empty result does nothing. The
    /// request is not counted by GetRepaintRequests.
    void InvalidateRect(const TRect& r);
    /// Repaints r (client coordinates, clipped to the client area) now.
    void RepaintRect(const TRect& r);

    /// Toolkit internal: the native widget behind this control.
    ///
    /// Its type is private to the toolkit; code outside it has no use for it.
    TWidgetImpl* GetWidgetImpl() const { return impl_.get(); }

  protected:
    /// Replaces the plain container widget that TWinControl starts with by a
    /// toolkit subclass's own (an edit, a list).
    ///
    /// Called once, from the subclass's constructor. The new widget takes the
    /// control's current bounds, enabled state, visibility, font, colour and
    /// accessible texts.
    void SetWidgetImpl(std::unique_ptr<TWidgetImpl> impl);
    /// Hands the accessible name and description to the native widget.
    void AccessibleChanged() override;
    /// Gives the native widget the font and its colour, then lets the
    /// children with ParentFont on follow.
    void FontChanged() override;
    /// Lets the children with ParentColor on follow the new colour.
    void ColorChanged() override;
    /// Moves the native widget to the new bounds and realigns the children.
    void BoundsChanged() override;
    /// Places the children whose Align is not alNone (see TControl::SetAlign).
    ///
    /// Runs after every change of this control's size and of an aligned
    /// child's bounds, visibility or alignment; a subclass calls it when its
    /// client area changes otherwise.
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
