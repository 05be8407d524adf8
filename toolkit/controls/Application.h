/// @file
/// TApplication: the application object, its message loop and its error report.
///
/// A program of the toolkit's own: construct one (it sets the global
/// Application), call Initialize(argc, argv) with main's arguments, create the
/// main form (toolkit/streaming's CreateForm reads it from its stored layout and
/// makes the first form the main form), then Run: it shows the main form and
/// processes events until the main form closes. Initialize makes the Qt
/// application object from the command line, so Qt's standard options
/// (-platform, -style, ...) work and argv[0]'s base name is the program's name;
/// Qt keeps argc and argv, which must outlive the application object.
///
/// A Qt program that has made its own QApplication attaches the toolkit to it:
/// @code
/// QApplication app(argc, argv);          // with the program's own settings
/// qel::TApplication toolkit(nullptr);
/// toolkit.Initialize();                  // attaches to app
/// qel::CreateForm<TMyForm>(layout)->Show();
/// app.exec();                            // or toolkit.Run()
/// @endcode
///
/// Attaching changes none of the program's settings: its quit policy (so
/// closing the last window may end its loop), name, style, palette and fonts
/// stay as it set them. Destroying the object leaves the QApplication, which
/// must outlive it, to the program.
///
/// An exception that escapes an event handler never crosses the loop: it is
/// shown by HandleException, a message box with the title, an error icon and
/// the error's text ending in a full stop, and the loop goes on. Tests replace
/// the box with SetErrorReporter.
///
/// The system colours (clBtnFace, clWindowText, ...) are the classic light
/// scheme by default, whatever the desktop's theme, and the toolkit's native
/// widgets get the matching light palette: a layout that fixes some colours
/// (clBlack text on a clBtnFace form) keeps the look it was designed with under
/// a dark desktop. An application whose forms use only system colours may opt
/// in to the desktop's palette with SetFollowDesktopPalette(true) before it
/// creates its forms; then a dark desktop gives dark forms with light text.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace qel {

class TForm;

/// The error of a value outside the range of its type.
///
/// Thrown by code of the program's own (a conversion that cannot hold its
/// result); the message defaults to "Range check error". Like any exception
/// escaping a handler, it ends in the application's error report.
class QEL_TOOLKIT_EXPORT ERangeError : public std::runtime_error {
  public:
    /// An error with the message "Range check error".
    ERangeError() : std::runtime_error("Range check error") {}
    /// An error with its own message.
    explicit ERangeError(const std::string& message) : std::runtime_error(message) {}
};

/// The application object: it sets up Qt, runs the message loop around the
/// main form and reports the errors that escape event handlers.
///
/// A program makes exactly one, before any form or windowed control, and keeps
/// it until the end of main; it owns the forms and destroys them first.
/// Everything runs on the thread that made it: the event loop calls each
/// handler there, one at a time and to completion.
/// @code
/// int main(int argc, char** argv) {
///     qel::TApplication application(nullptr);
///     application.Initialize(argc, argv);    // Qt's options work: -platform offscreen
///     qel::CreateForm<TMyForm>(layout);      // the first form is the main form
///     application.Run();                     // until the main form closes
/// }
/// @endcode
class QEL_TOOLKIT_EXPORT TApplication : public TComponent {
  public:
    /// Creates the application object and makes it the global Application.
    ///
    /// AOwner is normally null. Nothing of Qt is set up until Initialize.
    explicit TApplication(TComponent* AOwner);
    /// Destroys the forms and other components it owns, while the Qt
    /// application object still exists, then clears Application, gives the
    /// system colours back their classic values and deletes the Qt
    /// application object if Initialize made it.
    ~TApplication() override;
    std::string ClassName() const override { return "TApplication"; }

    /// Creates the Qt application object from the command line, unless one
    /// exists, which it then attaches to.
    ///
    /// It also applies FollowDesktopPalette to the system colours and reads the
    /// user's decimal separator (SystemDecimalSeparator). Qt removes the
    /// options it takes (-platform, -style, ...) from argc and argv; both must
    /// outlive the application object. Throws std::logic_error when the
    /// existing Qt application object has no widget support (a
    /// QCoreApplication). A second call does nothing.
    void Initialize(int& argc, char** argv);
    /// Initialize without command-line options, named as the running program.
    void Initialize();

    /// Whether the system colours and the toolkit's widgets follow the
    /// desktop's palette; false by default.
    ///
    /// False gives the classic light scheme whatever the desktop's theme. The
    /// choice takes effect at once for the system colours (after Initialize)
    /// and for the widgets created afterwards, so make it before creating
    /// forms.
    ///@{
    bool GetFollowDesktopPalette() const { return followDesktopPalette_; }
    void SetFollowDesktopPalette(bool value);
    ///@}

    /// The title of error reports; the Qt application's name until set.
    ///
    /// That name is argv[0]'s base name unless the program set its own.
    ///@{
    std::string GetTitle() const;
    void SetTitle(const std::string& value);
    ///@}

    /// The form Run shows and whose closing ends it; null by default.
    ///
    /// CreateForm sets it to the first form it makes. Setting it does not show
    /// the form; the form's destructor clears it.
    ///@{
    TForm* GetMainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }
    ///@}

    /// Shows the main form and runs the message loop until the main form closes
    /// or Terminate is called.
    ///
    /// Terminated is cleared first. When a handler run by the showing (OnShow)
    /// already closes the form or calls Terminate, Run returns without entering
    /// the loop. Throws std::logic_error without a main form. When Initialize
    /// made the Qt application object, other windows closing, even the last
    /// one, do not end it; an attached program's quit policy stays its own.
    void Run();
    /// Handles the events that are waiting (input, paints, timers), then returns.
    ///
    /// Lets tests and long computations have the windows repaint and react.
    void ProcessMessages();
    /// Ends Run's loop and sets Terminated.
    ///
    /// Called while Run's loop runs, Run returns once the current handler
    /// returns. Called at any other time, it only sets Terminated, which the
    /// next Run clears.
    void Terminate();
    /// Whether Terminate has been called since Run last began.
    bool GetTerminated() const { return terminated_; }

    /// Shows the standard error report for e: the error's text, with a full
    /// stop appended when it lacks one (ErrorReportText), under GetTitle().
    ///
    /// It shows a modal message box with an error icon and returns once the
    /// user closes it, or hands title and text to the reporter set with
    /// SetErrorReporter. Without a Qt widget application it writes them to
    /// standard error. The toolkit calls it for every exception that escapes
    /// an event handler, a paint or a signal.
    void HandleException(const std::exception& e);

    /// Receives an error report's title and text instead of the message box.
    using TErrorReporter =
        std::function<void(const std::string& title, const std::string& message)>;
    /// Replaces the message box of HandleException by reporter (tests, or a
    /// program with a log of its own); an empty function restores the box.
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

/// The application object, set by TApplication's constructor and cleared by
/// its destructor (null when none exists).
extern QEL_TOOLKIT_EXPORT TApplication* Application;

/// The text of an error report: the message with a full stop appended when it
/// does not end in one ("Out of range" gives "Out of range.").
QEL_TOOLKIT_EXPORT std::string ErrorReportText(const std::string& message);

} // namespace qel
