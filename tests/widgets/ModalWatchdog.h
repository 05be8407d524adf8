// For tests of what must never open a modal dialog (a paint, which offscreen
// would then never return): closes any that opens while the watchdog lives,
// and remembers that one did.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace qel::test {

class ModalWatchdog {
  public:
    ModalWatchdog() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened_ = true;
                modal->close();
            }
        });
        timer_.start(50);
    }
    bool DialogOpened() const { return opened_; }

  private:
    QTimer timer_;
    bool opened_ = false;
};

} // namespace qel::test
