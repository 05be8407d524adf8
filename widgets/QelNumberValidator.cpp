/*
 * Decides whether a text is a number in the chosen notation, separator and range, and converts
 * between such texts and doubles. The setters store the settings and emit changed() only when one
 * really changes. Each check first turns the settings and the current locale into a rule, then has
 * ReadEntry() parse the text under it. Both validate() and fixup() work from that reading;
 * valueFromText() relies on validate(), and fixup() writes its result through textFromValue().
 */
#include "widgets/QelNumberValidator.h"

#include "components/numio/Qel_NumIO.h"
#include "widgets/EnumValues.h"
#include "widgets/NumberNotation.h"

#include <algorithm>
#include <cmath>

using namespace qel;
using qel::widgets::NamesAnEnumerator;

namespace {

// The settings in the component's terms, the System separator resolved.
struct TRule {
    TInFormat format;
    int sepMode;
    int decimals;
};

} // namespace

struct Q_DECL_HIDDEN QelNumberValidator::Private {
    QelNumberEdit::InputFormat format = QelNumberEdit::Dynamic;
    QelNumberEdit::DecimalSeparator separator = QelNumberEdit::System;
    int decimals = 2;
    // low <= high holds at all times and neither is NaN, since setRange() orders the ends and
    // turns NaN away; std::clamp in fixup() depends on that order.
    double low = -double(MaxNumValue);
    double high = double(MaxNumValue);

    // Built anew for each call, so a changed locale() takes effect at once with nothing cached to
    // refresh.
    TRule Rule(const QLocale& locale) const {
        return {ComponentFormat(format), SeparatorModeOf(ComponentSeparator(separator, locale)),
                decimals};
    }
};

QelNumberValidator::QelNumberValidator(QObject* parent)
    : QValidator(parent), d(std::make_unique<Private>()) {}

QelNumberValidator::~QelNumberValidator() = default;

QelNumberEdit::InputFormat QelNumberValidator::inputFormat() const {
    return d->format;
}

void QelNumberValidator::setInputFormat(QelNumberEdit::InputFormat value) {
    if (value == d->format || !NamesAnEnumerator(value))
        return;
    d->format = value;
    Q_EMIT changed();
}

QelNumberEdit::DecimalSeparator QelNumberValidator::decimalSeparator() const {
    return d->separator;
}

void QelNumberValidator::setDecimalSeparator(QelNumberEdit::DecimalSeparator value) {
    if (value == d->separator || !NamesAnEnumerator(value))
        return;
    d->separator = value;
    Q_EMIT changed();
}

int QelNumberValidator::fixPointDecPlaces() const {
    return d->decimals;
}

void QelNumberValidator::setFixPointDecPlaces(int value) {
    // Clamped before the comparison, so asking for 20 when 8 is already set emits nothing.
    value = std::clamp(value, 1, 8);
    if (value == d->decimals)
        return;
    d->decimals = value;
    Q_EMIT changed();
}

double QelNumberValidator::rangeLow() const {
    return d->low;
}

double QelNumberValidator::rangeHigh() const {
    return d->high;
}

void QelNumberValidator::setRange(double low, double high) {
    if (std::isnan(low) || std::isnan(high))
        return;
    // Compares the ordered ends: (10, 0) on a range of 0 to 10 is no change.
    if (std::min(low, high) == d->low && std::max(low, high) == d->high)
        return;
    d->low = std::min(low, high);
    d->high = std::max(low, high);
    // Emitted once both ends are stored, so a slot never reads a half-changed range.
    Q_EMIT changed();
}

namespace {

TEntryReading Read(const QString& text, const TRule& rule) {
    return ReadEntry(text.toStdString(), rule.format, rule.sepMode);
}

// The text the field shows for value, when the notation holds it.
std::optional<std::string> Written(double value, const TRule& rule) {
    std::string text;
    if (!EntryText(value, rule.format, rule.sepMode, rule.decimals, text))
        return std::nullopt;
    return text;
}

// Whether FixedPoint's decimals hold the number exactly: its fixed-point
// text reads back as the same number ("3.140" does with 2 decimals, "3.145"
// does not).
bool FixedDecimalsHold(double value, const TRule& rule) {
    const std::optional<std::string> fixed = Written(value, rule);
    double back = 0;
    return fixed && ConvertNumber(*fixed, rule.format, rule.sepMode, back) && back == value;
}

} // namespace

QValidator::State QelNumberValidator::validate(QString& input, int&) const {
    const TRule rule = d->Rule(locale());
    const TEntryReading reading = Read(input, rule);
    if (!reading.converts)
        return input.isEmpty() ? Intermediate : Invalid;
    if (!reading.complete)
        return Intermediate;
    // Comes before the range check, so surplus decimals are refused even in a number outside the
    // range.
    if (rule.format == itFixPoint && !FixedDecimalsHold(reading.value, rule))
        return Invalid;
    // Out of range is not Invalid, because typing passes through such numbers: with 1024 to 65535,
    // "5" must be allowed on the way to "5000".
    return d->low <= reading.value && reading.value <= d->high ? Acceptable : Intermediate;
}

void QelNumberValidator::fixup(QString& input) const {
    const TRule rule = d->Rule(locale());
    const TEntryReading reading = Read(input, rule);
    if (!reading.complete)
        return;
    // Empty when the notation cannot hold the clamped number: under Integer with a lower end of
    // 0.5, "0" clamps to 0.5 and the input stays "0".
    const QString fixed = textFromValue(std::clamp(reading.value, d->low, d->high));
    if (!fixed.isEmpty())
        input = fixed;
}

std::optional<double> QelNumberValidator::valueFromText(const QString& text) const {
    // validate() takes a modifiable reference, hence the copy.
    QString input = text;
    int pos = 0;
    if (validate(input, pos) != Acceptable)
        return std::nullopt;
    const double value = Read(text, d->Rule(locale())).value;
    return value == 0 ? 0.0 : value; // "-0" is 0
}

QString QelNumberValidator::textFromValue(double value) const {
    const TRule rule = d->Rule(locale());
    const std::optional<std::string> text = Written(value, rule);
    return text ? QString::fromStdString(*text) : QString();
}
