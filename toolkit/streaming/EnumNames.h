/// @file
/// The names of an enumeration's values as a stored layout writes them, found
/// from the enumeration alone. They are declared once, beside the enumeration,
/// as a function EnumNamesOf taking a value of it and giving the names by
/// ordinal (an ordinal past the last name has none):
///
/// @code
/// enum TMyShape : std::uint8_t { msSquare, msRound };
/// constexpr std::array<const char*, 2> EnumNamesOf(TMyShape) { return {"msSquare", "msRound"}; }
/// @endcode
///
/// EnumNames<TMyShape>() then finds them by argument-dependent lookup, so the
/// header that declares the enumeration needs nothing of the streaming layer.
/// The registry's Enum<TMyShape>(name, get, set, def) takes its names from
/// there, and so can any tool that prints or parses the names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

/// The names of E's values by ordinal, as EnumNamesOf(E) declares them beside E
/// (usually a std::array of C strings). Fails to compile for an enumeration
/// without EnumNamesOf.
template <class E> constexpr auto EnumNames() {
    return EnumNamesOf(E{});
}

/// The name of value ("gtRadial"), or an empty view for an ordinal without one
/// (a value past the last name, which a one-byte enumeration can still hold).
template <class E> constexpr std::string_view EnumName(E value) {
    const auto names = EnumNames<E>();
    const auto k = static_cast<std::size_t>(value);
    return k < names.size() ? std::string_view(names[k]) : std::string_view();
}

/// Names as a message or a listing shows them, separated by commas:
/// "gmNone, gmHoriz, gmVert, gmBoth".
template <class Names> std::string JoinedNames(const Names& names) {
    std::string joined;
    for (const auto& name : names) {
        if (!joined.empty())
            joined += ", ";
        joined += name;
    }
    return joined;
}

/// E's names by ordinal as strings, the form TClassBuilder::Enum and the
/// property's TPropertyType hold them in.
template <class E> std::vector<std::string> EnumNameList() {
    const auto names = EnumNames<E>();
    return {names.begin(), names.end()};
}

} // namespace qel
