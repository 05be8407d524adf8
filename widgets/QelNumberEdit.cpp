#include "widgets/QelNumberEdit.h"

#include "components/numio/Qel_NumIO.h"
#include "toolkit/controls/QtEmbedding.h"

#include <QPointer>

#include <algorithm>
#include <functional>

using namespace qel;

namespace {

// The field, reporting each accepted entry once its own handling of the
// change is over: after a fixed-point rewrite, not between.
class TReportingNumIO final : public TNumIO {
  public:
    explicit TReportingNumIO(std::function<void()> accepted)
        : TNumIO(nullptr), accepted_(std::move(accepted)) {
        OnChange = [this](TObject*) { pending_ = true; };
    }

    void Change() override {
        ++depth_;
        TNumIO::Change();
        --depth_;
        if (depth_ == 0 && pending_) {
            pending_ = false;
            accepted_();
        }
    }

  private:
    std::function<void()> accepted_;
    int depth_ = 0;        // Change runs nested inside the field's own rewrites
    bool pending_ = false; // an entry was accepted in this outermost Change
};

} // namespace

struct QelNumberEdit::Private {
    // A slot may delete the widget: each signal is sent only while it exists.
    explicit Private(QelNumberEdit& widget)
        : hosted(widget, [host = QPointer(&widget)] {
              ReportToQtProgram([&host] {
                  if (host)
                      Q_EMIT host->valueChanged(host->value());
                  if (host)
                      Q_EMIT host->textChanged(host->text());
              });
          }) {}

    TQtHostedControl<TReportingNumIO> hosted;
    TReportingNumIO& field = *hosted;
    TQtEmbedding& embedding = hosted.GetEmbedding();
};

QelNumberEdit::QelNumberEdit(QWidget* parent) : QWidget(parent), d(new Private(*this)) {
    setSizePolicy(d->embedding.GetWidget().sizePolicy());
}

QelNumberEdit::~QelNumberEdit() = default;

double QelNumberEdit::value() const {
    return d->field.GetValue();
}

void QelNumberEdit::setValue(double value) {
    if (!d->field.GetText().empty() && value == d->field.GetValue())
        return;
    d->field.SetValue(value);
}

QelNumberEdit::InputFormat QelNumberEdit::inputFormat() const {
    return InputFormat(d->field.GetInputFormat());
}

void QelNumberEdit::setInputFormat(InputFormat value) {
    d->field.SetInputFormat(TInFormat(value));
}

QelNumberEdit::DecimalSeparator QelNumberEdit::decimalSeparator() const {
    return DecimalSeparator(d->field.GetDecPlaceSep());
}

void QelNumberEdit::setDecimalSeparator(DecimalSeparator value) {
    d->field.SetDecPlaceSep(TDecPSep(value));
}

double QelNumberEdit::rangeLow() const {
    return d->field.GetRangeLow();
}

// A bound set past the other one takes the other with it, as Qt's range
// widgets do, so a form's two bounds load right in either order.
void QelNumberEdit::setRangeLow(double value) {
    setRange(value, std::max(value, d->field.GetRangeHigh()));
}

double QelNumberEdit::rangeHigh() const {
    return d->field.GetRangeHigh();
}

void QelNumberEdit::setRangeHigh(double value) {
    setRange(std::min(value, d->field.GetRangeLow()), value);
}

void QelNumberEdit::setRange(double low, double high) {
    if (std::min(low, high) == d->field.GetRangeLow() &&
        std::max(low, high) == d->field.GetRangeHigh())
        return;
    d->field.SetRange(low, high);
}

int QelNumberEdit::fixPointDecPlaces() const {
    return d->field.GetFixPointDecPlaces();
}

void QelNumberEdit::setFixPointDecPlaces(int value) {
    d->field.SetFixPointDecPlaces(value);
}

bool QelNumberEdit::beep() const {
    return d->field.GetBeep();
}

void QelNumberEdit::setBeep(bool value) {
    d->field.SetBeep(value);
}

QString QelNumberEdit::text() const {
    return QString::fromStdString(d->field.GetText());
}

void QelNumberEdit::setText(const QString& value) {
    if (value != text())
        d->field.SetText(value.toStdString());
}

bool QelNumberEdit::isReadOnly() const {
    return d->field.GetReadOnly();
}

void QelNumberEdit::setReadOnly(bool value) {
    d->field.SetReadOnly(value);
}

bool QelNumberEdit::autoSelect() const {
    return d->field.GetAutoSelect();
}

void QelNumberEdit::setAutoSelect(bool value) {
    d->field.SetAutoSelect(value);
}

QSize QelNumberEdit::sizeHint() const {
    return d->embedding.GetWidget().sizeHint();
}

QSize QelNumberEdit::minimumSizeHint() const {
    return d->embedding.GetWidget().minimumSizeHint();
}
