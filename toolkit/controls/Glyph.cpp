/*
 * Converts between a TBitmap and the bytes of an uncompressed 4-bit BMP. Decoding checks the
 * header fields, palette and pixel extent against the buffer before it touches a pixel, then
 * builds the image in a scratch bitmap. Encoding writes the headers, the fixed palette and the
 * packed rows in file order, so the order of its appends is the file layout. Both directions share
 * the little-endian helpers and the row size rule, and report failure through one throwing
 * function.
 */
#include "toolkit/controls/Glyph.h"

#include "toolkit/graphics/raster/PixelFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace qel {

namespace {

// 0x00BBGGRR, in the order of the classic 16-colour palette.
constexpr std::array<TColor, 16> StandardPalette = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
// Glyphs are small; this bounds what a stored layout can make us allocate.
constexpr int MaxGlyphSide = 4096;

// Works from the highest byte down, so bytes 28 00 (hex) read as 0x0028 = 40. It does no bounds
// check: the caller must know that at + bytes lies inside b.
std::uint32_t ReadLE(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + std::size_t(i)];
    return v;
}

void WriteLE(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

// BMP rows are padded to a multiple of four bytes. A width of 5 needs 20 bits and takes 4 bytes; a
// width of 9 needs 36 bits and takes 8.
std::size_t RowBytes(int width) {
    return ((std::size_t(width) * 4 + 31) / 32) * 4;
}

[[noreturn]] void Refuse(const std::string& why) {
    throw EInvalidGraphic("Invalid glyph: " + why);
}

} // namespace

void DecodeGlyph(const std::vector<std::uint8_t>& bytes, TBitmap& glyph) {
    // This minimum of 54 bytes covers every fixed header read below, the last of which ends at
    // byte 50.
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        Refuse("not a BMP file");
    const std::uint32_t dataOffset = ReadLE(bytes, 10, 4);
    const std::uint32_t headerSize = ReadLE(bytes, 14, 4);
    const auto width = std::int32_t(ReadLE(bytes, 18, 4));
    const auto rawHeight = std::int32_t(ReadLE(bytes, 22, 4));
    const std::uint32_t bitCount = ReadLE(bytes, 28, 2);
    const std::uint32_t compression = ReadLE(bytes, 30, 4);
    std::uint32_t colorsUsed = ReadLE(bytes, 46, 4);
    if (headerSize < InfoHeaderSize || bitCount != 4 || compression != 0)
        Refuse("only uncompressed 16-colour bitmaps are supported");
    const bool topDown = rawHeight < 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const std::int64_t height = topDown ? -std::int64_t(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 || width > MaxGlyphSide || height > MaxGlyphSide)
        Refuse("size " + std::to_string(width) + " x " + std::to_string(height) +
               " is out of range");
    // Zero means the full palette in a BMP, and four bits cannot name more than 16 colours, so
    // larger counts are cut to 16.
    if (colorsUsed == 0 || colorsUsed > 16)
        colorsUsed = 16;
    // Uses the stored header size, since an info header longer than 40 bytes pushes the palette
    // further back.
    const std::size_t paletteAt = FileHeaderSize + headerSize;
    if (paletteAt + std::size_t(colorsUsed) * 4 > bytes.size())
        Refuse("palette is cut short");
    const std::size_t rowBytes = RowBytes(width);
    if (dataOffset < paletteAt || dataOffset + rowBytes * std::size_t(height) > bytes.size())
        Refuse("pixel data is cut short");

    std::array<std::uint32_t, 16> palette{};
    for (std::uint32_t i = 0; i < colorsUsed; ++i) {
        const std::size_t at = paletteAt + i * 4; // blue, green, red, reserved
        // Pixels are 0xAARRGGBB with alpha forced to opaque: stored bytes 00 00 80 become
        // 0xFF800000.
        palette[i] = 0xFF000000u | (std::uint32_t(bytes[at + 2]) << 16) |
                     (std::uint32_t(bytes[at + 1]) << 8) | bytes[at];
    }
    // A bad index can still throw halfway through the rows, so the caller's bitmap is only
    // assigned once all of them are decoded.
    TBitmap decoded;
    decoded.SetSize(width, int(height));
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the last row first: with height 3, y = 0 reads stored row 2.
        const std::size_t row = dataOffset + rowBytes * std::size_t(topDown ? y : height - 1 - y);
        std::uint32_t* out = decoded.GetScanLine(y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pair = bytes[row + std::size_t(x) / 2];
            // The left pixel of a pair is in the high four bits: 0x1F gives 1, then 15.
            const unsigned index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            if (index >= colorsUsed)
                Refuse("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       ") names colour " + std::to_string(index) + " of a palette of " +
                       std::to_string(colorsUsed));
            out[x] = palette[index];
        }
    }
    glyph.Assign(decoded);
}

