#include "widgets/QelNumberEdit.h"

#include "components/numio/Qel_NumIO.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/QtEmbedding.h"
#include "widgets/EnumValues.h"
#include "widgets/NumberNotation.h"
#include "widgets/QelNumberValidator.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace qel;
using qel::widgets::NamesAnEnumerator;

namespace {

// The component as the widget shows it. The widget checks the text the Qt
// way (a validator on the line edit, a fix-up when editing finishes), so the
// component's own check, which undoes every change it refuses, gives way to
// a report of each change of the text.
class TWidgetNumIO final : public TNumIO {
  public:
    explicit TWidgetNumIO(std::function<void()> textChanged)
        : TNumIO(nullptr), textChanged_(std::move(textChanged)) {}

    // The widget going away while the field waits to be destroyed.
    void StopReporting() { textChanged_ = nullptr; }

    void Change() override {
        if (textChanged_)
            textChanged_();
    }

  private:
    std::function<void()> textChanged_;
};

bool EndsEditing(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    // A context menu takes the focus without ending the edit, as in QLineEdit.
    return event.type() == QEvent::FocusOut &&
           static_cast<const QFocusEvent&>(event).reason() != Qt::PopupFocusReason;
}

} // namespace

// Also the filter that sees Return and the loss of focus before the line
// edit does, so the text is fixed up by the time the line edit reports them.
struct Q_DECL_HIDDEN QelNumberEdit::Private : QObject {
    explicit Private(QelNumberEdit& host);
    ~Private() override;

    QelNumberEdit& q;
    QelNumberValidator validator;
    TQtHostedControl<TWidgetNumIO> hosted;
    TWidgetNumIO& field = *hosted;
    TQtEmbedding& embedding = hosted.GetEmbedding();
    // The field's own line edit, which the validator watches.
    QLineEdit& line;
    QString shownText;          // as textChanged last reported it
    QString lastAcceptableText; // put back when editing ends on a text not acceptable
    double value = 0;
    bool keyboardTracking = true;
    int writing = 0; // the widget's own writes of the text under way

