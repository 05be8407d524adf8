/// @file
/// Reads a stored layout into a root component (normally a form).
///
/// The root's object names the root's registered class; its name becomes the
/// root's Name. Nested objects create components in file order, owned by the
/// root and placed on the enclosing object, which must be a windowed control
/// (or the root) when they are controls. While reading, every component and the
/// root carry csLoading, and the stored properties are applied in file order
/// through their setters, except references to other components (a label's
/// FocusControl), which are applied once every component exists. Then Loaded
/// runs for the root and every created component in creation order, and last
/// the events are bound to the root's handlers (TComponent::RegisterMethod), so
/// that no handler can run while the layout is loading.
///
/// Any fault (syntax, unknown class, property or handler, a bad value, a setter
/// that throws) raises ELayoutError naming the line, and destroys every
/// component created so far: the root is left without any of them.
///
/// A position or size beyond the toolkit's geometry range (Control.h) is such
/// a bad value: "layout line 4: Width: 2147483647 is out of range (-16777215 to
/// 16777215)". So is a layout beyond the limits of LayoutLimits.h, which are far above what
/// any real form holds and keep the time and memory of a read in proportion to
/// the text: "layout line 9: more than 10000 items in Items".
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/streaming/LayoutError.h"
#include "toolkit/streaming/LayoutLimits.h"

#include <string_view>

namespace qel {

/// Reads the layout text into root, creating the components it describes.
///
/// The text is one object, then nothing but blanks and `//` comments:
///
/// @code
/// object MainForm: TForm                // name: class of the root
///   Caption = 'Gradient Fill Example'   // properties first, in file order
///   object GFQuad: TGradFill            // a component owned by the root
///     Left = 200
///     ColorFirst = clYellow
///   end
///   object TLabel                       // a component without a name
///     Caption = 'it''s'
///     Font.Style = [fsBold]
///   end
/// end
/// @endcode
///
/// Values are integers (12, -3, $1F, 0x1F), floats (-1.7E308), identifiers
/// (True, clRed, gtRadial, handler and component names), strings ('it''s',
/// 'a' + 'b', \#13\#10 for character codes), sets ([fsBold, fsItalic]), lists of
/// strings (( 'one' 'two' )) and binary data ({ 424D... }). Each value must suit
/// its property (see TClassBuilder); a component name must be new in the root.
///
/// Call it on a root without components of its own from an earlier read: the
/// names of the new components must not clash with existing ones. Use
/// CreateForm to make a form and read it in one step.
///
/// On ELayoutError every component created by this call is destroyed and the
/// root's Name is restored, but properties already applied to the root itself
/// keep their new values; a caller that keeps the root after a failure resets
/// what it relies on (CreateForm discards the form instead).
QEL_TOOLKIT_EXPORT void ReadLayout(TComponent& root, std::string_view text);

} // namespace qel
