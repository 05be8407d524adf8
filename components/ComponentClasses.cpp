/*
 * Registers the three component classes on the first call, with a static local's initialiser as
 * guard.
 */
#include "components/ComponentClasses.h"

#include "components/internal/ClassRegistrations.h"

namespace qel {

void RegisterComponentClasses() {
    static const bool registered =
        (RegisterGradFillClass(), RegisterColSelClass(), RegisterNumIOClass(), true);
    (void)registered;
}

} // namespace qel
