// FormatNum: the value is first written as 18 correctly rounded digits, which
// are then cut to the digits shown, rounding half up.
#include "components/numio/FormatNum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qel {

namespace {

constexpr int MaxWidth = 255;
constexpr int MaxDecimals = 216;
constexpr int MaxSignificant = 18;
constexpr long double FixedFormLimit = 1E36L;

// A magnitude as decimal digits: digits[0 .. intDigits) before the point, the
// rest after it (intDigits may be negative or exceed the digits held).
struct Digits {
    std::string digits;
    int intDigits = 0;
};

std::string ToChars(long double magnitude, std::chars_format format) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, format, 17);
    return std::string(buffer, result.ptr);
}

// The units digit and 17 decimals; for magnitudes below 10 only.
Digits FixedDigits(long double magnitude) {
    const std::string text = ToChars(magnitude, std::chars_format::fixed);
    const std::size_t point = text.find('.');
    return {text.substr(0, point) + text.substr(point + 1), int(point)};
}

// The first 18 significant digits.
Digits SignificantDigits(long double magnitude) {
    const std::string text = ToChars(magnitude, std::chars_format::scientific);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    return {text.substr(0, 1) + text.substr(2, e - 2), exponent + 1};
}

// Keeps the first `keep` digits, rounding half up on the first digit cut off
// and padding with zeros; a carry out of the first digit adds a digit in front.
void CutHalfUp(Digits& d, std::size_t keep) {
    const bool roundUp = keep < d.digits.size() && d.digits[keep] >= '5';
    d.digits.resize(keep, '0');
    if (!roundUp)
        return;
    for (std::size_t k = keep; k-- > 0;) {
        if (d.digits[k] != '9') {
            ++d.digits[k];
            return;
        }
        d.digits[k] = '0';
    }
    d.digits.insert(d.digits.begin(), '1');
    ++d.intDigits;
}

std::string FixedForm(long double value, int decimals) {
    const long double magnitude = std::fabs(value);
    Digits d = magnitude < 10 ? FixedDigits(magnitude) : SignificantDigits(magnitude);
    CutHalfUp(d, std::size_t(d.intDigits + decimals));
    std::string text;
    if (std::signbit(value))
        text.push_back('-');
    text.append(d.digits, 0, std::size_t(d.intDigits));
    if (decimals > 0)
        text.append(1, '.').append(d.digits, std::size_t(d.intDigits));
    return text;
}

std::string ExponentForm(long double value, int width) {
    const int shown = std::clamp(width - 8, 2, MaxSignificant);
    Digits d = SignificantDigits(std::fabs(value));
    CutHalfUp(d, std::size_t(shown));
    d.digits.resize(std::size_t(shown)); // a carry added a digit in front
    const int exponent = d.intDigits - 1;

    std::string text(std::size_t(std::max(0, width - (shown + 8))), ' ');
    text += std::signbit(value) ? '-' : ' ';
    text += d.digits.substr(0, 1) + "." + d.digits.substr(1) + "E";
    text += exponent < 0 ? '-' : '+';
    const std::string expDigits = std::to_string(std::abs(exponent));
    text += std::string(4 - std::min<std::size_t>(4, expDigits.size()), '0') + expDigits;
    return text;
}

// The exponent form with the exponent cut to two digits, or asterisks when
// it needs more.
std::string ShortExponentForm(long double value, int width) {
    std::string text = ExponentForm(value, std::min(width + 2, MaxWidth));
    const std::size_t expAt = text.size() - 4;
    const bool fits = text[expAt] == '0' && text[expAt + 1] == '0';
    text.erase(expAt, 2);
    if (!fits)
        text.assign(text.size(), '*');
    return text;
}

std::string NonFinite(long double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

void PadWithZeros(std::string& text) {
    const std::size_t digitsAt = text.find_first_not_of(' ');
    if (digitsAt == std::string::npos)
        return;
    std::fill_n(text.begin(), digitsAt, '0');
    if (text[digitsAt] == '-') {
        text[digitsAt] = '0';
        text[0] = '-';
    }
}

} // namespace

std::string FormatNum(long double value, int width, int decimals) {
    const int fieldWidth = int(std::min<long long>(std::llabs(width), MaxWidth));
    std::string text;
    if (!std::isfinite(value))
        text = NonFinite(value);
    else if (decimals == -2)
        text = ShortExponentForm(value, fieldWidth);
    else if (decimals < 0 || std::fabs(value) >= FixedFormLimit)
        text = ExponentForm(value, fieldWidth);
    else
        text = FixedForm(value, std::min(decimals, MaxDecimals));

    if (int(text.size()) < fieldWidth)
        text.insert(0, std::size_t(fieldWidth) - text.size(), ' ');
    if (width < 0)
        PadWithZeros(text);
    return text;
}

} // namespace qel
