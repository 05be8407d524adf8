// Conversions between layout values and property types, with the messages a
// layout author sees when a value does not suit its property.
#include "toolkit/streaming/EnumNames.h"
#include "toolkit/streaming/internal/LayoutFormatter.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace qel::detail {

namespace {

// A style's position in this table is its ordinal. ToFontStyles turns a position into a TFontStyle
// and FromFontStyles goes the other way, so both rely on the names standing in ordinal order.
constexpr auto fontStyleNames = EnumNames<TFontStyle>();

// Marked noreturn so that value-returning conversions such as ToBool and ToReal can end in a call
// to it without a return statement.
[[noreturn]] void Refuse(const std::string& property, const std::string& expected,
                         const TLayoutValue& v) {
    throw EPropertyError(property + ": expected " + expected + ", got '" + DescribeValue(v) + "'");
}

} // namespace

// Outside the anonymous namespace because the ToFloat template in PropertyKinds.h calls it too.
void ThrowOutOfRange(const TLayoutValue& v, const std::string& property) {
    throw EPropertyError(property + ": " + DescribeValue(v) + " is out of range");
}

std::int32_t ToInt32(const TLayoutValue& v, const std::string& property) {
    if (v.kind != TLayoutValue::Kind::Integer)
        Refuse(property, "an integer", v);
    // The test comes before the cast: 2147483648 is refused here instead of being narrowed to a
    // different number.
    if (v.integer < std::numeric_limits<std::int32_t>::min() ||
        v.integer > std::numeric_limits<std::int32_t>::max())
        ThrowOutOfRange(v, property);
    return static_cast<std::int32_t>(v.integer);
}

std::int32_t ToInt32In(const TLayoutValue& v, const std::string& property, std::int32_t min,
                       std::int32_t max) {
    // A wrong kind, or a number beyond 32 bits, throws here with ToInt32's message, which names no
    // bounds. With bounds of 0 to 100, 3000000000 is refused here and 101 by the test below.
    const std::int32_t value = ToInt32(v, property);
    if (value < min || value > max)
        throw EPropertyError(property + ": " + DescribeValue(v) + " is out of range (" +
                             std::to_string(min) + " to " + std::to_string(max) + ")");
    return value;
}

bool ToBool(const TLayoutValue& v, const std::string& property) {
    if (v.kind == TLayoutValue::Kind::Identifier) {
        if (v.text == "True")
            return true;
        if (v.text == "False")
            return false;
    }
    // Other identifiers end here as well as other kinds, so 'true' and the integer 1 are both
    // refused.
    Refuse(property, "True or False", v);
}

TColor ToColor(const TLayoutValue& v, const std::string& property) {
    if (v.kind == TLayoutValue::Kind::Identifier) {
        if (auto color = IdentToColor(v.text))
            return *color;
        Refuse(property, "a colour", v);
    }
    if (v.kind != TLayoutValue::Kind::Integer)
        Refuse(property, "a colour", v);
    // $80000005 and -2147483643 name the same system colour.
    if (v.integer < std::numeric_limits<std::int32_t>::min() ||
        v.integer > std::numeric_limits<std::uint32_t>::max())
        ThrowOutOfRange(v, property);
    // The unsigned cast works modulo 2^32: -2147483643 + 4294967296 = 2147483653, which is
    // $80000005.
    return static_cast<TColor>(static_cast<std::uint32_t>(v.integer));
}

long double ToReal(const TLayoutValue& v, const std::string& property) {
    if (v.kind == TLayoutValue::Kind::Float)
        return v.real;
    // A whole number in the layout arrives as an Integer, so a floating-point property has to take
    // that kind too.
    if (v.kind == TLayoutValue::Kind::Integer)
        return static_cast<long double>(v.integer);
    Refuse(property, "a number", v);
}

// Nothing is converted: the integer 5 is refused, not turned into '5'.
std::string ToString(const TLayoutValue& v, const std::string& property) {
    if (v.kind != TLayoutValue::Kind::String)
        Refuse(property, "a string", v);
    return v.text;
}

std::vector<std::string> ToStringList(const TLayoutValue& v, const std::string& property) {
    if (v.kind != TLayoutValue::Kind::StringList)
        Refuse(property, "a list of strings", v);
    return v.items;
}

