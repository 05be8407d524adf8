/*
 * Builds the window from its form, fills its lists and fields from the gradient panel's current
 * settings, then connects the controls' change signals to the panel's setters. From then on values
 * flow one way, from control to panel; nothing here carries a later change of the panel back to a
 * control.
 */
#include "ExampleWindow.h"

#include <QMetaEnum>

namespace {

// Fills a combo box with the names of an enumeration, in its order, so that
// an item's index is the value it stands for; selects current.
template <typename Enum> void ListEnumeration(QComboBox& box, Enum current) {
    const QMetaEnum names = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < names.keyCount(); ++i) {
        box.addItem(QString::fromLatin1(names.key(i)));
    }
    // Selects the right item only while the enumerators run 0, 1, 2 and so on without gaps; the
    // lambdas that cast an index back rely on the same.
    box.setCurrentIndex(static_cast<int>(current));
}

} // namespace

ExampleWindow::ExampleWindow(QWidget* parent) : QMainWindow(parent) {
    ui.setupUi(this);
    QelGradientFill* panel = ui.gradientFill;

    // The panel is read before anything is connected, so filling the controls does not call its
    // setters.
    ListEnumeration(*ui.fillTypeBox, panel->fillType());
    ListEnumeration(*ui.gridBox, panel->gridMode());
    ui.colorFirstSelector->setColor(panel->colorFirst());
    ui.colorLastSelector->setColor(panel->colorLast());
    ui.gridColorSelector->setColor(panel->gridColor());
    ui.bandsEdit->setValue(panel->nrColors());

    connect(ui.fillTypeBox, &QComboBox::currentIndexChanged, panel, [panel](int index) {
        panel->setFillType(static_cast<QelGradientFill::FillType>(index));
    });
    connect(ui.gridBox, &QComboBox::currentIndexChanged, panel, [panel](int index) {
        panel->setGridMode(static_cast<QelGradientFill::GridMode>(index));
    });
    connect(ui.colorFirstSelector, &QelColorSelector::colorChanged, panel,
            &QelGradientFill::setColorFirst);
    connect(ui.colorLastSelector, &QelColorSelector::colorChanged, panel,
            &QelGradientFill::setColorLast);
    connect(ui.gridColorSelector, &QelColorSelector::colorChanged, panel,
            &QelGradientFill::setGridColor);
    // The cast drops any fraction: 7.9 is passed on as 7.
    connect(ui.bandsEdit, &QelNumberEdit::valueChanged, panel,
            [panel](double value) { panel->setNrColors(static_cast<int>(value)); });
    connect(ui.flipBox, &QCheckBox::toggled, panel, &QelGradientFill::setColorFlipped);
}
