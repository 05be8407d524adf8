// The lexer of the stored-layout text: turns it into tokens with line numbers.
//
// Tokens are identifiers (dotted names such as Font.Name included), integers
// (decimal with an optional sign, or hexadecimal as $1F or 0x1F), floating-point
// numbers (a '.' or an exponent; read as long double), strings (quoted pieces
// with '' for a quote, and #n byte codes, written next to each other), binary
// data in braces, and the symbols = : [ ] ( ) , +. "//" starts a comment that
// runs to the end of the line. A malformed token throws ELayoutError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct TLayoutToken {
    enum class Kind : std::uint8_t { End, Identifier, Integer, Float, String, Binary, Symbol };
    Kind kind = Kind::End;
    int line = 1;
    std::string text; // Identifier, String, Symbol (one character)
    std::int64_t integer = 0;
    bool hex = false; // an integer written in hexadecimal
    long double real = 0;
    std::vector<std::uint8_t> bytes;

    bool IsSymbol(char c) const { return kind == Kind::Symbol && text.size() == 1 && text[0] == c; }
    bool IsWord(std::string_view word) const { return kind == Kind::Identifier && text == word; }
};

class TLayoutLexer {
  public:
    explicit TLayoutLexer(std::string_view text) : text_(text) {}

    TLayoutToken Next();

  private:
    void SkipBlanksAndComments();
    TLayoutToken Number();
    TLayoutToken Identifier();
    TLayoutToken String();
    TLayoutToken Binary();
    [[noreturn]] void Fail(const std::string& detail) const;
    bool At(std::size_t offset, char c) const {
        return pos_ + offset < text_.size() && text_[pos_ + offset] == c;
    }
    char Peek(std::size_t offset = 0) const {
        return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0';
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace qel
