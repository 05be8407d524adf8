// Private to toolkit/controls: the Qt palette of the toolkit's own widgets.
//
// Unless the application follows the desktop's palette, every widget of the
// toolkit gets the palette of the classic system colours (ColorToRGB), so that
// native edits, lists and buttons match what the toolkit itself paints with
// clBtnFace, clWindow and clWindowText. The palette is set on each of the
// toolkit's widgets, never on the QApplication, which may be a host's.
#pragma once

class QPalette;
class QWidget;

namespace qel {

// The system colours as Qt palette roles.
QPalette SystemColorPalette();

// Gives a new widget of the toolkit the palette of the rule above.
void ApplyToolkitPalette(QWidget* widget);

} // namespace qel
