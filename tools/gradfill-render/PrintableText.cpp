/*
 * Rewrites a message's text byte by byte, spelling out control characters so that it stays on one
 * line; Hex formats those without a short escape.
 */
#include "tools/gradfill-render/PrintableText.h"

#include <cstdio>

namespace qel::render {

namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (c < 0x20 || c == 0x7F)
            shown += Hex("\\x%02x", c);
        else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            shown += Hex("\\u%04x", next);
            ++i;
        } else
            shown += char(c);
    }
    return shown;
}

} // namespace qel::render
