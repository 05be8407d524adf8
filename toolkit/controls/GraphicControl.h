// TGraphicControl: a control without a native window of its own.
//
// Its parent paints it, in creation order beneath the parent's windowed
// controls. Before each Paint the canvas is pointed at the parent's back buffer
// with the control's top-left as origin and the control's rectangle as clip.
// A control that does not declare itself opaque gets its background (the
// parent's colour) erased by the parent before Paint.
#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/graphics/Canvas.h"

namespace qel {

class TGraphicControl : public TControl {
  public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    std::string ClassName() const override { return "TGraphicControl"; }

    TCanvas& GetCanvas() { return canvas_; }

    void Invalidate() override;
    void Update() override;

    bool IsOpaque() const { return opaque_; }

    // Called by the parent's paint cycle with the canvas ready.
    virtual void Paint() {}

  protected:
    void AccessibleChanged() override;
    void SetOpaque(bool value) { opaque_ = value; }

  private:
    TCanvas canvas_;
    bool opaque_ = false;
};

} // namespace qel
