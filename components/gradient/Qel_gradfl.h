/// @file
/// TGradFill, the gradient panel, with its fill types (TGradType), its grid
/// modes (TGridMode) and the colour packing of its renderer (PackRGB).
///
/// Every paint renders the whole image afresh into an off-screen bitmap
/// (DrawGradient, public so that a fill can be rendered without a window),
/// copies it onto the control and then raises OnPaint, so a handler draws over
/// the gradient. When the whole control is inside the canvas's clip, the
/// bitmap is the control's part of the canvas's surface, so the picture is
/// drawn in place rather than copied.
#pragma once

#include "components/base/Qel_qelbase.h"
#include "qel/components/Export.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Color.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

/// The nine fills of a TGradFill (TGradFill::SetFillType), one byte wide.
///
/// All but gtDiagGrid are built from TGradFill::GetNrColors bands of the
/// colours from TGradFill::GetColorFirst towards TGradFill::GetColorLast. A
/// value outside the nine draws no fill; the grid and the frame still show.
///
/// @image html fill-horiz.png "gtHoriz"
/// @image html fill-vert.png "gtVert"
/// @image html fill-mid-band-horiz.png "gtMidBandHoriz"
/// @image html fill-mid-band-vert.png "gtMidBandVert"
/// @image html fill-elliptic-full.png "gtEllipticFull"
/// @image html fill-elliptic-fit.png "gtEllipticFit"
/// @image html fill-radial.png "gtRadial"
/// @image html fill-diag-grid.png "gtDiagGrid"
/// @image html fill-rect.png "gtRect"
enum TGradType : std::uint8_t {
    /// Horizontal bands, the first colour at the top; the bottom band is one
    /// step short of the last colour.
    gtHoriz,
    /// Vertical bands, the first colour at the left; the right band is one
    /// step short of the last colour.
    gtVert,
    /// Horizontal bands from the first colour at the top up to the last
    /// colour in the middle band, and back.
    gtMidBandHoriz,
    /// Vertical bands from the first colour at the left up to the last colour
    /// in the middle band, and back.
    gtMidBandVert,
    /// Concentric ellipses, the first colour at the centre; the outermost one
    /// runs through the corners, so it covers the whole panel.
    gtEllipticFull,
    /// Concentric ellipses inscribed in the panel, the first colour at the
    /// centre; the corners outside them show the last colour.
    gtEllipticFit,
    /// A fan of 2 x NrColors triangles about the centre, the first colour
    /// pointing down and the last up, the same on both sides.
    gtRadial,
    /// Ramps of lines on every second row and column over a top half in the
    /// first colour and a bottom half in the last; the same for every
    /// NrColors.
    gtDiagGrid,
    /// Nested rectangles from the whole panel down to its centre pixel, which
    /// shows the first colour.
    gtRect
};
/// The names of the fill types in a stored layout and on the command line of
/// gradfill-render, in the order of the values.
constexpr std::array<const char*, 9> EnumNamesOf(TGradType) {
    return {"gtHoriz",       "gtVert",   "gtMidBandHoriz", "gtMidBandVert", "gtEllipticFull",
            "gtEllipticFit", "gtRadial", "gtDiagGrid",     "gtRect"};
}

/// The grid a TGradFill lays over its fill (TGradFill::SetGridMode), one byte
/// wide: 1-pixel lines in TGradFill::GetGridColor on every second row or
/// column, starting at 0, whatever the bands. A value outside the four draws
/// no grid.
///
/// @image html grid-none.png "gmNone"
/// @image html grid-horiz.png "gmHoriz"
/// @image html grid-vert.png "gmVert"
/// @image html grid-both.png "gmBoth"
enum TGridMode : std::uint8_t {
    gmNone,  ///< No grid.
    gmHoriz, ///< A line on every even row.
    gmVert,  ///< A line on every even column.
    gmBoth   ///< Both sets: only pixels in an odd row and an odd column keep the fill.
};
/// The names of the grid modes in a stored layout, in the order of the values.
constexpr std::array<const char*, 4> EnumNamesOf(TGridMode) {
    return {"gmNone", "gmHoriz", "gmVert", "gmBoth"};
}

