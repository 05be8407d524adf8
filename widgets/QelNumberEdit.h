/// @file
/// The numeric field as a Qt widget: QelNumberEdit.
///
/// It shows one TNumIO filling the widget, so it can sit in any QLayout, and
/// publishes the field's properties as Qt properties.
#pragma once

#include "qel/widgets/Export.h"

#include <QString>
#include <QWidget>

#include <memory>

/// A one-line field that accepts only numbers in a chosen notation, with a
/// chosen decimal separator and within a range.
///
/// @image html numeric-field.png "A field for whole numbers"
///
/// After every change of its text, typed or set, the field validates it: a
/// text that denotes a number within rangeLow to rangeHigh, or 0, is accepted
/// and reported by valueChanged() and textChanged(); any other text is
/// replaced by the last accepted one (with the system beep when beep is set)
/// and reported by nothing. In FixPoint notation every accepted entry is then
/// rewritten with fixPointDecPlaces decimals. The range starts as 0 to 0, so
/// set it before anything but 0 can be entered. Setting a property to the value
/// it has does nothing.
///
/// The properties are declared in the order in which a loader (a .ui file)
/// applies them: the notation and the range before the text and the value
/// they decide about.
class QEL_WIDGETS_EXPORT QelNumberEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(InputFormat inputFormat READ inputFormat WRITE setInputFormat)
    Q_PROPERTY(DecimalSeparator decimalSeparator READ decimalSeparator WRITE setDecimalSeparator)
    Q_PROPERTY(double rangeHigh READ rangeHigh WRITE setRangeHigh)
    Q_PROPERTY(double rangeLow READ rangeLow WRITE setRangeLow)
    Q_PROPERTY(int fixPointDecPlaces READ fixPointDecPlaces WRITE setFixPointDecPlaces)
    Q_PROPERTY(bool beep READ beep WRITE setBeep)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool autoSelect READ autoSelect WRITE setAutoSelect)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)

  public:
    /// The notations the field accepts, in the field's order.
    enum InputFormat {
        Exp,      ///< Floating point with an optional exponent ("1.5e3").
        Float,    ///< Floating point without exponent.
        FixPoint, ///< Like Float, rewritten with fixPointDecPlaces decimals.
        Int,      ///< Signed decimal integer.
        Hex,      ///< Hexadecimal integer, optionally with a leading "$".
        Oct,      ///< Octal integer, optionally with a leading "&".
        Bin,      ///< Binary integer, optionally with a leading "%".
        Dynamic   ///< By the first character: "$" Hex, "%" Bin, "&" Oct, else Exp.
    };
    Q_ENUM(InputFormat)

    /// The decimal separators the field accepts.
    enum DecimalSeparator {
        System, ///< The user's locale's separator.
        Dot,    ///< "." only.
        Comma,  ///< "," only.
        Both    ///< "." or ",".
    };
    Q_ENUM(DecimalSeparator)

    /// An empty field in Dynamic notation with the System separator, the range
    /// 0 to 0, 2 fixed-point decimals and no beep.
    explicit QelNumberEdit(QWidget* parent = nullptr);
    /// Destroys the widget and its field.
    ~QelNumberEdit() override;

    /// The number the text denotes; 0 while the text denotes none (an empty
    /// field).
    ///
    /// Setting writes the number in the field's notation and separator and
    /// enters it: accepted, it is reported by valueChanged(); a number the
    /// notation cannot hold, or outside the range and not 0, is refused and the
    /// text stays.
    ///@{
    double value() const;
    void setValue(double value);
    ///@}

    /// The notation of the text. Default Dynamic. Setting another notation
    /// forgets the last accepted text and validates the text anew.
    ///@{
    InputFormat inputFormat() const;
    void setInputFormat(InputFormat value);
    ///@}

    /// The decimal separator the float notations accept. Default System.
    /// Setting another one forgets the last accepted text and validates anew.
    ///@{
    DecimalSeparator decimalSeparator() const;
    void setDecimalSeparator(DecimalSeparator value);
    ///@}

    /// The lower end of the accepted range. Default 0. A low end set above
    /// the high end raises the high end with it (setting 20 on 0 to 10 gives
    /// 20 to 20), as Qt's range widgets do, so the two ends can be set in
    /// either order; the text is validated against the new range at once. NaN
    /// is ignored.
    ///@{
    double rangeLow() const;
    void setRangeLow(double value);
    ///@}

    /// The upper end of the accepted range. Default 0. A high end set below
    /// the low end lowers the low end with it; see rangeLow.
    ///@{
    double rangeHigh() const;
    void setRangeHigh(double value);
    ///@}

    /// The decimals of FixPoint notation, 1 to 8. Default 2; other values are
    /// clamped. Takes effect with the next accepted entry.
    ///@{
    int fixPointDecPlaces() const;
    void setFixPointDecPlaces(int value);
    ///@}

    /// Whether a refused entry sounds the system beep. Default false.
    ///@{
    bool beep() const;
    void setBeep(bool value);
    ///@}

    /// The text shown. Setting it validates it as typed text is validated.
    ///@{
    QString text() const;
    void setText(const QString& value);
    ///@}

    /// Whether the user is kept from editing the text. Default false.
    ///@{
    bool isReadOnly() const;
    void setReadOnly(bool value);
    ///@}

    /// Whether entering the field with the Tab key selects its whole text.
    /// Default true.
    ///@{
    bool autoSelect() const;
    void setAutoSelect(bool value);
    ///@}

    /// Both ends of the range in one step, given in either order; the text is
    /// validated once against the new range. A NaN leaves the range as it is.
    void setRange(double low, double high);

    /// The size of a one-line edit field.
    QSize sizeHint() const override;
    /// The smallest useful size of a one-line edit field.
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    /// A text was accepted, typed or set; value is what the field shows once
    /// it has rewritten the entry (FixPoint). Emitted before textChanged().
    void valueChanged(double value);
    /// A text was accepted, typed or set; text is the text shown afterwards.
    /// Refused texts and the field's own rewrites raise nothing beyond this.
    void textChanged(const QString& text);

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
