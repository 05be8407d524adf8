// TLayoutValue: one property value as a stored layout writes it, the common
// currency of the layout's parser, its writer and the property registry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

struct TLayoutValue {
    enum class Kind : std::uint8_t { Integer, Float, String, Identifier, Set, StringList, Binary };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    long double real = 0;
    std::string text;                // String, Identifier
    std::vector<std::string> items;  // Set (identifiers), StringList
    std::vector<std::uint8_t> bytes; // Binary
    bool hex = false;                // Integer: written in hexadecimal

    static TLayoutValue Int(std::int64_t v);
    static TLayoutValue Hex(std::int64_t v);
    static TLayoutValue Real(long double v);
    static TLayoutValue Str(std::string v);
    static TLayoutValue Ident(std::string v);
    static TLayoutValue SetOf(std::vector<std::string> v);
    static TLayoutValue List(std::vector<std::string> v);
    static TLayoutValue Bytes(std::vector<std::uint8_t> v);

    friend bool operator==(const TLayoutValue&, const TLayoutValue&) = default;
};

} // namespace qel
