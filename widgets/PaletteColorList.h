// Internal to widgets/: the colour selector as QelColorSelector shows it, a
// TColSel that draws its entries in the colours of the host widget's
// palette() instead of the component's fixed black on white.
//
// An entry is its swatch, in the slot's exact colour, then its name: in Text
// on Base, the entry under the cursor of the open list in HighlightedText on
// Highlight, and a disabled selector's in the Disabled group's colours with a
// grey swatch, as the component greys its own. The swatch's outline is the
// text colour of the entry, which the palette makes contrast with the
// background behind it. An entry past the colour slots (the "Custom…" entry)
// shows its text alone. The focus shows as the style shows it, without the
// toolkit's dotted rectangle.
#pragma once

#include "components/colsel/Qel_Colsel.h"

class QWidget;

namespace qel::widgets {

class TPaletteColSel final : public TColSel {
  public:
    // Draws in the palette of host, which outlives the selector.
    explicit TPaletteColSel(const QWidget& host) : TColSel(nullptr), host_(host) {}

    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;

  protected:
    // The host's style shows the focus, as on a stock combo box.
    bool ShowsFocusRect() const override { return false; }

  private:
    const QWidget& host_;
};

} // namespace qel::widgets
