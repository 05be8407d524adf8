/// @file
/// TLayoutValue: one property value as a stored layout writes it, the common
/// currency of the layout's parser, its writer and the property registry.
#pragma once

#include "qel/toolkit/Export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

/// One property value of a stored layout, as written in the text: which kind it
/// is and, in the field for that kind, what it holds.
///
/// A value says nothing about the property it is for; a property's conversion
/// (TPropertyInfo::Apply) checks the kind and refuses one that does not suit it.
/// Build values with the named constructors (TLayoutValue::Int(5),
/// TLayoutValue::Ident("clRed")), which set the kind and leave the other fields empty.
struct QEL_TOOLKIT_EXPORT TLayoutValue {
    /// The kind of a value, which says which field holds it.
    enum class Kind : std::uint8_t {
        Integer,    ///< A whole number, held in integer (12, -3, $1F, 0x1F).
        Float,      ///< A number with a fraction or exponent, held in real (-1.7E308).
        String,     ///< A quoted string, held in text (UTF-8) ('it''s').
        Identifier, ///< A bare word, held in text (True, clRed, a handler or component name).
        Set,        ///< Identifiers in brackets, held in items ([fsBold, fsItalic]).
        StringList, ///< Strings in parentheses, held in items (( 'one' 'two' )).
        Binary      ///< Hexadecimal bytes in braces, held in bytes ({ 424D... }).
    };
    Kind kind = Kind::Integer;       ///< Which of the fields below holds the value.
    std::int64_t integer = 0;        ///< Integer: the number.
    long double real = 0;            ///< Float: the number, in extended precision.
    std::string text;                ///< String, Identifier: the text, quotes removed.
    std::vector<std::string> items;  ///< Set (identifiers), StringList: in order.
    std::vector<std::uint8_t> bytes; ///< Binary: the bytes, in order.
    /// Integer: written in hexadecimal ($0000FF), as colours are; only the writer
    /// looks at it.
    bool hex = false;

    static TLayoutValue Int(std::int64_t v);                ///< An Integer, written in decimal.
    static TLayoutValue Hex(std::int64_t v);                ///< An Integer, written in hexadecimal.
    static TLayoutValue Real(long double v);                ///< A Float.
    static TLayoutValue Str(std::string v);                 ///< A String.
    static TLayoutValue Ident(std::string v);               ///< An Identifier.
    static TLayoutValue SetOf(std::vector<std::string> v);  ///< A Set of identifiers.
    static TLayoutValue List(std::vector<std::string> v);   ///< A StringList.
    static TLayoutValue Bytes(std::vector<std::uint8_t> v); ///< Binary data.

    /// Equal when every field is equal, hex included.
    friend bool operator==(const TLayoutValue&, const TLayoutValue&) = default;
};

} // namespace qel
