// The names of an enumeration's values as a stored layout writes them, found
// from the enumeration alone. They are declared once, beside the enumeration,
// as a function EnumNamesOf taking a value of it and giving the names by
// ordinal (an ordinal past the last name has none):
//
//   enum TMyShape : std::uint8_t { msSquare, msRound };
//   constexpr std::array<const char*, 2> EnumNamesOf(TMyShape) { return {"msSquare", "msRound"}; }
//
// EnumNames<TMyShape>() then finds them by argument-dependent lookup, so the
// header that declares the enumeration needs nothing of the streaming layer.
// The registry's Enum<TMyShape>(name, get, set, def) takes its names from
// there, and so can any tool that prints or parses the names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

template <class E> constexpr auto EnumNames() {
    return EnumNamesOf(E{});
}

// The name of value, or an empty view for an ordinal without one.
template <class E> constexpr std::string_view EnumName(E value) {
    const auto names = EnumNames<E>();
    const auto k = static_cast<std::size_t>(value);
    return k < names.size() ? std::string_view(names[k]) : std::string_view();
}

template <class E> std::vector<std::string> EnumNameList() {
    const auto names = EnumNames<E>();
    return {names.begin(), names.end()};
}

} // namespace qel
