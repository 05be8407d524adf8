// gradfill-render run as a separate program, with no display and no Qt
// platform set: its image must be the panel's DrawGradient for the same
// assignments, and every refusal must exit 2, say why on one line and leave
// no file behind.
#include "components/gradient/FillTypes.h"
#include "components/gradient/Qel_gradfl.h"
#include "qel/Version.h"
#include "toolkit/controls/Control.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/streaming/EnumNames.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qel;
namespace fs = std::filesystem;

namespace {

// What one run left behind: the exit code, or -1 when the command did not end by exiting, and the
// two output streams as raw bytes.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Makes one shell word of any argument. Inside single quotes just the quote itself is special, so
// it closes the word, adds an escaped quote and opens the word again: a'b becomes 'a'\''b'. Line
// breaks and escape characters in the refusal cases reach the program unchanged this way.
std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Reads in binary and without skipping blanks, since images contain any byte value. A file that
// cannot be opened gives an empty string, which the image readers below turn into a null bitmap.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a directory of its own, so that whatever the program leaves there, temporary
// files included, can be listed exactly.
class GradfillRender : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a string that can be changed,
        // and that string then holds the path.
        std::string pattern = (fs::temp_directory_path() / "gradfill-render-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program through the shell and waits for it. The output is captured in two files
    // inside the test directory and read back afterwards, so it may be of any length.
    RunResult Run(const std::vector<std::string>& args) {
        // Appended piece by piece: GCC 12 warns falsely on " " + std::string.
        std::string command = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY ";
        command += Quoted(GRADFILL_RENDER);
        for (const auto& a : args) {
            command += ' ';
            command += Quoted(a);
        }
        command += " >";
        command += Quoted((dir_ / "stdout").string());
        command += " 2>";
        command += Quoted((dir_ / "stderr").string());
        const int raw = std::system(command.c_str());
        RunResult r;
        // system returns a wait status, not an exit code, and the code may be taken from it only
        // if the command exited.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadText(dir_ / "stdout");
        r.err = ReadText(dir_ / "stderr");
        // Both capture files have to go before the test calls FilesLeft, which would otherwise
        // count them as the program's.
        fs::remove(dir_ / "stdout");
        fs::remove(dir_ / "stderr");
        return r;
    }

    // Only the image files, not the captured output.
    std::vector<std::string> FilesLeft() const {
        // The directory gives its entries in no particular order, so a test that expects several
        // names sorts them first.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
};

// Draws the expected image in the test's own process, with the setters called as the command line
// assigns them. A test therefore compares the program with the panel and needs no stored image.
std::unique_ptr<TBitmap> Reference(const std::function<void(TGradFill&)>& configure) {
    TGradFill fill(nullptr);
    configure(fill);
    auto b = std::make_unique<TBitmap>();
    // Sized only after configure has run, because width and height are among the things it may
    // set.
    b->SetWidth(fill.GetWidth());
    b->SetHeight(fill.GetHeight());
    fill.DrawGradient(*b);
    return b;
}

// Binary PPM as the program writes it: "P6\n<w> <h>\n255\n" then RGB bytes.
std::unique_ptr<TBitmap> PpmFromBytes(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    // Exactly one separating byte follows 255. Skipping blanks here would swallow first pixels
    // whose bytes happen to equal a blank or a line break.
    in.get();
    if (magic != "P6" || maxValue != 255 || !in)
        return nullptr;
    auto b = std::make_unique<TBitmap>();
    b->SetWidth(w);
    b->SetHeight(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned, because a signed byte of 128 or more would turn negative and spill into
            // the other colours when combined.
            unsigned char rgb[3];
            if (!in.read(reinterpret_cast<char*>(rgb), 3))
                return nullptr;
            // A colour value holds red in its lowest byte: the bytes FF FF 00 become $00FFFF,
            // which is yellow.
            b->GetCanvas().SetPixel(x, y, rgb[0] | rgb[1] << 8 | rgb[2] << 16);
        }
    // Bytes after the last pixel make the file malformed, just as missing ones do, so the length
    // is checked from both sides.
    return in.peek() == EOF ? std::move(b) : nullptr;
}

std::unique_ptr<TBitmap> ReadPpm(const fs::path& p) {
    return PpmFromBytes(ReadText(p));
}

std::unique_ptr<TBitmap> PngFromBytes(const std::string& bytes) {
    QImage image;
    if (!image.loadFromData(QByteArray::fromStdString(bytes), "PNG"))
        return nullptr;
    auto b = std::make_unique<TBitmap>();
    b->SetWidth(image.width());
    b->SetHeight(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // pixel returns the colour itself whatever way the file stores it, so a palette image
            // and a true-colour one compare alike. Transparency is not compared.
            const QRgb c = image.pixel(x, y);
            b->GetCanvas().SetPixel(x, y, qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
        }
    return b;
}

// Read as bytes, so that a name which is not UTF-8 reaches the file.
std::unique_ptr<TBitmap> ReadPng(const fs::path& p) {
    return PngFromBytes(ReadText(p));
}

// Takes a null bitmap as a failure, so the readers' results can be passed in directly. The
// assertions stop at the first difference, which keeps a wrong image from printing a message per
// pixel, but they leave just this function: the calling test goes on.
void ExpectSameImage(const TBitmap* got, const TBitmap& want) {
    ASSERT_NE(got, nullptr) << "image file missing or malformed";
    ASSERT_EQ(got->GetWidth(), want.GetWidth());
    ASSERT_EQ(got->GetHeight(), want.GetHeight());
    for (int y = 0; y < want.GetHeight(); ++y)
        for (int x = 0; x < want.GetWidth(); ++x)
            ASSERT_EQ(got->GetCanvas().GetPixel(x, y), want.GetCanvas().GetPixel(x, y))
                << "pixel (" << x << ", " << y << ")";
}

} // namespace

TEST_F(GradfillRender, PpmMatchesDrawGradientForTheSameAssignments) {
    const auto file = dir_ / "radial.ppm";
    // Width and height differ, so exchanged axes would show. $00FFFF is read with blue first and
    // red last, hence yellow in the reference; FF00FF is the same in both directions.
    const RunResult r =
        Run({"Width=37", "Height=23", "FillType=gtRadial", "NrColors=5", "ColorFirst=$00FFFF",
             "ColorLast=0xFF00FF", "ColorFlipped=True", "GridMode=gmBoth", "GridColor=clNavy",
             "FrameStyle=fsRaised", "-o", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto want = Reference([](TGradFill& f) {
        f.SetWidth(37);
        f.SetHeight(23);
        f.SetFillType(gtRadial);
        f.SetNrColors(5);
        f.SetColorFirst(clYellow);
        f.SetColorLast(clFuchsia);
        f.SetColorFlipped(true);
        f.SetGridMode(gmBoth);
        f.SetGridColor(clNavy);
        f.SetFrameStyle(fsRaised);
    });
    ExpectSameImage(ReadPpm(file).get(), *want);
    // Also proves that no temporary file stays beside the finished image.
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"radial.ppm"});
}

TEST_F(GradfillRender, PngWithNoAssignmentsIsTheNewPanel) {
    const auto file = dir_ / "default.png";
    const RunResult r = Run({"-o", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The empty configure leaves the panel as its constructor made it, so the program may add no
    // defaults of its own.
    ExpectSameImage(ReadPng(file).get(), *Reference([](TGradFill&) {}));
}

TEST_F(GradfillRender, AssignmentsApplyInTheOrderGiven) {
    // Setting a colour before or after the flip lands it in different slots.
    const auto before = dir_ / "before.ppm";
    const auto after = dir_ / "after.ppm";
    ASSERT_EQ(
        Run({"Height=8", "Width=3", "ColorFirst=clRed", "ColorFlipped=True", "-o", before.string()})
            .status,
        0);
    ASSERT_EQ(
        Run({"ColorFlipped=True", "ColorFirst=clRed", "Width=3", "Height=8", "-o", after.string()})
            .status,
        0);
    ExpectSameImage(ReadPpm(before).get(), *Reference([](TGradFill& f) {
                        f.SetHeight(8);
                        f.SetWidth(3);
                        f.SetColorFirst(clRed);
                        f.SetColorFlipped(true);
                    }));
    ExpectSameImage(ReadPpm(after).get(), *Reference([](TGradFill& f) {
                        f.SetColorFlipped(true);
                        f.SetColorFirst(clRed);
                        f.SetWidth(3);
                        f.SetHeight(8);
                    }));
    // Checks the corner directly, apart from the reference images. Red set before the flip moves
    // to the other end and the corner shows yellow; red set after the flip lands in the corner
    // itself.
    EXPECT_EQ(ReadPpm(before)->GetCanvas().GetPixel(0, 0), clYellow);
    EXPECT_EQ(ReadPpm(after)->GetCanvas().GetPixel(0, 0), clRed);
}

// A number outside the limits is no error: -7 gives the same image as 1. That differs from "many"
// or "1.5", which are no whole numbers and are refused.
TEST_F(GradfillRender, NrColorsIsClampedAsBySetter) {
    const auto file = dir_ / "many.ppm";
    ASSERT_EQ(Run({"NrColors=-7", "Width=4", "Height=4", "-o", file.string()}).status, 0);
    ExpectSameImage(ReadPpm(file).get(), *Reference([](TGradFill& f) {
                        f.SetNrColors(1);
                        f.SetWidth(4);
                        f.SetHeight(4);
                    }));
}

TEST_F(GradfillRender, HelpPrintsTheUsage) {
    const RunResult r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("gradfill-render [NAME=VALUE ...] -o FILE"), std::string::npos);
    EXPECT_TRUE(FilesLeft().empty());
}

TEST_F(GradfillRender, RefusalsExitTwoWithOneLineAndNoFile) {
    // A directory under a valid image name: it can be neither opened for writing nor replaced by a
    // file, and must survive the attempt.
    fs::create_directory(dir_ / "taken.png");
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::string out = (dir_ / "out.png").string();
    // Each row pairs a command line with a piece of text its message must contain, usually the
    // name or value at fault. Some rows fail on a combination: "--format ppm" is valid, but not
    // with a name ending in .png, and "image" has no ending to take the format from. 100000 x
    // 100000 would be 10^10 pixels.
    const Case cases[] = {
        {{"Colour=clRed", "-o", out}, "Colour"},
        {{"OnPaint=Handler", "-o", out}, "OnPaint"},
        {{"FillType=gtNope", "-o", out}, "FillType"},
        {{"NrColors=many", "-o", out}, "NrColors"},
        {{"NrColors=1.5", "-o", out}, "NrColors"},
        {{"ColorFirst=$00GG", "-o", out}, "ColorFirst"},
        {{"ColorFlipped=1", "-o", out}, "ColorFlipped"},
        {{"Width", "-o", out}, "Width"},
        {{"Width=5"}, "-o"},
        {{"Width=5", "-o"}, "-o"},
        {{"-x", "-o", out}, "-x"},
        {{"-o", (dir_ / "no-such-dir" / "x.png").string()}, "no-such-dir"},
        {{"-o", (dir_ / "taken.png").string()}, "taken.png"},
        {{"Width=0", "-o", out}, "out.png"},
        {{"Width=100000", "Height=100000", "-o", out}, "100000"},
        {{"Width=0", "-o", (dir_ / "out.ppm").string()}, "at least 1 x 1"},
        // Enumerations take their names only, whatever the number.
        {{"FillType=99", "-o", out}, "gtRect"},
        {{"FillType=0", "-o", out}, "gtHoriz"},
        {{"GridMode=3", "-o", out}, "gmBoth"},
        {{"ColorFirst=#FF00", "-o", out}, "#RRGGBB"},
        {{"ColorFirst=#GG0000", "-o", out}, "#RRGGBB"},
        {{"-o", (dir_ / "x.jpg").string()}, "x.jpg"},
        {{"-o", (dir_ / "image").string()}, "--format"},
        {{"--format", "ppm", "-o", out}, "--format"},
        {{"--format", "gif", "-o", out}, "gif"},
        {{"--format"}, "--format"},
        // Control characters of arguments are shown escaped, on the one line.
        {{"Width\x1b[2J=5", "-o", out}, "'Width\\x1b[2J'"},
        {{"Width=5\n6", "-o", out}, "'5\\n6'"},
        {{"-o", (dir_ / "a\r\xc2\x9b.jpg").string()}, "a\\r\\u009b.jpg"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // Must come before the next check: for an empty message size() - 1 wraps round to npos,
        // which is also what find returns, and the comparison would pass.
        ASSERT_FALSE(r.err.empty());
        // The first line break has to be the last character, so the message is one whole line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.err.find_first_of("\r\x1b"), std::string::npos) << r.err;
        // The directory made above is the one permitted entry; a half-written image or a temporary
        // file would show up here.
        EXPECT_EQ(FilesLeft(), std::vector<std::string>{"taken.png"});
        EXPECT_TRUE(fs::is_empty(dir_ / "taken.png"));
    }
}

namespace {

// The program started directly, with the default action for every signal a
// test runner may have set to be ignored, its standard output going to
// stdoutFd (thrown away when -1) and its standard error to errorPath.
pid_t Spawn(const std::vector<std::string>& args, int stdoutFd = -1,
            const std::string& errorPath = "/dev/null") {
    std::vector<std::string> all = {GRADFILL_RENDER};
    all.insert(all.end(), args.begin(), args.end());
    // Holds pointers into the strings above, which must not be changed or moved from here until
    // the program has been started.
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, mask;
    sigemptyset(&defaults);
    // Signals set to be ignored stay ignored in a started program, which would then outlive the
    // signal a test sends it. SIGKILL and SIGSTOP are left out because their action cannot be
    // changed.
    for (int signal = 1; signal < NSIG; ++signal)
        if (signal != SIGKILL && signal != SIGSTOP)
            sigaddset(&defaults, signal);
    // Blocked signals are inherited as well; with an empty mask they are delivered at once.
    sigemptyset(&mask);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &mask);
    // Without these two flags the sets stored above would have no effect.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (stdoutFd < 0)
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&files, stdoutFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // The error comes back as the result, not through errno. On success the caller owns the child
    // and has to wait for it.
    const int error = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? pid : -1;
}

// Everything the child writes into the FIFO read end fd, until the child has
// ended. The end was opened without waiting for a writer, so a child that
// never opens the FIFO cannot hang the test.
std::string DrainUntilExit(int fd, pid_t pid, int& status) {
    std::string bytes;
    char buffer[65536];
    // Set once the child has been waited for. One more round of reading follows, since bytes
    // written just before the end may still be in the FIFO.
    bool ended = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, std::size_t(n));
            continue;
        }
        // Reading nothing does not by itself mean the end: before the child opens the FIFO read
        // returns 0, and while the FIFO is open but empty it fails. Only together with the child's
        // end is the data complete.
        if (ended)
            return bytes;
        pollfd ready{fd, POLLIN, 0};
        ::poll(&ready, 1, 20);
        // Collects the child when it has ended and fills in status, so the caller must not wait
        // for it again.
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
    }
}

bool MakeDevice(const fs::path& p, unsigned minor) {
    // Of its own, inside the test directory (1, 3 is the null device and 1, 7
    // the full one), so that nothing outside is at stake.
    return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

// Looks at the name itself without following links, so neither a link nor a regular file put in
// the device's place would pass.
bool IsCharacterDevice(const fs::path& p) {
    struct stat info {};
    return ::lstat(p.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(GradfillRender, StandardOutputTakesPngOrTheFormatGiven) {
    const RunResult png = Run({"Width=9", "Height=4", "FillType=gtVert", "-o", "-"});
    ASSERT_EQ(png.status, 0) << png.err;
    const auto want = Reference([](TGradFill& f) {
        f.SetWidth(9);
        f.SetHeight(4);
        f.SetFillType(gtVert);
    });
    ExpectSameImage(PngFromBytes(png.out).get(), *want);
    const RunResult ppm =
        Run({"Width=9", "Height=4", "FillType=gtVert", "--format", "ppm", "-o", "-"});
    ASSERT_EQ(ppm.status, 0) << ppm.err;
    ExpectSameImage(PpmFromBytes(ppm.out).get(), *want);
    // The ending counts in either case, and a format that agrees with it is accepted; the file
    // keeps the name as given.
    const RunResult named = Run({"--format", "ppm", "-o", (dir_ / "image.PPM").string()});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"image.PPM"});
}

// With # the digits run red, green, blue, the reverse of the $ form: #FF0000 is red, whereas
// $FF0000 would be blue. Small and capital digits are both tried.
TEST_F(GradfillRender, WebColoursAreRedFirst) {
    const auto file = dir_ / "web.ppm";
    ASSERT_EQ(Run({"Width=6", "Height=6", "GridMode=gmBoth", "ColorFirst=#FF0000",
                   "ColorLast=#0000ff", "GridColor=#00FF00", "-o", file.string()})
                  .status,
              0);
    ExpectSameImage(ReadPpm(file).get(), *Reference([](TGradFill& f) {
                        f.SetWidth(6);
                        f.SetHeight(6);
                        f.SetGridMode(gmBoth);
                        f.SetColorFirst(clRed);
                        f.SetColorLast(clBlue);
                        f.SetGridColor(clLime);
                    }));
}

TEST_F(GradfillRender, VersionAndListComeFromTheBuild) {
    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "gradfill-render " QEL_VERSION_STRING "\n");

    const RunResult list = Run({"--list"});
    ASSERT_EQ(list.status, 0) << list.err;
    // Finds the line of one property, or gives an empty string. The blank after the name keeps it
    // from matching a longer name that begins the same way.
    const auto line = [&](const std::string& name) {
        std::istringstream in(list.out);
        for (std::string l; std::getline(in, l);)
            if (l.starts_with(name + " "))
                return l;
        return std::string();
    };
    for (const char* name : {"Width", "Height", "ColorFlipped", "ColorFirst", "ColorLast",
                             "FillType", "FrameStyle", "GridColor", "GridMode", "NrColors"})
        EXPECT_NE(line(name), "") << name << " missing from:\n" << list.out;
    EXPECT_NE(line("FillType").find("gtHoriz "), std::string::npos) << line("FillType");
    // Built from the table of fills instead of being written out, so a fill added to that table is
    // expected in the listing without changing this test.
    std::string fillNames;
    for (const gradfill::TFillType& fill : gradfill::FillTypes())
        fillNames += (fillNames.empty() ? "" : ", ") + std::string(EnumName(fill.type));
    EXPECT_NE(line("FillType").find(fillNames), std::string::npos) << line("FillType");
    EXPECT_NE(line("GridMode").find("gmNone, gmHoriz, gmVert, gmBoth"), std::string::npos);
    // The blanks on both sides make sure that 16 stands alone and is not part of another number.
    EXPECT_NE(line("NrColors").find(" 16 "), std::string::npos) << line("NrColors");
    EXPECT_NE(line("NrColors").find("1..255"), std::string::npos) << line("NrColors");
    EXPECT_NE(line("Width").find(" 121 "), std::string::npos) << line("Width");
    EXPECT_NE(line("ColorFirst").find("clMaroon"), std::string::npos) << line("ColorFirst");
    EXPECT_NE(line("ColorFirst").find("#RRGGBB"), std::string::npos) << line("ColorFirst");
    EXPECT_NE(line("ColorFlipped").find("True, False"), std::string::npos);
    // An event cannot be given as text, so it is not offered here, matching its refusal as an
    // assignment.
    EXPECT_EQ(line("OnPaint"), "");
    EXPECT_TRUE(FilesLeft().empty());
}

TEST_F(GradfillRender, ALinkIsFollowedAndStaysALink) {
    const auto real = dir_ / "real.ppm";
    ASSERT_EQ(Run({"Width=2", "Height=2", "-o", real.string()}).status, 0);
    // The target is relative and is resolved from the link's directory, not from the directory the
    // program runs in.
    fs::create_symlink("real.ppm", dir_ / "link.ppm");
    // A link to a file still to be made makes that file.
    fs::create_symlink("made.ppm", dir_ / "dangling.ppm");
    for (const char* link : {"link.ppm", "dangling.ppm"}) {
        const RunResult r = Run({"Width=3", "Height=5", "-o", (dir_ / link).string()});
        ASSERT_EQ(r.status, 0) << r.err;
        // Replacing the link's own name by a new file would destroy the link, so the program has
        // to write to what it points to.
        EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
    }
    const auto want = Reference([](TGradFill& f) {
        f.SetWidth(3);
        f.SetHeight(5);
    });
    ExpectSameImage(ReadPpm(real).get(), *want);
    ExpectSameImage(ReadPpm(dir_ / "made.ppm").get(), *want);
    EXPECT_EQ(Sorted(FilesLeft()),
              (std::vector<std::string>{"dangling.ppm", "link.ppm", "made.ppm", "real.ppm"}));
}

TEST_F(GradfillRender, AFifoIsWrittenInPlaceAndStaysAFifo) {
    const auto fifo = dir_ / "pipe.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The reading end is opened first, without waiting for a writer. The test does not block here,
    // and the child finds a reader when it opens the FIFO for writing.
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    const pid_t pid = Spawn({"Width=7", "Height=6", "FillType=gtRadial", "-o", fifo.string()});
    ASSERT_GT(pid, 0);
    int status = 0;
    // Reading goes on while the child runs, since a child facing a full FIFO would wait for ever
    // if the test waited for its end first.
    const std::string bytes = DrainUntilExit(fd, pid, status);
    ::close(fd);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ExpectSameImage(PngFromBytes(bytes).get(), *Reference([](TGradFill& f) {
                        f.SetWidth(7);
                        f.SetHeight(6);
                        f.SetFillType(gtRadial);
                    }));
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    // Writing a temporary file and renaming it over the name would have left a regular file here.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"pipe.png"});
}

TEST_F(GradfillRender, AFullDeviceIsReportedOnOneLineAndKept) {
    const auto full = dir_ / "full.png";
    if (!MakeDevice(full, 7))
        GTEST_SKIP() << "cannot make a device node here";
    // Each write to this device fails for lack of space, which brings out the error path without
    // filling a disk.
    const RunResult r = Run({"-o", full.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "gradfill-render: cannot write " + full.string() + ": No space left on device\n");
    // Cleaning up after the failed write must not remove or replace the device, though a partly
    // written regular file would have to go.
    EXPECT_TRUE(IsCharacterDevice(full));
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"full.png"});
}

