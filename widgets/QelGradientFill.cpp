#include "widgets/QelGradientFill.h"

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/controls/QtEmbedding.h"
#include "toolkit/graphics/QtColor.h"
#include "widgets/ChangeReport.h"
#include "widgets/EnumValues.h"

#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

using namespace qel;
using qel::widgets::NamesAnEnumerator;
using qel::widgets::TChangeReport;

namespace {

// What the signals have told so far; a change is what differs from it.
struct Reported {
    bool colorFlipped;
    QColor colorFirst;
    QColor colorLast;
    QelGradientFill::FillType fillType;
    QelGradientFill::FrameStyle frameStyle;
    QColor gridColor;
    QelGradientFill::GridMode gridMode;
    int nrColors;
};

TPanelFrameColors FrameColorsOf(const QPalette& palette) {
    auto plain = [&](QPalette::ColorRole role) { return PlainColorOf(palette.color(role)); };
    return {plain(QPalette::Light), plain(QPalette::Midlight), plain(QPalette::Dark),
            plain(QPalette::Shadow), plain(QPalette::WindowText)};
}

} // namespace

struct Q_DECL_HIDDEN QelGradientFill::Private {
    explicit Private(QWidget& host) : panel(nullptr), embedding(host, panel) {}

    Reported Now(const QelGradientFill& q) const {
        return {q.colorFlipped(), q.colorFirst(), q.colorLast(), q.fillType(),
                q.frameStyle(),   q.gridColor(),  q.gridMode(),  q.nrColors()};
    }

    // Emits the signal of every property that differs from what was last
    // reported; stops when a slot destroys the widget.
    void ReportChanges(QelGradientFill& q) {
        const Reported was = reported;
        const Reported now = Now(q);
        reported = now;
        TChangeReport report(q);
        report(was.colorFlipped, now.colorFlipped, &QelGradientFill::colorFlippedChanged);
        report(was.colorFirst, now.colorFirst, &QelGradientFill::colorFirstChanged);
        report(was.colorLast, now.colorLast, &QelGradientFill::colorLastChanged);
        report(was.fillType, now.fillType, &QelGradientFill::fillTypeChanged);
        report(was.frameStyle, now.frameStyle, &QelGradientFill::frameStyleChanged);
        report(was.gridColor, now.gridColor, &QelGradientFill::gridColorChanged);
        report(was.gridMode, now.gridMode, &QelGradientFill::gridModeChanged);
        report(was.nrColors, now.nrColors, &QelGradientFill::nrColorsChanged);
    }

    // Sets a colour property of the panel unless it is invalid or unchanged.
    void SetColor(QelGradientFill& q, const QColor& value, TColor (TGradFill::*get)() const,
                  void (TGradFill::*set)(TColor)) {
        if (const auto color = ValueOfQColor(value); color && *color != (panel.*get)()) {
            (panel.*set)(*color);
            ReportChanges(q);
        }
    }

    TGradFill panel;
    TQtEmbedding embedding;
    Reported reported{};
};

QelGradientFill::QelGradientFill(QWidget* parent) : QWidget(parent), d(new Private(*this)) {
    d->panel.SetFrameColors(FrameColorsOf(palette()));
    d->reported = d->Now(*this);
}

QelGradientFill::~QelGradientFill() = default;

QelGradientFill::FillType QelGradientFill::fillType() const {
    return FillType(d->panel.GetFillType());
}

void QelGradientFill::setFillType(FillType value) {
    if (!NamesAnEnumerator(value) || TGradType(value) == d->panel.GetFillType())
        return;
    d->panel.SetFillType(TGradType(value));
    d->ReportChanges(*this);
}

int QelGradientFill::nrColors() const {
    return d->panel.GetNrColors();
}

void QelGradientFill::setNrColors(int value) {
    if (value == d->panel.GetNrColors())
        return;
    d->panel.SetNrColors(value);
    d->ReportChanges(*this);
}

