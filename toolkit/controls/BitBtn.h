/// @file
/// TBitBtn: a native push button with a caption and a glyph.
///
/// The glyph's bottom-left pixel colour is transparent. A mouse click, or Space
/// or Enter while the button has the focus, raises OnClick.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/graphics/Bitmap.h"

#include <string>

namespace qel {

/// A push button with a window of its own: it takes the focus, stands in the
/// tab chain and shows a caption beside an optional glyph.
///
/// @code
/// auto* exit = new TBitBtn(form);
/// exit->SetParent(form);
/// exit->SetBounds(8, 296, 177, 33);
/// exit->SetCaption("Exit");
/// exit->OnClick = [form](TObject*) { form->Close(); };
/// @endcode
///
/// OnClick comes from the user's press only: a click released over the
/// button, or Space or Enter while it has the focus. Calling Click raises it
/// from code.
class QEL_TOOLKIT_EXPORT TBitBtn : public TWinControl {
  public:
    /// Creates a button owned by AOwner: 75 x 25, no caption, no glyph, TabStop on.
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    std::string ClassName() const override { return "TBitBtn"; }

    /// The text on the button; empty by default.
    ///
    /// Screen readers read the button by it unless it has a name of its own
    /// (AccessibleName, or a label naming it).
    ///@{
    std::string GetCaption() const;
    void SetCaption(const std::string& value);
    ///@}
    /// The picture before the caption; empty by default.
    ///
    /// Setting it copies the bitmap's pixels, so the argument may go
    /// afterwards; it shows at its own size, with the pixels of its bottom-left
    /// pixel's colour left out. An empty bitmap removes the picture.
    ///@{
    const TBitmap& GetGlyph() const { return glyph_; }
    void SetGlyph(const TBitmap& value);
    ///@}

  private:
    TBitmap glyph_;
};

} // namespace qel