    bool Acceptable(const QString& text) const { return validator.valueFromText(text).has_value(); }
    // The component takes the validator's settings, for what it still does
    // itself: the keypad's decimal key, the value screen readers hear.
    void Mirror();
    void TextChanged();
    // Takes an acceptable text's number as the value; true when it changed.
    bool Adopt(const QString& text);
    // The member functions below return false when a slot deleted the widget.
    bool Write(const QString& text);
    bool FinishEditing();
    // Reads the text anew after a change of the rule, fixing it up when it is
    // no longer acceptable.
    bool Settle();
    template <class Notify> void RuleChanged(Notify notify);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

QelNumberEdit::Private::Private(QelNumberEdit& host)
    : q(host), hosted(host, [this] { TextChanged(); }),
      // A TCustomEdit's widget is its QLineEdit.
      line(*qobject_cast<QLineEdit*>(&embedding.GetWidget())) {
    validator.setRange(0, 0);
    validator.setLocale(host.locale());
    line.setValidator(&validator);
    line.installEventFilter(this);
    Mirror();
    // Passed on as reports, since a slot may delete the widget while the line
    // edit is still inside its own code.
    connect(&line, &QLineEdit::textEdited, this,
            [this](const QString& text) { ReportToQtProgram([&] { Q_EMIT q.textEdited(text); }); });
    connect(&line, &QLineEdit::returnPressed, this,
            [this] { ReportToQtProgram([&] { Q_EMIT q.returnPressed(); }); });
    connect(&line, &QLineEdit::editingFinished, this,
            [this] { ReportToQtProgram([&] { Q_EMIT q.editingFinished(); }); });
    connect(&line, &QLineEdit::inputRejected, this, [this] {
        if (field.GetBeep())
            MessageBeep(0);
    });
}

// Taking the line edit out of the host moves its focus away; that must end no
// edit of a widget on its way out (neither ours nor the line edit's own
// fix-up through the validator), nor reach the program's slots.
QelNumberEdit::Private::~Private() {
    line.removeEventFilter(this);
    line.setValidator(nullptr);
    disconnect(&line, nullptr, this, nullptr);
    field.StopReporting();
}

void QelNumberEdit::Private::Mirror() {
    field.SetInputFormat(ComponentFormat(validator.inputFormat()));
    field.SetDecPlaceSep(ComponentSeparator(validator.decimalSeparator(), q.locale()));
    field.SetFixPointDecPlaces(validator.fixPointDecPlaces());
    if (field.GetRangeLow() != validator.rangeLow() ||
        field.GetRangeHigh() != validator.rangeHigh())
        field.SetRange(validator.rangeLow(), validator.rangeHigh());
}

void QelNumberEdit::Private::TextChanged() {
    const QString text = line.text();
    if (text == shownText)
        return; // the component checking itself after a setting changed
    shownText = text;
    const bool typed = writing == 0;
    const bool valueChanged = (!typed || keyboardTracking) && Adopt(text);
    const QPointer<QelNumberEdit> alive(&q);
    ReportToQtProgram([&] {
        Q_EMIT q.textChanged(text);
        if (alive && valueChanged)
            Q_EMIT q.valueChanged(value);
    });
}

bool QelNumberEdit::Private::Adopt(const QString& text) {
    const std::optional<double> number = validator.valueFromText(text);
    if (!number)
        return false;
    lastAcceptableText = text;
    if (*number == value)
        return false;
    value = *number;
    return true;
}

bool QelNumberEdit::Private::Write(const QString& text) {
    const QPointer<QelNumberEdit> alive(&q);
    ++writing;
    field.SetText(text.toStdString());
    if (!alive)
        return false;
    --writing;
    return true;
}

bool QelNumberEdit::Private::FinishEditing() {
    QString fixed = line.text();
    if (!Acceptable(fixed)) {
        validator.fixup(fixed);
        if (!Acceptable(fixed))
            fixed = lastAcceptableText;
        if (!Acceptable(fixed))
            fixed = validator.textFromValue(value);
        if (!Acceptable(fixed))
            return true; // nothing acceptable to show: the text stays as typed
    }
    if (validator.inputFormat() == FixedPoint)
        fixed = validator.textFromValue(*validator.valueFromText(fixed));
    const QPointer<QelNumberEdit> alive(&q);
    // Writing back the text it shows would have the line edit report
    // editingFinished once more when the focus leaves.
    if (fixed != line.text() && !Write(fixed))
        return false;
    // Without keyboard tracking the value arrives only now.
    if (Adopt(line.text()))
        ReportToQtProgram([&] { Q_EMIT q.valueChanged(value); });
    return bool(alive);
}

bool QelNumberEdit::Private::Settle() {
    QString fixed = line.text();
    if (!fixed.isEmpty() && !Acceptable(fixed)) {
        validator.fixup(fixed);
        if (!Acceptable(fixed))
            fixed = validator.textFromValue(
                std::clamp(value, validator.rangeLow(), validator.rangeHigh()));
    }
    lastAcceptableText.clear(); // written under the old rule
    if (Acceptable(fixed) && !Write(fixed))
        return false;
    bool changed = Adopt(line.text());
    if (!Acceptable(line.text())) {
        // Nothing acceptable shown; the value still keeps to the range.
        const double bounded = std::clamp(value, validator.rangeLow(), validator.rangeHigh());
        changed = bounded != value;
        value = bounded;
    }
    const QPointer<QelNumberEdit> alive(&q);
    if (changed)
        Q_EMIT q.valueChanged(value);
    return bool(alive);
}

template <class Notify> void QelNumberEdit::Private::RuleChanged(Notify notify) {
    Mirror();
    if (Settle())
        notify();
}

bool QelNumberEdit::Private::eventFilter(QObject*, QEvent* event) {
    if (!EndsEditing(*event) || FinishEditing())
        return false;
    // A slot deleted the widget: nothing is left to deliver the event to.
    event->accept();
    return true;
}

QelNumberEdit::QelNumberEdit(QWidget* parent) : QWidget(parent), d(new Private(*this)) {
    setSizePolicy(d->embedding.GetWidget().sizePolicy());
}

// Defined here because unique_ptr needs the complete Private to delete it.
QelNumberEdit::~QelNumberEdit() = default;

double QelNumberEdit::value() const {
    return d->value;
}

void QelNumberEdit::setValue(double value) {
    if (std::isnan(value))
        return;
    const double bounded = std::clamp(value, rangeLow(), rangeHigh());
    if (bounded == d->value && d->Acceptable(text()))
        return;
    const QString written = d->validator.textFromValue(bounded);
    if (written.isEmpty())
        return;
    if (d->Write(written) && d->Adopt(d->line.text()))
        Q_EMIT valueChanged(d->value);
}

QelNumberEdit::InputFormat QelNumberEdit::inputFormat() const {
    return d->validator.inputFormat();
}

void QelNumberEdit::setInputFormat(InputFormat value) {
    if (value == inputFormat() || !NamesAnEnumerator(value))
        return;
    d->validator.setInputFormat(value);
    d->RuleChanged([this, value] { Q_EMIT inputFormatChanged(value); });
}

QelNumberEdit::DecimalSeparator QelNumberEdit::decimalSeparator() const {
    return d->validator.decimalSeparator();
}

void QelNumberEdit::setDecimalSeparator(DecimalSeparator value) {
    if (value == decimalSeparator() || !NamesAnEnumerator(value))
        return;
    d->validator.setDecimalSeparator(value);
    d->RuleChanged([this, value] { Q_EMIT decimalSeparatorChanged(value); });
}

double QelNumberEdit::rangeLow() const {
    return d->validator.rangeLow();
}

// A bound set past the other one takes the other with it, as Qt's range
// widgets do, so a form's two bounds load right in either order.
void QelNumberEdit::setRangeLow(double value) {
    setRange(value, std::max(value, rangeHigh()));
}

double QelNumberEdit::rangeHigh() const {
    return d->validator.rangeHigh();
}

void QelNumberEdit::setRangeHigh(double value) {
    setRange(std::min(value, rangeLow()), value);
}

void QelNumberEdit::setRange(double low, double high) {
    if (std::isnan(low) || std::isnan(high))
        return;
    const double newLow = std::min(low, high);
    const double newHigh = std::max(low, high);
    const bool lowChanged = newLow != rangeLow();
    const bool highChanged = newHigh != rangeHigh();
    if (!lowChanged && !highChanged)
        return;
    d->validator.setRange(newLow, newHigh);
    d->RuleChanged([this, lowChanged, highChanged, newLow, newHigh] {
        const QPointer<QelNumberEdit> alive(this);
        if (lowChanged)
            Q_EMIT rangeLowChanged(newLow);
        if (alive && highChanged)
            Q_EMIT rangeHighChanged(newHigh);
    });
}

int QelNumberEdit::fixPointDecPlaces() const {
    return d->validator.fixPointDecPlaces();
}

void QelNumberEdit::setFixPointDecPlaces(int value) {
    value = std::clamp(value, 1, 8);
    if (value == fixPointDecPlaces())
        return;
    d->validator.setFixPointDecPlaces(value);
    d->RuleChanged([this, value] { Q_EMIT fixPointDecPlacesChanged(value); });
}

bool QelNumberEdit::beep() const {
    return d->field.GetBeep();
}

void QelNumberEdit::setBeep(bool value) {
    if (value == beep())
        return;
    d->field.SetBeep(value);
    Q_EMIT beepChanged(value);
}

QString QelNumberEdit::text() const {
    return d->line.text();
}

void QelNumberEdit::setText(const QString& value) {
    QString input = value;
    int pos = 0;
    if (value != text() && d->validator.validate(input, pos) != QValidator::Invalid)
        d->Write(value);
}

bool QelNumberEdit::isReadOnly() const {
    return d->field.GetReadOnly();
}

void QelNumberEdit::setReadOnly(bool value) {
    if (value == isReadOnly())
        return;
    d->field.SetReadOnly(value);
    Q_EMIT readOnlyChanged(value);
}

bool QelNumberEdit::autoSelect() const {
    return d->field.GetAutoSelect();
}

void QelNumberEdit::setAutoSelect(bool value) {
    if (value == autoSelect())
        return;
    d->field.SetAutoSelect(value);
    Q_EMIT autoSelectChanged(value);
}

bool QelNumberEdit::keyboardTracking() const {
    return d->keyboardTracking;
}

void QelNumberEdit::setKeyboardTracking(bool value) {
    if (value == d->keyboardTracking)
        return;
    d->keyboardTracking = value;
    Q_EMIT keyboardTrackingChanged(value);
}

QSize QelNumberEdit::sizeHint() const {
    return d->embedding.GetWidget().sizeHint();
}

QSize QelNumberEdit::minimumSizeHint() const {
    return d->embedding.GetWidget().minimumSizeHint();
}

void QelNumberEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    d->validator.setLocale(locale());
    if (decimalSeparator() == System)
        d->RuleChanged([] {});
}
