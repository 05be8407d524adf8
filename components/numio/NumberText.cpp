#include "components/numio/NumberText.h"

#include "components/numio/FormatNum.h"
#include "components/numio/NumberScanners.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace qel {

namespace {

TInFormat ChooseByPrefix(char first) {
    switch (first) {
    case '$':
        return itHex;
    case '%':
        return itBin;
    case '&':
        return itOct;
    default:
        return itExp;
    }
}

void RemovePrefix(std::string& text, char prefix) {
    if (!text.empty() && text.front() == prefix)
        text.erase(0, 1);
}

// An exponent letter at the end, alone or with its sign, is still being typed:
// drop it so the entry so far counts. Returns whether it did.
bool CutUnfinishedExponent(std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return false;
    const bool last = e + 1 == text.size();
    const bool signLast = e + 2 == text.size() && (text.back() == '-' || text.back() == '+');
    if (last || signLast)
        text.erase(e);
    return last || signLast;
}

bool IsDigitOf(char c, TInFormat format) {
    return (c >= '0' && c <= '9') || (format == itHex && c >= 'a' && c <= 'f');
}

// Whether a text the scanner of format consumed whole holds a digit of its
// own, before any exponent.
bool HoldsDigit(const std::string& scanned, TInFormat format) {
    const std::string_view mantissa =
        std::string_view(scanned).substr(0, format == itExp ? scanned.find('e') : scanned.npos);
    return std::any_of(mantissa.begin(), mantissa.end(),
                       [format](char c) { return IsDigitOf(c, format); });
}

// Whether the digits an integer scanner consumed whole fit its 32-bit result:
// a signed one for decimal, 32 bits of digits for the other bases. The
// scanners wrap beyond that; the standard conversion tells where.
bool FitsThirtyTwoBits(const std::string& scanned, TInFormat format) {
    std::string_view digits = scanned;
    const auto drop = [&digits](char c) {
        if (!digits.empty() && digits.front() == c)
            digits.remove_prefix(1);
    };
    if (format == itInt) {
        drop('+');
        std::int32_t number = 0;
        return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec !=
               std::errc::result_out_of_range;
    }
    if (format == itHex)
        drop('$'); // the one ScanHex skips
    const int base = format == itHex ? 16 : format == itOct ? 8 : 2;
    std::uint32_t bits = 0;
    return std::from_chars(digits.data(), digits.data() + digits.size(), bits, base).ec !=
           std::errc::result_out_of_range;
}

// The digits of bits in base 2, 8 or 16, upper case, without leading zeros.
std::string DigitsOf(std::uint32_t bits, int base) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), bits, base);
    std::string text(digits.data(), written.ptr);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return text;
}

bool IntegerEntry(long double value, TInFormat format, std::string& text) {
    // NaN fails the range test.
    if (!(value >= INT32_MIN && value <= INT32_MAX) || value != std::trunc(value))
        return false;
    const auto number = static_cast<std::int32_t>(value);
    const auto bits = static_cast<std::uint32_t>(number);
    switch (format) {
    case itInt:
        text = std::to_string(number);
        return true;
    case itHex:
        text = DigitsOf(bits, 16);
        return true;
    case itOct:
        text = DigitsOf(bits, 8);
        return true;
    case itBin:
        text = DigitsOf(bits, 2);
        return true;
    default:
        return false;
    }
}

// Room for every text written: the longest, fixed forms of the largest and
// the smallest values, run to some 340 characters.
using DecimalBuffer = std::array<char, 1100>;

// value with `significant` significant digits, fixed or in exponent form.
std::string DecimalDigits(double value, int significant, bool exponent) {
    DecimalBuffer out{};
    char* const end = out.data() + out.size();
    std::to_chars_result written{};
    if (exponent) {
        written =
            std::to_chars(out.data(), end, value, std::chars_format::scientific, significant - 1);
    } else {
        // The decimal order of the leading digit once rounded to that many
        // digits, read off the exponent form.
        const std::string scientific = DecimalDigits(value, significant, true);
        const int order = std::stoi(scientific.substr(scientific.find('e') + 1));
        written = std::to_chars(out.data(), end, value, std::chars_format::fixed,
                                std::max(0, significant - 1 - order));
    }
    return {out.data(), written.ptr};
}

