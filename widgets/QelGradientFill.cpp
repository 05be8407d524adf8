#include "widgets/QelGradientFill.h"

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/controls/QtEmbedding.h"
#include "widgets/ColorConversion.h"

#include <algorithm>
#include <cstdint>

using namespace qel;
using qel::widgets::FromQColor;
using qel::widgets::ToQColor;

struct QelGradientFill::Private {
    explicit Private(QWidget& host) : panel(nullptr), embedding(host, panel) {}

    // Sets a colour property of the panel unless it is invalid or unchanged.
    void SetColor(const QColor& value, TColor (TGradFill::*get)() const,
                  void (TGradFill::*set)(TColor)) {
        if (const auto color = FromQColor(value); color && *color != (panel.*get)())
            (panel.*set)(*color);
    }

    TGradFill panel;
    TQtEmbedding embedding;
};

QelGradientFill::QelGradientFill(QWidget* parent) : QWidget(parent), d(new Private(*this)) {}

QelGradientFill::~QelGradientFill() = default;

QelGradientFill::FillType QelGradientFill::fillType() const {
    return FillType(d->panel.GetFillType());
}

void QelGradientFill::setFillType(FillType value) {
    d->panel.SetFillType(TGradType(value));
}

int QelGradientFill::nrColors() const {
    return d->panel.GetNrColors();
}

void QelGradientFill::setNrColors(int value) {
    if (value != d->panel.GetNrColors())
        d->panel.SetNrColors(value);
}

QColor QelGradientFill::colorFirst() const {
    return ToQColor(d->panel.GetColorFirst());
}

void QelGradientFill::setColorFirst(const QColor& value) {
    d->SetColor(value, &TGradFill::GetColorFirst, &TGradFill::SetColorFirst);
}

QColor QelGradientFill::colorLast() const {
    return ToQColor(d->panel.GetColorLast());
}

void QelGradientFill::setColorLast(const QColor& value) {
    d->SetColor(value, &TGradFill::GetColorLast, &TGradFill::SetColorLast);
}

bool QelGradientFill::colorFlipped() const {
    return d->panel.GetColorFlipped();
}

void QelGradientFill::setColorFlipped(bool value) {
    if (value != d->panel.GetColorFlipped())
        d->panel.SetColorFlipped(value);
}

QelGradientFill::GridMode QelGradientFill::gridMode() const {
    return GridMode(d->panel.GetGridMode());
}

void QelGradientFill::setGridMode(GridMode value) {
    if (TGridMode(value) != d->panel.GetGridMode())
        d->panel.SetGridMode(TGridMode(value));
}

QColor QelGradientFill::gridColor() const {
    return ToQColor(d->panel.GetGridColor());
}

void QelGradientFill::setGridColor(const QColor& value) {
    d->SetColor(value, &TGradFill::GetGridColor, &TGradFill::SetGridColor);
}

QelGradientFill::FrameStyle QelGradientFill::frameStyle() const {
    return FrameStyle(d->panel.GetFrameStyle());
}

void QelGradientFill::setFrameStyle(FrameStyle value) {
    if (TFrameStyle(value) != d->panel.GetFrameStyle())
        d->panel.SetFrameStyle(TFrameStyle(value));
}

QImage QelGradientFill::grabGradient() const {
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return {};
    // A hidden widget hears of its resizes only once it shows: the panel
    // takes the widget's size now, since the frame goes around its rectangle.
    if (d->panel.GetWidth() != w || d->panel.GetHeight() != h)
        d->panel.SetBounds(0, 0, w, h);
    TBitmap bitmap;
    bitmap.SetWidth(w);
    bitmap.SetHeight(h);
    d->panel.DrawGradient(bitmap);
    // The bitmap's pixels are RGB32's own (0xFFRRGGBB): rows copy as they are.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        std::copy_n(bitmap.GetScanLine(y), w, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return image;
}

QSize QelGradientFill::sizeHint() const {
    return {121, 121};
}

QSize QelGradientFill::minimumSizeHint() const {
    return {4, 4};
}
