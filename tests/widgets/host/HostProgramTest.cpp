// The widgets in a plain Qt program that made its QApplication, with settings
// of its own, and never heard of the toolkit's application object.
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include "toolkit/controls/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// What a host program may have chosen for its whole process.
struct HostSettings {
    bool quitOnLastWindowClosed;
    QString applicationName;
    QString organizationName;
    QString applicationDisplayName;
    QString styleName;
    QPalette palette;
    QFont font;

    static HostSettings Read() {
        return {QApplication::quitOnLastWindowClosed(), QCoreApplication::applicationName(),
                QCoreApplication::organizationName(),   QGuiApplication::applicationDisplayName(),
                QApplication::style()->name(),          QApplication::palette(),
                QApplication::font()};
    }
};

TEST(HostProgram, TheWidgetsLeaveTheProgramsSettingsAndQuitPolicyAlone) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
        panel->setFillType(QelGradientFill::Radial);
        QApplication::processEvents();

        const HostSettings now = HostSettings::Read();
        EXPECT_EQ(now.quitOnLastWindowClosed, before.quitOnLastWindowClosed);
        EXPECT_EQ(now.applicationName.toStdString(), before.applicationName.toStdString());
        EXPECT_EQ(now.organizationName.toStdString(), before.organizationName.toStdString());
        EXPECT_EQ(now.applicationDisplayName.toStdString(),
                  before.applicationDisplayName.toStdString());
        EXPECT_EQ(now.styleName.toStdString(), before.styleName.toStdString());
        EXPECT_TRUE(now.palette == before.palette) << "the program's palette changed";
        EXPECT_EQ(now.font.toString().toStdString(), before.font.toString().toStdString());

        // Closing the last window still ends the program's loop.
        QTimer::singleShot(0, &window, [&window] { window.close(); });
        QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
        EXPECT_EQ(app.exec(), 0);
    }
    EXPECT_EQ(qel::Application, nullptr) << "the attached application object goes with Qt's";
}

} // namespace
