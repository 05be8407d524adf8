// Text on a canvas: TFont is mapped to a QFont and Qt draws the glyphs,
// antialiased, straight into the canvas's pixel memory, at the surface's
// device pixel ratio: sizes and positions are logical, the glyphs are drawn
// at device resolution.
#include "toolkit/graphics/Canvas.h"

#include "toolkit/graphics/QtColor.h"
#include "toolkit/graphics/QtFont.h"

#include "toolkit/graphics/raster/DeviceScale.h"
#include "toolkit/graphics/raster/Geometry.h"
#include "toolkit/graphics/raster/PixelFormat.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace qel {
namespace {

using raster::Box;
using raster::Coord;

void RequireApplication() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw std::logic_error("Text needs the application object: create the application "
                               "before measuring or drawing text");
}

int ClampToInt(Coord value) {
    return int(
        std::clamp<Coord>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Writes text with its top-left corner at canvas point (x, y), clipped to area
// (logical surface coordinates, inside the surface).
void DrawText(const TPixelSurface& surface, const Box& area, TPoint origin, const TFont& tfont,
              int x, int y, const std::string& text) {
    if (area.Empty() || text.empty())
        return;
    const QFont font = ToQFont(tfont);
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    const Coord left = Coord(x) + origin.x;
    const Coord top = Coord(y) + origin.y;
    // Far-away text is skipped here, so Qt never sees coordinates it cannot hold.
    const Box extent{left - metrics.height(), top,
                     left + metrics.horizontalAdvance(qtext) + metrics.height(),
                     top + metrics.height()};
    if (raster::Intersect(extent, area).Empty())
        return;
    // The image covers exactly the device pixels of the area, so it is the clip.
    const raster::DeviceScale scale{surface.DevicePixelRatio};
    const Box device = scale.Of(area);
    if (device.Empty())
        return;
    QImage image(reinterpret_cast<uchar*>(surface.Bits + device.top * surface.Stride + device.left),
                 int(device.right - device.left), int(device.bottom - device.top),
                 qsizetype(surface.Stride) * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale.ratio);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColorAsDrawn(tfont.GetColor()));
    // The text starts at the device edge of its logical position.
    painter.drawText(QPointF(double(scale.Edge(left) - device.left) / scale.ratio,
                             double(scale.Edge(top) - device.top) / scale.ratio + metrics.ascent()),
                     qtext);
}

} // namespace

int TCanvas::TextHeight(const std::string&) const {
    RequireApplication();
    return QFontMetrics(ToQFont(font_)).height();
}

int TCanvas::TextWidth(const std::string& text) const {
    RequireApplication();
    return QFontMetrics(ToQFont(font_)).horizontalAdvance(QString::fromStdString(text));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    PrepareSurface();
    const Coord width = TextWidth(text);
    const Coord height = TextHeight(text);
    FillRect(Rect(x, y, ClampToInt(x + width), ClampToInt(y + height)));
    DrawText(surface_,
             {logicalClip_.Left, logicalClip_.Top, logicalClip_.Right, logicalClip_.Bottom},
             origin_, font_, x, y, text);
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
    PrepareSurface();
    RequireApplication();
    FillRect(r);
    const Box area = raster::Intersect({Coord(r.Left) + origin_.x, Coord(r.Top) + origin_.y,
                                        Coord(r.Right) + origin_.x, Coord(r.Bottom) + origin_.y},
                                       {logicalClip_.Left, logicalClip_.Top, logicalClip_.Right,
                                        logicalClip_.Bottom});
    DrawText(surface_, area, origin_, font_, x, y, text);
}

} // namespace qel
