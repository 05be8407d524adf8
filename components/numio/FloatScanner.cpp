// ScanFloat: a character-class state machine that collects the number text,
// followed by an extended-precision conversion of that text and a clamp.
#include "components/numio/NumberScanners.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qel {

namespace {

enum State : int {
    Fail = -1,
    Start = 1,
    AfterSign,
    IntDigits,
    AfterSeparator,
    FracDigits,
    AfterE,
    AfterExpSign,
    ExpDigits,
    Done,
    // Table entry resolved by the exponent flag: AfterE when allowed, else Done.
    ExpOrDone,
};

enum CharClass : int { Separator, Minus, Plus, Blank, Digit, ExpLetter, Other, ClassCount };

// Next state by current state (rows 1 to 8) and class of the character read.
constexpr State Transitions[8][ClassCount] = {
    // columns: separator, "-", "+", blank, digit, "E", other or end of text
    {AfterSeparator, AfterSign, AfterSign, Start, IntDigits, Fail, Fail}, // start
    {AfterSeparator, Fail, Fail, Fail, IntDigits, Fail, Fail},            // after sign
    {AfterSeparator, Done, Done, Done, IntDigits, ExpOrDone, Done},       // integer digits
    {Fail, Done, Done, Done, FracDigits, ExpOrDone, Done},                // after separator
    {Fail, Done, Done, Done, FracDigits, ExpOrDone, Done},                // fraction digits
    {Fail, AfterExpSign, AfterExpSign, Fail, ExpDigits, Fail, Done},      // after "E"
    {Fail, Fail, Fail, Fail, ExpDigits, Fail, Done},                      // after exp. sign
    {Done, Done, Done, Done, ExpDigits, Done, Done},                      // exponent digits
};

constexpr int ExponentLimit = 4200;
constexpr char EndOfText = '\0';

CharClass Classify(char c, bool atEnd, int sepMode) {
    if (atEnd)
        return Other;
    const bool separator = (c == '.' && (sepMode == SepDot || sepMode == SepEither)) ||
                           (c == ',' && (sepMode == SepComma || sepMode == SepEither));
    if (separator)
        return Separator;
    switch (c) {
    case '-':
        return Minus;
    case '+':
        return Plus;
    case ' ':
        return Blank;
    case 'E':
        return ExpLetter;
    default:
        return c >= '0' && c <= '9' ? Digit : Other;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Converts a number text collected by the state machine: blanks, an optional
// sign, digits, an optional "." with digits, an optional "E" with an optional
// sign and digits (an "E" without digits is ignored). Missing digits on either
// side of the point count as 0. Independent of the C locale.
long double ConvertNumberText(const std::string& text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        return 0;
    const auto takeDigits = [&] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return text.substr(from, at - from);
    };
    bool negative = false;
    if (text[at] == '-' || text[at] == '+')
        negative = text[at++] == '-';
    const std::string intDigits = takeDigits();
    std::string fracDigits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fracDigits = takeDigits();
    }
    std::string exponent;
    long long exponentValue = 0; // saturated; it only decides overflow against underflow
    if (at < text.size() && text[at] == 'E') {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            negativeExponent = text[at++] == '-';
        const std::string expDigits = takeDigits();
        if (!expDigits.empty()) {
            exponent = (negativeExponent ? "e-" : "e") + expDigits;
            for (char d : expDigits)
                exponentValue = std::min(exponentValue * 10 + (d - '0'), 1000000LL);
            if (negativeExponent)
                exponentValue = -exponentValue;
        }
    }

    const std::string canonical = (negative ? "-" : "") + (intDigits.empty() ? "0" : intDigits) +
                                  "." + (fracDigits.empty() ? "0" : fracDigits) + exponent;
    long double value = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error != std::errc::result_out_of_range)
        return value;

    // Out of the extended range: huge values overflow, tiny ones underflow to
    // zero. The decimal order of the leading digit tells which.
    const std::size_t intLead = intDigits.find_first_not_of('0');
    const long long intOrder = intLead == std::string::npos
                                   ? -static_cast<long long>(std::min(
                                         fracDigits.find_first_not_of('0'), fracDigits.size()))
                                   : static_cast<long long>(intDigits.size() - intLead);
    const long double huge = HUGE_VALL;
    if (intOrder + exponentValue > 0)
        return negative ? -huge : huge;
    return negative ? -0.0L : 0.0L;
}

} // namespace

double ScanFloat(const std::string& text, bool expAllowed, int sepMode, int& pos) {
    pos = std::clamp(pos, 1, int(text.size()) + 1);
    int state = Start;
    std::string numberText;
    int exponentValue = 0; // the exponent digits read so far, saturated above the limit

    while (state != Done && state != Fail) {
        const bool atEnd = pos > int(text.size());
        char c = atEnd ? EndOfText : text[std::size_t(pos) - 1];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        ++pos;

        const CharClass cls = Classify(c, atEnd, sepMode);
        int next = Transitions[state - 1][cls];
        if (next == ExpOrDone)
            next = expAllowed ? AfterE : Done;
        if (next == ExpDigits)
            exponentValue = std::min(exponentValue * 10 + (c - '0'), ExponentLimit + 1);
        if (next >= Start && next <= ExpDigits && exponentValue <= ExponentLimit)
            numberText += c == ',' ? '.' : c;
        state = next;
    }

    long double value = 0;
    if (state == Done) {
        if (!numberText.empty() && numberText.back() == '.')
            numberText += '0';
        value = ConvertNumberText(numberText);
    }
    --pos;
    return double(std::clamp(value, -MaxNumValue, MaxNumValue));
}

} // namespace qel
