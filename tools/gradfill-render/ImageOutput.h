// Writes a rendered bitmap to its file so that the file either appears
// complete or not at all: the image goes to a temporary file beside the
// target, which is renamed over the target only once it is fully written.
// The format follows the target's name (".ppm" gives binary PPM, anything else
// PNG). Throws std::runtime_error naming the file when it cannot be written.
#pragma once

#include <string>

namespace qel {
class TBitmap;
}

namespace qel::render {

void WriteImageFile(const TBitmap& bitmap, const std::string& path);

} // namespace qel::render
