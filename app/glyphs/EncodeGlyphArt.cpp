// Prints the layout form of a glyph art file, ready to paste into a layout:
//   glyph-art-encode app/glyphs/exit.txt
#include "app/glyphs/GlyphArt.h"
#include "toolkit/controls/Glyph.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glyph-art-encode ART_FILE\n");
        return 2;
    }
    try {
        qel::TBitmap bitmap;
        qel::ReadGlyphArt(argv[1], bitmap);
        const auto bytes = qel::EncodeGlyph(bitmap);
        std::printf("Glyph = {");
        for (std::size_t i = 0; i < bytes.size(); ++i)
            std::printf("%s%02X", i % 32 == 0 ? "\n  " : "", bytes[i]);
        std::printf("}\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glyph-art-encode: %s\n", e.what());
        return 2;
    }
    return 0;
}
