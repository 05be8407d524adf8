// The limits of what a stored layout may hold, far above what any real form
// holds. The reader refuses a layout beyond them with an error naming the
// line, so that the time and memory of a read stay in proportion to the text
// and no input can exhaust the stack or the memory of the program reading it.
#pragma once

#include <cstddef>

namespace qel {

// The longest layout text; the error names the line where it passes the limit.
constexpr std::size_t MaxLayoutBytes = 8 * 1024 * 1024;
// The most components one layout creates (the root not counted).
constexpr int MaxLayoutComponents = 10000;
// The most strings in one list value (Items, Lines).
constexpr int MaxLayoutListItems = 10000;

// Objects nested deeper than this are refused by the parser, the reader and
// the writer.
constexpr int MaxLayoutDepth = 64;

} // namespace qel
