/// @file
/// QelNumberValidator: the numeric field's rule as a QValidator, for any
/// QLineEdit.
///
/// It accepts what QelNumberEdit accepts: a number in one of the field's
/// notations (QelNumberEdit::InputFormat), with its decimal separator and
/// within a range, and keeps what can still become one while it is typed.
///
/// @code{.cpp}
/// auto* validator = new QelNumberValidator(line);
/// validator->setInputFormat(QelNumberEdit::Hexadecimal);
/// validator->setRange(0, 255);
/// line->setValidator(validator);  // "$ff" is acceptable, "$fff" intermediate
/// @endcode
#pragma once

#include "qel/widgets/Export.h"
#include "widgets/QelNumberEdit.h"

#include <QValidator>

#include <memory>
#include <optional>

/// The validity rule of QelNumberEdit, for any QLineEdit.
///
/// validate() gives
/// - Acceptable for a number written out in full in the notation, within
///   rangeLow() to rangeHigh(); in FixedPoint with at most fixPointDecPlaces()
///   decimals (trailing zeros aside);
/// - Intermediate for an empty text, blanks only, a lone sign, prefix or
///   separator, a number with its exponent still being typed ("1e", "1e-"),
///   and a number outside the range;
/// - Invalid for anything else: a text the notation does not read, an inner
///   or trailing blank, more FixedPoint decimals than allowed, and a number
///   the notation cannot hold (a decimal integer beyond 32 signed bits, more
///   than 32 bits of hexadecimal, octal or binary digits).
///
/// fixup() brings a number outside the range to the nearer end. The System
/// separator is that of locale() (QValidator::setLocale; by default the
/// default QLocale when the validator was made). Any change of the rule emits
/// changed().
class QEL_WIDGETS_EXPORT QelNumberValidator : public QValidator {
    Q_OBJECT

  public:
    /// Dynamic notation, System separator, 2 fixed-point decimals and the
    /// whole range of the floating-point notations, -1.7E308 to 1.7E308.
    explicit QelNumberValidator(QObject* parent = nullptr);
    ~QelNumberValidator() override;

    /// The notation. A value naming no enumerator is ignored.
    ///@{
    QelNumberEdit::InputFormat inputFormat() const;
    void setInputFormat(QelNumberEdit::InputFormat value);
    ///@}

    /// The decimal separator. A value naming no enumerator is ignored.
    ///@{
    QelNumberEdit::DecimalSeparator decimalSeparator() const;
    void setDecimalSeparator(QelNumberEdit::DecimalSeparator value);
    ///@}

    /// The most decimals of FixedPoint, clamped to 1 to 8.
    ///@{
    int fixPointDecPlaces() const;
    void setFixPointDecPlaces(int value);
    ///@}

    /// The ends of the acceptable range, both included.
    ///@{
    double rangeLow() const;
    double rangeHigh() const;
    ///@}
    /// Sets both ends, given in either order; a NaN leaves them as they are.
    void setRange(double low, double high);

    /// Acceptable, Intermediate or Invalid, as the class description says;
    /// input and pos stay as they are.
    State validate(QString& input, int& pos) const override;
    /// A number outside the range becomes the nearer end, written as
    /// textFromValue() writes it; FixedPoint decimals beyond the allowed ones
    /// are rounded. Any other text stays as it is.
    void fixup(QString& input) const override;

    /// The number an acceptable text denotes; nothing for any other text.
    std::optional<double> valueFromText(const QString& text) const;
    /// value in the notation and separator: without a prefix, in upper case,
    /// integers as their 32-bit two's complement in hexadecimal, octal and
    /// binary; FixedPoint with exactly fixPointDecPlaces() decimals. Empty
    /// when the notation cannot hold the value (NaN, a fraction in an integer
    /// notation); the range is not looked at.
    QString textFromValue(double value) const;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
