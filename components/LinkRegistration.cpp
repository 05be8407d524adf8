// Linked as an object file into every program that links the components
// library, never through an archive, so no linker can leave it out: it
// registers the component classes before main, whatever else the program
// names. Static archives drop unreferenced members, and shared libraries
// linked --as-needed are dropped when nothing refers to them; this object
// refers to the library itself.
#include "components/ComponentClasses.h"

namespace {

const bool registered = (qel::RegisterComponentClasses(), true);

} // namespace
