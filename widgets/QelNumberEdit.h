/// @file
/// The numeric field as a Qt widget: QelNumberEdit.
///
/// It shows one TNumIO filling the widget, so it can sit in any QLayout, and
/// edits the way a QSpinBox or a QLineEdit with a QValidator does, under the
/// field's notations, separators and range (QelNumberValidator holds the rule).
#pragma once

#include "qel/widgets/Export.h"

#include <QString>
#include <QWidget>

#include <memory>

/// A one-line field for a number in a chosen notation, with a chosen decimal
/// separator and within a range.
///
/// @image html numeric-field.png "A field for whole numbers"
///
/// The field edits as a QLineEdit with a QelNumberValidator does. While the
/// user types, a text that can still become a number in range is kept: an
/// out-of-range number, a lone sign or prefix, a half-typed exponent ("1e-").
/// A keystroke that makes the text no number at all, or a number the notation
/// cannot hold (a decimal integer beyond 32 signed bits, more than 32 bits of
/// hexadecimal, octal or binary digits), is refused (with the system beep when
/// beep is set) and the undo history stays. A text is acceptable when it is a
/// number in the notation within rangeLow to rangeHigh; value() is the number
/// of the last acceptable text.
///
/// On Return or when the focus leaves, the text is fixed up: a number outside
/// the range becomes the nearer end, any other text that is not acceptable
/// gives way to the last acceptable one (or to the value); a FixedPoint number
/// is written with fixPointDecPlaces decimals. Then returnPressed() (on
/// Return) and editingFinished() are emitted.
///
/// Every property has a NOTIFY signal emitted on every change, by code or by
/// the user, and never when a property is set to the value it has;
/// textEdited(), returnPressed() and editingFinished() tell what the user did.
/// A slot may delete the widget; the signals still to come are then dropped.
///
/// @code{.cpp}
/// auto* port = new QelNumberEdit;
/// port->setInputFormat(QelNumberEdit::Integer);
/// port->setRange(1024, 65535);
/// port->setValue(5000);
/// QObject::connect(port, &QelNumberEdit::valueChanged, server, &Server::listenOn);
/// @endcode
///
/// The properties are declared in the order in which a loader (a .ui file)
/// applies them: the notation and the range before the text and the value
/// they decide about.
class QEL_WIDGETS_EXPORT QelNumberEdit : public QWidget {
    Q_OBJECT
    /// The notation of the text. Default Dynamic.
    Q_PROPERTY(
        InputFormat inputFormat READ inputFormat WRITE setInputFormat NOTIFY inputFormatChanged)
    /// The decimal separator of the floating-point notations. Default System.
    Q_PROPERTY(DecimalSeparator decimalSeparator READ decimalSeparator WRITE setDecimalSeparator
                   NOTIFY decimalSeparatorChanged)
    /// The upper end of the acceptable range. Default 0.
    Q_PROPERTY(double rangeHigh READ rangeHigh WRITE setRangeHigh NOTIFY rangeHighChanged)
    /// The lower end of the acceptable range. Default 0.
    Q_PROPERTY(double rangeLow READ rangeLow WRITE setRangeLow NOTIFY rangeLowChanged)
    /// The most decimals of FixedPoint notation, 1 to 8. Default 2.
    Q_PROPERTY(int fixPointDecPlaces READ fixPointDecPlaces WRITE setFixPointDecPlaces NOTIFY
                   fixPointDecPlacesChanged)
    /// Whether a refused keystroke sounds the system beep. Default false.
    Q_PROPERTY(bool beep READ beep WRITE setBeep NOTIFY beepChanged)
    /// Whether the user is kept from editing the text. Default false.
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    /// Whether entering the field with the Tab key selects its whole text.
    /// Default true.
    Q_PROPERTY(bool autoSelect READ autoSelect WRITE setAutoSelect NOTIFY autoSelectChanged)
    /// Whether valueChanged() is emitted while the user types (true, the
    /// default) or only when editing finishes, as in QAbstractSpinBox.
    Q_PROPERTY(bool keyboardTracking READ keyboardTracking WRITE setKeyboardTracking NOTIFY
                   keyboardTrackingChanged)
    /// The text shown, acceptable or not.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The number of the last acceptable text; it always lies in the range
    /// (a new range takes it along). 0 on a new field.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)

  public:
    /// The notations the field accepts, numbered as the component's.
    enum InputFormat : int {
        Scientific,    ///< Floating point with an optional exponent ("1.5e3").
        FloatingPoint, ///< Floating point without exponent.
        FixedPoint,    ///< Floating point with at most fixPointDecPlaces decimals.
        Integer,       ///< Signed decimal integer of 32 bits.
        Hexadecimal,   ///< Up to 32 bits of hexadecimal digits, with an optional "$".
        Octal,         ///< Up to 32 bits of octal digits, with an optional "&".
        Binary,        ///< Up to 32 bits of binary digits, with an optional "%".
        Dynamic        ///< By the first character: "$" Hexadecimal, "%" Binary,
                       ///< "&" Octal, else Scientific.
    };
    Q_ENUM(InputFormat)

