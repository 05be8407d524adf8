/*
 * Looks at what the output path leads to and picks one of three routes for the encoded bitmap:
 * standard output, a temporary file renamed into place, or a direct write. WriteImageFile takes
 * "-" itself and leaves other paths to WriteToFile, which chooses between Replace and
 * WriteInPlace. The helpers throw a bare reason, and WriteImageFile alone adds the "cannot write"
 * prefix.
 */
#include "tools/gradfill-render/ImageOutput.h"

#include "tools/gradfill-render/TemporaryFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::render {

namespace fs = std::filesystem;

namespace {

// As the kernel counts them when it resolves a path.
constexpr int MaxLinkHops = 40;

std::string Reason(int error) {
    return std::strerror(error);
}

// The path with every symbolic link at its end followed; the result may not
// exist yet (a link to a file still to be made).
fs::path FinalTarget(fs::path path) {
    // Follows at most 40 links; a path that is still a link after that, as in a loop, fails with
    // ELOOP.
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (hop == MaxLinkHops)
            throw std::runtime_error(Reason(ELOOP));
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            throw std::runtime_error(ec.message());
        // A relative link counts from the directory that holds it: /a/x pointing to b/y gives
        // /a/b/y.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

void WriteInPlace(const TBitmap& bitmap, const fs::path& target, TImageFormat format) {
    // Without O_CREAT, a device or FIFO that has vanished since the stat is not replaced by a new
    // regular file. O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw std::runtime_error(Reason(errno));
    try {
        bitmap.SaveToDescriptor(fd, format);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // Some write errors are reported only by close, so its result counts as well.
    if (::close(fd) != 0)
        throw std::runtime_error(Reason(errno));
}

// The mode bits are tested separately because faccessat grants root access to a read-only file.
void CheckMayReplace(const fs::path& target, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw std::runtime_error("it is read-only");
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        throw std::runtime_error(Reason(errno));
}

void Replace(const TBitmap& bitmap, const fs::path& target, std::optional<mode_t> keepMode,
             TImageFormat format) {
    // A bare name such as out.png has no parent path and means the current directory.
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(directory, ec))
        throw std::runtime_error("no directory " + directory.string());
    TTemporaryFile file(directory, keepMode);
    bitmap.SaveToDescriptor(file.GetDescriptor(), format);
    // Comes last: if saving throws, the target has not been touched.
    file.CommitAs(target);
}

void WriteToFile(const TBitmap& bitmap, const std::string& path, TImageFormat format) {
    if (fs::path(path).filename().empty())
        throw std::runtime_error("no file name");
    // What the name leads to, links followed by the kernel (which also knows
    // /dev/stdout and the other links of /proc).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            throw std::runtime_error(Reason(errno));
        // ENOENT also covers a link whose target is missing; FinalTarget then gives the name to
        // create.
        Replace(bitmap, FinalTarget(path), std::nullopt, format);
    } else if (S_ISDIR(info.st_mode)) {
        throw std::runtime_error("it is a directory");
    } else if (S_ISREG(info.st_mode)) {
        const fs::path target = FinalTarget(path);
        CheckMayReplace(target, info);
        Replace(bitmap, target, info.st_mode, format);
    } else {
        // Gets the path as given, since a /proc link to a pipe has no target name that could be
        // opened.
        WriteInPlace(bitmap, path, format);
    }
}

} // namespace

void WriteImageFile(const TBitmap& bitmap, const std::string& path, TImageFormat format) {
    const std::string shown = path == "-" ? std::string("standard output") : path;
    try {
        if (bitmap.GetWidth() == 0 || bitmap.GetHeight() == 0)
            throw std::runtime_error("an image needs at least 1 x 1 pixels, not " +
                                     std::to_string(bitmap.GetWidth()) + " x " +
                                     std::to_string(bitmap.GetHeight()));
        if (path != "-")
            WriteToFile(bitmap, path, format);
        else if (::isatty(STDOUT_FILENO))
            throw std::runtime_error("it is a terminal");
        else
            bitmap.SaveToDescriptor(STDOUT_FILENO, format);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("cannot write " + shown + ": " + e.what());
    }
}

} // namespace qel::render
