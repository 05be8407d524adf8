// TLabel: a line of text drawn by its parent.
//
// With AutoSize (the default) the label takes the size of its caption in its
// font (TextWidth x TextHeight); a right-justified label keeps its right edge.
// While a layout loads, sizing waits for Loaded. A transparent label draws
// only its text, so whatever its parent painted beneath shows around it; an
// opaque one fills its rectangle with Color first.
#pragma once

#include "toolkit/controls/GraphicControl.h"

#include <cstdint>
#include <string>

namespace qel {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TGraphicControl {
  public:
    explicit TLabel(TComponent* AOwner);
    std::string ClassName() const override { return "TLabel"; }

    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool value);

    void Paint() override;
    void Loaded() override;

  protected:
    void FontChanged() override;

  private:
    void AdjustSize();

    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = false;
};

} // namespace qel
