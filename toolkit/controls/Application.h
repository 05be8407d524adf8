// TApplication: the application object, its message loop and its error report.
//
// A program of the toolkit's own: construct one (it sets the global
// Application), call Initialize(argc, argv) with main's arguments, create the
// main form (toolkit/streaming's CreateForm reads it from its stored layout and
// makes the first form the main form), then Run: it shows the main form and
// processes events until the main form closes. Initialize makes the Qt
// application object from the command line, so Qt's standard options
// (-platform, -style, ...) work and argv[0]'s base name is the program's name;
// Qt keeps argc and argv, which must outlive the application object.
//
// A Qt program that has made its own QApplication attaches the toolkit to it:
//
//   QApplication app(argc, argv);          // with the program's own settings
//   qel::TApplication toolkit(nullptr);
//   toolkit.Initialize();                  // attaches to app
//   qel::CreateForm<TMyForm>(layout)->Show();
//   app.exec();                            // or toolkit.Run()
//
// Attaching changes none of the program's settings: its quit policy (so
// closing the last window may end its loop), name, style, palette and fonts
// stay as it set them. Destroying the object leaves the QApplication, which
// must outlive it, to the program.
//
// An exception that escapes an event handler never crosses the loop: it is
// shown by HandleException, a message box with the title, an error icon and
// the error's text ending in a full stop, and the loop goes on. Tests replace
// the box with SetErrorReporter.
//
// The system colours (clBtnFace, clWindowText, ...) are the classic light
// scheme by default, whatever the desktop's theme, and the toolkit's native
// widgets get the matching light palette: a layout that fixes some colours
// (clBlack text on a clBtnFace form) keeps the look it was designed with under
// a dark desktop. An application whose forms use only system colours may opt
// in to the desktop's palette with SetFollowDesktopPalette(true) before it
// creates its forms; then a dark desktop gives dark forms with light text.
#pragma once

#include "toolkit/controls/Component.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace qel {

class TForm;

// The error of a value outside the range of its type.
class ERangeError : public std::runtime_error {
  public:
    ERangeError() : std::runtime_error("Range check error") {}
    explicit ERangeError(const std::string& message) : std::runtime_error(message) {}
};

class TApplication : public TComponent {
  public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;
    std::string ClassName() const override { return "TApplication"; }

    // Creates the Qt application object from the command line unless one
    // exists, chooses where the system colours come from (see
    // FollowDesktopPalette) and reads the user's decimal separator. Qt removes
    // the options it takes from argc and argv. A second call does nothing.
    void Initialize(int& argc, char** argv);
    // The same with no options, named as the running program.
    void Initialize();

    // False (the default): system colours and the toolkit's widgets use the
    // classic light scheme. True: both follow the desktop's palette. Takes
    // effect at once for the system colours and for the widgets created
    // afterwards, so choose it before creating forms.
    bool GetFollowDesktopPalette() const { return followDesktopPalette_; }
    void SetFollowDesktopPalette(bool value);

    // The title of error reports; the Qt application's name until set.
    std::string GetTitle() const;
    void SetTitle(const std::string& value);

    TForm* GetMainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Shows the main form and runs the message loop until the main form closes
    // or Terminate is called while it runs. Throws std::logic_error without a
    // main form.
    void Run();
    // Handles the events that are waiting, then returns.
    void ProcessMessages();
    void Terminate();
    bool GetTerminated() const { return terminated_; }

    // Shows the standard error report for e.
    void HandleException(const std::exception& e);

    using TErrorReporter =
        std::function<void(const std::string& title, const std::string& message)>;
    // Replaces the message box (tests); an empty function restores it.
    void SetErrorReporter(TErrorReporter reporter) { reporter_ = std::move(reporter); }

  private:
    friend class TForm;
    void MainFormClosed();

    TForm* mainForm_ = nullptr;
    std::string title_;
    bool titleSet_ = false;
    bool terminated_ = false;
    bool ownsQtApplication_ = false;
    bool initialized_ = false;
    bool followDesktopPalette_ = false;
    std::function<void()> stopLoop_; // set while Run's loop runs
    TErrorReporter reporter_;
};

// The application object, set by TApplication's constructor (null when none).
extern TApplication* Application;

// The text of an error report: the message with a full stop appended when it
// does not end in one.
std::string ErrorReportText(const std::string& message);

} // namespace qel
