#include "DemoWindowFixture.h"

#include <QTimer>

#include <functional>

namespace qel::test {
namespace {

using DemoShutdown = DemoWindow;

// Runs the message loop as the program does and sends the input once the
// window is up; the loop must end by itself well before the guard stops it.
bool LoopEndsAfter(TApplication& application, QWidget* window, const std::function<void()>& input) {
    bool guardFired = false;
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitForWindowActive(window))
            input();
    });
    QTimer::singleShot(10000, [&] {
        guardFired = true;
        application.Terminate();
    });
    application.Run();
    return !guardFired;
}

TEST_F(DemoShutdown, ExitButtonClickEndsTheLoop) {
    EXPECT_TRUE(LoopEndsAfter(*application, Window(), [this] {
        QTest::mouseClick(WidgetOf(*form->BButExit), Qt::LeftButton);
    }));
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(DemoShutdown, CloseBoxEndsTheLoopWithoutAsking) {
    // What the close box sends: a close request from the window system.
    EXPECT_TRUE(
        LoopEndsAfter(*application, Window(), [this] { Window()->windowHandle()->close(); }));
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(DemoShutdown, SpaceOrEnterRightAfterStartPressesTheFocusedExitButton) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(LoopEndsAfter(*application, Window(), [this, key] {
            ASSERT_EQ(QApplication::focusWidget(), WidgetOf(*form->BButExit));
            QTest::keyClick(QApplication::focusWidget(), key);
        }));
        EXPECT_FALSE(Window()->isVisible());
    }
}

} // namespace
} // namespace qel::test
