#include "widgets/QelColorSelector.h"

#include "components/colsel/Qel_Colsel.h"
#include "toolkit/controls/QtEmbedding.h"
#include "widgets/ColorConversion.h"

#include <QEvent>
#include <QPointer>

using namespace qel;
using qel::widgets::FromQColor;
using qel::widgets::ToQColor;

namespace {

// The number of entries the widget offers from the start: the plain colours.
constexpr int InitialNumColors = 20;

} // namespace

struct QelColorSelector::Private {
    explicit Private(QWidget& host) : hosted(host, nullptr) {}

    TQtHostedControl<TColSel> hosted;
    TColSel& selector = *hosted;
    TQtEmbedding& embedding = hosted.GetEmbedding();
    QColor reported; // the colour as the last pick (or the start) left it
};

QelColorSelector::QelColorSelector(QWidget* parent) : QWidget(parent), d(new Private(*this)) {
    setSizePolicy(d->embedding.GetWidget().sizePolicy());
    d->selector.SetNumColors(InitialNumColors);
    d->reported = color();
    // OnChange follows every pick of the user and nothing done from code. A
    // slot may delete the widget: each signal is sent only while it exists.
    d->selector.OnChange = [self = QPointer(this)](TObject*) {
        ReportToQtProgram([&self] {
            if (!self)
                return;
            const QColor picked = self->color();
            if (picked != self->d->reported) {
                self->d->reported = picked;
                Q_EMIT self->colorChanged(picked);
            }
            if (self)
                Q_EMIT self->activated(picked);
        });
    };
}

QelColorSelector::~QelColorSelector() = default;

QColor QelColorSelector::color() const {
    return ToQColor(d->selector.GetSelColor());
}

void QelColorSelector::setColor(const QColor& value) {
    const auto wanted = FromQColor(value);
    if (!wanted || *wanted == ColorToRGB(d->selector.GetSelColor()))
        return;
    d->selector.SetSelColor(*wanted);
    d->reported = color();
}

int QelColorSelector::numColors() const {
    return d->selector.GetNumColors();
}

void QelColorSelector::setNumColors(int value) {
    if (value == d->selector.GetNumColors())
        return;
    d->selector.SetNumColors(value);
    d->reported = color();
}

int QelColorSelector::colorBarWidth() const {
    return d->selector.GetColorBarWidth();
}

void QelColorSelector::setColorBarWidth(int value) {
    d->selector.SetColorBarWidth(value);
}

int QelColorSelector::dropDownCount() const {
    return d->selector.GetDropDownCount();
}

void QelColorSelector::setDropDownCount(int value) {
    if (value != d->selector.GetDropDownCount())
        d->selector.SetDropDownCount(value);
}

QSize QelColorSelector::sizeHint() const {
    return d->embedding.GetWidget().sizeHint();
}

QSize QelColorSelector::minimumSizeHint() const {
    return d->embedding.GetWidget().minimumSizeHint();
}

void QelColorSelector::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && isEnabled() != d->selector.GetEnabled())
        d->selector.SetEnabled(isEnabled());
    QWidget::changeEvent(event);
}
