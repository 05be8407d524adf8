/// @file
/// The colour selector as a Qt widget: QelColorSelector.
///
/// It shows one TColSel filling the widget, so it can sit in any QLayout, and
/// publishes the selector's properties as Qt properties.
#pragma once

#include "qel/widgets/Export.h"

#include <QColor>
#include <QWidget>

#include <memory>

/// A drop-down list of colours, each entry a swatch followed by the colour's
/// name.
///
/// @image html colour-selector.png "Two selectors with their swatches and names"
///
/// Unlike a TColSel made in code, the list is filled as soon as the widget
/// exists: it offers the first numColors (20) standard colours, black selected.
/// Colours read as plain RGB: a system colour of the list (clBtnFace, ...)
/// reads as its current value, and the entries clDefault and clNone, which name
/// no colour, read as an invalid QColor. A colour given to setColor() loses its
/// alpha; an invalid one is refused. Disabling the widget greys every entry, as
/// the selector's own Enabled does.
///
/// The properties are declared in the order in which a loader (a .ui file)
/// applies them: numColors before color, which is looked for among the
/// entries offered.
class QEL_WIDGETS_EXPORT QelColorSelector : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int numColors READ numColors WRITE setNumColors)
    Q_PROPERTY(int colorBarWidth READ colorBarWidth WRITE setColorBarWidth)
    Q_PROPERTY(int dropDownCount READ dropDownCount WRITE setDropDownCount)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

  public:
    /// A selector offering the first 20 standard colours, black selected, with
    /// swatches 30 pixels wide.
    explicit QelColorSelector(QWidget* parent = nullptr);
    /// Destroys the widget and its selector.
    ~QelColorSelector() override;

    /// The selected colour. Default black.
    ///
    /// Setting selects the first offered entry of the same RGB value or, when
    /// none offers it, puts the colour into the selected entry under its
    /// "$00BBGGRR" name, replacing what that entry held. Setting from code
    /// emits nothing; colorChanged() and activated() report the user's picks.
    ///@{
    QColor color() const;
    void setColor(const QColor& value);
    ///@}

    /// How many of the 255 colour entries the list offers, 1 to 255. Default 20.
    /// Setting another count refills the list and selects the first entry;
    /// a value outside 1 to 255 is ignored. Emits nothing.
    ///@{
    int numColors() const;
    void setNumColors(int value);
    ///@}

    /// The width of each entry's swatch in pixels. Default 30; 0 shows names
    /// only; a negative width is ignored.
    ///@{
    int colorBarWidth() const;
    void setColorBarWidth(int value);
    ///@}

    /// How many entries the open list shows at once. Default 8.
    ///@{
    int dropDownCount() const;
    void setDropDownCount(int value);
    ///@}

    /// The size of the selector's drop-down box.
    QSize sizeHint() const override;
    /// The smallest size that still shows a swatch and a short name.
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    /// The user picked an entry of another colour than the one selected before;
    /// emitted before activated(). Never emitted by setColor() or setNumColors().
    void colorChanged(const QColor& color);
    /// The user picked an entry with the mouse or the keyboard, whether or not
    /// its colour differs; emitted after colorChanged().
    void activated(const QColor& color);

  protected:
    /// Hands the widget's enabled state to the selector, whose drawing follows it.
    void changeEvent(QEvent* event) override;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
