/// @file
/// TGraphicControl: a control without a native window of its own.
///
/// Its parent paints it, in creation order beneath the parent's windowed
/// controls. Before each Paint the canvas is pointed at the parent's back buffer
/// with the control's top-left as origin and the control's rectangle as clip.
/// The parent first fills the area being repainted with its own colour, so a
/// control that leaves pixels alone shows the parent (and earlier graphic
/// controls) through them.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Control.h"
#include "toolkit/graphics/Canvas.h"

namespace qel {

/// The base of controls that draw themselves with the toolkit's canvas, on
/// their parent's surface: labels, speed buttons, the gradient panel.
///
/// A subclass overrides Paint and draws through GetCanvas() in its own client
/// coordinates; its setters call Invalidate to have it drawn again.
/// @code
/// class TSwatch : public TGraphicControl {
///   public:
///     using TGraphicControl::TGraphicControl;
///     void SetSwatchColor(TColor value) { color_ = value; Invalidate(); }
///     void Paint() override {
///         GetCanvas().GetBrush().SetColor(color_);
///         GetCanvas().FillRect(GetClientRect());
///     }
///   private:
///     TColor color_ = clRed;
/// };
/// @endcode
///
/// A graphic control never takes the keyboard focus. Its mouse input comes
/// from its parent's window, which hands each event to the topmost visible,
/// enabled graphic child under the pointer. Screen readers see it as a child
/// of that window, read by AccessibleNameText.
class QEL_TOOLKIT_EXPORT TGraphicControl : public TControl {
  public:
    /// Creates a graphic control owned by AOwner; not opaque, 0 x 0, no parent.
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    std::string ClassName() const override { return "TGraphicControl"; }

    /// The surface Paint draws on.
    ///
    /// During Paint it draws onto the parent's back buffer with (0, 0) at the
    /// control's top-left and clipping to the control's part of the area being
    /// repainted; it starts each Paint with a black pen at (0, 0), a white solid
    /// brush and a copy of the control's font. Between paints it has no surface
    /// and draws nothing (measuring text still works); draw only from Paint.
    TCanvas& GetCanvas() { return canvas_; }

    /// Counts the request, marks the control's rectangle on its parent for the
    /// next paint cycle, and tells assistive technology that what it shows may
    /// have changed.
    void Invalidate() override;
    /// Has the parent repaint the control's rectangle now (with whatever lies
    /// beneath and above it).
    void Update() override;

    /// Whether Paint covers every pixel of the control's rectangle.
    ///
    /// The parent then skips what would be hidden beneath it (its background
    /// and the earlier graphic controls) when the control covers the whole
    /// area being repainted. False by default.
    bool IsOpaque() const { return opaque_; }

    /// Draws the control on GetCanvas(); called by the parent's paint cycle.
    ///
    /// The base draws nothing. Paint draws the whole control afresh each time;
    /// the pixels it leaves alone show what lies beneath (the parent's colour,
    /// earlier graphic controls). An exception thrown here goes to the
    /// application's error report, and the other controls still paint.
    virtual void Paint() {}

  protected:
    void AccessibleChanged() override;
    /// Declares whether Paint covers every pixel (see IsOpaque); a subclass
    /// calls it from its constructor, or when its look changes.
    void SetOpaque(bool value) { opaque_ = value; }

  private:
    TCanvas canvas_;
    bool opaque_ = false;
};

} // namespace qel
