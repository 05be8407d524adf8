#include "components/numio/NumberText.h"

#include "components/numio/NumberScanners.h"

#include <algorithm>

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
// drop it so the entry so far counts.
void CutUnfinishedExponent(std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return;
    const bool last = e + 1 == text.size();
    const bool signLast = e + 2 == text.size() && (text.back() == '-' || text.back() == '+');
    if (last || signLast)
        text.erase(e);
}

} // namespace

bool ConvertNumber(const std::string& input, TInFormat format, int sepMode, double& value) {
    if (input.empty() || format > itDynamic)
        return false;
    value = 0;
    std::string text = input.substr(std::min(input.find_first_not_of(' '), input.size()));
    if (text.find(' ') != std::string::npos)
        return false;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    if (text.empty())
        return true;
    if (format == itDynamic)
        format = ChooseByPrefix(text.front());

    int pos = 1;
    switch (format) {
    case itExp:
        CutUnfinishedExponent(text);
        value = ScanFloat(text, true, sepMode, pos);
        break;
    case itFloat:
    case itFixPoint:
        value = ScanFloat(text, false, sepMode, pos);
        break;
    case itInt:
        value = ScanInt(text, pos);
        break;
    case itHex:
        RemovePrefix(text, '$');
        value = ScanHex(text, pos);
        break;
    case itOct:
        RemovePrefix(text, '&');
        value = ScanOct(text, pos);
        break;
    case itBin:
        RemovePrefix(text, '%');
        value = ScanBin(text, pos);
        break;
    case itDynamic:
        break; // not reached: replaced above by the notation of its prefix
    }
    return pos == int(text.size()) + 1;
}

} // namespace qel