bool DecimalEntry(double value, TInFormat format, int sepMode, std::string& text) {
    if (!std::isfinite(value) || std::fabs(value) > double(MaxNumValue))
        return false;
    const auto readsBack = [&](std::string candidate) {
        if (sepMode == SepComma)
            std::replace(candidate.begin(), candidate.end(), '.', ',');
        double back = 0;
        if (!ConvertNumber(candidate, format, sepMode, back) || back != value)
            return false;
        text = std::move(candidate);
        return true;
    };
    const bool exponent = format != itFloat;
    DecimalBuffer out{};
    char* const end = out.data() + out.size();
    const auto shortest = exponent
                              ? std::to_chars(out.data(), end, value)
                              : std::to_chars(out.data(), end, value, std::chars_format::fixed);
    if (readsBack(std::string(out.data(), shortest.ptr)))
        return true;
    // The field reads at extended precision and then rounds to double, so a
    // shortest text near the middle between two doubles can land on the
    // neighbour; 18 significant digits always come back.
    return readsBack(DecimalDigits(value, 17, exponent)) ||
           readsBack(DecimalDigits(value, 18, exponent));
}

} // namespace

std::string FixPointText(double value, int decimals, int sepMode) {
    std::string text = FormatNum(value, 1, decimals);
    if (sepMode == SepComma)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

bool EntryText(long double value, TInFormat format, int sepMode, int fixPointDecimals,
               std::string& text) {
    if (value == 0)
        value = 0; // no "-0"
    switch (format) {
    case itInt:
    case itHex:
    case itOct:
    case itBin:
        return IntegerEntry(value, format, text);
    case itFloat:
    case itExp:
    case itDynamic:
        return DecimalEntry(double(value), format, sepMode, text);
    case itFixPoint: {
        if (!std::isfinite(double(value)))
            return false;
        std::string fixed = FixPointText(double(value), fixPointDecimals, sepMode);
        double back = 0;
        if (!ConvertNumber(fixed, itFixPoint, sepMode, back))
            return false;
        text = std::move(fixed);
        return true;
    }
    default:
        return false;
    }
}

bool ConvertNumber(const std::string& text, TInFormat format, int sepMode, double& value) {
    if (text.empty() || format > itDynamic)
        return false;
    const TEntryReading reading = ReadEntry(text, format, sepMode);
    value = reading.value;
    return reading.converts;
}

TEntryReading ReadEntry(const std::string& input, TInFormat format, int sepMode) {
    TEntryReading reading;
    if (input.empty() || format > itDynamic)
        return reading;
    std::string text = input.substr(std::min(input.find_first_not_of(' '), input.size()));
    if (text.find(' ') != std::string::npos)
        return reading;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    if (text.empty()) {
        reading.converts = true;
        return reading;
    }
    if (format == itDynamic)
        format = ChooseByPrefix(text.front());

    int pos = 1;
    bool exponentCut = false;
    switch (format) {
    case itExp:
        exponentCut = CutUnfinishedExponent(text);
        reading.value = ScanFloat(text, true, sepMode, pos);
        break;
    case itFloat:
    case itFixPoint:
        reading.value = ScanFloat(text, false, sepMode, pos);
        break;
    case itInt:
        reading.value = ScanInt(text, pos);
        break;
    case itHex:
        RemovePrefix(text, '$');
        reading.value = ScanHex(text, pos);
        break;
    case itOct:
        RemovePrefix(text, '&');
        reading.value = ScanOct(text, pos);
        break;
    case itBin:
        RemovePrefix(text, '%');
        reading.value = ScanBin(text, pos);
        break;
    case itDynamic:
        break; // not reached: replaced above by the notation of its prefix
    }
    const bool integer = format >= itInt && format <= itBin;
    reading.converts = pos == int(text.size()) + 1 && (!integer || FitsThirtyTwoBits(text, format));
    reading.complete = reading.converts && !exponentCut && HoldsDigit(text, format);
    return reading;
}

} // namespace qel
