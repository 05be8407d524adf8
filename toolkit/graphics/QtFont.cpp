#include "toolkit/graphics/QtFont.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace qel {
namespace {

// Beyond this the glyphs could not show on any surface; larger requests are
// drawn at this size rather than handed to the font engine.
constexpr std::int64_t kMaxPixelSize = 4096;

// Classic desktop faces and the freely available faces with the same metrics,
// tried in this order after the face itself. Each font carries its own list:
// Qt's substitution table is process-wide and belongs to the program.
QStringList FaceAndEquivalents(const QString& face) {
    struct Equivalents {
        const char* face;
        const char* alternatives[3];
    };
    static constexpr Equivalents kEquivalents[] = {
        {"MS Sans Serif", {"Liberation Sans", "Arial", "Helvetica"}},
        {"Arial", {"Liberation Sans", "Helvetica"}},
        {"Times New Roman", {"Liberation Serif", "Times"}},
        {"Courier New", {"Liberation Mono", "Courier"}},
    };
    QStringList faces{face};
    for (const Equivalents& e : kEquivalents)
        if (face.compare(QLatin1String(e.face), Qt::CaseInsensitive) == 0)
            for (const char* alternative : e.alternatives)
                if (alternative)
                    faces << QLatin1String(alternative);
    return faces;
}

QFont BaseFont(const TFont& font) {
    const QString face = QString::fromStdString(font.GetName());
    QFont result(face);
    result.setFamilies(FaceAndEquivalents(face));
    const TFontStyles style = font.GetStyle();
    result.setBold(style.Contains(fsBold));
    result.setItalic(style.Contains(fsItalic));
    result.setUnderline(style.Contains(fsUnderline));
    result.setStrikeOut(style.Contains(fsStrikeOut));
    return result;
}

QFont WithPixelSize(QFont font, std::int64_t size) {
    font.setPixelSize(int(std::clamp<std::int64_t>(size, 1, kMaxPixelSize)));
    return font;
}

} // namespace

QFont ToQFont(const TFont& font) {
    const QFont base = BaseFont(font);
    const std::int64_t height = font.GetHeight();
    if (height <= 0)
        return WithPixelSize(base, height == 0 ? -TFont::DefaultHeight : -height);
    const std::int64_t cell = std::min(height, kMaxPixelSize);
    const int measured = QFontMetrics(WithPixelSize(base, cell)).height();
    std::int64_t size = measured > 0 ? std::max<std::int64_t>(1, cell * cell / measured) : cell;
    while (size < cell && QFontMetrics(WithPixelSize(base, size + 1)).height() <= cell)
        ++size;
    while (size > 1 && QFontMetrics(WithPixelSize(base, size)).height() > cell)
        --size;
    return WithPixelSize(base, size);
}

} // namespace qel
