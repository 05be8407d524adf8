/// @file
/// Makes the component classes (TGradFill, TColSel, TNumIO) known by name to
/// the stored-layout reader and writer and to anything that sets properties by
/// name (RegisterComponentClasses).
#pragma once

#include "qel/components/Export.h"

namespace qel {

/// Registers TGradFill, TColSel and TNumIO with their published properties.
///
/// A program that links Qel::components through CMake or pkg-config never
/// needs to call it: the package links a small object into every such program
/// that calls it before main, so a layout naming a component reads even when
/// the program's own code never mentions the class, whether the libraries are
/// shared or static. A program linked by other means calls it once before
/// reading a layout. Calling it again does nothing.
QEL_COMPONENTS_EXPORT void RegisterComponentClasses();

} // namespace qel
