// A Qt Widgets program of another project using the component widgets: a
// main window whose form comes from a .ui file, with a gradient panel driven
// by colour selectors, a number field and combo boxes.
//
//   qel-widgets-example                     shows the window
//   qel-widgets-example --check             checks it offscreen, prints one line
//   qel-widgets-example --screenshot FILE   saves a picture of it
//   qel-widgets-example --dark              in the Fusion style with a dark palette
#include "ExampleWindow.h"
#include "WindowCheck.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPalette>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdio>

namespace {

// A dark palette as a desktop's dark theme gives one: light text on dark
// surfaces, for seeing the widgets follow the program's palette.
QPalette DarkPalette() {
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    palette.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x7F, 0x7F, 0x7F));
    return palette;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("The Qel component widgets in a window."));
    options.addHelpOption();
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Resize the window twice, check the panel's pixels and a signal "
                       "connection, print the result and exit (0 when it holds)."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window and exit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("The window's size, e.g. 800x500."),
                                  QStringLiteral("WIDTHxHEIGHT"));
    const QCommandLineOption dark(QStringLiteral("dark"),
                                  QStringLiteral("Use the Fusion style with a dark palette."));
    options.addOptions({check, screenshot, size, dark});
    options.process(application);
    if (options.isSet(dark)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }

    ExampleWindow window;
    if (options.isSet(size)) {
        const QStringList parts = options.value(size).split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        const int width = parts.size() == 2 ? parts[0].toInt(&widthOk) : 0;
        const int height = parts.size() == 2 ? parts[1].toInt(&heightOk) : 0;
        if (!widthOk || !heightOk || width <= 0 || height <= 0) {
            std::fprintf(stderr, "--size takes WIDTHxHEIGHT, e.g. 800x500\n");
            return 2;
        }
        window.resize(width, height);
    }
    window.show();

    QTextStream out(stdout);
    if (options.isSet(check)) {
        const QString fault = CheckWindow(window);
        out << (fault.isEmpty() ? QStringLiteral("qel-widgets-example: check passed")
                                : QStringLiteral("qel-widgets-example: check failed: ") + fault)
            << Qt::endl;
        return fault.isEmpty() ? 0 : 1;
    }
    if (options.isSet(screenshot)) {
        QApplication::processEvents();
        const QString file = options.value(screenshot);
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 2;
        }
        out << "qel-widgets-example: saved " << file << Qt::endl;
        return 0;
    }
    return QApplication::exec();
}
