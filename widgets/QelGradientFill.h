/// @file
/// The gradient panel as a Qt widget: QelGradientFill.
///
/// It shows one TGradFill filling the widget, so it can sit in any QLayout, and
/// publishes the panel's properties as Qt properties. Every pixel is the
/// panel's own drawing; grabGradient() returns it.
#pragma once

#include "qel/widgets/Export.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

/// A panel filled with a banded gradient between two colours, with an optional
/// grid and frame.
///
/// @image html fill-radial.png "fillType Radial"
///
/// The properties are those of TGradFill, setting one repaints the panel;
/// setting a property to the value it has does nothing. Colours are plain RGB:
/// a colour's alpha is ignored (the panel draws opaque pixels) and an invalid
/// QColor is refused, leaving the property as it was. The panel has no user
/// interaction of its own, so its properties raise no change signals.
///
/// The properties are declared in the order in which a loader (a .ui file)
/// applies them: colorFlipped before the two colours, so that the colours come
/// back as they were saved, whatever the flag.
class QEL_WIDGETS_EXPORT QelGradientFill : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool colorFlipped READ colorFlipped WRITE setColorFlipped)
    Q_PROPERTY(QColor colorFirst READ colorFirst WRITE setColorFirst)
    Q_PROPERTY(QColor colorLast READ colorLast WRITE setColorLast)
    Q_PROPERTY(FillType fillType READ fillType WRITE setFillType)
    Q_PROPERTY(FrameStyle frameStyle READ frameStyle WRITE setFrameStyle)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor)
    Q_PROPERTY(GridMode gridMode READ gridMode WRITE setGridMode)
    Q_PROPERTY(int nrColors READ nrColors WRITE setNrColors)

  public:
    /// The nine fills, in the panel's order.
    enum FillType {
        Horizontal,   ///< Horizontal bands from top to bottom.
        Vertical,     ///< Vertical bands from left to right.
        MidBandHoriz, ///< Horizontal bands mirrored about the middle row.
        MidBandVert,  ///< Vertical bands mirrored about the middle column.
        EllipticFull, ///< Nested ellipses reaching the corners.
        EllipticFit,  ///< Nested ellipses inscribed in the panel.
        Radial,       ///< A fan of triangles around the centre.
        DiagGrid,     ///< A diagonal lattice of bands.
        Rect          ///< Nested rectangles.
    };
    Q_ENUM(FillType)

    /// The grid lines drawn over the fill.
    enum GridMode {
        NoGrid, ///< No grid.
        Horiz,  ///< Horizontal lines.
        Vert,   ///< Vertical lines.
        Both    ///< Horizontal and vertical lines.
    };
    Q_ENUM(GridMode)

    /// The frame drawn around the panel.
    enum FrameStyle {
        NoFrame,  ///< No frame.
        Simple,   ///< A one-pixel black outline.
        Lowered,  ///< Two rings, sunk into the surface.
        Raised,   ///< Two rings, raised above the surface.
        Embossed, ///< A ridge: outer ring raised, inner ring sunken.
        Engraved  ///< A groove: outer ring sunken, inner ring raised.
    };
    Q_ENUM(FrameStyle)

    /// A panel of 16 horizontal bands from maroon to yellow, without grid or
    /// frame, grid colour navy; its size hint is 121 x 121 pixels.
    explicit QelGradientFill(QWidget* parent = nullptr);
    /// Destroys the widget and its panel.
    ~QelGradientFill() override;

    /// Which of the nine fills the panel draws. Default Horizontal. A value
    /// outside the enumeration is kept and draws no fill.
    ///@{
    FillType fillType() const;
    void setFillType(FillType value);
    ///@}

    /// The number of colour bands, 1 to 255. Default 16; a smaller value gives
    /// 1, a larger one 255.
    ///@{
    int nrColors() const;
    void setNrColors(int value);
    ///@}

    /// The colour the fill starts with, as drawn. Default maroon (\#800000).
    /// While colorFlipped is true it is the stored pair's last colour.
    ///@{
    QColor colorFirst() const;
    void setColorFirst(const QColor& value);
    ///@}

    /// The colour the fill ends with, as drawn. Default yellow (\#FFFF00).
    ///@{
    QColor colorLast() const;
    void setColorLast(const QColor& value);
    ///@}

    /// Whether colorFirst and colorLast are the stored pair exchanged. Default
    /// false; setting it swaps what the two colours report and reverses every
    /// fill without losing either colour.
    ///@{
    bool colorFlipped() const;
    void setColorFlipped(bool value);
    ///@}

    /// The grid drawn over the fill, 2 pixels apart. Default NoGrid.
    ///@{
    GridMode gridMode() const;
    void setGridMode(GridMode value);
    ///@}

    /// The colour of the grid lines. Default navy (\#000080).
    ///@{
    QColor gridColor() const;
    void setGridColor(const QColor& value);
    ///@}

    /// The frame around the panel, drawn last. Default NoFrame.
    ///@{
    FrameStyle frameStyle() const;
    void setFrameStyle(FrameStyle value);
    ///@}

    /// The panel's picture at the widget's size, exactly as the panel draws it
    /// (RGB32, one pixel per logical pixel); a null image while the widget has
    /// no area.
    QImage grabGradient() const;

    /// 121 x 121, the panel's own default size.
    QSize sizeHint() const override;
    /// 4 x 4: room for the two rings of a frame.
    QSize minimumSizeHint() const override;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
