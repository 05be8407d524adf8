/// @file
/// Test-only access to the Qt widget behind a windowed control, so that tests
/// can drive it with simulated mouse and keyboard input. Linked only by tests
/// (library controls_testing); product code never sees a Qt type.
#pragma once

class QWidget;

namespace qel {
class TWinControl;
}

/// Helpers that let tests reach below the toolkit's Qt-free interface.
namespace qel::testing {

/// The Qt widget behind control, for QTest's simulated input; null once Qt has
/// destroyed it.
///
/// The widget belongs to the control: do not delete it or keep it past the
/// control's life. Drive it on the thread of the event loop.
/// @code
/// QTest::mouseClick(qel::testing::WidgetOf(*button), Qt::LeftButton);
/// QTest::keyClicks(qel::testing::WidgetOf(*edit), "42");
/// @endcode
QWidget* WidgetOf(TWinControl& control);

} // namespace qel::testing
