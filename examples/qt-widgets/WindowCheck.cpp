#include "WindowCheck.h"

#include "ExampleWindow.h"

#include <QApplication>
#include <QImage>

namespace {

QString SizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Resizes the window and lets Qt lay it out and paint it.
void ResizeAndSettle(ExampleWindow& window, QSize size) {
    window.resize(size);
    // Without this the panel could still have its old geometry when the caller measures it.
    QApplication::processEvents();
}

// What the screen shows of the panel (its widget painted as Qt paints it)
// against the panel's own picture at its current size, both in the screen's
// device pixels: at a scale factor above 1 there are more of those than
// logical pixels, and the panel draws its edges at their resolution.
QString CheckPanelPixels(QelGradientFill& panel) {
    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn =
        panel.grabGradient(panel.devicePixelRatioF()).convertToFormat(QImage::Format_RGB32);
    if (drawn.isNull() || shown.size() != drawn.size()) {
        return QStringLiteral("the panel shows %1 but draws %2")
            .arg(SizeText(shown.size()), SizeText(drawn.size()));
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != drawn.pixel(x, y)) {
                return QStringLiteral("at %1 the panel shows #%2 at (%3, %4) but draws #%5")
                    .arg(SizeText(shown.size()))
                    .arg(shown.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(x)
                    .arg(y)
                    .arg(drawn.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

} // namespace

QString CheckWindow(ExampleWindow& window) {
    QelGradientFill& panel = *window.ui.gradientFill;
    QSize previous;
    for (const QSize size : {QSize(640, 420), QSize(900, 600)}) {
        ResizeAndSettle(window, size);
        if (panel.size() == previous) {
            return QStringLiteral("the panel stayed %1 when the window became %2")
                .arg(SizeText(previous), SizeText(size));
        }
        previous = panel.size();
        if (QString fault = CheckPanelPixels(panel); !fault.isEmpty()) {
            return fault;
        }
    }

    const int bands = panel.nrColors() == 7 ? 9 : 7;
    window.ui.bandsEdit->setText(QString::number(bands));
    if (panel.nrColors() != bands) {
        return QStringLiteral("the number field set %1 bands, the panel has %2")
            .arg(bands)
            .arg(panel.nrColors());
    }
    window.ui.fillTypeBox->setCurrentIndex(
        static_cast<int>(QelGradientFill::FillType::DiagonalGrid));
    if (panel.fillType() != QelGradientFill::FillType::DiagonalGrid) {
        return QStringLiteral("the fill type box chose DiagonalGrid, the panel draws fill %1")
            .arg(static_cast<int>(panel.fillType()));
    }
    return CheckPanelPixels(panel);
}