/// The plain colour of three channels, red + green * 256 + blue * 65536 with
/// the high byte 0: `PackRGB(255, 128, 0)` is `0x000080FF`.
QEL_COMPONENTS_EXPORT TColor PackRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b);

/// The colours of a panel's frame, as DrawFrame takes them: the lit and the
/// shaded edges of the two rings, and the outline of fsSimple. The defaults
/// are the panel's fixed frame colours.
struct TPanelFrameColors {
    TColor Highlight = clWhite;  ///< The lit edge of the outer raised ring.
    TColor Light = clSilver;     ///< The lit edge of the inner raised ring.
    TColor Shadow = clGray;      ///< The shaded edge of the inner raised ring.
    TColor DarkShadow = clBlack; ///< The shaded edge of the outer raised ring.
    TColor Line = clBlack;       ///< The outline of fsSimple.
    /// Whether all five colours are the same.
    bool operator==(const TPanelFrameColors&) const = default;
};

/// A panel that fills its whole rectangle with a gradient of a few discrete
/// colour bands between two end colours, with an optional grid over it and a
/// frame around it.
///
/// @image html fill-radial.png "gtRadial, 16 bands from clYellow to clFuchsia"
///
/// The panel has no window of its own: its parent form paints it, in creation
/// order with the other graphic controls and beneath the windowed ones. Every
/// setter asks for a repaint (Invalidate), even with an unchanged value; only
/// SetFillType skips the request when nothing changes. Each paint renders the
/// whole picture afresh from the properties, so nothing is cached and the
/// picture always shows the current values. Nothing is ever refused or
/// reported: NrColors is clamped, and an enumeration value out of range draws
/// nothing for its step.
///
/// @code{.cpp}
/// auto* panel = new TGradFill(form); // the form owns it
/// panel->SetParent(form);
/// panel->SetBounds(8, 8, 337, 273);
/// panel->SetFillType(gtRadial);
/// panel->SetNrColors(32);
/// panel->SetColorFirst(clYellow);
/// panel->SetColorLast(clFuchsia);
/// panel->OnPaint = [panel](TObject*) { // draws over the gradient
///     panel->GetCanvas().MoveTo(0, 0);
///     panel->GetCanvas().LineTo(panel->GetWidth(), panel->GetHeight());
/// };
/// @endcode
///
/// Without a window, DrawGradient renders the same picture into any bitmap:
///
/// @code{.cpp}
/// TGradFill fill(nullptr); // owned by the caller
/// fill.SetFillType(gtEllipticFit);
/// TBitmap image;
/// image.SetSize(fill.GetWidth(), fill.GetHeight());
/// fill.DrawGradient(image);
/// image.SaveToFile("panel.png");
/// @endcode
///
/// <b>The two colours and the flip.</b> The end colours are kept twice: as the
/// stored pair, in unflipped order (GetColorFirstUnflipped,
/// GetColorLastUnflipped), and as the reported pair (GetColorFirst,
/// GetColorLast), which is the stored pair exchanged while ColorFlipped is
/// true. The picture runs from the reported first colour towards the reported
/// last one, so flipping reverses every fill without losing either colour, and
/// a colour set while flipped lands where an unflip reports it on the other
/// side. No colour is converted when stored: system colours (clBtnFace, ...)
/// stay system colours and are resolved at each paint.
///
/// <b>In a stored layout</b> the panel's own properties are stored in this
/// order, which is also the order in which they are read and set:
///
/// | Property | Type | New panel | Setting it | Stored |
/// |---|---|---|---|---|
/// | ColorFlipped | bool | false | reports the stored pair in that order; repaints | always |
/// | ColorFirst | TColor | clMaroon | stores into the pair; repaints | always |
/// | ColorLast | TColor | clYellow | stores into the pair; repaints | always |
/// | FillType | TGradType | gtHoriz | repaints when it changes | unless gtHoriz |
/// | FrameStyle | TFrameStyle | fsNone | repaints | always |
/// | GridColor | TColor | clNavy | repaints | always |
/// | GridMode | TGridMode | gmNone | repaints | always |
/// | NrColors | int | 16 | clamps to 1..255; repaints | unless 16 |
///
/// ColorFlipped comes first, so a layout read back shows its two colours
/// exactly as they were reported when it was saved, whatever the flag. The
/// panel also publishes the toolkit's Align, ParentShowHint, ShowHint and
/// Visible, and the events OnClick, OnDblClick, OnMouseDown, OnMouseUp,
/// OnMouseMove (raised by the toolkit on the user's mouse actions) and OnPaint.
class QEL_COMPONENTS_EXPORT TGradFill : public TGraphicControl {
  public:
    /// A panel of 121 x 121 pixels showing 16 horizontal bands from clMaroon at
    /// the top towards clYellow, no grid (grid colour clNavy), no frame, not
    /// flipped. The owner destroys it; with nullptr the creator does. Making it
    /// asks for no repaint beyond the toolkit's own for its size.
    explicit TGradFill(TComponent* AOwner);
    /// "TGradFill", the class's name in a stored layout.
    std::string ClassName() const override { return "TGradFill"; }

