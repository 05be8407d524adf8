// The application object in a Qt program that made its QApplication first,
// and the QApplication the application object makes from a command line.
#include "toolkit/controls/Application.h"
#include "toolkit/controls/BitBtn.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/testing/WidgetAccess.h"

#include "tests/controls/host/HostSettings.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel::test {
namespace {

// Selects the overload of Initialize, so that each HostProgram test runs once with either form.
enum class InitializeForm { WithoutCommandLine, WithCommandLine };

// Plays a Qt program that sets up its QApplication, name, style, palette and font before the
// toolkit arrives. The values are unusual on purpose, so that a toolkit default written over one
// of them would show up against the snapshot in before.
class HostProgram : public ::testing::TestWithParam<InitializeForm> {
  protected:
    void SetUp() override {
        host = std::make_unique<QApplication>(hostArgc, hostArgv);
        QApplication::setQuitOnLastWindowClosed(true);
        QCoreApplication::setApplicationName("Host Program");
        QApplication::setStyle("Windows");
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
        palette.setColor(QPalette::Button, QColor(0x90, 0x30, 0x30));
        QApplication::setPalette(palette);
        QFont font("Courier");
        font.setPixelSize(17);
        QApplication::setFont(font);
        // Taken last, once all the settings are in place.
        before = HostSettings::Read();
    }
    void TearDown() override {
        // The name outlives the QApplication; an empty one restores argv[0]'s.
        QCoreApplication::setApplicationName({});
        host.reset();
    }

    void InitializeToolkit(TApplication& toolkit) {
        if (GetParam() == InitializeForm::WithCommandLine)
            toolkit.Initialize(toolkitArgc, toolkitArgv);
        else
            toolkit.Initialize();
    }

    // Writable arrays, because argv is not const; the sizes include the terminating null.
    char hostName[13] = "host-program";
    char platformOption[10] = "-platform";
    char platform[10] = "offscreen";
    char* hostArgv[4] = {hostName, platformOption, platform, nullptr};
    // QApplication keeps a reference to the count and uses the argument array for as long as it
    // lives, so both are members and not locals of SetUp.
    int hostArgc = 3;
    // Handed to the toolkit, which must leave the running program's settings
    // alone whatever they ask for.
    char toolkitName[13] = "toolkit-name";
    char styleOption[7] = "-style";
    char style[7] = "Fusion";
    // Asks for Fusion while the host has chosen Windows, so obeying the option would change the
    // style.
    char* toolkitArgv[4] = {toolkitName, styleOption, style, nullptr};
    int toolkitArgc = 3;

