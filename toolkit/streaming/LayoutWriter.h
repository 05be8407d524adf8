/// @file
/// Writes a root component (normally a form) and the components it owns as a
/// stored layout.
///
/// Components are written in creation order, each inside the object of its
/// Parent (or of the root), with their published properties in declaration
/// order under the declared-default rule, events as the names of the handlers
/// they were bound to. Reading the text back and writing it again gives the
/// same text. A component of an unregistered class, or a value that the layout
/// syntax cannot hold (a non-finite number), raises ELayoutError.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/streaming/LayoutError.h"

#include <string>

namespace qel {

/// The stored layout of root and every component it owns, as text that
/// ReadLayout reads back into an equal form.
///
/// A property is written only while it differs from its declared default (one
/// without a default always is); an event only when a layout bound it to a named
/// handler, so a handler assigned in code is not written, and neither is a
/// reference to a component without a name. Throws ELayoutError (line 0) for a
/// component whose class is not registered, a non-finite floating-point value,
/// or controls nested deeper than MaxLayoutDepth.
///
/// @code
/// TForm& form = *CreateForm<TForm>(layout);
/// form.SetCaption("Renamed");
/// std::string text = WriteLayout(form); // the layout with the new Caption
/// @endcode
QEL_TOOLKIT_EXPORT std::string WriteLayout(const TComponent& root);

} // namespace qel
