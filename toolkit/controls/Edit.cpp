/*
 * Wraps a QLineEdit as an edit control; the text, selection, read-only state and length limit live
 * in that widget and are read back from it. Typing reaches Change through the widget's textChanged
 * signal, while SetText silences the signal and calls Change itself. Key presses first pass
 * through TranslateTypedText, which can replace or swallow the typed text. Positions are converted
 * between Qt's UTF-16 units and characters at each selection call.
 */
#include "toolkit/controls/Edit.h"

#include "toolkit/controls/WidgetImpl.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace qel {

namespace {

QLineEdit* LineOf(const TCustomEdit& edit) {
    return static_cast<QLineEdit*>(WidgetOf(edit));
}

// Qt counts UTF-16 units; the toolkit counts characters (code points).
int CharactersBefore(const QString& text, int utf16Index) {
    // In "a😀b" the emoji takes two units, so index 3 gives 2 characters. The clamp lets an index
    // outside the text count as its nearer end.
    return int(QStringView(text).left(std::clamp(utf16Index, 0, int(text.size()))).toUcs4().size());
}

int Utf16IndexOf(const QString& text, int characters) {
    int i = 0;
    // A surrogate pair advances two units for one character, so 2 characters into "a😀b" gives
    // index 3. An unpaired surrogate counts as one, and a count past the end stops at the end.
    for (; i < text.size() && characters > 0; --characters)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                              : 1;
    return i;
}

} // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    auto* line = new QLineEdit;
    auto impl = std::make_unique<TWidgetImpl>(*this, line);
    QObject::connect(line, &QLineEdit::textChanged, impl->Context(),
                     [this](const QString&) { Dispatch([this] { Change(); }); });
    // Types what TranslateTypedText makes of a key's text, when that differs.
    auto typeTranslated = [this, line](QKeyEvent* key) {
        const QString typed = key->text();
        constexpr auto commandModifiers =
            Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        // Keys without printable text, such as Backspace, and command shortcuts keep the line
        // edit's own handling. A read-only field must be left out here because insert would change
        // its text regardless.
        if (typed.isEmpty() || !typed.front().isPrint() || line->isReadOnly() ||
            (key->modifiers() & commandModifiers))
            return false;
        const std::string original = FromQString(typed);
        std::string text = original;
        TranslateTypedText(text, key->modifiers().testFlag(Qt::KeypadModifier));
        if (text == original)
            return false; // the line edit types it as usual
        // An empty translation types nothing, yet the key still counts as handled, which is how an
        // override rejects a character. Otherwise insert replaces the selection as normal typing
        // would.
        if (!text.empty())
            line->insert(ToQString(text));
        return true;
    };
    impl->onEvent = [this, typeTranslated](QEvent* e) {
        const bool tabbedIn = e->type() == QEvent::FocusIn &&
                              (static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason ||
                               static_cast<QFocusEvent*>(e)->reason() == Qt::BacktabFocusReason);
        if (tabbedIn && !autoSelect_) {
            // QLineEdit selects everything when tabbed into; undo that.
            QLineEdit* line = LineOf(*this);
            // Deferred to the event loop so that it runs after the line edit has handled the focus
            // event and made its selection. Passing line as context cancels the call if the widget
            // is destroyed first.
            QTimer::singleShot(0, line, [line] { line->deselect(); });
        }
        if (e->type() == QEvent::KeyPress)
            return typeTranslated(static_cast<QKeyEvent*>(e));
        return false;
    };
    // Must precede the setters below: SetColor leads to ColorChanged, which needs the line edit to
    // be reachable.
    SetWidgetImpl(std::move(impl));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

TCustomEdit::~TCustomEdit() {
    GetWidgetImpl()->Detach();
}

std::string TCustomEdit::GetText() const {
    return FromQString(LineOf(*this)->text());
}

void TCustomEdit::SetText(const std::string& value) {
    QLineEdit* line = LineOf(*this);
    const QString before = line->text();
    {
        // Change runs here rather than from the signal, so that what it throws
        // reaches the writer and a nested write starts from a settled control.
        const QSignalBlocker quiet(line);
        line->setText(ToQString(value));
    }
    // Compares what the widget kept, not value, since MaxLength may cut it. With a limit of 3 and
    // "abc" present, writing "abcdef" leaves "abc" and raises no Change.
    if (line->text() != before)
        Change();
}

int TCustomEdit::GetSelStart() const {
    QLineEdit* line = LineOf(*this);
    // selectionStart is -1 without a selection, so the cursor position stands in for it.
    const int pos = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    return CharactersBefore(line->text(), pos);
}

void TCustomEdit::SetSelStart(int value) {
    QLineEdit* line = LineOf(*this);
    line->setCursorPosition(Utf16IndexOf(line->text(), std::max(value, 0)));
}

int TCustomEdit::GetSelLength() const {
    QLineEdit* line = LineOf(*this);
    if (!line->hasSelectedText())
        return 0;
    const int start = line->selectionStart();
    // Both ends are converted before subtracting, so a selected emoji counts as 1 although Qt
    // reports a length of 2.
    return CharactersBefore(line->text(), start + line->selectionLength()) -
           CharactersBefore(line->text(), start);
}

void TCustomEdit::SetSelLength(int value) {
    QLineEdit* line = LineOf(*this);
    const QString text = line->text();
    const int startChars = GetSelStart();
    const int start = Utf16IndexOf(text, startChars);
    const int end = Utf16IndexOf(text, std::max(0, startChars + std::max(value, 0)));
    // Qt wants the length in UTF-16 units: in "a😀b", start 1 with length 1 becomes start 1, end 3,
    // and so a length of 2.
    line->setSelection(start, end - start);
}

void TCustomEdit::SelectAll() {
    LineOf(*this)->selectAll();
}

bool TCustomEdit::GetReadOnly() const {
    return LineOf(*this)->isReadOnly();
}

void TCustomEdit::SetReadOnly(bool value) {
    LineOf(*this)->setReadOnly(value);
}

// 0 means no limit, which for Qt is its largest length.
constexpr int QtUnlimitedLength = 32767;

int TCustomEdit::GetMaxLength() const {
    const int length = LineOf(*this)->maxLength();
    return length >= QtUnlimitedLength ? 0 : length;
}

void TCustomEdit::SetMaxLength(int value) {
    // Zero and negative values both lift the limit. Anything from 32767 up is stored as 32767,
    // which GetMaxLength reports as 0.
    LineOf(*this)->setMaxLength(value <= 0 ? QtUnlimitedLength
                                           : std::min(value, QtUnlimitedLength));
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

// Leaves the text as it is, so without an override the line edit types each key itself.
void TCustomEdit::TranslateTypedText(std::string&, bool) {}

void TCustomEdit::ColorChanged() {
    TWinControl::ColorChanged();
    SetBaseColor(LineOf(*this), GetColor());
}

} // namespace qel
