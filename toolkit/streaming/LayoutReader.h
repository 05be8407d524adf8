// Reads a stored layout into a root component (normally a form).
//
// The root's object names the root's registered class; its name becomes the
// root's Name. Nested objects create components in file order, owned by the
// root and placed on the enclosing object, which must be a windowed control
// (or the root) when they are controls. While reading, every component and the
// root carry csLoading, and the stored properties are applied in file order
// through their setters, except references to other components (a label's
// FocusControl), which are applied once every component exists. Then Loaded
// runs for the root and every created component in creation order, and last
// the events are bound to the root's handlers (TComponent::RegisterMethod), so
// that no handler can run while the layout is loading.
//
// Any fault (syntax, unknown class, property or handler, a bad value, a setter
// that throws) raises ELayoutError naming the line, and destroys every
// component created so far: the root is left without any of them.
//
// A position or size beyond the toolkit's geometry range (Control.h) is such
// a bad value: "layout line 4: Width: 2147483647 is out of range (-16777215 to
// 16777215)". So is a layout beyond the limits of LayoutLimits.h, which are far above what
// any real form holds and keep the time and memory of a read in proportion to
// the text: "layout line 9: more than 10000 items in Items".
#pragma once

#include "toolkit/controls/Component.h"
#include "toolkit/streaming/LayoutError.h"
#include "toolkit/streaming/LayoutLimits.h"

#include <string_view>

namespace qel {

void ReadLayout(TComponent& root, std::string_view text);

} // namespace qel
