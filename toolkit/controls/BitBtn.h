// TBitBtn: a native push button with a caption and a glyph.
//
// The glyph's bottom-left pixel colour is transparent. A mouse click, or Space
// or Enter while the button has the focus, raises OnClick.
#pragma once

#include "toolkit/controls/WinControl.h"
#include "toolkit/graphics/Bitmap.h"

#include <string>

namespace qel {

class TBitBtn : public TWinControl {
  public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    std::string ClassName() const override { return "TBitBtn"; }

    std::string GetCaption() const;
    void SetCaption(const std::string& value);
    const TBitmap& GetGlyph() const { return glyph_; }
    // Copies the bitmap's pixels.
    void SetGlyph(const TBitmap& value);

  private:
    TBitmap glyph_;
};

} // namespace qel
