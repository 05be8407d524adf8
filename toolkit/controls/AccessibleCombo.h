// Private to toolkit/controls: the accessible interface of a combo box whose
// control a Qt program hosts in a widget of its own (TQtEmbedding), such as
// the colour selector inside QelColorSelector (Accessibility.h hands it out).
//
// It reads as Qt's own interface of a QComboBox does: the role, the open list
// as its child, the current text as its value (and, where no name is given,
// as its name), the actions that open and close the list. What the host
// carries reaches it too: the host's accessibleName is its name, and a QLabel
// whose buddy the host is labels it, as the label of a stock QComboBox does.
#pragma once

class QAccessibleInterface;
class QComboBox;

namespace qel {

QAccessibleInterface* CreateAccessibleHostedCombo(QComboBox* combo);
bool IsAccessibleHostedCombo(const QAccessibleInterface* iface);

} // namespace qel
