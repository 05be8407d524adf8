// Internal to the components: the registration of each component class in
// the class registry, defined beside the class it describes. Only
// RegisterComponentClasses (components/ComponentClasses.h) calls them.
#pragma once

namespace qel {

void RegisterGradFillClass();
void RegisterColSelClass();
void RegisterNumIOClass();

} // namespace qel
