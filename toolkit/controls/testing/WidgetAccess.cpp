/*
 * Forwards to qel::WidgetOf, which keeps the widget implementation header out of tests.
 */
#include "toolkit/controls/testing/WidgetAccess.h"

#include "toolkit/controls/WidgetImpl.h"

namespace qel::testing {

QWidget* WidgetOf(TWinControl& control) {
    return qel::WidgetOf(control);
}

} // namespace qel::testing
