// Writes a rendered bitmap where the command line's -o says, as a shell user
// expects of it:
//
// - "-" is standard output (refused when that is a terminal);
// - a symbolic link is followed to its final target, which is written; the
//   link stays;
// - a regular file, new or old, is written to a temporary file beside it that
//   is renamed over it only once complete, so the file appears complete or
//   not at all; an existing file keeps its permissions, and one that the user
//   may not write (or that is read-only, even for root) is refused;
// - anything else that is not a directory (a FIFO, a device) is written in
//   place and never replaced.
//
// Throws std::runtime_error with one line, "cannot write FILE: reason", when
// the image cannot be written.
#pragma once

#include "toolkit/graphics/Bitmap.h"

#include <string>

namespace qel::render {

void WriteImageFile(const TBitmap& bitmap, const std::string& path, TImageFormat format);

} // namespace qel::render
