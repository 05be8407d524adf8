/*
 * Shows a gradient panel as a Qt widget and turns its changes into property signals. Each setter
 * passes its value to the rules shared with the widget-free renderer; if these say the panel
 * changed, the whole property state is compared with the last snapshot and a signal goes out for
 * each difference. Getters read the panel itself, so the snapshot serves only that comparison.
 * Pictures are drawn from the widget's own panel or, without a widget, from a temporary one.
 */
#include "widgets/QelGradientFill.h"

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/controls/QtEmbedding.h"
#include "toolkit/graphics/QtColor.h"
#include "widgets/ChangeReport.h"
#include "widgets/PanelPicture.h"
#include "widgets/PanelSettings.h"

#include <QEvent>

using namespace qel;
using namespace qel::widgets;

namespace {

// What the signals have told so far; a change is what differs from it.
struct Reported {
    // Now() fills these fields by position, so both must keep the same order; two exchanged
    // colours would still compile.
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

    // Reads through the public getters, so the snapshot holds the values a program sees, with the
    // colours as the flip presents them.
    Reported Now(const QelGradientFill& q) const {
        return {q.colorFlipped(), q.colorFirst(), q.colorLast(), q.fillType(),
                q.frameStyle(),   q.gridColor(),  q.gridMode(),  q.nrColors()};
    }

    // Emits the signal of every property that differs from what was last
    // reported; stops when a slot destroys the widget.
    void ReportChanges(QelGradientFill& q) {
        const Reported was = reported;
        const Reported now = Now(q);
        // Stored before the first signal: a slot that calls a setter is then compared with the new
        // state and does not repeat these changes. The reports below use only locals, since a slot
        // may destroy this object.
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

    // Declared before embedding, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    TGradFill panel;
    TQtEmbedding embedding;
    Reported reported{};
};

QelGradientFill::QelGradientFill(QWidget* parent) : QWidget(parent), d(new Private(*this)) {
    d->panel.SetFrameColors(FrameColorsOf(palette()));
    // Takes the defaults as already told. Against a zeroed snapshot the first successful setter
    // would also announce untouched properties, such as nrColors going from 0 to 16.
    d->reported = d->Now(*this);
}

// Defined here because unique_ptr needs the complete Private to delete it.
QelGradientFill::~QelGradientFill() = default;

QelGradientFill::FillType QelGradientFill::fillType() const {
    // Converts by number, so the enumerators must keep the panel's order; gridMode() and
    // frameStyle() rely on the same.
    return FillType(d->panel.GetFillType());
}

void QelGradientFill::setFillType(FillType value) {
    if (SetFillType(d->panel, value))
        d->ReportChanges(*this);
}

int QelGradientFill::nrColors() const {
    return d->panel.GetNrColors();
}

void QelGradientFill::setNrColors(int value) {
    // The signal carries the count the panel kept, not the argument: 300 on a default panel
    // reports 255.
    if (SetNrColors(d->panel, value))
        d->ReportChanges(*this);
}

QColor QelGradientFill::colorFirst() const {
    return QColorOfValue(d->panel.GetColorFirst());
}

void QelGradientFill::setColorFirst(const QColor& value) {
    if (SetColorFirst(d->panel, value))
        d->ReportChanges(*this);
}

QColor QelGradientFill::colorLast() const {
    return QColorOfValue(d->panel.GetColorLast());
}

void QelGradientFill::setColorLast(const QColor& value) {
    if (SetColorLast(d->panel, value))
        d->ReportChanges(*this);
}

bool QelGradientFill::colorFlipped() const {
    return d->panel.GetColorFlipped();
}

// One call can emit three signals: on a default panel, true reports the flag, then colorFirst as
// yellow and colorLast as maroon.
void QelGradientFill::setColorFlipped(bool value) {
    if (SetColorFlipped(d->panel, value))
        d->ReportChanges(*this);
}

QelGradientFill::GridMode QelGradientFill::gridMode() const {
    return GridMode(d->panel.GetGridMode());
}

void QelGradientFill::setGridMode(GridMode value) {
    if (SetGridMode(d->panel, value))
        d->ReportChanges(*this);
}

QColor QelGradientFill::gridColor() const {
    return QColorOfValue(d->panel.GetGridColor());
}

void QelGradientFill::setGridColor(const QColor& value) {
    if (SetGridColor(d->panel, value))
        d->ReportChanges(*this);
}

QelGradientFill::FrameStyle QelGradientFill::frameStyle() const {
    return FrameStyle(d->panel.GetFrameStyle());
}

void QelGradientFill::setFrameStyle(FrameStyle value) {
    if (SetFrameStyle(d->panel, value))
        d->ReportChanges(*this);
}

QImage QelGradientFill::grabGradient() const {
    return grabGradient(1.0);
}

QImage QelGradientFill::grabGradient(qreal devicePixelRatio) const {
    // A hidden widget hears of its resizes only once it shows: the picture
    // takes the widget's size now.
    return PanelPicture(d->panel, width(), height(), devicePixelRatio);
}

QImage QelGradientFill::renderGradient(const QSize& size, const QVariantMap& properties,
                                       qreal devicePixelRatio) {
    TGradFill panel(nullptr);
    // A failure can leave the panel partly set, so it is dropped and no picture is drawn from it.
    if (!SetNamedProperties(panel, properties))
        return {};
    return PanelPicture(panel, size.width(), size.height(), devicePixelRatio);
}

QSize QelGradientFill::sizeHint() const {
    return {121, 121};
}

QSize QelGradientFill::minimumSizeHint() const {
    return {4, 4};
}

void QelGradientFill::changeEvent(QEvent* event) {
    // Frame colours are no property of the widget, so no change is reported here.
    if (event->type() == QEvent::PaletteChange)
        d->panel.SetFrameColors(FrameColorsOf(palette()));
    QWidget::changeEvent(event);
}
