// Private to toolkit/controls: how a control embedded in a Qt widget
// (TQtEmbedding) takes its look from that widget, as it would from a parent.
//
// The host widget stands in for the control's parent in both of the toolkit's
// inheritance rules. A control whose ParentFont is on takes the host's font()
// (face, pixel size, style), and its children follow it as usual. The native
// widgets inside the control take the host's palette(), in which only the
// colours the program gave the control as plain values (a Color of clYellow,
// a font colour of clRed) replace the host's roles; system colours such as
// clWindow and clWindowText so read as the host's Base and Text. The look is
// taken when the embedding starts and again after each FontChange,
// PaletteChange and StyleChange of the host, so Qt's own rules (a palette or
// font set on the host itself wins over the application's) decide.
#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace qel {

class TWinControl;

class THostLook final : public QObject {
  public:
    // Follows host on behalf of shown, the control placed in it; a child of
    // host, so it goes with the host at the latest.
    THostLook(QWidget& host, TWinControl& shown);

    // Takes the host's font and palette now.
    void Follow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> host_;
    QPointer<QWidget> shownWidget_; // the control is found through it, while it lives
};

} // namespace qel
