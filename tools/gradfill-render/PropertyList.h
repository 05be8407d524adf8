// The table that gradfill-render --list prints: every settable property with
// its type, its value on a new panel and the values it takes, all read from
// the property registry.
#pragma once

#include <ostream>

namespace qel::render {

void PrintPropertyList(std::ostream& out);

} // namespace qel::render
