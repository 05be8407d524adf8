// The entry conversion of the numeric field under every notation and separator
// mode, valid or not: no crash, and an accepted entry is a number of its
// notation's range.
//
// Input: byte 0 the notation (any byte, so invalid ones too), byte 1 the
// separator mode; the rest is the text.
#include "components/numio/NumberScanners.h"
#include "components/numio/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const auto format = qel::TInFormat(data[0]);
    const int sepMode = data[1] & 7;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    double value = 0;
    if (!qel::ConvertNumber(text, format, sepMode, value))
        return 0;
    const bool integerNotation = format >= qel::itInt && format <= qel::itBin;
    const bool inRange =
        integerNotation ? value == std::trunc(value) && value >= INT32_MIN && value <= INT32_MAX
                        : std::fabs(value) <= double(qel::MaxNumValue);
    if (format > qel::itDynamic || !inRange) {
        std::fprintf(stderr, "accepted notation %d with value %g\n", int(format), value);
        std::abort();
    }
    return 0;
}
