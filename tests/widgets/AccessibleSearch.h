// Shared by the widget tests: finding an object of a role in the tree that
// assistive technology sees below a widget.
#pragma once

#include <QAccessible>

namespace qel::test {

// The first object of `role` at or below `from`, depth first; null when none.
inline QAccessibleInterface* FindRole(QAccessibleInterface* from, QAccessible::Role role) {
    if (!from)
        return nullptr;
    if (from->role() == role)
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = FindRole(from->child(i), role))
            return found;
    return nullptr;
}

} // namespace qel::test