std::vector<std::uint8_t> ToBytes(const TLayoutValue& v, const std::string& property) {
    if (v.kind != TLayoutValue::Kind::Binary)
        Refuse(property, "binary data", v);
    return v.bytes;
}

int ToEnumOrdinal(const TLayoutValue& v, const std::vector<std::string>& names,
                  const std::string& property) {
    if (v.kind == TLayoutValue::Kind::Identifier) {
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == v.text)
                return int(k);
    }
    // The writer writes an ordinal without a name as its number; read it back
    // (within the one-byte range of every enumeration of the toolkit).
    if (v.kind == TLayoutValue::Kind::Integer && v.integer >= std::int64_t(names.size()) &&
        v.integer <= std::numeric_limits<std::uint8_t>::max())
        return int(v.integer);
    // Unknown identifiers and integers below names.size() end here too. With four names, 2 is
    // refused while 4 to 255 pass, so a named ordinal must be given by its identifier.
    Refuse(property, "one of " + JoinedNames(names), v);
}

TFontStyles ToFontStyles(const TLayoutValue& v, const std::string& property) {
    const std::string expected = "a set of " + JoinedNames(EnumNameList<TFontStyle>());
    if (v.kind != TLayoutValue::Kind::Set)
        Refuse(property, expected, v);
    TFontStyles styles;
    for (const auto& item : v.items) {
        auto it = std::find(fontStyleNames.begin(), fontStyleNames.end(), item);
        if (it == fontStyleNames.end())
            throw EPropertyError(property + ": unknown font style '" + item + "'");
        styles.Include(TFontStyle(it - fontStyleNames.begin()));
    }
    return styles;
}

TLayoutValue FromColor(TColor c) {
    const std::string name = ColorToString(c);
    // Compares with 0 to test for a prefix: only a name that starts with "cl" is written as an
    // identifier. Other colours go out as an unsigned 32-bit number, a range ToColor accepts in
    // full.
    if (name.rfind("cl", 0) == 0)
        return TLayoutValue::Ident(name);
    return TLayoutValue::Hex(static_cast<std::uint32_t>(c));
}

TLayoutValue FromFontStyles(TFontStyles s) {
    std::vector<std::string> items;
    // Walking the table rather than the set fixes the order of the names, so equal sets give equal
    // text.
    for (std::size_t k = 0; k < fontStyleNames.size(); ++k)
        if (s.Contains(TFontStyle(k)))
            items.emplace_back(fontStyleNames[k]);
    return TLayoutValue::SetOf(std::move(items));
}

TLayoutValue FromBool(bool b) {
    return TLayoutValue::Ident(b ? "True" : "False");
}

long double ParseReal(std::string_view text) {
    // std::from_chars does not accept a leading plus sign, so one is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code covers empty text, text that is no number and overflow. The end check catches
    // trailing characters: "1.5x" parses as 1.5 but stops at the x.
    if (error != std::errc() || end != text.data() + text.size())
        throw EPropertyError("'" + std::string(text) + "' is not a number in range");
    return value;
}

// Checks the name only. Whether the handler's type fits the event is decided by
// TEventProperty::Handler, which casts the returned std::any.
const std::any& FindHandler(const TLayoutValue& v, TComponent* root, const std::string& property) {
    if (v.kind != TLayoutValue::Kind::Identifier)
        Refuse(property, "a handler name", v);
    // A null root takes the same path as an unknown name and raises the same error.
    const std::any* handler = root ? root->FindMethod(v.text) : nullptr;
    if (!handler)
        throw EPropertyError(property + ": unknown handler '" + v.text + "'");
    return *handler;
}

// TReferenceProperty::Validate checks only the value's kind, so a name that matches no component
// is first refused here, during Apply. The component's type is tested afterwards by the caller's
// dynamic_cast.
TComponent& FindReferenced(const TLayoutValue& v, TComponent* root, const std::string& property) {
    if (v.kind != TLayoutValue::Kind::Identifier)
        Refuse(property, "a component's name", v);
    TComponent* found = nullptr;
    if (root)
        found = root->FindComponent(v.text);
    if (!found)
        throw EPropertyError(property + ": no component named '" + v.text + "'");
    return *found;
}

} // namespace qel::detail
