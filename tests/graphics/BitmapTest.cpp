/*
 * Drives TBitmap through its public calls and compares the outcome with ASCII pictures, with
 * images decoded by Qt, or with raw file bytes. The plain tests cover size, contents and copying.
 * BitmapFileTest gives its tests a 3 x 2 bitmap and a directory of their own, then saves by name
 * or through an open descriptor and looks at what is left on disk, also after a failure. DrawTest
 * pairs a white target with a small coloured glyph to check copying between canvases. PictureOf
 * reads the pixel memory directly, so a canvas's origin or clip cannot hide a wrong pixel.
 */
#include "AsciiPicture.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace qel {
namespace {

using test::PictureOf;
using test::Rows;

// Setting the width first makes a 3 x 0 bitmap without pixels; the rows that SetHeight then adds
// have to come up white. The clip must have followed both steps, since it ends as the full 3 x 2
// surface.
TEST(Bitmap, NewBitmapIsWhiteWithTheDefaultCanvasState) {
    TBitmap bitmap;
    EXPECT_EQ(bitmap.GetWidth(), 0);
    EXPECT_EQ(bitmap.GetHeight(), 0);
    bitmap.SetWidth(3);
    bitmap.SetHeight(2);
    EXPECT_EQ(PictureOf(bitmap), Rows({"...", "..."}));
    const TCanvas& canvas = bitmap.GetCanvas();
    EXPECT_EQ(canvas.GetPen().GetColor(), clBlack);
    EXPECT_EQ(canvas.GetPen().GetWidth(), 1);
    EXPECT_EQ(canvas.GetPen().GetStyle(), psSolid);
    EXPECT_EQ(canvas.GetPen().GetMode(), pmCopy);
    EXPECT_EQ(canvas.GetBrush().GetColor(), clWhite);
    EXPECT_EQ(canvas.GetBrush().GetStyle(), bsSolid);
    EXPECT_EQ(canvas.GetFont().GetName(), TFont::DefaultName);
    EXPECT_EQ(canvas.GetFont().GetHeight(), TFont::DefaultHeight);
    EXPECT_EQ(canvas.GetClipRect(), Rect(0, 0, 3, 2));
}

// Growing from 3 x 2 to 4 x 3 has to move the old rows to a new row length: a plain copy of the
// block would shear the picture. Black pixels are used because white ones could not be told from
// the new area.
TEST(Bitmap, ResizingKeepsTheOverlapAndWhitensNewPixels) {
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    bitmap.GetCanvas().GetBrush().SetColor(clBlack);
    bitmap.GetCanvas().FillRect(Rect(0, 0, 3, 2));
    bitmap.SetSize(4, 3);
    EXPECT_EQ(PictureOf(bitmap), Rows({"###.", "###.", "...."}));
    bitmap.SetWidth(2);
    EXPECT_EQ(PictureOf(bitmap), Rows({"##", "##", ".."}));
    // The canvas follows the new memory.
    bitmap.GetCanvas().FillRect(Rect(0, 2, 2, 3));
    EXPECT_EQ(PictureOf(bitmap), Rows({"##", "##", "##"}));
}

// INT_MIN is included because it has no positive counterpart in an int. Drawing on the resulting
// empty surface must do nothing, and reading from it gives -1.
TEST(Bitmap, NegativeSizeCountsAsZero) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    bitmap.SetWidth(-5);
    EXPECT_EQ(bitmap.GetWidth(), 0);
    EXPECT_EQ(bitmap.GetHeight(), 4);
    bitmap.SetSize(INT_MIN, INT_MIN);
    EXPECT_EQ(bitmap.GetHeight(), 0);
    bitmap.GetCanvas().FillRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), -1);
}

TEST(Bitmap, TooLargeSizeThrowsAndLeavesTheBitmapAsItWas) {
    TBitmap bitmap;
    bitmap.SetSize(2, 1);
    bitmap.GetCanvas().SetPixel(0, 0, clRed);
    // Both sides at INT_MAX overflow a 32-bit product. 32768 x 8193 is 268,468,224 pixels, one row
    // more than 2^28, though neither side is large by itself. INT_MAX x 1 is a single huge row.
    for (auto [w, h] :
         {std::pair{INT_MAX, INT_MAX}, std::pair{1 << 15, (1 << 13) + 1}, std::pair{INT_MAX, 1}}) {
        try {
            bitmap.SetSize(w, h);
            ADD_FAILURE() << w << " x " << h << " was accepted";
        } catch (const EOutOfResources& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(w) + " x " + std::to_string(h)),
                      std::string::npos)
                << e.what();
        }
        // Runs after each refusal, so the size and the red pixel must survive several failures in
        // a row; a resize that dropped the old memory before checking the new size would fail
        // here.
        EXPECT_EQ(bitmap.GetWidth(), 2);
        EXPECT_EQ(bitmap.GetHeight(), 1);
        EXPECT_EQ(PictureOf(bitmap), Rows({"r."}));
    }
}

