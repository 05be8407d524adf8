/*
 * Keeps the colour dialog's executor, the beeper and the decimal separator in function-local
 * statics, one of each for the whole program. Accessors hand them out by reference, so the setters
 * assign straight through them. Execute and MessageBeep try the replacement first and turn to Qt
 * only when it is empty.
 */
#include "toolkit/controls/Dialogs.h"

#include "toolkit/controls/WidgetImpl.h"

#include <QApplication>
#include <QColorDialog>

namespace qel {

namespace {

TColorDialog::TExecutor& ColorExecutor() {
    static TColorDialog::TExecutor executor;
    return executor;
}

std::function<void(unsigned)>& Beeper() {
    static std::function<void(unsigned)> beeper;
    return beeper;
}

char& DecimalSeparator() {
    static char separator = '.';
    return separator;
}

} // namespace

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute() {
    // Works on a copy, so an executor that changes the colour and then returns false leaves color_
    // as it was.
    TColor chosen = color_;
    bool confirmed = false;
    if (ColorExecutor()) {
        confirmed = ColorExecutor()(chosen);
    } else {
        // Must come before the dialog is constructed: Qt cannot create a widget without a
        // QApplication.
        RequireWidgetApplication();
        QColorDialog dialog(QColorAsDrawn(color_));
        confirmed = dialog.exec() == QDialog::Accepted;
        chosen = PlainColorOf(dialog.selectedColor());
    }
    if (confirmed)
        color_ = chosen;
    return confirmed;
}

void TColorDialog::SetExecutor(TExecutor executor) {
    ColorExecutor() = std::move(executor);
}

void MessageBeep(unsigned type) {
    if (Beeper())
        Beeper()(type);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

void SetBeeper(std::function<void(unsigned type)> beeper) {
    Beeper() = std::move(beeper);
}

char SystemDecimalSeparator() {
    return DecimalSeparator();
}

void SetSystemDecimalSeparator(char separator) {
    DecimalSeparator() = separator;
}

} // namespace qel
