/*
 * Answers Qt Designer's questions about one widget class from a stored description and makes
 * instances through its create function.
 */
#include "widgets/designer/CustomWidget.h"

#include <QIcon>

#include <utility>

CustomWidget::CustomWidget(WidgetDescription description, QObject* parent)
    : QObject(parent), description_(std::move(description)) {}

QString CustomWidget::name() const {
    return description_.className;
}

QString CustomWidget::group() const {
    return QStringLiteral("Qel");
}

QIcon CustomWidget::icon() const {
    return QIcon(description_.iconPath);
}

QString CustomWidget::toolTip() const {
    return description_.toolTip;
}

QString CustomWidget::whatsThis() const {
    return description_.whatsThis;
}

QString CustomWidget::includeFile() const {
    return description_.includeFile;
}

QString CustomWidget::domXml() const {
    return description_.domXml;
}

// False keeps Designer from dropping other widgets into this one.
bool CustomWidget::isContainer() const {
    return false;
}

bool CustomWidget::isInitialized() const {
    return initialized_;
}

// The form editor goes unused; only the flag that isInitialized returns is set.
void CustomWidget::initialize(QDesignerFormEditorInterface*) {
    initialized_ = true;
}

// The new widget gets the given parent, which then owns it.
QWidget* CustomWidget::createWidget(QWidget* parent) {
    return description_.create(parent);
}
