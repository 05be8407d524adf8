// Private to toolkit/controls: the accessible interface of the toolkit's
// one-line edits (Accessibility.h hands it out).
//
// Qt's own interface of a line edit cannot be extended, so this one gives the
// text (read, caret, selection, editing through the widget, so the control's
// checks apply), the labels that name the edit, and, when the control stands
// for a number (GetAccessibleValue), that number and its range as a value.
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace qel {

class TWinControl;

QAccessibleInterface* CreateAccessibleEdit(QLineEdit* line, TWinControl& control);
bool IsAccessibleEdit(const QAccessibleInterface* iface);

} // namespace qel
