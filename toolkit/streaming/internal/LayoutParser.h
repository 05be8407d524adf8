// The parser of the stored-layout text: builds the tree of objects and their
// property values, without knowing any component class.
//
//   object Name: TClass          (or "object TClass" for an unnamed component)
//     Property = value           (properties first, in file order)
//     object Child: TOther ... end
//   end
//
// Values: 12, -3, $1F, 0x1F, 1.5, -1.7E308, True, clRed, 'it''s', 'a' + 'b',
// #13#10, [fsBold, fsItalic], ( 'one' 'two' ), { 424D... }. A syntax error
// throws ELayoutError naming its line.
#pragma once

#include "toolkit/streaming/LayoutLimits.h"
#include "toolkit/streaming/LayoutValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct TLayoutProperty {
    std::string name;
    TLayoutValue value;
    int line = 0;
};

struct TLayoutObject {
    std::string name; // empty for an unnamed component
    std::string className;
    int line = 0;
    std::vector<TLayoutProperty> properties;
    std::vector<TLayoutObject> children;
};

// A whole layout: exactly one object, then nothing but blanks and comments.
TLayoutObject ParseLayout(std::string_view text);

// One value in the layout's syntax and nothing else ("clRed", "-1.5E3",
// "[fsBold]"); throws ELayoutError for anything else.
TLayoutValue ParseLayoutValue(std::string_view text);

} // namespace qel
