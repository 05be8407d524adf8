/// @file
/// The colour selector as a Qt widget: QelColorSelector.
///
/// It shows one TColSel filling the widget, so it can sit in any QLayout, and
/// publishes the selector's properties as Qt properties.
#pragma once

#include "qel/widgets/Export.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

/// A drop-down list of colours, each entry a swatch followed by the colour's
/// name.
///
/// @image html colour-selector.png "Two selectors with their swatches and names"
///
/// Unlike a TColSel made in code, the list is filled as soon as the widget
/// exists: it offers the first numColors (20) standard colours, black selected,
/// named in words ("Yellow", "Button face"; identifierNames shows the
/// component's identifiers instead). setColors() replaces the list by the
/// program's own colours, and customColorEntry adds a "Custom…" entry that
/// lets the user pick any colour in a QColorDialog.
///
/// Colours read as plain RGB: a system colour of the list (Button face, ...)
/// reads as its current value, and the entries "Default colour" and "No
/// colour", which name no colour, read as an invalid QColor. The selector
/// takes no colour with alpha: setColor() and setColors() refuse a colour
/// whose alpha is not 255 (and an invalid one) and keep what they had, since
/// the selector's colours are opaque and a translucent one could not come back
/// unchanged.
///
/// The widget looks like its neighbours: it takes its palette() and font() and
/// follows their changes, drawing names in Text on Base (the open list's
/// current entry in HighlightedText on Highlight) and each swatch in its exact
/// colour, outlined in the text colour. Disabling the widget greys every entry.
///
/// Every property emits its NOTIFY signal whenever it changes, from code or by
/// the user, and never when set to the value it has; activated() tells the
/// user's picks apart. Screen readers read the selector as a combo box: named
/// by its accessibleName or its buddy QLabel, with the selected colour in words
/// as its value.
///
/// The properties are declared in the order in which a loader (a .ui file)
/// applies them: numColors before color, which is looked for among the
/// entries offered.
class QEL_WIDGETS_EXPORT QelColorSelector : public QWidget {
    Q_OBJECT
    /// How many entries the list offers, 1 to 255. Default 20. Setting another
    /// count refills the list and selects the first entry; a value outside 1
    /// to 255 is ignored.
    Q_PROPERTY(int numColors READ numColors WRITE setNumColors NOTIFY numColorsChanged)
    /// The width of each entry's swatch in pixels. Default 30; 0 shows names
    /// only; a negative width is ignored.
    Q_PROPERTY(
        int colorBarWidth READ colorBarWidth WRITE setColorBarWidth NOTIFY colorBarWidthChanged)
    /// How many entries the open list shows at once. Default 8; values below 1
    /// count as 1.
    Q_PROPERTY(
        int dropDownCount READ dropDownCount WRITE setDropDownCount NOTIFY dropDownCountChanged)
    /// Whether the entries show the component's identifiers ("clYellow",
    /// "$00BBGGRR" for a colour of the program's) instead of names in words
    /// ("Yellow", "#RRGGBB"). Default false. Names given to setColors() are
    /// shown as given either way.
    Q_PROPERTY(bool identifierNames READ identifierNames WRITE setIdentifierNames NOTIFY
                   identifierNamesChanged)
    /// Whether the list ends with a "Custom…" entry. Default false. Picking it
    /// opens a QColorDialog; the colour chosen there is selected, and added
    /// after the offered colours unless one of them has it already (with all
    /// 255 offered, it takes the last entry's place). Cancelling the dialog
    /// keeps the selection.
    Q_PROPERTY(bool customColorEntry READ customColorEntry WRITE setCustomColorEntry NOTIFY
                   customColorEntryChanged)
    /// The selected colour; the widget's USER property. Default black.
    ///
    /// Setting selects the first offered entry of the same RGB value or, when
    /// none offers it, puts the colour into the selected entry under its
    /// "#RRGGBB" name, replacing what that entry held. A colour with alpha, or
    /// an invalid one, is refused.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)

  public:
    /// A selector offering the first 20 standard colours, black selected, with
    /// swatches 30 pixels wide.
    explicit QelColorSelector(QWidget* parent = nullptr);
    /// Destroys the widget and its selector.
    ~QelColorSelector() override;

    /// The color property.
    QColor color() const;

    /// The numColors property.
    int numColors() const;

    /// The colorBarWidth property.
    int colorBarWidth() const;

    /// The dropDownCount property.
    int dropDownCount() const;

    /// The identifierNames property.
    bool identifierNames() const;

    /// The customColorEntry property.
    bool customColorEntry() const;

    /// Replaces the colours offered by colors, in order, each shown under the
    /// name of the same index in names or, where names gives none (or an empty
    /// one), by its own name ("Red", "#336699"). The first colour is selected.
    ///
    /// The list takes 1 to 255 colours; an empty list, more than 255 colours,
    /// or a colour that is invalid or has alpha is refused, and the list stays
    /// as it was.
    void setColors(const QList<QColor>& colors, const QStringList& names = {});

    /// The size of the selector's drop-down box.
    QSize sizeHint() const override;
    /// The smallest size that still shows a swatch and a short name.
    QSize minimumSizeHint() const override;

  public Q_SLOTS:
    /// Sets color.
    void setColor(const QColor& value);
    /// Sets numColors.
    void setNumColors(int value);
    /// Sets colorBarWidth.
    void setColorBarWidth(int value);
    /// Sets dropDownCount.
    void setDropDownCount(int value);
    /// Sets identifierNames.
    void setIdentifierNames(bool value);
    /// Sets customColorEntry.
    void setCustomColorEntry(bool value);

  Q_SIGNALS:
    /// color changed: set, by another count or list of colours, or picked by
    /// the user (then emitted before activated()).
    void colorChanged(const QColor& color);
    /// The user picked an entry with the mouse or the keyboard, or a colour in
    /// the "Custom…" dialog, whether or not its colour differs; emitted after
    /// colorChanged(). Never emitted by a change from code.
    void activated(const QColor& color);
    /// numColors changed, set or by setColors() or a custom colour.
    void numColorsChanged(int numColors);
    /// colorBarWidth changed.
    void colorBarWidthChanged(int colorBarWidth);
    /// dropDownCount changed.
    void dropDownCountChanged(int dropDownCount);
    /// identifierNames changed.
    void identifierNamesChanged(bool identifierNames);
    /// customColorEntry changed.
    void customColorEntryChanged(bool customColorEntry);

  protected:
    /// Hands the widget's enabled state and font to the selector.
    void changeEvent(QEvent* event) override;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
