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
#include <QVariantMap>
#include <QWidget>

#include <memory>

/// A panel filled with a banded gradient between two colours, with an optional
/// grid and frame.
///
/// @image html fill-radial.png "fillType Radial"
///
/// The properties are those of TGradFill; setting one repaints the panel and
/// emits its NOTIFY signal, and setting a property to the value it has does
/// nothing and emits nothing. Colours are plain RGB: a colour's alpha is
/// ignored (the panel draws opaque pixels) and an invalid QColor is refused,
/// leaving the property as it was. An enumeration value that names none of
/// its enumerators (a bad number given to setProperty() or read from a .ui
/// file) is refused the same way.
///
/// The frame is drawn in the widget's palette(): its rings in the Light,
/// Midlight, Dark and Shadow roles, the Simple outline in WindowText, and it
/// follows every palette change. The fill and the grid keep their exact
/// colours.
///
/// The properties are declared in the order in which a loader (a .ui file)
/// applies them: colorFlipped before the two colours, so that the colours come
/// back as they were saved, whatever the flag.
class QEL_WIDGETS_EXPORT QelGradientFill : public QWidget {
    Q_OBJECT
    /// Whether colorFirst and colorLast are the stored pair exchanged. Default
    /// false; setting it swaps what the two colours report (emitting both
    /// colours' signals) and reverses every fill without losing either colour.
    Q_PROPERTY(bool colorFlipped READ colorFlipped WRITE setColorFlipped NOTIFY colorFlippedChanged)
    /// The colour the fill starts with, as drawn. Default maroon (\#800000).
    /// While colorFlipped is true it is the stored pair's last colour.
    Q_PROPERTY(QColor colorFirst READ colorFirst WRITE setColorFirst NOTIFY colorFirstChanged)
    /// The colour the fill ends with, as drawn. Default yellow (\#FFFF00).
    Q_PROPERTY(QColor colorLast READ colorLast WRITE setColorLast NOTIFY colorLastChanged)
    /// Which of the nine fills the panel draws. Default FillType::Horizontal.
    Q_PROPERTY(FillType fillType READ fillType WRITE setFillType NOTIFY fillTypeChanged)
    /// The frame around the panel, drawn last. Default FrameStyle::NoFrame.
    Q_PROPERTY(FrameStyle frameStyle READ frameStyle WRITE setFrameStyle NOTIFY frameStyleChanged)
    /// The colour of the grid lines. Default navy (\#000080).
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY gridColorChanged)
    /// The grid drawn over the fill, 2 pixels apart. Default GridMode::NoGrid.
    Q_PROPERTY(GridMode gridMode READ gridMode WRITE setGridMode NOTIFY gridModeChanged)
    /// The number of colour bands, 1 to 255. Default 16; a smaller value gives
    /// 1, a larger one 255.
    Q_PROPERTY(int nrColors READ nrColors WRITE setNrColors NOTIFY nrColorsChanged)

  public:
    /// The nine fills, in the panel's order.
    enum class FillType : int {
        Horizontal,        ///< Horizontal bands from top to bottom.
        Vertical,          ///< Vertical bands from left to right.
        MidBandHorizontal, ///< Horizontal bands mirrored about the middle row.
        MidBandVertical,   ///< Vertical bands mirrored about the middle column.
        EllipticFull,      ///< Nested ellipses reaching the corners.
        EllipticFit,       ///< Nested ellipses inscribed in the panel.
        Radial,            ///< A fan of triangles around the centre.
        DiagonalGrid,      ///< A diagonal lattice of bands.
        Rectangular        ///< Nested rectangles.
    };
    Q_ENUM(FillType)

    /// The grid lines drawn over the fill.
    enum class GridMode : int {
        NoGrid,     ///< No grid.
        Horizontal, ///< Horizontal lines.
        Vertical,   ///< Vertical lines.
        Both        ///< Horizontal and vertical lines.
    };
    Q_ENUM(GridMode)

    /// The frame drawn around the panel.
    enum class FrameStyle : int {
        NoFrame,  ///< No frame.
        Simple,   ///< A one-pixel outline.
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

    /// The fillType property.
    FillType fillType() const;
    /// The nrColors property.
    int nrColors() const;
    /// The colorFirst property.
    QColor colorFirst() const;
    /// The colorLast property.
    QColor colorLast() const;
    /// The colorFlipped property.
    bool colorFlipped() const;
    /// The gridMode property.
    GridMode gridMode() const;
    /// The gridColor property.
    QColor gridColor() const;
    /// The frameStyle property.
    FrameStyle frameStyle() const;

    /// The panel's picture at the widget's size, exactly as the panel draws it
    /// (RGB32, one pixel per logical pixel); a null image while the widget has
    /// no area, and for a panel of more than 2^28 pixels (16384 x 16384) or
    /// one that the memory available cannot hold.
    ///
    /// A large panel costs memory: painting keeps its picture in a back
    /// buffer of the screen's device pixels (4 bytes each), besides what Qt's
    /// backing store holds for the window, and a grab holds it twice for the
    /// moment, as the panel's bitmap and as the image, 8 bytes per logical
    /// pixel: about 2 GiB just under the limit. A panel whose device pixels
    /// pass the limit paints a crossed-out placeholder instead of its picture,
    /// and says so once in Qt's log.
    QImage grabGradient() const;
    /// The panel's picture as a screen of the given device pixel ratio shows
    /// it (devicePixelRatioF()): the widget's size times the ratio in device
    /// pixels, the bands' edges drawn at that resolution, the image's own
    /// ratio set to it. A null image as for grabGradient(), and for a ratio
    /// that is not positive.
    QImage grabGradient(qreal devicePixelRatio) const;

    /// The picture of a panel of the given size with the given properties,
    /// made without a widget, so without an application object or a display:
    /// for programs and scripts that make images. The pixels are those that
    /// grabGradient() gives for a widget of that size and those properties,
    /// except the frame, which is drawn in the panel's classic colours
    /// instead of a palette's (as gradfill-render draws it).
    ///
    /// The properties are named as this class's Q_PROPERTY names, with values
    /// that convert to the property's type (an enumerator, its number or its
    /// key; a QColor or a colour name), and are set in declaration order, as
    /// a .ui loader sets them; a property not given keeps its default. A value
    /// the property refuses (an invalid colour, a number that names no
    /// enumerator) leaves the default, as setProperty() does.
    ///
    /// @code{.cpp}
    /// const QImage radial = QelGradientFill::renderGradient(
    ///     {337, 273}, {{"fillType", QVariant::fromValue(QelGradientFill::FillType::Radial)},
    ///                  {"nrColors", 32}, {"colorFirst", QColor(Qt::yellow)}});
    /// @endcode
    ///
    /// A null image, with a warning in Qt's log, for a name that is no
    /// property of this class or a value that does not convert; a null image
    /// as for grabGradient() for a size without area, a ratio that is not
    /// positive, or a picture too large.
    static QImage renderGradient(const QSize& size, const QVariantMap& properties = {},
                                 qreal devicePixelRatio = 1.0);

    /// 121 x 121, the panel's own default size.
    QSize sizeHint() const override;
    /// 4 x 4: room for the two rings of a frame.
    QSize minimumSizeHint() const override;

  public Q_SLOTS:
    /// Sets fillType.
    void setFillType(FillType value);
    /// Sets nrColors.
    void setNrColors(int value);
    /// Sets colorFirst.
    void setColorFirst(const QColor& value);
    /// Sets colorLast.
    void setColorLast(const QColor& value);
    /// Sets colorFlipped.
    void setColorFlipped(bool value);
    /// Sets gridMode.
    void setGridMode(GridMode value);
    /// Sets gridColor.
    void setGridColor(const QColor& value);
    /// Sets frameStyle.
    void setFrameStyle(FrameStyle value);

  Q_SIGNALS:
    /// fillType changed.
    void fillTypeChanged(QelGradientFill::FillType fillType);
    /// nrColors changed.
    void nrColorsChanged(int nrColors);
    /// colorFirst changed, set or by setColorFlipped().
    void colorFirstChanged(const QColor& colorFirst);
    /// colorLast changed, set or by setColorFlipped().
    void colorLastChanged(const QColor& colorLast);
    /// colorFlipped changed.
    void colorFlippedChanged(bool colorFlipped);
    /// gridMode changed.
    void gridModeChanged(QelGradientFill::GridMode gridMode);
    /// gridColor changed.
    void gridColorChanged(const QColor& gridColor);
    /// frameStyle changed.
    void frameStyleChanged(QelGradientFill::FrameStyle frameStyle);

  protected:
    /// Takes the frame's colours from a changed palette.
    void changeEvent(QEvent* event) override;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
