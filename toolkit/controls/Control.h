// TControl: a visual component with a place on its parent, and the mouse events.
//
// Left/Top/Width/Height are in the parent's client coordinates; a negative
// width or height counts as 0.
//
// Geometry has one range, that of what Qt can place: a position (Left, Top)
// lies within -MaxCoordinate..MaxCoordinate and a size (Width, Height, a
// form's client size) within 0..MaxCoordinate, where MaxCoordinate is 2^24 - 1
// (QWIDGETSIZE_MAX). So an edge (Left + Width) and the difference of any two
// of these fit in an int, in our code and in Qt's. The setters clamp a value
// outside the range to its nearer end. A stored layout holding a position or
// size beyond -MaxCoordinate..MaxCoordinate is refused (LayoutReader.h); a
// negative size within that counts as 0 there too.
//
// Invalidate asks
// the toolkit to repaint the control in its next paint cycle; every request is
// counted (GetRepaintRequests) so that tests can observe it. Mouse events are
// raised from real input by the toolkit through the virtual MouseDown, MouseUp,
// MouseMove, Click and DblClick, whose defaults raise the On... events.
//
// Assistive technology (screen readers) reads every control, windowed or not,
// by an accessible name and description: the stored AccessibleName and
// AccessibleDescription when given, else the caption of a label whose
// FocusControl the control is, else what the control shows in words
// (DescribeForAccessibility, which a graphic control overrides), else its Hint.
#pragma once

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

// A number a control offers assistive technology, with its range.
struct TAccessibleValue {
    double current = 0;
    double minimum = 0;
    double maximum = 0;
};

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The values' names in a stored layout (streaming/EnumNames.h).
constexpr std::array<const char*, 6> EnumNamesOf(TAlign) {
    return {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
}
enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

using TShiftState = TEnumSet<TShiftStateFlag>;

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHandPoint = -21;

// The end of the geometry range (see above).
constexpr int MaxCoordinate = (1 << 24) - 1;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TControl : public TComponent {
  public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }

    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* value);

    int GetLeft() const { return left_; }
    int GetTop() const { return top_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect GetBoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    TRect GetClientRect() const { return {0, 0, width_, height_}; }

    bool GetVisible() const { return visible_; }
    virtual void SetVisible(bool value);
    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool value);
    TAlign GetAlign() const { return align_; }
    void SetAlign(TAlign value);
    TCursor GetCursor() const { return cursor_; }
    virtual void SetCursor(TCursor value);
    const std::string& GetHint() const { return hint_; }
    virtual void SetHint(const std::string& value);
    bool GetShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    bool GetParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool value);
    // Whether a hint shows: ShowHint, or the parent's when ParentShowHint.
    bool HintShows() const;

    const std::string& GetAccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& value);
    const std::string& GetAccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const std::string& value);
    // What assistive technology reads (see the top of this file). The name
    // is empty for a windowed control that leaves it to its native widget.
    std::string AccessibleNameText() const;
    // AccessibleDescription, else the Hint.
    std::string AccessibleDescriptionText() const;
    // What the control shows, in words, when no name is given: a label's
    // caption, a panel's picture. Empty by default.
    virtual std::string DescribeForAccessibility() const { return {}; }
    // The number the control stands for, if it stands for one.
    virtual std::optional<TAccessibleValue> GetAccessibleValue() const { return std::nullopt; }

    // Colour and font. A control whose ParentFont is true uses its parent's
    // font and follows it; assigning the font sets ParentFont to false. The
    // same holds for ParentColor and Color.
    TColor GetColor() const { return color_; }
    virtual void SetColor(TColor value);
    TFont& GetFont() { return font_; }
    const TFont& GetFont() const { return font_; }
    bool GetParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    bool GetParentColor() const { return parentColor_; }
    void SetParentColor(bool value);

    // Asks for a repaint in the next paint cycle.
    virtual void Invalidate();
    // Repaints at once.
    virtual void Update();
    void Repaint() {
        Invalidate();
        Update();
    }
    void Refresh() { Repaint(); }
    std::uint64_t GetRepaintRequests() const { return repaintRequests_; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Entry points for the toolkit's input dispatch (and for tests).
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);

  protected:
    // Hooks for subclasses that mirror state into a native widget.
    virtual void BoundsChanged() {}
    virtual void FontChanged() {}
    virtual void ColorChanged() {}
    // When the parent's font or colour changes.
    void ParentFontChanged();
    void ParentColorChanged();
    void CountRepaintRequest() { ++repaintRequests_; }
    // Tells assistive technology that the name, description, value or state
    // may have changed.
    virtual void AccessibleChanged() {}

  private:
    friend class TWinControl;
    friend class TLabel;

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
    std::vector<TLabel*> namingLabels_; // labels whose FocusControl this is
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
