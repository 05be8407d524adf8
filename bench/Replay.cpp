/*
 * Draws one list of primitives with cairo or with QPainter, so that both can be timed on equal
 * work. Each function makes a white image, walks the script in order, turns every primitive into
 * calls of its library and presents the finished pixels to the benchmark before the image is
 * freed. Later primitives paint over earlier ones, so the order of the script is part of the
 * picture. The half-pixel offsets and the sizes reduced by one fit the boxes to each library's own
 * pixel rules.
 */
#include "Replay.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <cmath>
#include <numbers>

namespace qel::bench {

namespace {

void SetCairoColor(cairo_t* cr, TColor c) {
    // Cairo takes channels from 0 to 1, so 255 becomes 1.0 and 128 about 0.502.
    cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
}

// Fills the current path with the brush, then strokes it with the pen.
void FillAndStroke(cairo_t* cr, const TPrimitive& p) {
    SetCairoColor(cr, p.brush);
    // The preserving fill keeps the path for the outline; cairo_stroke then clears it, so the next
    // primitive starts with an empty path.
    cairo_fill_preserve(cr);
    SetCairoColor(cr, p.pen);
    cairo_stroke(cr);
}

QColor QColorOf(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

void DrawWithCairo(const std::vector<TPrimitive>& script, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    // A new cairo image starts as zeros, which is black in this format, so the white has to be
    // painted.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (const TPrimitive& p : script) {
        const TRect& b = p.box;
        switch (p.kind) {
        case TPrimitive::FillRect:
            SetCairoColor(cr, p.brush);
            cairo_rectangle(cr, b.Left, b.Top, b.Width(), b.Height());
            cairo_fill(cr);
            break;
        case TPrimitive::Rectangle:
            // The outline runs through the centres of the border pixels.
            cairo_rectangle(cr, b.Left + 0.5, b.Top + 0.5, b.Width() - 1, b.Height() - 1);
            FillAndStroke(cr, p);
            break;
        case TPrimitive::Ellipse:
            // An empty box would give a scale of zero, which cannot be inverted: the context would
            // enter an error state and ignore the rest of the script.
            if (b.Width() <= 0 || b.Height() <= 0)
                break;
            cairo_save(cr);
            cairo_translate(cr, b.Left + b.Width() / 2.0, b.Top + b.Height() / 2.0);
            cairo_scale(cr, b.Width() / 2.0, b.Height() / 2.0);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            // Restoring brings back the unscaled pen, while the path, which is no part of the
            // saved state, stays. Stroked under the scale of a 40 by 20 box, the line would be 20
            // pixels thick at the sides and 10 at the top.
            cairo_restore(cr);
            FillAndStroke(cr, p);
            break;
        case TPrimitive::Triangle:
            cairo_move_to(cr, p.points[0].x + 0.5, p.points[0].y + 0.5);
            cairo_line_to(cr, p.points[1].x + 0.5, p.points[1].y + 0.5);
            cairo_line_to(cr, p.points[2].x + 0.5, p.points[2].y + 0.5);
            cairo_close_path(cr);
            FillAndStroke(cr, p);
            break;
        case TPrimitive::Line:
            SetCairoColor(cr, p.pen);
            cairo_move_to(cr, b.Left + 0.5, b.Top + 0.5);
            cairo_line_to(cr, b.Right + 0.5, b.Bottom + 0.5);
            cairo_stroke(cr);
            break;
        }
    }
    // Pending drawing must reach the image's memory before the pixels are read directly.
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void DrawWithQPainter(const std::vector<TPrimitive>& script, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // QImage leaves its new pixels uninitialised.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read and before the image it
        // paints on is destroyed.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const TPrimitive& p : script) {
            const TRect& b = p.box;
            switch (p.kind) {
            case TPrimitive::FillRect:
                painter.fillRect(b.Left, b.Top, b.Width(), b.Height(), QColorOf(p.brush));
                break;
            case TPrimitive::Rectangle:
                painter.setPen(QColorOf(p.pen));
                painter.setBrush(QColorOf(p.brush));
                // With a 1-pixel pen drawRect covers one column and row more than the size it is
                // given: for a box 10 wide at 0, passing 9 paints columns 0 to 9.
                painter.drawRect(b.Left, b.Top, b.Width() - 1, b.Height() - 1);
                break;
            case TPrimitive::Ellipse:
                painter.setPen(QColorOf(p.pen));
                painter.setBrush(QColorOf(p.brush));
                painter.drawEllipse(b.Left, b.Top, b.Width() - 1, b.Height() - 1);
                break;
            case TPrimitive::Triangle: {
                painter.setPen(QColorOf(p.pen));
                painter.setBrush(QColorOf(p.brush));
                const QPoint points[] = {{p.points[0].x, p.points[0].y},
                                         {p.points[1].x, p.points[1].y},
                                         {p.points[2].x, p.points[2].y}};
                painter.drawPolygon(points, 3);
                break;
            }
            case TPrimitive::Line:
                painter.setPen(QColorOf(p.pen));
                painter.drawLine(b.Left, b.Top, b.Right, b.Bottom);
                break;
            }
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}

} // namespace qel::bench
