// Test-only access to the Qt widget behind a windowed control, so that tests
// can drive it with simulated mouse and keyboard input. Linked only by tests
// (library controls_testing); product code never sees a Qt type.
#pragma once

class QWidget;

namespace qel {
class TWinControl;
}

namespace qel::testing {

QWidget* WidgetOf(TWinControl& control);

} // namespace qel::testing
