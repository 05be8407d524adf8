#include "tools/gradfill-render/TemporaryFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::render {

namespace {

// Every signal whose default action ends the process and that a handler
// may catch: the terminal's and kill's, the resource limits' (SIGXFSZ for a
// file-size limit, SIGXCPU), the timers', the user's and the crashes'. SIGPIPE
// is among them, though the program ignores it to hear of a closed pipe as a
// write error. The real-time signals follow at run time (SIGRTMIN is no
// constant).
constexpr std::array fixedCleanupSignals = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
    SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

sigset_t CleanupSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : fixedCleanupSignals)
        sigaddset(&set, signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        sigaddset(&set, signal);
    return set;
}

// What the signal handler removes: written only while those signals are
// blocked, so the handler never sees it half-written.
char pendingPath[PATH_MAX];
volatile std::sig_atomic_t pending = 0;

// Calls only functions that are allowed in a signal handler. The raised signal stays blocked while
// its own handler runs, so the default action ends the program as soon as this returns.
extern "C" void RemovePendingAndDie(int signal) {
    if (pending)
        ::unlink(pendingPath);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Blocks the cleanup signals for its lifetime.
class TSignalsBlocked {
  public:
    TSignalsBlocked() {
        const sigset_t set = CleanupSignals();
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~TSignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    TSignalsBlocked(const TSignalsBlocked&) = delete;
    TSignalsBlocked& operator=(const TSignalsBlocked&) = delete;

  private:
    sigset_t old_;
};

void InstallCleanupHandler() {
    struct sigaction action {};
    action.sa_handler = &RemovePendingAndDie;
    // One signal at a time: a second one waits until the first has ended it.
    action.sa_mask = CleanupSignals();
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction old {};
        // A signal the caller ignores (nohup) stays ignored.
        if (sigismember(&action.sa_mask, signal) == 1 && sigaction(signal, nullptr, &old) == 0 &&
            old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

std::string RandomName() {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device device;
    // The array holds 62 characters and a terminating zero, 63 bytes, and both bounds are
    // inclusive: 63 - 2 = 61 is the last usable index.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string name = ".gradfill-";
    for (int k = 0; k < 8; ++k)
        name += letters[pick(device)];
    return name;
}

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

TTemporaryFile::TTemporaryFile(const std::filesystem::path& directory,
                               std::optional<mode_t> keepMode) {
    InstallCleanupHandler();
    for (int attempt = 0; fd_ < 0; ++attempt) {
        const std::filesystem::path path = directory / RandomName();
        // The name must fit pendingPath with its terminating zero, so a length equal to the
        // array's size is already too long.
        if (path.native().size() >= sizeof pendingPath) {
            errno = ENAMETOOLONG;
            throw Failure("cannot create a file in " + directory.string());
        }
        TSignalsBlocked blocked;
        // O_EXCL makes open fail on a name that exists instead of opening that file; the loop then
        // draws another name, and gives up when attempt 100 collides too.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST && attempt < 100)
                continue;
            throw Failure("cannot create a file in " + directory.string());
        }
        fd_ = fd;
        path_ = path;
        std::memcpy(pendingPath, path.c_str(), path.native().size() + 1);
        pending = 1;
    }
    // The mask drops the file type bits of a stat mode: 0100644 becomes 0644. Unlike the mode
    // given to open, this one is not reduced by the umask.
    if (keepMode && ::fchmod(fd_, *keepMode & 07777) != 0) {
        // The message is built before Remove, whose system calls may change errno. Remove is
        // called here because no destructor runs for an object whose constructor throws.
        const std::runtime_error error = Failure("cannot set the permissions");
        Remove();
        throw error;
    }
}

TTemporaryFile::~TTemporaryFile() {
    if (!committed_)
        Remove();
}

void TTemporaryFile::CommitAs(const std::filesystem::path& target) {
    if (::fsync(fd_) != 0)
        throw Failure("cannot flush the file to the disk");
    // The descriptor is given up before close reports its result, so after a failure Remove does
    // not close the same number twice.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        throw Failure("cannot close the file");
    // Keeps the rename and the clearing of pending together: no handler runs in between with a
    // name that has already moved.
    TSignalsBlocked blocked;
    if (::rename(path_.c_str(), target.c_str()) != 0)
        throw Failure("cannot rename the new file over it");
    committed_ = true;
    pending = 0;
}

void TTemporaryFile::Remove() {
    TSignalsBlocked blocked;
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    ::unlink(path_.c_str());
    pending = 0;
}

} // namespace qel::render
