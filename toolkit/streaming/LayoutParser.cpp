// Recursive-descent parser over the layout tokens.
#include "toolkit/streaming/internal/LayoutParser.h"

#include "toolkit/streaming/LayoutError.h"
#include "toolkit/streaming/internal/LayoutLexer.h"

namespace qel {

namespace {

// Words and symbols appear in an error message as written. Numbers, strings and binary data are
// named by kind only, so a long literal does not end up in the message.
std::string DescribeToken(const TLayoutToken& t) {
    switch (t.kind) {
    case TLayoutToken::Kind::End:
        return "the end of the text";
    case TLayoutToken::Kind::Identifier:
    case TLayoutToken::Kind::Symbol:
        return "'" + t.text + "'";
    case TLayoutToken::Kind::Integer:
    case TLayoutToken::Kind::Float:
        return "a number";
    case TLayoutToken::Kind::String:
        return "a string";
    case TLayoutToken::Kind::Binary:
        return "binary data";
    }
    return "a token";
}

// Works with one token of lookahead: current_ is the next token not yet consumed. Each parsing
// method starts on the first token of its construct and leaves current_ on the first token after
// it; Set and List are the exception at the start, as Value has already taken their opening
// bracket.
class TParser {
  public:
    explicit TParser(std::string_view text) : lexer_(text) { Advance(); }

    // Parses from 'object' to its matching 'end', calling itself for nested objects. The outermost
    // call passes depth 1.
    TLayoutObject Object(int depth) {
        TLayoutObject object;
        object.line = current_.line;
        if (!current_.IsWord("object"))
            Fail("expected 'object', found " + DescribeToken(current_));
        // Checked before the body is parsed, so the recursion itself is bounded: depth 64 passes,
        // and a 65th level is refused at the line of its 'object'.
        if (depth > MaxLayoutDepth)
            Fail("objects nested too deeply");
        Advance();
        // The first word is ambiguous until the next token is seen. In "object GFQuad: TGradFill"
        // the colon makes it the name; in "object TLabel" it is the class and the name stays
        // empty.
        std::string first = Name("a component name or class");
        if (current_.IsSymbol(':')) {
            Advance();
            object.name = std::move(first);
            object.className = Name("a class name");
        } else {
            object.className = std::move(first);
        }
        for (;;) {
            // Reports the line where the innermost open object began, since the end of the text
            // would say little about which 'end' is absent.
            if (current_.kind == TLayoutToken::Kind::End)
                throw ELayoutError(object.line, "object '" + Label(object) + "' has no 'end'");
            // 'end' and 'object' are tested ahead of property names, so neither word can name a
            // property.
            if (current_.IsWord("end")) {
                Advance();
                return object;
            }
            if (current_.IsWord("object")) {
                object.children.push_back(Object(depth + 1));
                continue;
            }
            if (current_.kind != TLayoutToken::Kind::Identifier)
                Fail("expected a property name, found " + DescribeToken(current_));
            // Properties must come before nested objects. The tree keeps the two in separate
            // lists, so their relative order could not be recovered later.
            if (!object.children.empty())
                Fail("property '" + current_.text + "' follows a nested object");
            TLayoutProperty property;
            property.line = current_.line;
            property.name = current_.text;
            Advance();
            Expect('=');
            property.value = Value();
            object.properties.push_back(std::move(property));
        }
    }

    TLayoutValue Value() {
        // Taken out before Advance overwrites current_. The error at the bottom therefore uses the
        // token's own line, not that of the token after it.
        TLayoutToken token = std::move(current_);
        Advance();
        switch (token.kind) {
        case TLayoutToken::Kind::Integer:
            return token.hex ? TLayoutValue::Hex(token.integer) : TLayoutValue::Int(token.integer);
        case TLayoutToken::Kind::Float:
            return TLayoutValue::Real(token.real);
        case TLayoutToken::Kind::Identifier:
            return TLayoutValue::Ident(std::move(token.text));
        case TLayoutToken::Kind::Binary:
            return TLayoutValue::Bytes(std::move(token.bytes));
        case TLayoutToken::Kind::String: {
            std::string text = std::move(token.text);
            // Joins the pieces into one value: 'a' + 'b' becomes the single string ab.
            while (current_.IsSymbol('+')) {
                Advance();
                if (current_.kind != TLayoutToken::Kind::String)
                    Fail("expected a string after '+', found " + DescribeToken(current_));
                text += current_.text;
                Advance();
            }
            return TLayoutValue::Str(std::move(text));
        }
        case TLayoutToken::Kind::Symbol:
            if (token.IsSymbol('['))
                return Set();
            if (token.IsSymbol('('))
                return List();
            break;
        case TLayoutToken::Kind::End:
            break;
        }
        throw ELayoutError(token.line, "expected a value, found " + DescribeToken(token));
    }

    void ExpectEnd(const char* what) {
        if (current_.kind != TLayoutToken::Kind::End)
            Fail(std::string("expected nothing after ") + what + ", found " +
                 DescribeToken(current_));
    }

  private:
    // Accepts [] as an empty set. After a comma another name is required, so [fsBold,] is refused.
    TLayoutValue Set() {
        std::vector<std::string> items;
        if (!current_.IsSymbol(']')) {
            for (;;) {
                items.push_back(Name("a set element"));
                if (current_.IsSymbol(']'))
                    break;
                Expect(',');
            }
        }
        Advance();
        return TLayoutValue::SetOf(std::move(items));
    }

    // The strings follow one another without commas or '+', and ( ) gives an empty list. Anything
    // else before the closing parenthesis fails in Expect.
    TLayoutValue List() {
        std::vector<std::string> items;
        while (current_.kind == TLayoutToken::Kind::String) {
            items.push_back(std::move(current_.text));
            Advance();
        }
        Expect(')');
        return TLayoutValue::List(std::move(items));
    }

    std::string Name(const char* what) {
        if (current_.kind != TLayoutToken::Kind::Identifier)
            Fail(std::string("expected ") + what + ", found " + DescribeToken(current_));
        std::string name = std::move(current_.text);
        Advance();
        return name;
    }

    void Expect(char symbol) {
        if (!current_.IsSymbol(symbol))
            Fail(std::string("expected '") + symbol + "', found " + DescribeToken(current_));
        Advance();
    }

    static std::string Label(const TLayoutObject& o) {
        return o.name.empty() ? o.className : o.name;
    }

    void Advance() { current_ = lexer_.Next(); }
    // Blames the line of current_, so it suits only faults in the token not yet consumed.
    [[noreturn]] void Fail(const std::string& detail) const {
        throw ELayoutError(current_.line, detail);
    }

    TLayoutLexer lexer_;
    TLayoutToken current_;
};

} // namespace

TLayoutObject ParseLayout(std::string_view text) {
    TParser parser(text);
    TLayoutObject root = parser.Object(1);
    parser.ExpectEnd("the layout's last 'end'");
    return root;
}

// Parses a value standing alone, with the same rules as one after '=' in a layout; trailing tokens
// are refused.
TLayoutValue ParseLayoutValue(std::string_view text) {
    TParser parser(text);
    TLayoutValue value = parser.Value();
    parser.ExpectEnd("the value");
    return value;
}

} // namespace qel