    std::unique_ptr<QApplication> host;
    HostSettings before{};
};

// The inner block ends the toolkit's life while the host is still running, so that its destructor
// is checked as well as its start and its loop.
TEST_P(HostProgram, TheToolkitLeavesTheProgramsSettingsAndItsQtApplicationAlone) {
    {
        TApplication toolkit(nullptr);
        InitializeToolkit(toolkit);
        {
            SCOPED_TRACE("after Initialize");
            ExpectUnchanged(before);
        }
        // With no title set, the application object reports the name the program gave itself.
        EXPECT_EQ(toolkit.GetTitle(), "Host Program");

        auto* form = new TForm(&toolkit);
        form->SetClientWidth(240);
        form->SetClientHeight(160);
        auto* label = new TLabel(form);
        label->SetParent(form);
        label->SetCaption("Bands");
        auto* button = new TBitBtn(form);
        button->SetParent(form);
        button->SetBounds(8, 40, 80, 30);
        button->SetCaption("Exit");
        auto* group = new TRadioGroup(form);
        group->SetParent(form);
        group->SetBounds(100, 8, 120, 100);
        group->SetItems({"Horizontal", "Vertical"});
        toolkit.SetMainForm(form);

        // The message loop, ended by the close box once the form is up.
        QTimer::singleShot(0, [&] {
            // Runs from inside the loop that Run starts below, as the timer cannot fire before
            // events are processed.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(testing::WidgetOf(*form)));
            toolkit.ProcessMessages();
            SCOPED_TRACE("while the form runs");
            ExpectUnchanged(before);
            // Closing the main form's window ends the loop, and Run returns.
            testing::WidgetOf(*form)->close();
        });
        toolkit.Run();
        EXPECT_TRUE(toolkit.GetTerminated());
        {
            SCOPED_TRACE("after the loop");
            ExpectUnchanged(before);
        }
    }
    // The toolkit must neither replace nor delete a QApplication it did not create.
    EXPECT_EQ(QCoreApplication::instance(), host.get());
    SCOPED_TRACE("after the application object went");
    ExpectUnchanged(before);
}

// Here the program calls exec itself and the toolkit has neither a main form nor a Run, so Qt's
// rule about the last window decides when the loop ends.
TEST_P(HostProgram, TheProgramsOwnLoopRunsTheFormsUnderItsQuitPolicy) {
    TApplication toolkit(nullptr);
    InitializeToolkit(toolkit);
    std::vector<std::string> reports;
    // Collects title and message in one string, so that the test can compare both at once.
    toolkit.SetErrorReporter([&](const std::string& title, const std::string& message) {
        reports.push_back(title + ": " + message);
    });
    auto* form = new TForm(&toolkit);
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    auto* button = new TBitBtn(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 80, 30);
    // Thrown from a click handler inside event delivery; the toolkit has to catch it and hand it
    // to the reporter, and the loop must go on.
    button->OnClick = [](TObject*) { throw std::runtime_error("Out of bands"); };
    form->Show();

    QTimer::singleShot(0, [&] {
        // A failed ASSERT leaves just this lambda. The form then stays open, and the timer below
        // ends the loop.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(testing::WidgetOf(*form)));
        QTest::mouseClick(testing::WidgetOf(*button), Qt::LeftButton);
        // The program quits when its last window closes: closing the form ends exec.
        testing::WidgetOf(*form)->close();
    });
    // A guard against hanging: after ten seconds exec returns 1, and the check below fails instead
    // of waiting forever.
    QTimer::singleShot(10000, [&] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0) << "closing the last window did not end the loop";
    // The report starts with the program's name as its title and ends with a full stop that the
    // exception text did not have.
    EXPECT_EQ(reports, std::vector<std::string>{"Host Program: Out of bands."});
}

INSTANTIATE_TEST_SUITE_P(EitherInitialize, HostProgram,
                         ::testing::Values(InitializeForm::WithoutCommandLine,
                                           InitializeForm::WithCommandLine),
                         [](const auto& info) {
                             // Gives the cases readable names; googletest accepts no spaces or
                             // punctuation other than underscores in them.
                             return info.param == InitializeForm::WithCommandLine
                                        ? std::string("WithCommandLine")
                                        : std::string("WithoutCommandLine");
                         });

TEST(ToolkitsOwnQtApplication, TakesQtsOptionsFromTheCommandLineAndTheNameFromArgv0) {
    // The command line must win over the environment's platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A full path, to show that just the last part becomes the application name.
    char name[] = "/opt/tools/chart-maker";
    char platformOption[] = "-platform";
    char platform[] = "minimal";
    char styleOption[] = "-style";
    char style[] = "Windows";
    char* argv[] = {name, platformOption, platform, styleOption, style, nullptr};
    int argc = 5;
    {
        // Qt allows one application object at a time, so the block must end, and delete this one,
        // before another test creates its own.
        TApplication toolkit(nullptr);
        toolkit.Initialize(argc, argv);
        ASSERT_NE(QCoreApplication::instance(), nullptr);
        EXPECT_EQ(QGuiApplication::platformName().toStdString(), "minimal");
        EXPECT_EQ(QApplication::style()->name().toLower().toStdString(), "windows");
        // Qt took its options out of the command line it keeps.
        EXPECT_EQ(argc, 1);
        // The array stays null-terminated after both option pairs are removed and the count drops
        // from 5 to 1.
        EXPECT_EQ(argv[1], nullptr);

        EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "chart-maker");
        EXPECT_EQ(toolkit.GetTitle(), "chart-maker");
        // Only the main form's closing ends the toolkit's loop.
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

        // A later Initialize, as a start-up routine may make, changes nothing.
        toolkit.Initialize();
        EXPECT_EQ(QGuiApplication::platformName().toStdString(), "minimal");

        // A name the program sets is the title; a title it sets wins over both.
        QCoreApplication::setApplicationName("Charts");
        // The title is looked up when asked for, so a name set after Initialize still shows.
        EXPECT_EQ(toolkit.GetTitle(), "Charts");
        toolkit.SetTitle("Chart Maker");
        EXPECT_EQ(toolkit.GetTitle(), "Chart Maker");
        // The name is static and would outlive this QApplication; clearing it lets the next test
        // see its own program's name.
        QCoreApplication::setApplicationName({});
    }
    // The toolkit made this QApplication, so it also has to delete it.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(ToolkitsOwnQtApplication, WithoutACommandLineTheNameIsTheProgramsOwn) {
    // The final 0 keeps a platform that the environment already names; offscreen is merely the
    // fallback.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    {
        TApplication toolkit(nullptr);
        toolkit.Initialize();
        // The name is that of the test executable, so renaming that target means changing both
        // expectations.
        EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "application_host_tests");
        EXPECT_EQ(toolkit.GetTitle(), "application_host_tests");
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

} // namespace
} // namespace qel::test
