/*
 * Ties the toolkit to one Qt application object, either the program's own or one made here.
 * Initialize finds or creates it, then installs the system colours and the decimal separator; Run
 * shows the main form and spins a loop of its own until Terminate stops it. Whether the
 * QApplication was made here, kept in ownsQtApplication_, decides if the quit policy is changed
 * and who deletes the object. Exceptions pass through ReportException to the reporter, a message
 * box or, without widgets, standard error.
 */
#include "toolkit/controls/Application.h"

#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/WidgetImpl.h"
#include "toolkit/graphics/Color.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>

#include <cerrno>
#include <iostream>

namespace qel {

// Set by the constructor and cleared by the destructor, so it is null outside a TApplication's
// life and users have to test it, as ReportException does.
TApplication* Application = nullptr;

namespace {

// The running program's argv[0], where the C library keeps it.
char* ProgramName() {
#if defined(__GLIBC__)
    return program_invocation_name;
#else
    static char name[] = "qel";
    return name;
#endif
}

// Only the main form's closing ends the toolkit's loop (see Run); a host
// program's policy is its own.
void KeepRunningWhenTheLastWindowCloses() {
    QApplication::setQuitOnLastWindowClosed(false);
}

// The desktop palette's nearest role for each system colour index.
TColor DesktopSystemColor(int index) {
    // Read at each call, so a changed desktop palette takes effect at the next lookup. Index 5
    // gives the active Base colour, 17 the disabled Text colour; 25 and numbers outside the list
    // fall to Window.
    const QPalette palette = QApplication::palette();
    auto color = [&](QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
        return PlainColorOf(palette.color(group, role));
    };
    switch (index) {
    case 0:
        return color(QPalette::Button); // scroll bar
    case 1:
        return color(QPalette::Dark); // desktop background
    case 2:
        return color(QPalette::Highlight); // active caption
    case 3:
        return color(QPalette::Mid); // inactive caption
    case 4:
        return color(QPalette::Window); // menu
    case 5:
        return color(QPalette::Base); // window
    case 6:
        return color(QPalette::Shadow); // window frame
    case 7:
        return color(QPalette::WindowText); // menu text
    case 8:
        return color(QPalette::Text); // window text
    case 9:
        return color(QPalette::HighlightedText); // caption text
    case 10:
        return color(QPalette::Button); // active border
    case 11:
        return color(QPalette::Window); // inactive border
    case 12:
        return color(QPalette::Dark); // application workspace
    case 13:
        return color(QPalette::Highlight); // highlight
    case 14:
        return color(QPalette::HighlightedText); // highlight text
    case 15:
        return color(QPalette::Button); // button face
    case 16:
        return color(QPalette::Dark); // button shadow
    case 17:
        return color(QPalette::Text, QPalette::Disabled); // grey text
    case 18:
        return color(QPalette::ButtonText); // button text
    case 19:
        return color(QPalette::WindowText, QPalette::Disabled); // inactive caption text
    case 20:
        return color(QPalette::Light); // button highlight
    case 21:
        return color(QPalette::Shadow); // 3-D dark shadow
    case 22:
        return color(QPalette::Midlight); // 3-D light
    case 23:
        return color(QPalette::ToolTipText); // info text
    case 24:
        return color(QPalette::ToolTipBase); // info background
    case 26:
        return color(QPalette::Link); // hot light
    case 27:
    case 29:
        return color(QPalette::Highlight); // gradient caption, menu highlight
    case 28:
        return color(QPalette::Mid); // gradient inactive caption
    default:
        return color(QPalette::Window);
    }
}

char LocaleDecimalSeparator() {
    // The separator has to fit one char, so just a single ASCII character is accepted: "," gives
    // ',', while the Arabic separator U+066B gives '.'.
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return char(point[0].unicode());
    return '.';
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    // A message box needs a QApplication; with none, or with a bare QCoreApplication, the text
    // goes to standard error.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::cerr << title << ": " << text << '\n';
        return;
    }
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text), QMessageBox::Ok);
    box.exec();
}

} // namespace

