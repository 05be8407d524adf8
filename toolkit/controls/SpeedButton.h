/// @file
/// TSpeedButton: a flat-faced button drawn by its parent, with a glyph.
///
/// The glyph's bottom-left pixel colour is transparent. GroupIndex 0 makes a
/// plain push button. With GroupIndex > 0 the button latches: a click puts it
/// down and puts up every other button of the same parent and GroupIndex; with
/// AllowAllUp a click on a down button puts it up again. OnClick follows the
/// change of Down.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/graphics/Bitmap.h"

#include <string>

namespace qel {

/// A button drawn by its window, never focused, that can latch down: a tool
/// button, or one of a group of which one is down.
///
/// @code
/// auto* toggle = new TSpeedButton(form);
/// toggle->SetParent(form);
/// toggle->SetGroupIndex(1);              // latches
/// toggle->SetAllowAllUp(true);           // and comes up on the next click
/// toggle->OnClick = [=](TObject*) { panel->SetColorFlipped(toggle->GetDown()); };
/// @endcode
///
/// It takes clicks of the mouse only: it has no window of its own, so neither
/// Tab nor keys reach it. Screen readers read it as a button, with its checked
/// state when it latches.
class QEL_TOOLKIT_EXPORT TSpeedButton : public TGraphicControl {
  public:
    /// Creates an up, unlatched button owned by AOwner: 23 x 22, no glyph,
    /// no caption, GroupIndex 0, not flat.
    explicit TSpeedButton(TComponent* AOwner);
    std::string ClassName() const override { return "TSpeedButton"; }

    /// The picture on the button; empty by default.
    ///
    /// Setting it copies the bitmap's pixels, so the argument may go
    /// afterwards, and repaints. The glyph is centred (beside the caption, 4
    /// pixels before it); pixels of its bottom-left pixel's colour are left out.
    ///@{
    const TBitmap& GetGlyph() const { return glyph_; }
    void SetGlyph(const TBitmap& value);
    ///@}
    /// The text on the button, after the glyph; empty by default. Setting it
    /// repaints.
    ///@{
    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    ///@}
    /// The group of latching buttons this one belongs to; 0 (no group, a plain
    /// push button) by default.
    ///
    /// Buttons of one parent with the same GroupIndex > 0 form a group in which
    /// at most one is down. Setting 0 puts a down button up.
    ///@{
    int GetGroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value);
    ///@}
    /// Whether a down button of the group can be put up, leaving all up; false
    /// by default.
    ///
    /// Without it a click on the down button keeps it down, and so does
    /// SetDown(false): a group with a button down always keeps one down.
    /// A lone latching toggle needs it.
    ///@{
    bool GetAllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value);
    ///@}
    /// Whether the button is latched down; false by default.
    ///
    /// Only a button with GroupIndex > 0 goes down: for GroupIndex 0 writing
    /// true is ignored. Putting a button down puts the others of its group up;
    /// putting it up needs AllowAllUp. Writing repaints and raises nothing.
    ///@{
    bool GetDown() const { return down_; }
    void SetDown(bool value);
    ///@}
    /// Whether the face and the up bevel are left out, so the parent shows
    /// through; false by default.
    ///
    /// A flat button draws only its glyph and caption, with the sunken bevel
    /// while down or pressed. Setting it repaints.
    ///@{
    bool GetFlat() const { return flat_; }
    void SetFlat(bool value);
    ///@}

    /// Draws the face in clBtnFace with a raised bevel, or a sunken one while
    /// down or while the left button is held over it, then the glyph and the
    /// caption (one pixel lower and to the right when sunken; the caption in
    /// clGrayText while disabled).
    void Paint() override;
    /// Latches first, then raises OnClick.
    ///
    /// With GroupIndex > 0 an up button goes down (and puts up the rest of its
    /// group), a down one goes up if AllowAllUp; so a handler reads the new
    /// Down. Called by a left-button click released over the button, and from
    /// code as a click.
    void Click() override;
    /// Shows the button pressed on a left-button press, then raises OnMouseDown.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    /// Ends the pressed look on a left-button release, then raises OnMouseUp.
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    /// While the left button is held, shows the button pressed only while the
    /// pointer is over it, then raises OnMouseMove.
    void MouseMove(TShiftState Shift, int X, int Y) override;

  private:
    void PutGroupUp();
    void SetPressed(bool value);

    TBitmap glyph_;
    std::string caption_;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool flat_ = false;
    bool tracking_ = false; // left button held since a press on the button
    bool pressed_ = false;  // drawn sunken while tracking over the button
};

} // namespace qel
