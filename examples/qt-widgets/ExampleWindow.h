// The example's main window: its form is ExampleWindow.ui (compiled by uic),
// and its code only wires the controls on the right to the gradient panel on
// the left.
#pragma once

#include "ui_ExampleWindow.h"

#include <QMainWindow>

class ExampleWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit ExampleWindow(QWidget* parent = nullptr);

    Ui::ExampleWindow ui;
};
