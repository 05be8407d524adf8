// TTemporaryFile: a new file beside the file it is to become, which takes the
// target's place only once it is complete (CommitAs), so that the target is
// either the old file or the whole new one, never a part.
//
// Its name is short (".gradfill-" and eight random characters), so that it
// fits wherever the target's name fits. Until it is committed, the destructor
// removes it, and so does every signal that would end the program and can be
// caught (SIGINT, SIGTERM, SIGQUIT, SIGXFSZ, SIGSEGV, ...), before the program
// ends by that signal as it would have without the file. One temporary file
// exists at a time: the signal handler knows only one name.
#pragma once

#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace qel::render {

class TTemporaryFile {
  public:
    // Creates the file in directory, empty and open for writing, with the
    // permissions keepMode when given (those of the file it replaces) or else
    // those of any new file under the umask. Throws std::runtime_error with
    // the reason when it cannot.
    TTemporaryFile(const std::filesystem::path& directory, std::optional<mode_t> keepMode);
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile();

    int GetDescriptor() const { return fd_; }

    // Flushes the file to the disk, closes it and renames it over target.
    // Throws std::runtime_error with the reason when any step fails; the
    // destructor then removes the file.
    void CommitAs(const std::filesystem::path& target);

  private:
    void Remove();

    std::filesystem::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

} // namespace qel::render
