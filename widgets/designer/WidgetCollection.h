// The Qt Designer plugin of the component widgets: it puts QelGradientFill,
// QelColorSelector and QelNumberEdit into the widget box, in the group "Qel".
// Their properties reach Designer's property editor by being Q_PROPERTYs of
// the widgets; the plugin only says how to make, show and include them.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

class WidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

  public:
    explicit WidgetCollection(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

  private:
    QList<QDesignerCustomWidgetInterface*> widgets_;
};
