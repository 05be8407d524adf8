/*
 * Describes a combo box to assistive technology when its parent widget belongs to a Qt program.
 * The object stores nothing beyond the widget its base class holds: children, text and relations
 * are read from the combo box at each call, so they follow a change of its editable mode. Name and
 * labels are taken from the parent widget, which is what the program can reach.
 */
#include "toolkit/controls/AccessibleCombo.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace qel {

namespace {

class TAccessibleHostedCombo final : public QAccessibleWidget {
  public:
    explicit TAccessibleHostedCombo(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
    // The list comes first in both modes, so its index does not move when the box becomes
    // editable. These positions have to match childCount() and indexOfChild().
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->isEditable())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (Combo()->view() == child->object())
            return 0;
        if (Combo()->isEditable() && Combo()->lineEdit() == child->object())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and is mapped into the line edit. The open list
        // is not reported here, and null leaves the hit with the box itself.
        if (Combo()->isEditable() &&
            Combo()->lineEdit()->rect().contains(Combo()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // An empty name on the host counts as none, and the current text stands in for it.
            if (const QWidget* host = Combo()->parentWidget();
                host && !host->accessibleName().isEmpty())
                return host->accessibleName();
            return CurrentText();
        case QAccessible::Value:
            return CurrentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // The host is queried only if labels are asked for; a relation the box already has is not
        // added twice.
        if (!(match & QAccessible::Label))
            return found;
        // The program labels the host; for the reader that labels the box.
        if (QAccessibleInterface* host =
                QAccessible::queryAccessibleInterface(Combo()->parentWidget()))
            for (const auto& relation : host->relations(QAccessible::Label))
                if (!found.contains(relation))
                    found.append(relation);
        return found;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both names toggle: either closes the list if it is showing and opens it if not. Other names
    // are ignored.
    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    QString CurrentText() const {
        return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
    }
};

} // namespace

QAccessibleInterface* CreateAccessibleHostedCombo(QComboBox* combo) {
    return new TAccessibleHostedCombo(combo);
}

bool IsAccessibleHostedCombo(const QAccessibleInterface* iface) {
    return dynamic_cast<const TAccessibleHostedCombo*>(iface) != nullptr;
}

} // namespace qel
