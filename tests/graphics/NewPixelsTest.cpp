// A new bitmap's white is written only when something first reaches the
// pixels. These tests reach a new bitmap by every way there is and expect
// white, on memory that last held something else, so that a way which skips
// the whitening shows garbage.
#include "AsciiPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::PictureOf;
using test::Rows;

// The header expected in the saved file case spells these sizes out as 24 17 and has to change
// with them.
constexpr int kWidth = 24;
constexpr int kHeight = 17;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Leaves freed heap memory of a bitmap's size holding a non-white pattern, which
// the next allocation of that size is likely to be given.
void SoilTheHeap() {
    auto block = std::make_unique<std::uint32_t[]>(std::size_t(kWidth) * kHeight);
    std::fill_n(block.get(), std::size_t(kWidth) * kHeight, 0xFF123456u);
    // Gives the filled block a use before it is freed; writes to memory that nobody reads again
    // may otherwise be dropped by the compiler.
    volatile std::uint32_t keep = block[7];
    (void)keep;
}

std::unique_ptr<TBitmap> NewBitmap() {
    // This has to come before SetSize, so that the freed block is there to be reused when the
    // pixels are allocated.
    SoilTheHeap();
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(kWidth, kHeight);
    return bitmap;
}

// The whitening written directly, for comparing a lazily whitened bitmap with.
std::unique_ptr<TBitmap> WhitenedBitmap() {
    auto bitmap = NewBitmap();
    // Every pixel is written here, so the result is white even if the bitmap's own whitening were
    // to miss some of them.
    for (int y = 0; y < kHeight; ++y)
        std::fill_n(bitmap->GetScanLine(y), kWidth, kWhite);
    return bitmap;
}

std::vector<std::uint32_t> PixelsOf(const TBitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    // Copies kWidth pixels from each row whatever the bitmap's real width, so it may be called
    // only for bitmaps exactly kWidth wide.
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        pixels.insert(pixels.end(), bitmap.GetScanLine(y), bitmap.GetScanLine(y) + kWidth);
    return pixels;
}

// The pixels of a black bitmap after draw has put a bitmap on its canvas.
std::vector<std::uint32_t> PixelsDrawnOntoBlack(const std::function<void(TCanvas&)>& draw) {
    TBitmap target;
    target.SetSize(kWidth, kHeight);
    // On a black ground a pixel that the drawing skips stays black and cannot pass for white.
    target.GetCanvas().GetBrush().SetColor(clBlack);
    target.GetCanvas().FillRect(Rect(0, 0, kWidth, kHeight));
    draw(target.GetCanvas());
    return PixelsOf(target);
}

int CountWhite(const std::vector<std::uint32_t>& pixels) {
    return int(std::count(pixels.begin(), pixels.end(), kWhite));
}