    /// The decimal separators the field accepts, numbered as the component's.
    enum DecimalSeparator : int {
        System,    ///< The separator of the widget's locale(): "," or ".".
        Dot,       ///< "." only.
        Comma,     ///< "," only.
        DotOrComma ///< "." or ",".
    };
    Q_ENUM(DecimalSeparator)

    /// An empty field in Dynamic notation with the System separator, the range
    /// 0 to 0, 2 fixed-point decimals, keyboard tracking and no beep.
    explicit QelNumberEdit(QWidget* parent = nullptr);
    /// Destroys the widget and its field.
    ~QelNumberEdit() override;

    /// The number of the last acceptable text; it always lies in the range
    /// (a new range takes it along). 0 on a new field.
    double value() const;
    /// The notation of the text. Default Dynamic.
    InputFormat inputFormat() const;
    /// The decimal separator of the floating-point notations. Default System.
    DecimalSeparator decimalSeparator() const;
    /// The lower end of the acceptable range. Default 0.
    double rangeLow() const;
    /// The upper end of the acceptable range. Default 0.
    double rangeHigh() const;
    /// The most decimals of FixedPoint notation, 1 to 8. Default 2.
    int fixPointDecPlaces() const;
    /// Whether a refused keystroke sounds the system beep. Default false.
    bool beep() const;
    /// The text shown, acceptable or not.
    QString text() const;
    /// Whether the user is kept from editing the text. Default false.
    bool isReadOnly() const;
    /// Whether entering the field with the Tab key selects its whole text.
    /// Default true.
    bool autoSelect() const;
    /// Whether valueChanged() is emitted while the user types (true, the
    /// default) or only when editing finishes, as in QAbstractSpinBox.
    bool keyboardTracking() const;

    /// The size of a one-line edit field.
    QSize sizeHint() const override;
    /// The smallest useful size of a one-line edit field.
    QSize minimumSizeHint() const override;

  public Q_SLOTS:
    /// Shows value, brought into the range, in the field's notation and
    /// separator (FixedPoint: rounded to fixPointDecPlaces decimals). A value
    /// that the notation cannot hold (NaN, a fraction in an integer notation)
    /// is ignored.
    void setValue(double value);
    /// Sets the notation; the text is read anew under it and fixed up if it
    /// is no longer acceptable. A value naming no enumerator is ignored.
    void setInputFormat(InputFormat value);
    /// Sets the decimal separator; the text is read anew, as setInputFormat()
    /// says. A value naming no enumerator is ignored.
    void setDecimalSeparator(DecimalSeparator value);
    /// Sets the lower end. An end set above the upper one takes the upper
    /// one with it (20 on 0 to 10 gives 20 to 20), as Qt's range widgets do, so
    /// the two ends load in either order. NaN is ignored. The value is
    /// brought into the new range and the text fixed up.
    void setRangeLow(double value);
    /// Sets the upper end; an end set below the lower one takes the lower
    /// one with it. See setRangeLow().
    void setRangeHigh(double value);
    /// Both ends in one step, given in either order; a NaN leaves the range as
    /// it is. See setRangeLow().
    void setRange(double low, double high);
    /// Sets the most decimals of FixedPoint, clamped to 1 to 8.
    void setFixPointDecPlaces(int value);
    /// Sets whether a refused keystroke beeps.
    void setBeep(bool value);
    /// Shows value as it is when it can still become acceptable (as typing
    /// could leave it); a text that cannot is ignored. An acceptable text sets
    /// the value; the text is fixed up when editing next finishes.
    void setText(const QString& value);
    /// Sets whether the user is kept from editing.
    void setReadOnly(bool value);
    /// Sets whether entering with Tab selects the whole text.
    void setAutoSelect(bool value);
    /// Sets whether valueChanged() is emitted while typing.
    void setKeyboardTracking(bool value);

  Q_SIGNALS:
    /// The value changed, by code, by typing (with keyboardTracking) or when
    /// editing finished. Emitted after textChanged() when both change.
    void valueChanged(double value);
    /// The text shown changed, by code, by the user or by a fix-up.
    void textChanged(const QString& text);
    /// The user changed the text (typing, pasting, undo), before
    /// textChanged().
    void textEdited(const QString& text);
    /// Return or Enter was pressed and the text, fixed up, is acceptable.
    void returnPressed();
    /// Return or Enter was pressed, or the field lost the focus, and the text,
    /// fixed up, is acceptable.
    void editingFinished();
    /// inputFormat changed.
    void inputFormatChanged(QelNumberEdit::InputFormat inputFormat);
    /// decimalSeparator changed.
    void decimalSeparatorChanged(QelNumberEdit::DecimalSeparator decimalSeparator);
    /// rangeLow changed.
    void rangeLowChanged(double rangeLow);
    /// rangeHigh changed.
    void rangeHighChanged(double rangeHigh);
    /// fixPointDecPlaces changed.
    void fixPointDecPlacesChanged(int fixPointDecPlaces);
    /// beep changed.
    void beepChanged(bool beep);
    /// readOnly changed.
    void readOnlyChanged(bool readOnly);
    /// autoSelect changed.
    void autoSelectChanged(bool autoSelect);
    /// keyboardTracking changed.
    void keyboardTrackingChanged(bool keyboardTracking);

  protected:
    /// Follows a change of locale(): the System separator is the locale's.
    void changeEvent(QEvent* event) override;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
