// How the toolkit hands its fonts to Qt (its colours: QtColor.h). For the
// toolkit's own use (canvas text, native widgets); components and
// applications never include it.
//
// Faces the machine may lack are matched to metric-compatible ones where a
// close equivalent is commonly installed, so that text keeps its width.
#pragma once

#include "toolkit/graphics/GraphicsObjects.h"

#include <QFont>

namespace qel {

// Height < 0 is the character (em) size in pixels; Height > 0 the cell height,
// matched as closely as the face allows without exceeding it; 0 the default.
// Measuring a cell height needs the application object.
QFont ToQFont(const TFont& font);

} // namespace qel
