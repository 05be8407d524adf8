// Numbers written as entries of every notation and read back: no crash, a
// written entry reads back as the number (fixed point: as some number), and
// no number that the notation holds is refused.
//
// Input: byte 0 the notation (any byte, so invalid ones too), byte 1 the
// separator mode, byte 2 the fixed-point decimals, byte 3 the kind of value
// (double bits, a 32-bit integer, or one plus a half); the next 8 bytes make
// the value.
#include "components/numio/NumberScanners.h"
#include "components/numio/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long double MakeValue(std::uint8_t kind, const std::uint8_t* bytes) {
    double bits = 0;
    std::int32_t integer = 0;
    std::memcpy(&bits, bytes, sizeof bits);
    std::memcpy(&integer, bytes, sizeof integer);
    switch (kind % 3) {
    case 0:
        return bits;
    case 1:
        return integer;
    default:
        return integer + 0.5L;
    }
}

[[noreturn]] void Fail(const char* what, int format, long double value, const std::string& text) {
    std::fprintf(stderr, "%s: notation %d value %.21Lg text \"%s\"\n", what, format, value,
                 text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12)
        return 0;
    const auto format = qel::TInFormat(data[0]);
    const int sepMode = data[1] & 7;
    const int decimals = 1 + data[2] % 8;
    const long double value = MakeValue(data[3], data + 4);

    std::string text;
    const bool written = qel::EntryText(value, format, sepMode, decimals, text);
    const bool integerNotation = format >= qel::itInt && format <= qel::itBin;
    const bool decimalNotation =
        format == qel::itFloat || format == qel::itExp || format == qel::itDynamic;
    const bool separatorKnown = sepMode >= qel::SepDot && sepMode <= qel::SepEither;
    if (!written) {
        const bool holdsInteger =
            value == std::trunc(value) && value >= INT32_MIN && value <= INT32_MAX;
        const bool holdsDecimal =
            std::isfinite(double(value)) && std::fabs(double(value)) <= double(qel::MaxNumValue);
        if ((integerNotation && holdsInteger) ||
            (decimalNotation && separatorKnown && holdsDecimal))
            Fail("refused", format, value, text);
        return 0;
    }
    double back = 0;
    if (!qel::ConvertNumber(text, format, sepMode, back))
        Fail("does not convert", format, value, text);
    if (format != qel::itFixPoint && back != double(value))
        Fail("reads back otherwise", format, value, text);
    return 0;
}