std::vector<std::uint8_t> EncodeGlyph(const TBitmap& glyph) {
    const int width = glyph.GetWidth();
    const int height = glyph.GetHeight();
    if (width <= 0 || height <= 0)
        Refuse("an empty bitmap has no glyph");
    const std::size_t rowBytes = RowBytes(width);
    // 14 + 40 + 64 = 118.
    const std::size_t dataOffset = FileHeaderSize + InfoHeaderSize + StandardPalette.size() * 4;
    const std::size_t fileSize = dataOffset + rowBytes * std::size_t(height);

    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    WriteLE(out, std::uint32_t(fileSize), 4);
    WriteLE(out, 0, 4);
    WriteLE(out, std::uint32_t(dataOffset), 4);
    WriteLE(out, InfoHeaderSize, 4);
    WriteLE(out, std::uint32_t(width), 4);
    // A positive height declares bottom-up rows, which the pixel loop below must match.
    WriteLE(out, std::uint32_t(height), 4);
    WriteLE(out, 1, 2); // planes
    WriteLE(out, 4, 2); // bits per pixel
    WriteLE(out, 0, 4); // no compression
    WriteLE(out, std::uint32_t(rowBytes * std::size_t(height)), 4);
    WriteLE(out, 0, 4); // resolution: unspecified
    WriteLE(out, 0, 4);
    WriteLE(out, 16, 4); // colours used
    WriteLE(out, 0, 4);  // important colours: all
    for (TColor c : StandardPalette) {
        out.push_back(BlueOf(c));
        out.push_back(GreenOf(c));
        out.push_back(RedOf(c));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const std::uint32_t* row = glyph.GetScanLine(y);
        // Starting from zero lets the pixels be ORed in, and leaves the padding and an odd width's
        // last half byte zero.
        std::vector<std::uint8_t> packed(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            const TColor c = raster::FromPixel(row[x]);
            // Only an exact match counts, and the position found is the index written, so the
            // palette above must be stored in this same order.
            const auto it = std::find(StandardPalette.begin(), StandardPalette.end(), c);
            if (it == StandardPalette.end()) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "$%08X", unsigned(c));
                Refuse("colour " + std::string(hex) + " at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ") is not one of the 16 standard colours");
            }
            const auto index = std::uint8_t(it - StandardPalette.begin());
            // Index 9 at x = 2 sets packed[1] to 0x90; index 1 at x = 3 then makes it 0x91.
            packed[std::size_t(x) / 2] |= x % 2 == 0 ? std::uint8_t(index << 4) : index;
        }
        out.insert(out.end(), packed.begin(), packed.end());
    }
    return out;
}

TColor GlyphTransparentColor(const TBitmap& glyph) {
    // An empty bitmap has no last row to read from.
    if (glyph.GetWidth() <= 0 || glyph.GetHeight() <= 0)
        return clNone;
    return raster::FromPixel(glyph.GetScanLine(glyph.GetHeight() - 1)[0]);
}

} // namespace qel
