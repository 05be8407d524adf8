// FormatNum with any width, any decimals and values across the whole extended
// range, including zeros, infinities and not-a-number: no crash, and the text
// is at least the field width (at most 255) and never longer than 255.
//
// Input: bytes 0-3 width, 4-7 decimals, 8 the kind of value, 9-16 a mantissa,
// 17-18 a binary exponent.
#include "components/numio/FormatNum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

template <class T> T Read(const std::uint8_t* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

long double MakeValue(std::uint8_t kind, std::int64_t mantissa, std::int16_t exponent) {
    switch (kind % 8) {
    case 0:
        return std::numeric_limits<long double>::quiet_NaN();
    case 1:
        return HUGE_VALL;
    case 2:
        return -HUGE_VALL;
    case 3:
        return kind & 8 ? -0.0L : 0.0L;
    case 4: // around the decimal cut-overs of the fixed form
        return std::ldexp((long double)mantissa, -63) * std::pow(10.0L, exponent % 40);
    default: // anywhere in the range, subnormals included
        return std::ldexp((long double)mantissa, exponent % 16500);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 19)
        return 0;
    const int width = Read<std::int32_t>(data);
    const int decimals = Read<std::int32_t>(data + 4);
    const long double value =
        MakeValue(data[8], Read<std::int64_t>(data + 9), Read<std::int16_t>(data + 17));

    const std::string text = qel::FormatNum(value, width, decimals);
    const std::size_t field = std::size_t(std::min<long long>(std::llabs(width), 255));
    if (text.size() > 255 || text.size() < field) {
        std::fprintf(stderr, "FormatNum(%Lg, %d, %d) wrote %zu characters\n", value, width,
                     decimals, text.size());
        std::abort();
    }
    return 0;
}
