// Tokenises layout text, one token at a time, counting lines for messages.
#include "toolkit/streaming/internal/LayoutLexer.h"

#include "toolkit/streaming/LayoutError.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace qel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}
// c must be a hex digit. Setting bit 0x20 turns an upper-case letter into lower case, so B (0x42)
// becomes b (0x62) and gives 11.
int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Blanks, control bytes and bytes from 0x7F up are given in hex, as they may not show in a
// message.
std::string DescribeChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F)
        return std::string("character '") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("byte ") + hex;
}

} // namespace

// Reports the line the scan has reached, not the token's first, so a fault deep in binary data
// names its own line. It does not return, which lets Next end without a return value.
void TLayoutLexer::Fail(const std::string& detail) const {
    throw ELayoutError(line_, detail);
}

void TLayoutLexer::SkipBlanksAndComments() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++pos_;
        } else if (c == '/' && At(1, '/')) {
            // Stops at the newline without consuming it, so that the outer loop counts the line.
            while (pos_ < text_.size() && text_[pos_] != '\n')
                ++pos_;
        } else {
            return;
        }
    }
}

// Chooses the scanner from the first character and leaves pos_ on it, since the scanners read it
// again. At the end of the text the token comes back with only its line set, and so it does on
// each further call.
TLayoutToken TLayoutLexer::Next() {
    SkipBlanksAndComments();
    TLayoutToken token;
    token.line = line_;
    if (pos_ >= text_.size())
        return token;
    const char c = text_[pos_];
    // Tested before the symbols, because a plus can be either: +5 and +$5 start a number, while a
    // plus before other characters becomes a Symbol. A minus without a digit or $ after it matches
    // nothing and fails.
    if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(Peek(1)) || At(1, '$'))))
        return Number();
    if (IsIdentStart(c))
        return Identifier();
    if (c == '\'' || c == '#')
        return String();
    if (c == '{')
        return Binary();
    if (std::string_view("=:[](),+").find(c) != std::string_view::npos) {
        ++pos_;
        token.kind = TLayoutToken::Kind::Symbol;
        token.text = std::string(1, c);
        return token;
    }
    Fail("unexpected " + DescribeChar(c));
}

TLayoutToken TLayoutLexer::Number() {
    TLayoutToken token;
    token.line = line_;
    const std::size_t start = pos_;
    const bool negative = Peek() == '-';
    if (Peek() == '-' || Peek() == '+')
        ++pos_;
    const bool dollarHex = Peek() == '$';
    // 0x is a prefix only with a hex digit after it; 0xZ is scanned as 0 and then rejected below
    // with the whole word in the message.
    const bool cHex = Peek() == '0' && (At(1, 'x') || At(1, 'X')) && IsHexDigit(Peek(2));
    bool isFloat = false;
    if (dollarHex || cHex) {
        pos_ += dollarHex ? 1 : 2;
        std::uint64_t magnitude = 0;
        bool any = false;
        while (IsHexDigit(Peek())) {
            // Checked before multiplying: a magnitude up to 0x07FFFFFFFFFFFFFF becomes at most
            // 0x7FFFFFFFFFFFFFFF with one more digit, so both the cast and the negation below stay
            // within std::int64_t.
            if (magnitude > (std::uint64_t(std::numeric_limits<std::int64_t>::max()) >> 4))
                Fail("number out of range");
            magnitude = magnitude * 16 + std::uint64_t(HexValue(Peek()));
            ++pos_;
            any = true;
        }
        if (!any)
            Fail("malformed number '" + std::string(text_.substr(start, pos_ - start)) + "'");
        const auto value = static_cast<std::int64_t>(magnitude);
        token.kind = TLayoutToken::Kind::Integer;
        token.integer = negative ? -value : value;
        token.hex = true;
    } else {
        while (IsDigit(Peek()))
            ++pos_;
        if (Peek() == '.' && IsDigit(Peek(1))) {
            isFloat = true;
            ++pos_;
            while (IsDigit(Peek()))
                ++pos_;
        }
        if ((Peek() == 'e' || Peek() == 'E') &&
            (IsDigit(Peek(1)) || ((At(1, '-') || At(1, '+')) && IsDigit(Peek(2))))) {
            isFloat = true;
            // Passes the e and either its sign or its first digit; the condition has made sure
            // that a digit follows a sign.
            pos_ += 2;
            while (IsDigit(Peek()))
                ++pos_;
        }
    }
    // A number must not run into a word or a second dot. The rest of 12abc, 1.2.3 or 5. is
    // consumed first, so that the message quotes all of it.
    if (IsIdentChar(Peek()) || Peek() == '.' || Peek() == '$') {
        while (IsIdentChar(Peek()) || Peek() == '.' || Peek() == '$')
            ++pos_;
        Fail("malformed number '" + std::string(text_.substr(start, pos_ - start)) + "'");
    }
    if (dollarHex || cHex)
        return token;

    std::string_view digits = text_.substr(start, pos_ - start);
    if (digits.front() == '+')
        digits.remove_prefix(1); // from_chars takes no plus sign
    const char* first = digits.data();
    const char* last = first + digits.size();
    std::from_chars_result result{};
    if (isFloat) {
        token.kind = TLayoutToken::Kind::Float;
        result = std::from_chars(first, last, token.real);
    } else {
        token.kind = TLayoutToken::Kind::Integer;
        result = std::from_chars(first, last, token.integer);
    }
    if (result.ec != std::errc() || result.ptr != last)
        Fail("number out of range: " + std::string(text_.substr(start, pos_ - start)));
    return token;
}

