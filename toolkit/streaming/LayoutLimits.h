/// @file
/// The limits of what a stored layout may hold, far above what any real form
/// holds. The reader refuses a layout beyond them with an error naming the
/// line, so that the time and memory of a read stay in proportion to the text
/// and no input can exhaust the stack or the memory of the program reading it.
#pragma once

#include <cstddef>

namespace qel {

/// The longest layout text, 8 MiB; the error names the line where it passes the
/// limit ("the layout is longer than 8388608 bytes").
constexpr std::size_t MaxLayoutBytes = 8 * 1024 * 1024;
/// The most components one layout creates (the root not counted): 10000. The
/// error names the line of the first object past it.
constexpr int MaxLayoutComponents = 10000;
/// The most strings in one list value (Items, Lines): 10000
/// ("more than 10000 items in Items").
constexpr int MaxLayoutListItems = 10000;

/// How deeply objects may nest, the outermost counting as 1: 64. Deeper ones are
/// refused by the parser, the reader and the writer.
constexpr int MaxLayoutDepth = 64;

} // namespace qel
