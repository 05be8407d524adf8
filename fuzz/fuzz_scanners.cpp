// Every scanner, from any start position, stops within 1 .. length + 1, and
// the floating-point scanner's result is a number within +-MaxNumValue.
//
// Input: byte 0 picks the separator mode and the exponent flag, bytes 1-2 the
// start position of a second scan; the rest is the text.
#include "components/numio/NumberScanners.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

void CheckStop(int pos, const std::string& text, const char* scanner) {
    if (pos < 1 || pos > int(text.size()) + 1) {
        std::fprintf(stderr, "%s stopped at %d in a text of %zu characters\n", scanner, pos,
                     text.size());
        std::abort();
    }
}

void ScanAll(const std::string& text, int start, int sepMode, bool expAllowed) {
    using Scanner = std::int32_t (*)(const std::string&, int&);
    const struct {
        const char* name;
        Scanner scan;
    } integerScanners[] = {
        {"ScanBin", qel::ScanBin},
        {"ScanOct", qel::ScanOct},
        {"ScanHex", qel::ScanHex},
        {"ScanInt", qel::ScanInt},
    };
    for (const auto& s : integerScanners) {
        int pos = start;
        s.scan(text, pos);
        CheckStop(pos, text, s.name);
    }
    int pos = start;
    const double value = qel::ScanFloat(text, expAllowed, sepMode, pos);
    CheckStop(pos, text, "ScanFloat");
    Require(std::isfinite(value) && std::fabs(value) <= double(qel::MaxNumValue),
            "ScanFloat returns a number within +-MaxNumValue");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const int sepMode = data[0] & 7; // 0 to 7: the four modes and some invalid ones
    const bool expAllowed = (data[0] & 8) != 0;
    const int start = std::int16_t(data[1] | (data[2] << 8));
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    ScanAll(text, 1, sepMode, expAllowed);
    ScanAll(text, start, sepMode, expAllowed);
    return 0;
}