// Ends the message with exactly one added full stop where it has none: "Disk full" becomes "Disk
// full.", "Disk full." stays, and an empty message becomes ".".
std::string ErrorReportText(const std::string& message) {
    if (!message.empty() && message.back() == '.')
        return message;
    return message + '.';
}

void ReportException(const std::exception& e) noexcept {
    // The function is noexcept, so an exception escaping from the reporter or the message box
    // would end the program; it is caught here and the first error is still printed.
    try {
        if (Application)
            Application->HandleException(e);
        else
            std::cerr << ErrorReportText(e.what()) << '\n';
    } catch (...) {
        std::cerr << "An error occurred while an error was being reported: " << e.what() << '\n';
    }
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    Application = this;
}

TApplication::~TApplication() {
    // The forms go while the Qt application still exists.
    DestroyComponents();
    // A TApplication made later may have taken the pointer over, and then it is left alone.
    if (Application == this)
        Application = nullptr;
    if (initialized_)
        SetSystemColorResolver({});
    // Comes last, since widgets must not outlive the QApplication. A host program's object is not
    // touched.
    if (ownsQtApplication_)
        delete QCoreApplication::instance();
}

void TApplication::Initialize(int& argc, char** argv) {
    if (initialized_)
        return;
    if (!QCoreApplication::instance()) {
        // The pointer need not be kept: Qt records the object as its instance, and the destructor
        // deletes it through that.
        new QApplication(argc, argv);
        ownsQtApplication_ = true;
        KeepRunningWhenTheLastWindowCloses();
    }
    // Thrown before initialized_ is set, so a later call can try again.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::logic_error("The running Qt application object has no widget support");
    // Has to precede the next call, which installs the colour resolver only once this flag is set.
    initialized_ = true;
    SetFollowDesktopPalette(followDesktopPalette_);
    SetSystemDecimalSeparator(LocaleDecimalSeparator());
}

void TApplication::Initialize() {
    // QApplication keeps references to these for its whole life.
    static int argc = 1;
    static char* argv[] = {ProgramName(), nullptr};
    Initialize(argc, argv);
}

void TApplication::SetFollowDesktopPalette(bool value) {
    // Remembered even before Initialize, which then applies it.
    followDesktopPalette_ = value;
    if (initialized_)
        SetSystemColorResolver(value ? TSystemColorResolver(&DesktopSystemColor)
                                     : TSystemColorResolver());
}

std::string TApplication::GetTitle() const {
    // Tests the flag and not the text, so a title deliberately set to empty stays empty instead of
    // giving way to Qt's application name.
    if (titleSet_ || !QCoreApplication::instance())
        return title_;
    return FromQString(QCoreApplication::applicationName());
}

void TApplication::SetTitle(const std::string& value) {
    title_ = value;
    titleSet_ = true;
}

void TApplication::Run() {
    if (!mainForm_)
        throw std::logic_error("The application has no main form to run");
    if (ownsQtApplication_)
        KeepRunningWhenTheLastWindowCloses();
    // Cleared before Show(), because showing the form may already call Terminate; the test after
    // it then returns without entering a loop that nothing would stop.
    terminated_ = false;
    mainForm_->Show();
    if (terminated_)
        return;
    QEventLoop loop;
    // Refers to the local loop, hence the reset as soon as exec() returns.
    stopLoop_ = [&loop] { loop.quit(); };
    loop.exec();
    stopLoop_ = nullptr;
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
    // The flag serves a call that comes before the loop exists, stopLoop_ one that comes while it
    // runs.
    terminated_ = true;
    if (stopLoop_)
        stopLoop_();
}

void TApplication::MainFormClosed() {
    Terminate();
}

void TApplication::HandleException(const std::exception& e) {
    const std::string text = ErrorReportText(e.what());
    if (reporter_)
        reporter_(GetTitle(), text);
    else
        ShowErrorBox(GetTitle(), text);
}

} // namespace qel
