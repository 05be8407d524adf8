/*
 * Builds layout values, one function for each kind. Each starts from a default value and sets the
 * kind together with the single field that kind uses, so equality, which compares all fields, is
 * not disturbed by leftovers. Text, lists and bytes are taken by value and moved in, which spares
 * a copy when the caller passes a temporary.
 */
#include "toolkit/streaming/LayoutValue.h"

#include <utility>

namespace qel {

TLayoutValue TLayoutValue::Int(std::int64_t v) {
    TLayoutValue r;
    r.kind = Kind::Integer;
    r.integer = v;
    return r;
}

TLayoutValue TLayoutValue::Hex(std::int64_t v) {
    // Hex is not a kind of its own: $1F and 31 carry the same number but compare unequal, because
    // the flag differs.
    TLayoutValue r = Int(v);
    r.hex = true;
    return r;
}

TLayoutValue TLayoutValue::Real(long double v) {
    TLayoutValue r;
    r.kind = Kind::Float;
    r.real = v;
    return r;
}

TLayoutValue TLayoutValue::Str(std::string v) {
    TLayoutValue r;
    r.kind = Kind::String;
    r.text = std::move(v);
    return r;
}

TLayoutValue TLayoutValue::Ident(std::string v) {
    TLayoutValue r;
    r.kind = Kind::Identifier;
    r.text = std::move(v);
    return r;
}

TLayoutValue TLayoutValue::SetOf(std::vector<std::string> v) {
    TLayoutValue r;
    r.kind = Kind::Set;
    r.items = std::move(v);
    return r;
}

TLayoutValue TLayoutValue::List(std::vector<std::string> v) {
    TLayoutValue r;
    r.kind = Kind::StringList;
    r.items = std::move(v);
    return r;
}

TLayoutValue TLayoutValue::Bytes(std::vector<std::uint8_t> v) {
    TLayoutValue r;
    r.kind = Kind::Binary;
    r.bytes = std::move(v);
    return r;
}

} // namespace qel
