// One entry of Qt Designer's widget box: a widget class of ours, the group
// and icon it is shown with, the texts Designer offers about it, the header
// that uic-generated code includes and the form snippet a new instance
// starts from. The entries differ only in their WidgetDescription, so one
// class serves them all (see WidgetCollection.cpp for the table).
#pragma once

#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

struct WidgetDescription {
    QString className;   // also the name Designer and .ui files know it by
    QString includeFile; // in angle brackets: uic then writes #include <...>
    QString iconPath;
    QString toolTip;
    QString whatsThis;
    QString domXml;
    std::function<QWidget*(QWidget* parent)> create;
};

class CustomWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

  public:
    CustomWidget(WidgetDescription description, QObject* parent);

    QString name() const override;
    QString group() const override;
    QIcon icon() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QString domXml() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QWidget* createWidget(QWidget* parent) override;

  private:
    WidgetDescription description_;
    bool initialized_ = false;
};
