/*
 * Paints one entry of the colour selector in the colours of the host's palette, which is read
 * again at each draw. The entry's state first settles the colour group and the roles; then
 * background, swatch and name are drawn in that order, each over the one before.
 */
#include "widgets/PaletteColorList.h"

#include "toolkit/graphics/QtColor.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace qel::widgets {

namespace {

TColor Plain(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role) {
    return PlainColorOf(palette.color(group, role));
}

} // namespace

void TPaletteColSel::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    // An index outside the list, such as -1, draws nothing.
    if (Index < 0 || Index >= GetItems().Count())
        return;
    const QPalette& palette = host_.palette();
    const bool enabled = GetEnabled();
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    // The closed box shows the selection as a stock combo box does, unhighlighted.
    const bool highlighted =
        enabled && State.Contains(odSelected) && !State.Contains(odComboBoxEdit);
    const TColor background =
        Plain(palette, group, highlighted ? QPalette::Highlight : QPalette::Base);
    const TColor text =
        Plain(palette, group, highlighted ? QPalette::HighlightedText : QPalette::Text);

    TCanvas& canvas = GetCanvas();
    canvas.GetBrush().SetColor(background);
    canvas.FillRect(Rect);

    // Entries count from 0 and slots from 1, so entry 0 shows slot 1.
    const bool isSlot = Index < GetNumColors();
    // A swatch wider than the entry shows as wide as the entry.
    const int barWidth = isSlot ? std::min(GetColorBarWidth(), Rect.Width()) : 0;
    if (barWidth > 0) {
        canvas.GetPen().SetColor(text);
        canvas.GetBrush().SetColor(enabled ? ColorToRGB(GetSlotColor(Index + 1))
                                           : Plain(palette, group, QPalette::Button));
        canvas.Rectangle(Rect.Left + 3, Rect.Top + 2, Rect.Left + 3 + barWidth, Rect.Bottom - 2);
    }

    const std::string& name = isSlot ? GetSlotName(Index + 1) : GetItems()[Index];
    // The swatch left its own colour in the brush, so the background is set again before the text.
    canvas.GetBrush().SetColor(background);
    canvas.GetFont().SetColor(text);
    // With a swatch 20 wide, the outline runs from Left + 3 to Left + 23 and the name starts at
    // Left + 26; without one it starts at Left + 6.
    const int textLeft = Rect.Left + barWidth + 6;
    canvas.TextRect(TRect{Rect.Left + barWidth + 3, Rect.Top, Rect.Right, Rect.Bottom}, textLeft,
                    Rect.Top + (Rect.Height() - canvas.TextHeight(name)) / 2, name);
}

} // namespace qel::widgets
