/// @file
/// TControl: a visual component with a place on its parent, and the mouse events.
///
/// Left/Top/Width/Height are in the parent's client coordinates; a negative
/// width or height counts as 0.
///
/// Geometry has one range, that of what Qt can place: a position (Left, Top)
/// lies within -MaxCoordinate..MaxCoordinate and a size (Width, Height, a
/// form's client size) within 0..MaxCoordinate, where MaxCoordinate is 2^24 - 1
/// (QWIDGETSIZE_MAX). So an edge (Left + Width) and the difference of any two
/// of these fit in an int, in our code and in Qt's. The setters clamp a value
/// outside the range to its nearer end. A stored layout holding a position or
/// size beyond -MaxCoordinate..MaxCoordinate is refused (LayoutReader.h); a
/// negative size within that counts as 0 there too.
///
/// Invalidate asks the toolkit to repaint the control in its next paint cycle;
/// every request is counted (GetRepaintRequests) so that tests can observe it.
/// Mouse events are raised from real input by the toolkit through the virtual
/// MouseDown, MouseUp, MouseMove, Click and DblClick, whose defaults raise the
/// On... events.
///
/// Assistive technology (screen readers) reads every control, windowed or not,
/// by an accessible name and description (AccessibleNameText and
/// AccessibleDescriptionText say in which order they are looked for).
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/EnumSet.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/graphics/Types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class TLabel;
class TWinControl;

/// A number a control offers assistive technology, with its range.
///
/// Screen readers announce it as the control's value (a numeric field's
/// number between its low and high limit).
struct QEL_TOOLKIT_EXPORT TAccessibleValue {
    double current = 0; ///< The value the control holds now.
    double minimum = 0; ///< The smallest value it accepts.
    double maximum = 0; ///< The largest value it accepts.
};

