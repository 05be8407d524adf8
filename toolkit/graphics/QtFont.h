// How the toolkit hands its fonts and colours to Qt. For the toolkit's own use
// (canvas text, native widgets); components and applications never include it.
//
// Faces the machine may lack are matched to metric-compatible ones where a
// close equivalent is commonly installed, so that text keeps its width.
#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/GraphicsObjects.h"

#include <QColor>
#include <QFont>

namespace qel {

// Height < 0 is the character (em) size in pixels; Height > 0 the cell height,
// matched as closely as the face allows without exceeding it; 0 the default.
// Measuring a cell height needs the application object.
QFont ToQFont(const TFont& font);

// The colour's current RGB value (system colours resolved).
QColor ToQColor(TColor color);

} // namespace qel