TEST_F(GradfillRender, AReadOnlyFileIsRefusedAndKept) {
    const auto file = dir_ / "kept.ppm";
    ASSERT_EQ(Run({"Width=2", "Height=2", "-o", file.string()}).status, 0);
    const std::string before = ReadText(file);
    // Renaming a new file over this one needs write permission for the directory alone, so the
    // file's own mode would not stop it. The refusal therefore depends on the program looking at
    // the mode itself.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const RunResult r = Run({"Width=3", "Height=3", "-o", file.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "gradfill-render: cannot write " + file.string() + ": it is read-only\n");
    EXPECT_EQ(ReadText(file), before);
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"kept.ppm"});
}

TEST_F(GradfillRender, AReplacedFileKeepsItsPermissions) {
    const auto file = dir_ / "shared.ppm";
    ASSERT_EQ(Run({"Width=2", "Height=2", "-o", file.string()}).status, 0);
    // Mode 0664. A file created under the common mask 022 gets 0644, so the group's write
    // permission shows that the old mode was carried over.
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                       fs::perms::group_write | fs::perms::others_read;
    fs::permissions(file, perms);
    ASSERT_EQ(Run({"Width=3", "Height=3", "-o", file.string()}).status, 0);
    EXPECT_EQ(fs::status(file).permissions(), perms);
    // Proves that the file was rewritten, as an untouched one would keep its permissions too.
    EXPECT_EQ(ReadPpm(file)->GetWidth(), 3);
}