TEST(Bitmap, AssignCopiesSizeAndPixels) {
    TBitmap source, copy;
    source.SetSize(2, 2);
    source.GetCanvas().SetPixel(1, 1, clBlue);
    copy.Assign(source);
    // Changing the source after Assign shows that the copy has pixels of its own: with shared
    // memory a red pixel would appear in it at the top left.
    source.GetCanvas().SetPixel(0, 0, clRed);
    EXPECT_EQ(PictureOf(copy), Rows({"..", ".b"}));
}

// Works in a temporary directory named after the running test, so tests of this fixture do not see
// each other's files; TearDown removes it with all its contents.
class BitmapFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("qel-graphics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        bitmap.SetSize(3, 2);
        // A TColor is 0x00BBGGRR, so this is red 99, green 66, blue 33, which Qt reports as
        // 0xFF996633. Three different values reveal swapped channels, which black, white or grey
        // would not.
        bitmap.GetCanvas().SetPixel(0, 0, 0x00336699);
        bitmap.GetCanvas().SetPixel(2, 1, clBlack);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Decodes the file with Qt as the named format and compares the two pixels drawn in SetUp and
    // an untouched white one. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void ExpectReadsBack(const std::filesystem::path& file, const char* format) {
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(file.string()), format)) << file;
        ASSERT_EQ(image.width(), 3);
        ASSERT_EQ(image.height(), 2);
        EXPECT_EQ(image.pixel(0, 0), 0xFF996633u);
        EXPECT_EQ(image.pixel(1, 0), 0xFFFFFFFFu);
        EXPECT_EQ(image.pixel(2, 1), 0xFF000000u);
    }

    std::filesystem::path dir;
    TBitmap bitmap;
};

TEST_F(BitmapFileTest, SavesPngWithoutAnApplicationObject) {
    bitmap.SaveToFile((dir / "image.png").string());
    ExpectReadsBack(dir / "image.png", "PNG");
}

TEST_F(BitmapFileTest, SavesBinaryPpmWhenTheNameEndsInPpm) {
    bitmap.SaveToFile((dir / "image.ppm").string());
    std::ifstream in(dir / "image.ppm", std::ios::binary);
    std::string magic;
    in >> magic;
    EXPECT_EQ(magic, "P6");
    // The header takes 11 bytes and the 3 x 2 pixels take 3 bytes each, 18 in all, so the file is
    // 29 bytes long with no padding between rows.
    EXPECT_EQ(std::filesystem::file_size(dir / "image.ppm"),
              std::string("P6\n3 2\n255\n").size() + 18);
    ExpectReadsBack(dir / "image.ppm", "PPM");
}

