// Writes a root component (normally a form) and the components it owns as a
// stored layout.
//
// Components are written in creation order, each inside the object of its
// Parent (or of the root), with their published properties in declaration
// order under the declared-default rule, events as the names of the handlers
// they were bound to. Reading the text back and writing it again gives the
// same text. A component of an unregistered class, or a value that the layout
// syntax cannot hold (a non-finite number), raises ELayoutError.
#pragma once

#include "toolkit/controls/Component.h"
#include "toolkit/streaming/LayoutError.h"

#include <string>

namespace qel {

std::string WriteLayout(const TComponent& root);

} // namespace qel