TEST_F(GradfillRender, NamesAreBytesAndMayBeAsLongAsTheFileSystemAllows) {
    // Not UTF-8, yet a valid name; and a name of 255 bytes, the longest there is.
    const std::vector<std::string> names = {"x\xe9.png", std::string(251, 'n') + ".png"};
    for (const std::string& name : names) {
        const RunResult r = Run({"Width=4", "Height=3", "-o", (dir_ / name).string()});
        EXPECT_EQ(r.status, 0) << r.err;
        ExpectSameImage(ReadPng(dir_ / name).get(), *Reference([](TGradFill& f) {
                            f.SetWidth(4);
                            f.SetHeight(3);
                        }));
    }
    EXPECT_EQ(Sorted(FilesLeft()), Sorted(names));
}

TEST_F(GradfillRender, ASignalDuringTheWriteLeavesNoTemporaryFile) {
    // The signals that dump core would leave a core file in the working
    // directory: none is written.
    const rlimit noCore{0, 0};
    // The limit is inherited by the programs started below. It stays in force for the rest of the
    // test process, because the upper limit is lowered too.
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCore), 0);
    // The default action of each of these ends the program, and Spawn has restored that default.
    // SIGKILL is not among them, as no program can clean up after it.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGXFSZ, SIGXCPU, SIGALRM, SIGUSR1,
                             SIGUSR2, SIGSEGV, SIGBUS, SIGABRT, SIGRTMIN}) {
        SCOPED_TRACE(signal);
        // Large enough that writing it takes a good while.
        const pid_t pid = Spawn({"Width=8192", "Height=8192", "FillType=gtRadial", "NrColors=255",
                                 "-o", (dir_ / "large.png").string()});
        ASSERT_GT(pid, 0);
        int status = 0;
        bool ended = false;
        // Bounds the wait, so a program that never creates its file fails the test and does not
        // hang it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // Waits until a file appears, the time is up or the program ends. The file's appearance
        // means that writing has begun, which is when the signal has to arrive.
        while (FilesLeft().empty() && std::chrono::steady_clock::now() < deadline &&
               !(ended = ::waitpid(pid, &status, WNOHANG) == pid))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // An ended child has already been collected, and its number may belong to another process,
        // so the signal must not be sent then.
        ASSERT_FALSE(ended) << "the program ended before its file appeared";
        ASSERT_FALSE(FilesLeft().empty()) << "no file appeared";
        ::kill(pid, signal);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The program has to clean up and still end by the signal itself; a plain exit code would
        // hide the cause from whoever started it.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // The name is evaluated only when the check fails, so front is not called on an empty
        // list.
        EXPECT_TRUE(FilesLeft().empty()) << FilesLeft().front();
        // A leftover would otherwise be taken for the next program's file, and that program would
        // get its signal too early.
        for (const auto& name : FilesLeft())
            fs::remove(dir_ / name);
    }
}

