// The limits of what a stored layout may hold. The reader refuses a layout
// beyond them with an error naming the line, so that no input can exhaust
// the stack or the memory of the program that reads it.
#pragma once

namespace qel {

// Objects nested deeper than this are refused by the parser, the reader and
// the writer.
constexpr int MaxLayoutDepth = 64;

} // namespace qel
