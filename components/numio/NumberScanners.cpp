// The four integer scanners share one frame: skip blanks, optional extras, then
// accumulate digits modulo 2^32.
#include "components/numio/NumberScanners.h"

#include <algorithm>

namespace qel {

namespace {

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The value of c as a digit in base (2, 8, 10 or 16), or -1.
int DigitValue(char c, unsigned base) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const char upper = AsciiUpper(c);
    for (unsigned k = 0; k < base; ++k)
        if (digits[k] == upper)
            return int(k);
    return -1;
}

// Brings a start position into 1 .. length + 1.
void NormalizeStart(const std::string& text, int& pos) {
    pos = std::clamp(pos, 1, int(text.size()) + 1);
}

// Skips blanks but never the last character.
void SkipBlanks(const std::string& text, int& pos) {
    while (pos < int(text.size()) && text[std::size_t(pos) - 1] == ' ')
        ++pos;
}

// Accumulates digits of base from pos on; stops on the first other character.
// A "$" at position 1 is skipped when skipDollarAtStart is set.
std::uint32_t ScanDigits(const std::string& text, int& pos, unsigned base,
                         bool skipDollarAtStart = false) {
    std::uint32_t result = 0;
    while (pos <= int(text.size())) {
        const char c = text[std::size_t(pos) - 1];
        const int digit = DigitValue(c, base);
        if (digit >= 0)
            result = result * base + std::uint32_t(digit);
        else if (!(skipDollarAtStart && c == '$' && pos == 1))
            break;
        ++pos;
    }
    return result;
}

std::int32_t ScanUnsigned(const std::string& text, int& pos, unsigned base,
                          bool skipDollarAtStart = false) {
    NormalizeStart(text, pos);
    SkipBlanks(text, pos);
    return std::int32_t(ScanDigits(text, pos, base, skipDollarAtStart));
}

} // namespace

std::int32_t ScanBin(const std::string& text, int& pos) {
    return ScanUnsigned(text, pos, 2);
}

std::int32_t ScanOct(const std::string& text, int& pos) {
    return ScanUnsigned(text, pos, 8);
}

std::int32_t ScanHex(const std::string& text, int& pos) {
    return ScanUnsigned(text, pos, 16, true);
}

std::int32_t ScanInt(const std::string& text, int& pos) {
    NormalizeStart(text, pos);
    if (text.empty())
        return 0;
    SkipBlanks(text, pos);
    bool negative = false;
    if (pos <= int(text.size())) {
        const char sign = text[std::size_t(pos) - 1];
        if (sign == '-' || sign == '+') {
            negative = sign == '-';
            ++pos;
        }
    }
    const std::uint32_t magnitude = ScanDigits(text, pos, 10);
    return std::int32_t(negative ? 0u - magnitude : magnitude);
}

} // namespace qel