TLayoutToken TLayoutLexer::Identifier() {
    TLayoutToken token;
    token.line = line_;
    token.kind = TLayoutToken::Kind::Identifier;
    const std::size_t start = pos_;
    while (IsIdentChar(Peek()))
        ++pos_;
    // A dot joins the token only when a name follows, so Font.Color is one Identifier, while a
    // final dot is left for the next call, which rejects it.
    while (Peek() == '.' && IsIdentStart(Peek(1))) {
        ++pos_;
        while (IsIdentChar(Peek()))
            ++pos_;
    }
    token.text = std::string(text_.substr(start, pos_ - start));
    return token;
}

// Joins touching quoted runs and # codes into one text: 'a'#10'b' gives a, a line feed and b. A
// blank or line break between pieces ends the token.
TLayoutToken TLayoutLexer::String() {
    TLayoutToken token;
    token.line = line_;
    token.kind = TLayoutToken::Kind::String;
    while (Peek() == '\'' || Peek() == '#') {
        if (Peek() == '#') {
            ++pos_;
            if (!IsDigit(Peek()))
                Fail("expected a character code after '#'");
            int code = 0;
            while (IsDigit(Peek())) {
                code = code * 10 + (Peek() - '0');
                // Checked after each digit, so code cannot overflow however many digits follow.
                if (code > 255)
                    Fail("character code out of range");
                ++pos_;
            }
            token.text += static_cast<char>(code);
            continue;
        }
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size() || Peek() == '\n')
                Fail("unterminated string");
            if (Peek() == '\'') {
                // A doubled quote stands for one: the first is skipped here and the second
                // appended below.
                if (!At(1, '\''))
                    break;
                ++pos_;
            }
            token.text += text_[pos_++];
        }
        ++pos_;
    }
    return token;
}

TLayoutToken TLayoutLexer::Binary() {
    TLayoutToken token;
    token.line = line_;
    token.kind = TLayoutToken::Kind::Binary;
    ++pos_;
    for (;;) {
        if (pos_ >= text_.size())
            Fail("unterminated binary data");
        const char c = text_[pos_];
        if (c == '}') {
            ++pos_;
            return token;
        }
        // The token keeps the line of its opening brace, while line_ moves on so that later tokens
        // and errors are numbered correctly.
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++pos_;
        } else if (IsHexDigit(c)) {
            // Both digits of a byte must touch; a blank between them is reported like a missing
            // digit.
            if (!IsHexDigit(Peek(1)))
                Fail("odd number of hex digits in binary data");
            token.bytes.push_back(std::uint8_t(HexValue(c) * 16 + HexValue(Peek(1))));
            pos_ += 2;
        } else {
            Fail("unexpected " + DescribeChar(c) + " in binary data");
        }
    }
}

} // namespace qel
