// The widgets in a plain Qt program that made its QApplication, with settings
// of its own, and never heard of the toolkit's application object.
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include "toolkit/controls/Application.h"

#include "tests/controls/host/HostSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using qel::test::ExpectUnchanged;
using qel::test::HostSettings;

TEST(HostProgram, TheWidgetsLeaveTheProgramsSettingsAndQuitPolicyAlone) {
    // The last argument 0 keeps a platform already set in the environment. The variable has to be
    // set before QApplication is constructed, because the platform plugin is chosen there.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so both have
    // static storage.
    static int argc = 1;
    static char name[] = "host-program";
    static char* argv[] = {name, nullptr};
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Host Program");
        QApplication::setOrganizationName("Host Organisation");
        QApplication::setStyle("fusion");
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
        dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        QApplication::setPalette(dark);
        QApplication::setFont(QFont("DejaVu Serif", 13));
        // Taken after the program's last own setting, so a later difference can come from nothing
        // but the widgets.
        const HostSettings before = HostSettings::Read();
        ASSERT_EQ(qel::Application, nullptr);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* panel = new QelGradientFill;
        auto* selector = new QelColorSelector;
        auto* edit = new QelNumberEdit;
        layout->addWidget(panel);
        layout->addWidget(selector);
        layout->addWidget(edit);
        EXPECT_NE(qel::Application, nullptr) << "the toolkit attaches with the first widget";
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(selector->findChild<QComboBox*>(), Qt::Key_Down);
        edit->setRange(0, 10);
        QTest::keyClicks(edit->findChild<QLineEdit*>(), "7");
        EXPECT_EQ(edit->value(), 7);
        panel->setFillType(QelGradientFill::FillType::Radial);
        QApplication::processEvents();

        // By now the widgets have been created, shown, typed into and repainted, so a change made
        // at any of these stages shows up here.
        ExpectUnchanged(before);

        // Closing the last window still ends the program's loop.
        QTimer::singleShot(0, &window, [&window] { window.close(); });
        // A guard against hanging: if closing the window does not end the loop, exec() returns 1
        // after ten seconds and the expectation below fails.
        QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
        EXPECT_EQ(app.exec(), 0);
    }
    // Checked outside the block, because app is destroyed at its closing brace, after window and
    // the widgets in it.
    EXPECT_EQ(qel::Application, nullptr) << "the attached application object goes with Qt's";
}

} // namespace
