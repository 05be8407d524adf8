/*
 * Prints a table of the settable properties, taking the names from SettableNames and the type and
 * default from the registry entry that SettableProperty finds. The rows are gathered as text
 * first, because the column widths depend on all of them, and only then padded and written.
 */
#include "tools/gradfill-render/PropertyList.h"

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/streaming/EnumNames.h"
#include "toolkit/streaming/internal/LayoutFormatter.h"
#include "tools/gradfill-render/RenderArguments.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qel::render {

namespace {

// The first matching test wins: enumeration names are tried before the type's own name, and a type
// that no test knows gets the general phrase at the end.
std::string AllowedValues(const TPropertyType& type) {
    if (!type.enumNames.empty())
        return JoinedNames(type.enumNames);
    if (type.name == "Boolean")
        return "True, False";
    if (type.name == "TColor")
        return "a colour name (clRed, clBtnFace, ...), #RRGGBB, $00BBGGRR or 0x00BBGGRR";
    if (type.name == "Integer") {
        // A range of 1 to 100 that does not refuse outsiders prints as "1..100 (other integers are
        // clamped into it)".
        if (type.range)
            return std::to_string(type.range->min) + ".." + std::to_string(type.range->max) +
                   (type.range->outsideRefused ? " (others are refused)"
                                               : " (other integers are clamped into it)");
        return std::to_string(std::numeric_limits<std::int32_t>::min()) + ".." +
               std::to_string(std::numeric_limits<std::int32_t>::max());
    }
    return "as in a stored layout";
}

struct TRow {
    std::string name, type, value, allowed;
};

} // namespace

void PrintPropertyList(std::ostream& out) {
    const TGradFill fill(nullptr);
    std::vector<TRow> rows = {{"NAME", "TYPE", "DEFAULT", "VALUES"}};
    for (const std::string name : SettableNames()) {
        const TPropertyInfo& property = SettableProperty(name);
        rows.push_back({name, property.GetType().name, FormatValue(property.Read(fill)),
                        AllowedValues(property.GetType())});
    }
    std::size_t nameWidth = 0, typeWidth = 0, valueWidth = 0;
    for (const TRow& row : rows) {
        nameWidth = std::max(nameWidth, row.name.size());
        typeWidth = std::max(typeWidth, row.type.size());
        valueWidth = std::max(valueWidth, row.value.size());
    }
    // The widths are maxima over these same rows, headings included, so the unsigned subtraction
    // cannot wrap. "Width" in a column 12 wide gets 9 spaces, two of them the gap.
    const auto padded = [](const std::string& text, std::size_t width) {
        return text + std::string(width + 2 - text.size(), ' ');
    };
    for (const TRow& row : rows)
        out << padded(row.name, nameWidth) << padded(row.type, typeWidth)
            << padded(row.value, valueWidth) << row.allowed << '\n';
    out << "Width x Height is at most " << TBitmap::MaxPixels << " pixels.\n";
}

} // namespace qel::render
