// The text of a message as it may reach a terminal: an argument echoed in a
// message can hold a newline, which would break the one-line message, or an
// escape sequence, which the terminal would obey.
#pragma once

#include <string>
#include <string_view>

namespace qel::render {

// text with each control character written out: \n, \r, \t, and any other
// as \xHH (C0 controls and DEL) or \uHHHH (the C1 controls, U+0080
// to U+009F, which some terminals obey too). Everything else, including
// bytes that are not UTF-8, stays as it is.
std::string Printable(std::string_view text);

} // namespace qel::render