TEST(NewPixels, EveryReaderSeesWhite) {
    struct Reader {
        const char* name;
        std::function<std::vector<std::uint32_t>(TBitmap&)> read;
    };
    const Reader readers[] = {
        {"scan line", [](TBitmap& b) { return PixelsOf(b); }},
        {"const scan line",
         [](TBitmap& b) {
             // The const reference selects the const GetScanLine, which must whiten the pixels too
             // although it is called on a const bitmap.
             const TBitmap& view = b;
             return std::vector<std::uint32_t>(view.GetScanLine(kHeight - 1),
                                               view.GetScanLine(kHeight - 1) + kWidth);
         }},
        {"canvas pixel",
         [](TBitmap& b) {
             std::vector<std::uint32_t> pixels;
             for (int y = 0; y < kHeight; ++y)
                 for (int x = 0; x < kWidth; ++x)
                     pixels.push_back(b.GetCanvas().GetPixel(x, y) == clWhite ? kWhite : 0);
             return pixels;
         }},
        {"surface handed out",
         [](TBitmap& b) {
             // Reading the surface as one block relies on rows that follow each other without a
             // gap, as they do in a bitmap that owns its memory.
             const TPixelSurface& surface = b.GetCanvas().GetSurface();
             return std::vector<std::uint32_t>(surface.Bits, surface.Bits + kWidth * kHeight);
         }},
        {"assigned copy",
         [](TBitmap& b) {
             TBitmap copy;
             copy.Assign(b);
             return PixelsOf(copy);
         }},
        {"drawn onto a black bitmap",
         [](TBitmap& b) {
             return PixelsDrawnOntoBlack([&](TCanvas& canvas) { canvas.Draw(0, 0, b); });
         }},
        {"drawn transparently onto a black bitmap",
         [](TBitmap& b) {
             // Red is the transparent colour and a new bitmap has no red in it, so every one of
             // its white pixels must arrive.
             return PixelsDrawnOntoBlack(
                 [&](TCanvas& canvas) { canvas.DrawTransparent(0, 0, b, clRed); });
         }},
        {"saved file",
         [](TBitmap& b) {
             const auto path =
                 std::filesystem::temp_directory_path() /
                 ("qel-new-pixels-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".ppm");
             b.SaveToFile(path.string());
             std::ifstream in(path, std::ios::binary);
             std::string header[4];
             in >> header[0] >> header[1] >> header[2] >> header[3];
             // Takes just the one whitespace character after the last header field, since the next
             // byte is already pixel data.
             in.get();
             const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
             std::filesystem::remove(path);
             EXPECT_EQ(header[0] + " " + header[1] + " " + header[2], "P6 24 17");
             std::vector<std::uint32_t> pixels;
             // Each pixel is three bytes. They are compared with char(255) because a plain char
             // may be signed, and then holds that byte as -1, which never equals 255.
             for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
                 pixels.push_back(bytes[i] == char(255) && bytes[i + 1] == char(255) &&
                                          bytes[i + 2] == char(255)
                                      ? kWhite
                                      : 0);
             return pixels;
         }},
    };
    for (const Reader& reader : readers) {
        // Each reader gets a bitmap of its own, because the first access whitens the whole image
        // and would hide a later reader that fails to.
        const auto bitmap = NewBitmap();
        const std::vector<std::uint32_t> pixels = reader.read(*bitmap);
        // Without this check a reader that returned nothing would pass, as zero white pixels out
        // of zero.
        EXPECT_FALSE(pixels.empty()) << reader.name;
        EXPECT_EQ(CountWhite(pixels), int(pixels.size())) << reader.name;
    }
}

TEST(NewPixels, CanvasPrimitiveLeavesTheRestWhite) {
    struct Primitive {
        const char* name;
        std::function<void(TCanvas&)> draw;
    };
    const Primitive primitives[] = {
        {"pixel", [](TCanvas& c) { c.SetPixel(3, 4, clBlack); }},
        {"line",
         [](TCanvas& c) {
             c.MoveTo(1, 1);
             c.LineTo(20, 9);
         }},
        {"fill", [](TCanvas& c) { c.FillRect(Rect(2, 3, 9, 8)); }},
        {"rectangle", [](TCanvas& c) { c.Rectangle(4, 2, 15, 12); }},
        {"ellipse", [](TCanvas& c) { c.Ellipse(1, 1, 22, 15); }},
        {"polygon",
         [](TCanvas& c) {
             const TPoint points[] = {{2, 2}, {20, 5}, {8, 15}};
             c.Polygon(points);
         }},
    };
    for (const Primitive& primitive : primitives) {
        // The same primitive is drawn on a bitmap whose white is still pending and on one already
        // filled, so a difference can come only from the pending white.
        const auto lazy = NewBitmap();
        const auto eager = WhitenedBitmap();
        for (TBitmap* bitmap : {lazy.get(), eager.get()}) {
            bitmap->GetCanvas().GetBrush().SetColor(clBlue);
            primitive.draw(bitmap->GetCanvas());
        }
        const std::vector<std::uint32_t> pixels = PixelsOf(*lazy);
        EXPECT_EQ(pixels, PixelsOf(*eager)) << primitive.name;
        // Equal images alone would also result if neither bitmap had been drawn on. The two bounds
        // demand that some pixels stay white and that at least one does not.
        EXPECT_GT(CountWhite(pixels), 0) << primitive.name;
        EXPECT_LT(CountWhite(pixels), kWidth * kHeight) << primitive.name;
    }
}

TEST(NewPixels, ResizingANewBitmapKeepsItWhite) {
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    // The first size was never drawn on, so there are no pixels worth keeping and the new size has
    // to come out white throughout.
    bitmap.SetSize(5, 3);
    EXPECT_EQ(PictureOf(bitmap), Rows({".....", ".....", "....."}));
}

TEST(NewPixels, ResizingKeepsDrawnOverlapAndWhitensTheRest) {
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    // This is the last pixel of the 3 x 2 image. After the resize it must still be at column 2 of
    // row 1, which is index 24 + 2 in the wider layout, and the other 407 pixels must be white.
    bitmap.GetCanvas().SetPixel(2, 1, clBlack);
    SoilTheHeap();
    bitmap.SetSize(kWidth, kHeight);
    const std::vector<std::uint32_t> pixels = PixelsOf(bitmap);
    EXPECT_EQ(pixels[std::size_t(kWidth) + 2], 0xFF000000u);
    EXPECT_EQ(CountWhite(pixels), kWidth * kHeight - 1);
}

// Reaching one row whitens them all, once: what is written next stays.
TEST(NewPixels, ReachingOneRowWhitensTheWholeImageOnce) {
    const auto bitmap = NewBitmap();
    EXPECT_TRUE(bitmap->HasPendingWhite());
    // The row is whitened before its pointer is returned, so this write lands on finished white.
    // Whitening again on a later access would wipe it out.
    bitmap->GetScanLine(kHeight / 2)[3] = 0xFF00FF00u;
    EXPECT_FALSE(bitmap->HasPendingWhite());
    std::vector<std::uint32_t> pixels = PixelsOf(*bitmap);
    EXPECT_EQ(pixels[std::size_t(kHeight / 2) * kWidth + 3], 0xFF00FF00u);
    EXPECT_EQ(CountWhite(pixels), kWidth * kHeight - 1);
    // Once something has been drawn, a resize has to carry the pixels over at once, so no white is
    // left pending; an untouched bitmap can simply stay pending at its new size.
    bitmap->SetSize(kWidth + 1, kHeight);
    EXPECT_FALSE(bitmap->HasPendingWhite()) << "drawn pixels are kept, not whitened";
    TBitmap resized;
    resized.SetSize(kWidth, kHeight);
    resized.SetSize(kWidth + 1, kHeight + 1);
    EXPECT_TRUE(resized.HasPendingWhite()) << "nothing but white to keep";
}

TEST(NewPixels, ClaimHandsTheWhiteningToTheCallerOnce) {
    const auto bitmap = NewBitmap();
    // A true result obliges the caller to fill the pixels, as the bitmap will no longer whiten
    // them. A second claim gets false.
    EXPECT_TRUE(bitmap->ClaimPendingWhite());
    EXPECT_FALSE(bitmap->ClaimPendingWhite());
    // What the caller writes after the claim stays.
    for (int y = 0; y < kHeight; ++y)
        std::fill_n(bitmap->GetScanLine(y), kWidth, 0xFF00FF00u);
    // Drawing is what would set off a whitening that was still pending. The far corner, which this
    // pixel does not touch, shows that none took place.
    bitmap->GetCanvas().SetPixel(0, 0, clRed);
    EXPECT_EQ(bitmap->GetScanLine(kHeight - 1)[kWidth - 1], 0xFF00FF00u);

    EXPECT_FALSE(bitmap->HasPendingWhite());
    const auto reached = NewBitmap();
    (void)reached->GetScanLine(0);
    EXPECT_FALSE(reached->ClaimPendingWhite());
    // A bitmap without a size has no pixels, so there is nothing to claim.
    TBitmap empty;
    EXPECT_FALSE(empty.ClaimPendingWhite());
}

// A bitmap over part of a larger image: white where it lies once reached,
// drawn in place through its own stride, the rows around it untouched; a
// resize gives it memory of its own.
TEST(NewPixels, BorrowedRowsAreANewWhiteImageInPlace) {
    std::vector<std::uint32_t> image(std::size_t(10) * 6, 0xFF123456u);
    TBitmap part;
    part.SetDevicePixelRatio(2);
    // The image is 10 wide and 6 high. The part begins at row 1, column 2, and covers columns 2 to
    // 6 of rows 1 to 3, with a stride of 10 to get from one row to the next.
    part.BorrowPixels(image.data() + 10 + 2, 5, 3, 10);
    EXPECT_EQ(part.GetWidth(), 5);
    EXPECT_EQ(part.GetStride(), 10);
    EXPECT_EQ(part.GetDevicePixelRatio(), 2);
    part.SetDevicePixelRatio(1);
    // Pixel (4, 2) of the part is (6, 3) of the image, after adding the offset of 2 columns and 1
    // row.
    part.GetCanvas().SetPixel(4, 2, clRed);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 7 && y >= 1 && y < 4;
            const std::uint32_t want = x == 6 && y == 3 ? 0xFFFF0000u
                                       : inside         ? 0xFFFFFFFFu
                                                        : 0xFF123456u;
            ASSERT_EQ(image[std::size_t(y) * 10 + std::size_t(x)], want) << x << ", " << y;
        }
    TBitmap copy;
    // The copy gets rows of its own width: its stride is 5 although the source steps by 10.
    copy.Assign(part);
    EXPECT_EQ(copy.GetStride(), 5);
    EXPECT_EQ(copy.GetScanLine(2)[4], 0xFFFF0000u);

    part.SetSize(6, 3);
    EXPECT_EQ(part.GetStride(), 6);
    // Column 5 exists only since the resize. If the part still used the borrowed rows, this would
    // write to image[10 + 2 + 5], the very element checked below.
    part.GetCanvas().SetPixel(5, 0, clBlack);
    EXPECT_EQ(part.GetScanLine(2)[4], 0xFFFF0000u);
    EXPECT_EQ(image[10 + 7], 0xFF123456u);

    // A stride of 4 is shorter than the width of 5, so the rows would overlap; a null pointer is
    // refused in the same way.
    EXPECT_THROW(part.BorrowPixels(image.data(), 5, 3, 4), std::invalid_argument);
    EXPECT_THROW(part.BorrowPixels(nullptr, 5, 3, 5), std::invalid_argument);
}

} // namespace
} // namespace qel
