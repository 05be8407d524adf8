// Registration of the toolkit's own component classes (TComponent, the control
// bases, TForm and the standard controls) in the class registry.
#pragma once

namespace qel {

// Registers them once; the registry calls it on first lookup.
void RegisterStandardClasses();

} // namespace qel