/// Where a control places itself inside its parent; see TControl::SetAlign.
enum TAlign : std::uint8_t {
    alNone,   ///< Keeps its own bounds (the default).
    alTop,    ///< Spans the free width at the top, keeping its height.
    alBottom, ///< Spans the free width at the bottom, keeping its height.
    alLeft,   ///< Spans the free height at the left, keeping its width.
    alRight,  ///< Spans the free height at the right, keeping its width.
    alClient  ///< Fills what the other aligned controls leave free.
};
/// The names of the TAlign values in a stored layout, in order of the values.
constexpr std::array<const char*, 6> EnumNamesOf(TAlign) {
    return {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
}
/// The mouse button a TMouseEvent reports.
enum TMouseButton : std::uint8_t {
    mbLeft,  ///< The primary button.
    mbRight, ///< The secondary button.
    mbMiddle ///< The middle button or wheel press.
};
/// A key or mouse button held during a mouse event.
enum TShiftStateFlag : std::uint8_t {
    ssShift,  ///< Shift is held.
    ssAlt,    ///< Alt is held.
    ssCtrl,   ///< Ctrl is held.
    ssLeft,   ///< The left mouse button is held.
    ssRight,  ///< The right mouse button is held.
    ssMiddle, ///< The middle mouse button is held.
    ssDouble  ///< The press is the second one of a double click.
};

/// The keys and buttons held during a mouse event.
using TShiftState = TEnumSet<TShiftStateFlag>;

/// A mouse pointer shape, named by the cr... constants.
///
/// A value that is none of the constants shows the arrow.
using TCursor = std::int16_t;
/// No shape of its own: the parent's, or the platform's default.
constexpr TCursor crDefault = 0;
/// The arrow.
constexpr TCursor crArrow = -2;
/// A cross hair.
constexpr TCursor crCross = -3;
/// The text caret beam.
constexpr TCursor crIBeam = -4;
/// The pointing hand of a link.
constexpr TCursor crHandPoint = -21;

/// The end of the geometry range: 2^24 - 1, the largest size Qt places.
///
/// Positions lie within -MaxCoordinate..MaxCoordinate, sizes within
/// 0..MaxCoordinate; the geometry setters clamp to these.
constexpr int MaxCoordinate = (1 << 24) - 1;

/// A mouse button event: the button, the keys and buttons held, and the
/// position in the sender's client coordinates.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
/// A mouse move: the keys and buttons held and the position in the sender's
/// client coordinates.
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

/// A component that shows on a parent window: bounds, visibility, colour,
/// font, hints, accessibility and the mouse events.
///
/// Owner and parent are separate: the owner (the constructor's argument)
/// destroys the control, the parent (SetParent) is the windowed control it
/// shows on. A control without a parent shows nowhere. Controls are created,
/// used and destroyed on the thread that runs the application's event loop.
/// @code
/// auto* label = new TLabel(form);  // owned by the form
/// label->SetParent(form);          // shown on it
/// label->SetBounds(8, 8, 120, 16);
/// label->OnClick = [](TObject* Sender) { /* ... */ };
/// @endcode
///
/// Changes show in the next paint cycle: setters call Invalidate, and the
/// window repaints when the event loop next runs (TApplication::Run, or
/// TApplication::ProcessMessages in a test). A subclass draws in
/// TGraphicControl::Paint or through its native widget (TWinControl).
class QEL_TOOLKIT_EXPORT TControl : public TComponent {
  public:
    /// Creates a control owned by AOwner, with no parent yet.
    ///
    /// The new control is at (0, 0), 0 x 0, visible, enabled, not aligned,
    /// with the default cursor, no hint, colour clBtnFace and ParentFont on,
    /// so that it takes its parent's font once it has one. Subclasses set
    /// their own default size.
    explicit TControl(TComponent* AOwner);
    /// Leaves the parent and unlinks the labels whose FocusControl it is.
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }

    /// The windowed control this one shows on, or null; null by default.
    ///
    /// Setting it moves the control to the end of the new parent's controls
    /// (the last painted, for a graphic control), adopts the parent's font and
    /// colour where ParentFont or ParentColor is on, and repaints both places.
    /// The parent does not own the control: destroying a parent gives its
    /// remaining children back their own null parent.
    ///@{
    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* value);
    ///@}

    /// The position and size in the parent's client coordinates; all 0 by default.
    ///
    /// Each setter goes through SetBounds with the other three values kept, so
    /// clamping, repainting and realigning are as described there.
    ///@{
    int GetLeft() const { return left_; }
    int GetTop() const { return top_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    ///@}
    /// Moves and resizes the control in one step.
    ///
    /// A position is clamped to -MaxCoordinate..MaxCoordinate, a size to
    /// 0..MaxCoordinate (a negative size becomes 0). Nothing happens when the
    /// clamped bounds are the current ones. Otherwise the old area of the
    /// parent and the new one are repainted, and the parent realigns its
    /// children when this control is aligned. Overrides call the base.
    virtual void SetBounds(int left, int top, int width, int height);
    /// Left, Top, Left + Width, Top + Height, in the parent's client coordinates.
    TRect GetBoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    /// The control's own area: (0, 0) to (Width, Height).
    TRect GetClientRect() const { return {0, 0, width_, height_}; }

    /// Whether the control shows; true by default.
    ///
    /// A control shows only while its parents show as well. Changing it
    /// repaints, and realigns the parent's children when the control is
    /// aligned. A hidden control takes neither input nor the focus.
    ///@{
    bool GetVisible() const { return visible_; }
    virtual void SetVisible(bool value);
    ///@}
    /// Whether the control reacts to input; true by default.
    ///
    /// A disabled control, or one on a disabled parent, takes neither mouse
    /// input nor the focus; the toolkit's controls then draw greyed. Changing it
    /// repaints.
    ///@{
    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool value);
    ///@}
    /// Where the control places itself in its parent; alNone by default.
    ///
    /// The parent places its aligned children whenever its size, or an aligned
    /// child's bounds, visibility or alignment, changes: first those aligned
    /// to the top, then bottom, left and right, each kind in the order of the
    /// children, every one taking its side of the area still free; then alClient
    /// ones fill what is left. Setting it realigns the parent's children at once.
    ///@{
    TAlign GetAlign() const { return align_; }
    void SetAlign(TAlign value);
    ///@}
    /// The mouse pointer's shape over the control; crDefault by default.
    ///
    /// Over a graphic control the shape shows when the pointer next moves.
    ///@{
    TCursor GetCursor() const { return cursor_; }
    virtual void SetCursor(TCursor value);
    ///@}
    /// The tool tip text shown when the pointer rests on the control; empty by default.
    ///
    /// It shows only while HintShows() is true. It also serves screen readers:
    /// it is the accessible description when none is given, and the accessible
    /// name of a graphic control that has no better one. Setting it tells
    /// assistive technology.
    ///@{
    const std::string& GetHint() const { return hint_; }
    virtual void SetHint(const std::string& value);
    ///@}
    /// Whether the Hint shows as a tool tip; false by default.
    ///
    /// Setting it turns ParentShowHint off, so the control keeps its own choice.
    ///@{
    bool GetShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    ///@}
    /// Whether the control follows its parent's ShowHint; true by default.
    ///@{
    bool GetParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool value);
    ///@}
    /// Whether the Hint shows: ShowHint, or the parent's answer while ParentShowHint.
    ///
    /// A control with ParentShowHint on and no parent uses its own ShowHint.
    bool HintShows() const;

    /// The name screen readers read for the control; empty by default.
    ///
    /// Empty leaves the name to the rules of AccessibleNameText. Setting it
    /// tells assistive technology.
    ///@{
    const std::string& GetAccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& value);
    ///@}
    /// The description screen readers read after the name; empty by default.
    ///
    /// Empty leaves the description to the rules of AccessibleDescriptionText.
    /// Setting it tells assistive technology.
    ///@{
    const std::string& GetAccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const std::string& value);
    ///@}
    /// The name assistive technology reads: AccessibleName, else the caption of
    /// a label naming the control, else the name the Qt program gives the
    /// widget hosting the control through a TQtEmbedding, else
    /// DescribeForAccessibility, else the Hint.
    ///
    /// The host's name is the one Qt computes for it at the time of asking:
    /// its accessibleName, else the text of a QLabel whose buddy it is, without
    /// the '&'. For a windowed control the Hint is left out, and an empty result
    /// leaves the name to its native widget (a button's caption, say).
    std::string AccessibleNameText() const;
    /// The description assistive technology reads: AccessibleDescription, else
    /// DescribeForAccessibility when that is not already the name, else the Hint.
    ///
    /// So a panel named by its host or its AccessibleName still tells its
    /// picture.
    std::string AccessibleDescriptionText() const;
    /// What the control shows, in words, for a screen reader when no name is
    /// given: a label's caption, a panel's picture. Empty by default.
    ///
    /// A subclass whose look changes what it reads as overrides this, and tells
    /// assistive technology through AccessibleChanged when it changes (for a
    /// graphic control Invalidate does that).
    virtual std::string DescribeForAccessibility() const { return {}; }
    /// The number the control stands for, with its range, or nothing.
    ///
    /// A control that holds a number overrides this; screen readers then offer
    /// it as the control's value. Empty by default.
    virtual std::optional<TAccessibleValue> GetAccessibleValue() const { return std::nullopt; }

    /// The background colour; clBtnFace by default.
    ///
    /// Setting it turns ParentColor off, and repaints when the colour differs.
    /// Children whose ParentColor is on take the new colour. System colours
    /// (clBtnFace, clWindow) resolve when drawn.
    ///@{
    TColor GetColor() const { return color_; }
    virtual void SetColor(TColor value);
    ///@}
    /// The font the control draws its text in.
    ///
    /// While ParentFont is on, the control uses a copy of its parent's font and
    /// follows each change of it. Changing any property of this font (through
    /// the reference) turns ParentFont off and repaints; children whose
    /// ParentFont is on follow it.
    ///@{
    TFont& GetFont() { return font_; }
    const TFont& GetFont() const { return font_; }
    ///@}
    /// Whether the control uses its parent's font; true by default.
    ///
    /// Turning it on takes the parent's font at once.
    ///@{
    bool GetParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    ///@}
    /// Whether the control uses its parent's colour; false by default.
    ///
    /// Turning it on takes the parent's colour at once.
    ///@{
    bool GetParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    ///@}

    /// Asks for a repaint of the control in the next paint cycle.
    ///
    /// Returns at once; the paint happens when the event loop runs. Requests
    /// made before the next cycle merge into one paint. Each call is counted
    /// (GetRepaintRequests). Overrides call the base.
    virtual void Invalidate();
    /// Paints the control now, without waiting for the event loop.
    ///
    /// The base does nothing; graphic and windowed controls repaint their area.
    virtual void Update();
    /// Invalidate, then Update: the control is painted before this returns.
    void Repaint() {
        Invalidate();
        Update();
    }
    /// The same as Repaint.
    void Refresh() { Repaint(); }
    /// How many times a repaint has been asked for since the control was created.
    ///
    /// For tests: a setter that must repaint raises it by at least one.
    std::uint64_t GetRepaintRequests() const { return repaintRequests_; }

    /// Raised by Click: a left-button click on a graphic control or on a
    /// window's free area, or the control's own gesture (a button pressed by
    /// mouse or key, a radio item checked, a list entry picked).
    ///
    /// A mouse click counts only when the button is released over the control
    /// the press began on, and OnClick follows OnMouseUp. Setters never raise it.
    TNotifyEvent OnClick;
    /// Raised by DblClick on the second press of a double click, before that
    /// press's OnMouseDown (whose Shift holds ssDouble).
    TNotifyEvent OnDblClick;
    /// Raised by MouseDown when a mouse button is pressed over the control.
    ///
    /// The control then receives the moves and the release until every button
    /// is up, even outside its bounds.
    TMouseEvent OnMouseDown;
    /// Raised by MouseUp when a mouse button is released after a press on the
    /// control, before OnClick.
    TMouseEvent OnMouseUp;
    /// Raised by MouseMove when the pointer moves over the control, or anywhere
    /// while a button pressed on the control is held.
    TMouseMoveEvent OnMouseMove;

    /// Handles a click; the toolkit calls it for real input. The default raises
    /// OnClick.
    ///
    /// Calling it from code acts as a click does (a latching button latches),
    /// which is how tests click. An override calls the base to raise the event.
    virtual void Click();
    /// Handles a double click; the default raises OnDblClick.
    virtual void DblClick();
    /// Handles a button press at (X, Y) in client coordinates; the default
    /// raises OnMouseDown.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    /// Handles a button release at (X, Y) in client coordinates; the default
    /// raises OnMouseUp.
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    /// Handles a pointer move to (X, Y) in client coordinates; the default
    /// raises OnMouseMove.
    virtual void MouseMove(TShiftState Shift, int X, int Y);

  protected:
    /// Runs after the bounds have changed, before the repaint request.
    ///
    /// For a subclass that mirrors its bounds into a native widget; the base
    /// does nothing.
    virtual void BoundsChanged() {}
    /// Runs after the font has changed, by assignment or from the parent.
    ///
    /// The base does nothing; the repaint is asked for after it.
    virtual void FontChanged() {}
    /// Runs after the colour has changed, by assignment or from the parent.
    ///
    /// The base does nothing; the repaint is asked for after it.
    virtual void ColorChanged() {}
    /// Takes the parent's font when ParentFont is on, then runs FontChanged and
    /// repaints; called when the parent's font changes.
    void ParentFontChanged();
    /// Takes the parent's colour when ParentColor is on and it differs, then runs
    /// ColorChanged and repaints; called when the parent's colour changes.
    void ParentColorChanged();
    /// Counts one repaint request without asking for a repaint.
    void CountRepaintRequest() { ++repaintRequests_; }
    /// Tells assistive technology that the name, description, value or state
    /// may have changed. The base does nothing; the toolkit's classes notify.
    virtual void AccessibleChanged() {}

  private:
    friend class TWinControl;
    friend class TLabel;
    friend class TQtEmbedding;
    friend class THostLook;

    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TAlign align_ = alNone;
    TCursor cursor_ = crDefault;
    std::string hint_;
    std::string accessibleName_;
    std::string accessibleDescription_;
    std::vector<TLabel*> namingLabels_;     // labels whose FocusControl this is
    std::function<std::string()> hostName_; // set while hosted by a TQtEmbedding
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TColor color_ = clBtnFace;
    TFont font_;
    bool parentFont_ = true;
    bool parentColor_ = false;
    bool adoptingParentFont_ = false;
    std::uint64_t repaintRequests_ = 0;
};

} // namespace qel
