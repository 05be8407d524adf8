#include "tools/gradfill-render/ImageOutput.h"

#include "toolkit/graphics/Bitmap.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace qel::render {

namespace fs = std::filesystem;

namespace {

bool NamesPpm(const fs::path& target) {
    std::string ext = target.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".ppm";
}

// Same directory (so the rename stays on one file system) and same ending (so
// the bitmap picks the same format).
fs::path TemporaryPathFor(const fs::path& target) {
    const std::string prefix = ".gradfill-render-" + std::to_string(::getpid()) + "-";
    return target.parent_path() / (prefix + target.filename().string());
}

} // namespace

void WriteImageFile(const TBitmap& bitmap, const std::string& path) {
    const fs::path target(path);
    std::error_code ec;
    if (fs::is_directory(target, ec))
        throw std::runtime_error("cannot write " + path + ": it is a directory");
    if (target.filename().empty())
        throw std::runtime_error("cannot write " + path + ": no file name");
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(directory, ec))
        throw std::runtime_error("cannot write " + path + ": no directory " + directory.string());
    if ((bitmap.GetWidth() == 0 || bitmap.GetHeight() == 0) && !NamesPpm(target))
        throw std::runtime_error("cannot write " + path +
                                 ": a PNG image needs at least 1 x 1 pixels");

    const fs::path temporary = TemporaryPathFor(target);
    try {
        bitmap.SaveToFile(temporary.string());
    } catch (const std::exception&) {
        fs::remove(temporary, ec);
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + path + ": " + ec.message());
    }
}

} // namespace qel::render