TEST_F(GradfillRender, AClosedPipeOnStandardOutputIsReportedOnOneLine) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const fs::path error = dir_ / "stderr";
    // The pipe has no reader any more, so writing to it raises SIGPIPE, whose default action Spawn
    // has restored. The program must deal with this itself to be able to report an error.
    const pid_t pid = Spawn({"Width=300", "Height=200", "-o", "-"}, ends[1], error.string());
    ::close(ends[1]);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Being ended by SIGPIPE is the outcome ruled out here: it would leave no message and no exit
    // code of 2.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string said = ReadText(error);
    // A position of 0 means that the message begins with this text; the system's own wording after
    // it is left open.
    EXPECT_EQ(said.find("gradfill-render: cannot write standard output: "), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(GradfillRender, WritingNeedsLittleMemoryBesidesTheBitmap) {
    // Nearly the largest bitmap there is, in rows as wide as a control can
    // be, written to a null device of the test's own.
    const auto sink = dir_ / "null.ppm";
    if (!MakeDevice(sink, 3))
        GTEST_SKIP() << "cannot make a device node here";
    // The division rounds down, so rows times width cannot exceed the largest number of pixels
    // allowed.
    const long long rows = TBitmap::MaxPixels / MaxCoordinate;
    const pid_t pid = Spawn({"Width=" + std::to_string(MaxCoordinate),
                             "Height=" + std::to_string(rows), "-o", sink.string()});
    ASSERT_GT(pid, 0);
    int status = 0;
    rusage usage{};
    // Unlike waitpid this also returns the resources used by this one child, so programs started
    // by earlier tests do not disturb the peak.
    ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(IsCharacterDevice(sink));
    // Four bytes per pixel, turned into KiB because Linux reports the peak in that unit.
    const long long bitmapKiB = rows * MaxCoordinate * 4 / 1024;
    // A copy of the image as RGB bytes would add three quarters of the bitmap.
    EXPECT_LT(usage.ru_maxrss, bitmapKiB + 300 * 1024)
        << "peak KiB; the bitmap takes " << bitmapKiB;
}
