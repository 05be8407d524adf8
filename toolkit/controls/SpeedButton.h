// TSpeedButton: a flat-faced button drawn by its parent, with a glyph.
//
// The glyph's bottom-left pixel colour is transparent. GroupIndex 0 makes a
// plain push button. With GroupIndex > 0 the button latches: a click puts it
// down and puts up every other button of the same parent and GroupIndex; with
// AllowAllUp a click on a down button puts it up again. OnClick follows the
// change of Down.
#pragma once

#include "toolkit/controls/GraphicControl.h"
#include "toolkit/graphics/Bitmap.h"

#include <string>

namespace qel {

class TSpeedButton : public TGraphicControl {
  public:
    explicit TSpeedButton(TComponent* AOwner);
    std::string ClassName() const override { return "TSpeedButton"; }

    const TBitmap& GetGlyph() const { return glyph_; }
    // Copies the bitmap's pixels.
    void SetGlyph(const TBitmap& value);
    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    int GetGroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value);
    bool GetAllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value);
    bool GetDown() const { return down_; }
    // Ignored for GroupIndex 0; putting a button down puts its group up.
    void SetDown(bool value);
    bool GetFlat() const { return flat_; }
    void SetFlat(bool value);

    void Paint() override;
    void Click() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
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
