// Test helper: a bitmap as an ASCII picture, one character per pixel and one
// line per row, so that pixel expectations read like the image they describe.
#pragma once

#include "toolkit/graphics/Bitmap.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qel::test {

using Legend = std::vector<std::pair<char, TColor>>;

// '.' white, '#' black, 'r' red, 'b' blue, 'g' lime, 'y' yellow.
inline const Legend& DefaultLegend() {
    static const Legend legend{{'.', clWhite}, {'#', clBlack}, {'r', clRed},
                               {'b', clBlue},  {'g', clLime},  {'y', clYellow}};
    return legend;
}

// Rows of the bitmap, pixels outside the legend shown as '?'.
inline std::string PictureOf(const TBitmap& bitmap, const Legend& legend = DefaultLegend()) {
    std::string picture;
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        for (int x = 0; x < bitmap.GetWidth(); ++x) {
            // Read from memory, whatever the canvas's origin and clip.
            const std::uint32_t bits = bitmap.GetScanLine(y)[x];
            const TColor pixel =
                TColor(((bits & 0xFF) << 16) | (bits & 0xFF00) | ((bits >> 16) & 0xFF));
            char symbol = '?';
            for (const auto& [c, color] : legend)
                if (color == pixel)
                    symbol = c;
            picture += symbol;
        }
        picture += '\n';
    }
    return picture;
}

inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string picture;
    for (const char* row : rows)
        (picture += row) += '\n';
    return picture;
}

// A white bitmap of the given size with the canvas defaults.
inline void MakeWhite(TBitmap& bitmap, int width, int height) {
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
}

} // namespace qel::test
