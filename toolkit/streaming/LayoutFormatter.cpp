// Writes layout trees and values as text.
#include "toolkit/streaming/internal/LayoutFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qel {

namespace {

constexpr int BytesPerLine = 32;

// The hex form is padded to eight digits, so 255 becomes $000000FF; larger values take as many as
// they need. A negative number is written in decimal even when marked hex, since its two's
// complement digits would be out of range for TLayoutLexer::Number.
std::string FormatInteger(const TLayoutValue& v) {
    if (!v.hex || v.integer < 0)
        return std::to_string(v.integer);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "$%08llX", static_cast<unsigned long long>(v.integer));
    return buffer;
}

// The shortest decimal form that reads back as the same extended value, with
// a '.' or an exponent so that it reads back as a floating-point number.
std::string FormatReal(long double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string raw(buffer, result.ptr);
    std::string text;
    const auto e = raw.find('e');
    if (e == std::string::npos) {
        text = raw;
        // A whole number such as 3 becomes 3.0, as the lexer would otherwise make an Integer token
        // of it.
        if (text.find('.') == std::string::npos)
            text += ".0";
        return text;
    }
    // to_chars writes 1e+20 or 1e-05; dropping the plus sign and the leading zeros gives 1E20 and
    // 1E-5. The exponent alone marks the number as floating point, so no .0 is needed.
    text = raw.substr(0, e) + 'E';
    std::size_t k = e + 1;
    if (raw[k] == '+' || raw[k] == '-') {
        if (raw[k] == '-')
            text += '-';
        ++k;
    }
    while (k + 1 < raw.size() && raw[k] == '0')
        ++k;
    return text + raw.substr(k);
}

// A control byte closes the open quoted run and is written as # and its decimal code, so a tab
// between a and b gives 'a'#9'b'. A quote is doubled inside its run, and bytes from 0x80 up stay
// there unchanged. The pieces must touch, because the lexer joins only adjacent ones.
std::string FormatString(const std::string& s) {
    if (s.empty())
        return "''";
    std::string out;
    bool quoted = false;
    for (char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            if (quoted)
                out += '\'';
            quoted = false;
            out += '#' + std::to_string(byte);
            continue;
        }
        if (!quoted)
            out += '\'';
        quoted = true;
        out += c;
        if (c == '\'')
            out += '\'';
    }
    if (quoted)
        out += '\'';
    return out;
}

// A new line starts before bytes 0, 32, 64 and so on: no bytes give {}, and 33 give lines of 64
// and 2 digits. The two digits of a byte stay together, as TLayoutLexer::Binary requires.
std::string FormatBytes(const std::vector<std::uint8_t>& bytes, int indent) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "{";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (k % BytesPerLine == 0)
            out += '\n' + std::string(std::size_t(indent) + 2, ' ');
        out += digits[bytes[k] >> 4];
        out += digits[bytes[k] & 15];
    }
    return out + "}";
}

// Appends to the one out string while recursing, two columns deeper per level, with an object's
// properties ahead of its children. An empty name drops the colon too.
void FormatObject(const TLayoutObject& object, int indent, std::string& out) {
    const std::string pad(std::size_t(indent), ' ');
    out += pad + "object ";
    if (!object.name.empty())
        out += object.name + ": ";
    out += object.className + '\n';
    for (const auto& property : object.properties)
        out += pad + "  " + property.name + " = " + FormatValue(property.value, indent + 2) + '\n';
    for (const auto& child : object.children)
        FormatObject(child, indent + 2, out);
    out += pad + "end\n";
}

} // namespace

std::string FormatValue(const TLayoutValue& value, int indent) {
    switch (value.kind) {
    case TLayoutValue::Kind::Integer:
        return FormatInteger(value);
    case TLayoutValue::Kind::Float:
        return FormatReal(value.real);
    case TLayoutValue::Kind::String:
        return FormatString(value.text);
    case TLayoutValue::Kind::Identifier:
        return value.text;
    case TLayoutValue::Kind::Set: {
        std::string out = "[";
        for (std::size_t k = 0; k < value.items.size(); ++k)
            out += (k ? ", " : "") + value.items[k];
        return out + "]";
    }
    case TLayoutValue::Kind::StringList: {
        // Each item needs its own line: the lexer would read 'a' directly followed by 'b' as the
        // single string a'b.
        std::string out = "(";
        for (const auto& item : value.items)
            out += '\n' + std::string(std::size_t(indent) + 2, ' ') + FormatString(item);
        return out + ")";
    }
    case TLayoutValue::Kind::Binary:
        return FormatBytes(value.bytes, indent);
    }
    return {};
}

// Gives a one-line form: a String appears without quotes or # codes, line breaks become spaces,
// and text over 40 bytes is cut there and ends in three dots.
std::string DescribeValue(const TLayoutValue& value) {
    constexpr std::size_t MaxLength = 40;
    std::string text = value.kind == TLayoutValue::Kind::String ? value.text : FormatValue(value);
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    if (text.size() > MaxLength)
        text = text.substr(0, MaxLength) + "...";
    return text;
}

std::string FormatLayout(const TLayoutObject& root) {
    std::string out;
    FormatObject(root, 0, out);
    return out;
}

} // namespace qel
