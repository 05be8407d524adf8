/*
 * Finds the n-th occurrence of a substring by repeated forward searches, on lowered copies of both
 * strings when case is ignored.
 */
#include "components/numio/Qel_stringl.h"

#include <algorithm>

namespace qel {

namespace {

// Changes bytes one for one, so a position found in the lowered copy also holds in the original
// text.
std::string AsciiLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return s;
}

} // namespace

int PosNth(const std::string& sub, const std::string& text, int start, int n, bool ignoreCase) {
    if (n <= 0 || sub.empty())
        return 0;
    const std::size_t first = start < 1 ? 0 : std::size_t(start) - 1;
    if (first >= text.size())
        return 0;
    const std::string needle = ignoreCase ? AsciiLower(sub) : sub;
    const std::string haystack = ignoreCase ? AsciiLower(text) : text;

    std::size_t at = haystack.find(needle, first);
    for (int found = 1; at != std::string::npos; ++found) {
        if (found == n)
            return int(at) + 1;
        // Steps over the whole match: "aa" in "aaaa" is found at offsets 0 and 2, never at 1.
        at = haystack.find(needle, at + needle.size());
    }
    return 0;
}

} // namespace qel