    /// Whether the reported colours are the stored pair exchanged. Default
    /// false. Setting it makes GetColorFirst and GetColorLast report the stored
    /// pair in the new order and repaints, also when the value is unchanged.
    ///@{
    bool GetColorFlipped() const { return colorFlipped_; }
    void SetColorFlipped(bool value);
    ///@}
    /// The colour of the first band (for the shaped fills: the centre).
    /// Default clMaroon. Setting it stores the value unchanged into the stored
    /// pair's first colour, or its last while flipped, and repaints.
    ///@{
    TColor GetColorFirst() const { return colorFirst_; }
    void SetColorFirst(TColor value);
    ///@}
    /// The colour the bands run towards. Default clYellow. Setting it stores
    /// the value unchanged into the stored pair's last colour, or its first
    /// while flipped, and repaints. The linear fills (gtHoriz, gtVert) stop
    /// one step short of it.
    ///@{
    TColor GetColorLast() const { return colorLast_; }
    void SetColorLast(TColor value);
    ///@}
    /// Which of the nine fills the panel draws. Default gtHoriz. Setting a
    /// new value repaints; setting the present value does nothing at all.
    ///@{
    TGradType GetFillType() const { return fillType_; }
    void SetFillType(TGradType value);
    ///@}
    /// The frame drawn around the panel, over the fill and the grid, in the
    /// FrameColors (clWhite, clSilver, clGray and clBlack unless a host set
    /// others). Default fsNone. Setting it
    /// repaints. The frame covers the panel's two outermost rows and columns
    /// (fsSimple one).
    ///
    /// @image html frame-none.png "fsNone"
    /// @image html frame-simple.png "fsSimple"
    /// @image html frame-lowered.png "fsLowered"
    /// @image html frame-raised.png "fsRaised"
    /// @image html frame-embossed.png "fsEmbossed"
    /// @image html frame-engraved.png "fsEngraved"
    ///@{
    TFrameStyle GetFrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle value);
    ///@}
    /// The colours the frame is drawn in. Default those of TPanelFrameColors. Not stored in a
    /// layout: a host that draws the panel among widgets of another look (a Qt palette) sets its
    /// own. Setting other colours repaints.
    ///@{
    const TPanelFrameColors& GetFrameColors() const { return frameColors_; }
    void SetFrameColors(const TPanelFrameColors& value);
    ///@}
    /// The colour of the grid lines, stored unchanged (a system colour is
    /// resolved at each paint). Default clNavy. Setting it repaints.
    ///@{
    TColor GetGridColor() const { return gridColor_; }
    void SetGridColor(TColor value);
    ///@}
    /// The grid laid over the fill (see TGridMode). Default gmNone. Setting it
    /// repaints.
    ///@{
    TGridMode GetGridMode() const { return gridMode_; }
    void SetGridMode(TGridMode value);
    ///@}
    /// The number of colour bands, 1 to 255. Default 16. Setting it clamps the
    /// value (0 or -7 gives 1, 1000 gives 255) and repaints. Where there are
    /// more bands than pixels, some bands take no pixels; gtDiagGrid ignores
    /// the count.
    ///
    /// @image html bands-2.png "2"
    /// @image html bands-8.png "8"
    /// @image html bands-32.png "32"
    /// @image html bands-255.png "255"
    ///@{
    int GetNrColors() const { return nrColors_; }
    void SetNrColors(int value);
    ///@}

    /// The first colour of the stored pair: GetColorFirst while not flipped,
    /// GetColorLast while flipped.
    TColor GetColorFirstUnflipped() const { return colorFirstUnflipped_; }
    /// The last colour of the stored pair: GetColorLast while not flipped,
    /// GetColorFirst while flipped.
    TColor GetColorLastUnflipped() const { return colorLastUnflipped_; }

    /// Draws the panel's picture onto Bitmap: the fill, then the grid, then
    /// the frame around the control's own rectangle (0, 0, GetWidth(),
    /// GetHeight()). The caller sizes the bitmap, normally to the control's
    /// size; the bands follow the bitmap's size. Reads the properties and
    /// changes none of them; raises no event.
    void DrawGradient(TBitmap& Bitmap);
    /// The control's picture for a screen of DevicePixelRatio device pixels to
    /// a pixel, drawn onto Bitmap, which holds the device pixels (Paint sizes it
    /// to the control's device size).
    ///
    /// The picture is the one above enlarged, drawn at the bitmap's
    /// resolution: the bands keep their count and colours while their
    /// boundaries, the ellipses and the fan's triangles are computed from the
    /// bitmap's own size, so curved edges stay sharp; the grid keeps its look
    /// with lines round(r) pixels wide every round(2r) pixels (rounded halves
    /// up; at least 1 and 2); each frame ring is round(r) pixels wide around
    /// the whole bitmap. gtDiagGrid, a pattern of single-pixel lines, is its
    /// picture at the control's size enlarged by nearest neighbour, each pixel
    /// the block of device pixels that a canvas at the ratio gives a logical
    /// pixel (TCanvas). Ratio 1 on a bitmap of the control's size gives exactly
    /// DrawGradient(Bitmap).
    /// @throws std::invalid_argument unless the ratio is positive and finite.
    void DrawGradient(TBitmap& Bitmap, double DevicePixelRatio);

    /// Renders the whole picture afresh into the control's part of the form's
    /// back buffer (through an off-screen bitmap where the control is
    /// partly hidden), then raises OnPaint. The toolkit calls it in its paint
    /// cycle after a repaint request.
    void Paint() override;
    /// The picture in words, for screen readers: "Radial gradient, 32 bands,
    /// from Yellow to Fuchsia", then the grid and the frame when there are any.
    std::string DescribeForAccessibility() const override;

    /// Raised at the end of every paint, after the gradient has been drawn,
    /// with the panel as Sender: what the handler draws on GetCanvas() shows
    /// over the gradient until the next paint. Raised only by painting, never
    /// by a setter.
    TNotifyEvent OnPaint;

  private:
    // Both forms of DrawGradient: the fill and grid at the ratio, then the
    // frame around frame (right and bottom exclusive).
    void DrawGradientAt(TBitmap& Bitmap, double DevicePixelRatio, const TRect& frame);

    int nrColors_ = 16;
    TGradType fillType_ = gtHoriz;
    TColor colorFirst_ = clMaroon;
    TColor colorLast_ = clYellow;
    TColor colorFirstUnflipped_ = clMaroon;
    TColor colorLastUnflipped_ = clYellow;
    bool colorFlipped_ = false;
    TFrameStyle frameStyle_ = fsNone;
    TPanelFrameColors frameColors_;
    TGridMode gridMode_ = gmNone;
    TColor gridColor_ = clNavy;
};

} // namespace qel
