// The image file writers behind TBitmap::SaveToDescriptor (internal to the
// graphics folder). Each writes the bitmap's rows as it reaches them, from the
// bitmap's own memory, to an open file descriptor, and throws
// std::runtime_error whose message is the reason alone when it cannot.
#pragma once

namespace qel {

class TBitmap;

// Binary PPM (P6): the header, then red, green and blue bytes row by row.
void WritePpm(const TBitmap& bitmap, int fd);

// PNG, 8-bit RGB, through libpng one row at a time.
void WritePng(const TBitmap& bitmap, int fd);

} // namespace qel
