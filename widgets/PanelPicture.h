// Internal to widgets/: a gradient panel's picture as a QImage, the same for
// a widget's grab and for the widget-free renderer.
#pragma once

#include "components/gradient/Qel_gradfl.h"

#include <QImage>

namespace qel::widgets {

// The panel drawn at width x height logical pixels, on a screen of the given
// device pixel ratio (RGB32, the image's ratio set to it). The panel takes the
// size first, since its frame goes around its rectangle. A null image for no
// area, a ratio that is not positive, more pixels than a bitmap may hold or
// more than the memory available.
QImage PanelPicture(TGradFill& panel, int width, int height, qreal devicePixelRatio);

} // namespace qel::widgets