QColor QelGradientFill::colorFirst() const {
    return QColorOfValue(d->panel.GetColorFirst());
}

void QelGradientFill::setColorFirst(const QColor& value) {
    d->SetColor(*this, value, &TGradFill::GetColorFirst, &TGradFill::SetColorFirst);
}

QColor QelGradientFill::colorLast() const {
    return QColorOfValue(d->panel.GetColorLast());
}

void QelGradientFill::setColorLast(const QColor& value) {
    d->SetColor(*this, value, &TGradFill::GetColorLast, &TGradFill::SetColorLast);
}

bool QelGradientFill::colorFlipped() const {
    return d->panel.GetColorFlipped();
}

void QelGradientFill::setColorFlipped(bool value) {
    if (value == d->panel.GetColorFlipped())
        return;
    d->panel.SetColorFlipped(value);
    d->ReportChanges(*this);
}

QelGradientFill::GridMode QelGradientFill::gridMode() const {
    return GridMode(d->panel.GetGridMode());
}

void QelGradientFill::setGridMode(GridMode value) {
    if (!NamesAnEnumerator(value) || TGridMode(value) == d->panel.GetGridMode())
        return;
    d->panel.SetGridMode(TGridMode(value));
    d->ReportChanges(*this);
}

QColor QelGradientFill::gridColor() const {
    return QColorOfValue(d->panel.GetGridColor());
}

void QelGradientFill::setGridColor(const QColor& value) {
    d->SetColor(*this, value, &TGradFill::GetGridColor, &TGradFill::SetGridColor);
}

QelGradientFill::FrameStyle QelGradientFill::frameStyle() const {
    return FrameStyle(d->panel.GetFrameStyle());
}

void QelGradientFill::setFrameStyle(FrameStyle value) {
    if (!NamesAnEnumerator(value) || TFrameStyle(value) == d->panel.GetFrameStyle())
        return;
    d->panel.SetFrameStyle(TFrameStyle(value));
    d->ReportChanges(*this);
}

QImage QelGradientFill::grabGradient() const {
    return grabGradient(1.0);
}

QImage QelGradientFill::grabGradient(qreal devicePixelRatio) const {
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0 || !(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio))
        return {};
    // A hidden widget hears of its resizes only once it shows: the panel
    // takes the widget's size now, since the frame goes around its rectangle.
    if (d->panel.GetWidth() != w || d->panel.GetHeight() != h)
        d->panel.SetBounds(0, 0, w, h);
    // A panel too large for a bitmap, or for the memory there is, has no picture.
    try {
        // The device size as the paint's canvas gives it; the bitmap holds
        // device pixels, which DrawGradient draws one for one.
        TBitmap bitmap;
        bitmap.SetDevicePixelRatio(devicePixelRatio);
        const TRect device = bitmap.GetCanvas().ToDevice({0, 0, w, h});
        bitmap.SetDevicePixelRatio(1);
        bitmap.SetSize(device.Width(), device.Height());
        QImage image(bitmap.GetWidth(), bitmap.GetHeight(), QImage::Format_RGB32);
        if (image.isNull())
            return {};
        image.setDevicePixelRatio(devicePixelRatio);
        d->panel.DrawGradient(bitmap, devicePixelRatio);
        // The bitmap's pixels are RGB32's own (0xFFRRGGBB): rows copy as they are.
        for (int y = 0; y < bitmap.GetHeight(); ++y)
            std::copy_n(bitmap.GetScanLine(y), bitmap.GetWidth(),
                        reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        return image;
    } catch (const EOutOfResources&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

QSize QelGradientFill::sizeHint() const {
    return {121, 121};
}

QSize QelGradientFill::minimumSizeHint() const {
    return {4, 4};
}

void QelGradientFill::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        d->panel.SetFrameColors(FrameColorsOf(palette()));
    QWidget::changeEvent(event);
}