TEST_F(BitmapFileTest, UnwritablePathThrowsNamingItAndLeavesNoFile) {
    // The directory "missing" is never created, so opening the file fails for both formats, and
    // the message has to contain the full path.
    for (const std::string name : {"missing/image.png", "missing/image.ppm"}) {
        const std::string path = (dir / name).string();
        try {
            bitmap.SaveToFile(path);
            ADD_FAILURE() << path << " was written";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // A directory in the way is neither written nor removed.
    EXPECT_THROW(bitmap.SaveToFile(dir.string()), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(BitmapFileTest, EmptyBitmapIsRefused) {
    TBitmap empty;
    EXPECT_THROW(empty.SaveToFile((dir / "empty.png").string()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
}

// Reads through stream buffer iterators, which skip no whitespace, so binary data arrives
// unchanged. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(BitmapFileTest, NamesAreUsedAsTheirBytes) {
    // Not UTF-8, and a valid name all the same.
    const std::filesystem::path file = dir / "x\xe9.png";
    bitmap.SaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
    // Exactly one entry means that no second file appeared under a converted spelling of the name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
    QImage image;
    // Decoded from memory, because handing the path to Qt would send the name through a QString
    // and its text encoding.
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(FileBytes(file)), "PNG"));
    EXPECT_EQ(image.pixel(0, 0), 0xFF996633u);
}

TEST_F(BitmapFileTest, SavingToADescriptorGivesTheBytesOfTheFile) {
    for (const char* name : {"image.png", "image.ppm"}) {
        SCOPED_TRACE(name);
        bitmap.SaveToFile((dir / name).string());
        const std::filesystem::path copy = dir / "copy";
        // The same copy is reused for both formats, so O_TRUNC is needed to keep the tail of a
        // longer PNG from trailing the PPM.
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // A descriptor carries no name to take the format from, so the caller states it; it must
        // match what SaveToFile picks from the ending for the bytes to agree.
        bitmap.SaveToDescriptor(fd, std::string(name).ends_with(".ppm") ? TImageFormat::Ppm
                                                                       : TImageFormat::Png);
        ::close(fd);
        EXPECT_EQ(FileBytes(copy), FileBytes(dir / name));
    }
}

TEST_F(BitmapFileTest, AFullDeviceGivesTheReasonAndIsNotRemoved) {
    // A node of the full device of its own, so that nothing outside the test
    // directory is at stake.
    const std::filesystem::path full = dir / "full.png";
    // Device 1, 7 is the Linux full device: it opens normally, but writing to it fails with
    // ENOSPC. Making a node usually needs privileges, hence the skip.
    if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    for (const bool toFile : {true, false}) {
        SCOPED_TRACE(toFile ? "SaveToFile" : "SaveToDescriptor");
        try {
            if (toFile) {
                bitmap.SaveToFile(full.string());
            } else {
                const int fd = ::open(full.c_str(), O_WRONLY);
                ASSERT_GE(fd, 0);
                // The save is expected to throw, so the descriptor is closed by a destructor
                // during unwinding; a plain close after the call would be passed over.
                struct Closer {
                    int fd;
                    ~Closer() { ::close(fd); }
                } closer{fd};
                bitmap.SaveToDescriptor(fd, TImageFormat::Ppm);
            }
            ADD_FAILURE() << "the full device took the image";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos)
                << e.what();
        }
        // The node must still be a character device after each attempt: cleaning up after a failed
        // save may neither delete it nor put a regular file in its place.
        struct stat info {};
        ASSERT_EQ(::lstat(full.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

// The glyph reads "rgr" over "brr". Its green and blue pixels lie off centre, so a shifted,
// mirrored or wrongly cut copy shows in the picture.
class DrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWhite(target, 5, 4);
        test::MakeWhite(glyph, 3, 2);
        glyph.GetCanvas().GetBrush().SetColor(clRed);
        glyph.GetCanvas().FillRect(Rect(0, 0, 3, 2));
        glyph.GetCanvas().SetPixel(1, 0, clLime);
        glyph.GetCanvas().SetPixel(0, 1, clBlue);
    }
    TBitmap target, glyph;
};

// At (-1, -1) only the glyph's last two pixels of row 1 remain, giving "rr" in the corner; at (4,
// 3) only its first pixel does.
TEST_F(DrawTest, DrawCopiesThePixelsClippedToTheSurface) {
    target.GetCanvas().Draw(1, 1, glyph);
    target.GetCanvas().Draw(-1, -1, glyph);
    target.GetCanvas().Draw(4, 3, glyph);
    EXPECT_EQ(PictureOf(target), Rows({"rr...", ".rgr.", ".brr.", "....r"}));
}

TEST_F(DrawTest, DrawTransparentLeavesOutTheTransparentColour) {
    target.GetCanvas().GetBrush().SetColor(clBlack);
    target.GetCanvas().FillRect(Rect(0, 0, 5, 4));
    target.GetCanvas().DrawTransparent(1, 1, glyph, clRed);
    EXPECT_EQ(PictureOf(target), Rows({"#####", "##g##", "#b###", "#####"}));
}

TEST_F(DrawTest, DrawWithOriginAndClipAndOntoItself) {
    TCanvas& canvas = target.GetCanvas();
    // Logical (0, 0) is now device (1, 1), and the clip leaves device columns and rows 1 to 2.
    // Drawn at x = -1, the glyph loses its first column, so "gr" over "rr" is left.
    canvas.SetOrigin(Point(1, 1));
    canvas.SetClipRect(Rect(0, 0, 2, 2));
    canvas.Draw(-1, 0, glyph);
    EXPECT_EQ(PictureOf(target), Rows({".....", ".gr..", ".rr..", "....."}));
    // Shifting a bitmap over itself reads every pixel before it is overwritten.
    glyph.GetCanvas().Draw(1, 0, glyph);
    // Copying from left to right in place would smear the first pixel along each row and give
    // "rrr" and "bbb".
    EXPECT_EQ(PictureOf(glyph), Rows({"rrg", "bbr"}));
}

} // namespace
} // namespace qel
