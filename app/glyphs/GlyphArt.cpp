/*
 * Converts a text picture to pixels in two passes: the rows are first read and checked, and only a
 * complete, valid picture resizes and paints the bitmap. A file that fails a check therefore
 * leaves the caller's bitmap untouched.
 */
#include "app/glyphs/GlyphArt.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace qel {

const std::map<char, TColor>& GlyphArtLegend() {
    static const std::map<char, TColor> legend = {
        {'W', clWhite}, {'B', clBlue}, {'R', clMaroon}, {'S', clSilver},
        {'K', clBlack}, {'T', clTeal}, {'N', clNavy},   {'A', clAqua},
    };
    return legend;
}

void ReadGlyphArt(const std::string& path, TBitmap& bitmap) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::string> rows;
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        // The first picture row sets the width for the rest.
        if (!rows.empty() && line.size() != rows.front().size())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": ragged row");
        for (char c : line)
            if (!GlyphArtLegend().count(c))
                throw std::runtime_error(path + ":" + std::to_string(number) + ": no colour for '" +
                                         std::string(1, c) + "'");
        rows.push_back(line);
    }
    if (rows.empty())
        throw std::runtime_error(path + ": no picture");
    bitmap.SetSize(int(rows.front().size()), int(rows.size()));
    // The lookup with at cannot throw here, because each character was checked against the legend
    // above.
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x)
            bitmap.GetCanvas().SetPixel(x, y, GlyphArtLegend().at(rows[y][std::size_t(x)]));
}

} // namespace qel
