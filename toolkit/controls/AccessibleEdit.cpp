/*
 * Makes a one-line edit readable and editable for assistive technology. Text, selection and cursor
 * are passed straight to the QLineEdit and not stored, while the name, the description and an
 * optional number come from the toolkit's control. CreateAccessibleEdit builds the interface and
 * also connects the line's text changes to value events. What concerns the control goes through
 * Live() first, because the widget can outlast its control for a while during destruction.
 */
#include "toolkit/controls/AccessibleEdit.h"

#include "toolkit/controls/Accessibility.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/WidgetImpl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qel {

namespace {

// A one-line edit: its text, editable, and, when the control stands for a
// number, that number with its range as a value.
class TAccessibleEdit final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface,
                              public QAccessibleValueInterface {
  public:
    // The control is not owned, and a stored reference to it says nothing about whether it still
    // exists; Live() has to be asked before it is used.
    TAccessibleEdit(QLineEdit* line, TWinControl& control)
        : QAccessibleWidget(line, QAccessible::EditableText), control_(&control) {}

    // The name and description are the control's as they are now, so a host
    // renamed after the edit was shown reads by its new name.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Line()->text();
        if (Live() && (t == QAccessible::Name || t == QAccessible::Description))
            return ToQString(t == QAccessible::Name ? control_->AccessibleNameText()
                                                    : control_->AccessibleDescriptionText());
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !Line()->isReadOnly())
            Line()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    // Labelled by the labels whose FocusControl the edit is.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // match is a mask of the wanted relations. What Qt found by itself is kept, and the
        // toolkit's labels are added to it.
        if (!(match & QAccessible::Label) || !Live())
            return found;
        // Labels are drawn by the parent, so Qt cannot find them as widgets. The search covers
        // siblings of the edit; GraphicInterface makes a label's interface if it has none yet.
        if (TWinControl* host = control_->GetParent())
            for (int i = 0; i < host->GetControlCount(); ++i)
                if (auto* label = dynamic_cast<TLabel*>(host->GetControl(i));
                    label && label->GetFocusControl() == control_)
                    found.append({GraphicInterface(*label), QAccessible::Label});
        return found;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Line()->isReadOnly();
        s.readOnly = Line()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    // Each interface is a separate base at its own address, so the pointer has to be cast to the
    // one asked for before it becomes a void pointer.
    void* interface_cast(QAccessible::InterfaceType t) override {
        switch (t) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            // Asked anew on each call, so an edit offers a value just as long as its control gives
            // a number.
            return Value() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        default:
            return QAccessibleWidget::interface_cast(t);
        }
    }

    // Text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, at index 0. The end is exclusive: with "234"
        // selected in "12345", start is 1 and end is 4. Without a selection both stay 0.
        if (index == 0 && Line()->hasSelectedText()) {
            *start = Line()->selectionStart();
            *end = *start + Line()->selectedText().size();
        }
    }
    int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
    // With room for one selection, adding one replaces the old.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Line()->deselect(); }
    void setSelection(int, int start, int end) override {
        // Qt's line edit takes a length where the interface gives an end: 1 to 4 becomes start 1,
        // length 3.
        Line()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Line()->cursorPosition(); }
    void setCursorPosition(int position) override { Line()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        // mid also wants a length: 6 to 10 of "still here" is mid(6, 4), "here".
        return Line()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(Line()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString text = Line()->text();
        // The position behind the last character has no character and gives an empty rectangle,
        // although the cursor may stand there.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(Line()->font());
        const QRect field = TextField();
        // The character starts where the text before it ends, so the width of that prefix is
        // measured.
        const int x = field.left() + metrics.horizontalAdvance(text.left(offset));
        // Centred vertically in the field: a field 20 high and a font 14 high leave 3 above the
        // text.
        const QRect local(x, field.top() + (field.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(Line()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Line()->cursorPositionAt(Line()->mapFromGlobal(point));
    }
    // The line edit scrolls to keep its cursor in view, so the cursor is moved to the end of the
    // substring.
    void scrollToSubstring(int, int end) override { Line()->setCursorPosition(end); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // Editable text: through the widget, so the field validates the result.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // The end is exclusive: replacing 1 to 3 of "1234" with "9" joins "1", "9" and "4" to "194".
    // The whole text is set in one step, so no half-edited text is seen in between.
    void replaceText(int start, int end, const QString& text) override {
        if (!Line()->isReadOnly())
            Line()->setText(Line()->text().left(start) + text + Line()->text().mid(end));
    }

    // Value: read-only here; a value is entered as text.
    QVariant currentValue() const override {
        // An invalid QVariant says that there is no number.
        return Value() ? QVariant(Value()->current) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        return Value() ? QVariant(Value()->maximum) : QVariant();
    }
    QVariant minimumValue() const override {
        return Value() ? QVariant(Value()->minimum) : QVariant();
    }
    QVariant minimumStepSize() const override { return {}; }

  private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }
    // The widget still stands for the control (not so while it is destroyed).
    bool Live() const { return isValid() && ControlOfWidget(widget()) == control_; }
    // Empty in two cases: the control is on its way out, or it does not stand for a number.
    std::optional<TAccessibleValue> Value() const {
        if (!Live())
            return std::nullopt;
        return control_->GetAccessibleValue();
    }
    QRect TextField() const {
        QStyleOptionFrame option;
        option.initFrom(Line());
        // Without a frame the line width is 0, so the style does not inset the contents for one.
        option.lineWidth = Line()->hasFrame() ? 1 : 0;
        return Line()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Line());
    }

    TWinControl* control_;
};

} // namespace

QAccessibleInterface* CreateAccessibleEdit(QLineEdit* line, TWinControl& control) {
    // Listening tools hear the number change with the text.
    QObject::connect(line, &QLineEdit::textChanged, line, [line] {
        // Spares the lookup on each keystroke while no tool listens.
        if (!QAccessible::isActive())
            return;
        // Looked up at each change instead of captured, as Qt may have deleted the interface or
        // made another since. The line is the connection's context as well, so the connection ends
        // with it.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
        // Goes through interface_cast, so an edit without a number gives null here and sends no
        // value event.
        if (QAccessibleValueInterface* value = iface ? iface->valueInterface() : nullptr) {
            QAccessibleValueChangeEvent event(line, value->currentValue());
            QAccessible::updateAccessibility(&event);
        }
    });
    return new TAccessibleEdit(line, control);
}

// Lets AttachAccessibility recognise the class, which is not visible outside this file. Null gives
// false.
bool IsAccessibleEdit(const QAccessibleInterface* iface) {
    return dynamic_cast<const TAccessibleEdit*>(iface) != nullptr;
}

} // namespace qel
