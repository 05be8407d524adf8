/*
 * Checks that EncodeGlyph and DecodeGlyph turn a bitmap into a four-bit BMP file in memory and
 * back without changing a pixel, and that both refuse what they cannot handle. The malformed
 * inputs are made from a good encoding with single bytes altered, so each refusal can be traced to
 * one cause. Decoding into a bitmap that already has a size shows that a refused file leaves it as
 * it was.
 */
#include "toolkit/controls/Glyph.h"

#include <gtest/gtest.h>

#include <array>

namespace qel {
namespace {

constexpr std::array<TColor, 16> Standard = {clBlack, clMaroon,  clGreen, clOlive, clNavy, clPurple,
                                             clTeal,  clSilver,  clGray,  clRed,   clLime, clYellow,
                                             clBlue,  clFuchsia, clAqua,  clWhite};

// TColor keeps red in its lowest byte, while a scan line pixel keeps blue there below an opaque
// alpha, so red and blue swap: 0x123456 becomes 0xFF563412.
std::uint32_t Pixel(TColor c) {
    const auto v = std::uint32_t(c);
    return 0xFF000000u | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

TEST(Glyph, EncodesAFourBitBmpThatDecodesToTheSamePixels) {
    TBitmap glyph;
    glyph.SetSize(19, 13); // odd width: rows end in half a byte and padding
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 19; ++x)
            glyph.GetScanLine(y)[x] = Pixel(Standard[std::size_t(x + 3 * y) % 16]);

    const std::vector<std::uint8_t> bytes = EncodeGlyph(glyph);
    // File header, info header, sixteen palette entries of four bytes, then the rows. Nineteen
    // pixels take 9.5 bytes, rounded up to 10 and padded to 12, which makes 274 bytes in all.
    ASSERT_EQ(bytes.size(), 14u + 40u + 64u + 12u * 13u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(bytes[28], 4); // bits per pixel
    // Palette entry 7 is silver, 8 grey (blue, green, red, 0).
    EXPECT_EQ(bytes[54 + 7 * 4], 0xC0);
    EXPECT_EQ(bytes[54 + 8 * 4], 0x80);
    EXPECT_EQ(EncodeGlyph(glyph), bytes);

    TBitmap decoded;
    DecodeGlyph(bytes, decoded);
    ASSERT_EQ(decoded.GetWidth(), 19);
    ASSERT_EQ(decoded.GetHeight(), 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 19; ++x)
            ASSERT_EQ(decoded.GetScanLine(y)[x], glyph.GetScanLine(y)[x]) << x << "," << y;
    // The transparent colour is that of the bottom left pixel: x = 0 and y = 12 give index 36 % 16
    // = 4, navy.
    EXPECT_EQ(GlyphTransparentColor(decoded), Standard[std::size_t(3 * 12) % 16]);
}

TEST(Glyph, RefusesColoursOutsideTheStandardSixteen) {
    TBitmap glyph;
    glyph.SetSize(2, 2);
    glyph.GetScanLine(1)[1] = Pixel(0x123456);
    // Caught by hand because the message is checked as well: it must name the colour and its
    // position.
    try {
        EncodeGlyph(glyph);
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(std::string(e.what()).find("$00123456 at (1, 1)"), std::string::npos) << e.what();
    }
    TBitmap empty;
    EXPECT_THROW(EncodeGlyph(empty), EInvalidGraphic);
}

TEST(Glyph, RefusesMalformedFilesAndLeavesTheBitmapAlone) {
    TBitmap source;
    source.SetSize(3, 2);
    const std::vector<std::uint8_t> good = EncodeGlyph(source);
    auto with = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> b = good;
        b[at] = value;
        return b;
    };
    // The offsets are those of the BMP headers, whose numbers are little-endian. Byte 21 is the
    // top byte of the width, so 0x40 there turns 3 into 0x40000003.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"wrong magic", with(0, 'X')},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"eight bits per pixel", with(28, 8)},
        {"compressed", with(30, 2)},
        {"absurd width", with(21, 0x40)},
        {"zero height", with(22, 0)},
    };
    // The pixels still begin at 14 + 40 + 64 = 118. Colour 15 exists in the palette area but lies
    // beyond the two entries declared as used.
    std::vector<std::uint8_t> pastPalette = with(46, 2); // two colours used
    pastPalette[118] = 0xF0;                             // first pixel: colour 15
    for (const auto& c : cases) {
        TBitmap target;
        target.SetSize(5, 5);
        EXPECT_THROW(DecodeGlyph(c.bytes, target), EInvalidGraphic) << c.what;
        EXPECT_EQ(target.GetWidth(), 5) << c.what;
    }
    TBitmap target;
    EXPECT_THROW(DecodeGlyph(pastPalette, target), EInvalidGraphic);
    // This fault shows up in the pixel data, after the headers have passed, and still must not
    // leave the target resized.
    EXPECT_EQ(target.GetWidth(), 0);
}

} // namespace
} // namespace qel
