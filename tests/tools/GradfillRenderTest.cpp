// gradfill-render run as a separate program, with no display and no Qt
// platform set: its image must be the panel's DrawGradient for the same
// assignments, and every refusal must exit 2, say why on one line and leave
// no file behind.
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Bitmap.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace qel;
namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GradfillRender : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gradfill-render-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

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
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadText(dir_ / "stdout");
        r.err = ReadText(dir_ / "stderr");
        fs::remove(dir_ / "stdout");
        fs::remove(dir_ / "stderr");
        return r;
    }

    // Only the image files, not the captured output.
    std::vector<std::string> FilesLeft() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
};

std::unique_ptr<TBitmap> Reference(const std::function<void(TGradFill&)>& configure) {
    TGradFill fill(nullptr);
    configure(fill);
    auto b = std::make_unique<TBitmap>();
    b->SetWidth(fill.GetWidth());
    b->SetHeight(fill.GetHeight());
    fill.DrawGradient(*b);
    return b;
}

// Binary PPM as the program writes it: "P6\n<w> <h>\n255\n" then RGB bytes.
std::unique_ptr<TBitmap> ReadPpm(const fs::path& p) {
    std::istringstream in(ReadText(p));
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255 || !in)
        return nullptr;
    auto b = std::make_unique<TBitmap>();
    b->SetWidth(w);
    b->SetHeight(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char rgb[3];
            if (!in.read(reinterpret_cast<char*>(rgb), 3))
                return nullptr;
            b->GetCanvas().SetPixel(x, y, rgb[0] | rgb[1] << 8 | rgb[2] << 16);
        }
    return in.peek() == EOF ? std::move(b) : nullptr;
}

std::unique_ptr<TBitmap> ReadPng(const fs::path& p) {
    QImage image;
    if (!image.load(QString::fromStdString(p.string()), "PNG"))
        return nullptr;
    auto b = std::make_unique<TBitmap>();
    b->SetWidth(image.width());
    b->SetHeight(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            b->GetCanvas().SetPixel(x, y, qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
        }
    return b;
}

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
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"radial.ppm"});
}

TEST_F(GradfillRender, PngWithNoAssignmentsIsTheNewPanel) {
    const auto file = dir_ / "default.png";
    const RunResult r = Run({"-o", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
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
    EXPECT_EQ(ReadPpm(before)->GetCanvas().GetPixel(0, 0), clYellow);
    EXPECT_EQ(ReadPpm(after)->GetCanvas().GetPixel(0, 0), clRed);
}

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
    fs::create_directory(dir_ / "taken.png");
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::string out = (dir_ / "out.png").string();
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
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(FilesLeft(), std::vector<std::string>{"taken.png"});
        EXPECT_TRUE(fs::is_empty(dir_ / "taken.png"));
    }
}
