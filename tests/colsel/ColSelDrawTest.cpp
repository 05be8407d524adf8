// DrawItem's pixels, drawn on a bitmap the way the toolkit draws an item: the
// selector's canvas pointed at the surface, brush and font preset.
#include "components/colsel/Qel_Colsel.h"
#include "toolkit/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace qel {
namespace {

// Renders single items through DrawItem and checks the pixels. The ColSelDraw constructor points
// the selector's canvas at bmp and presets brush and font; Draw then paints one item and checks
// that both colours were put back. Swatches and markers are checked at fixed coordinates, while
// names are compared with a reference made by DrawExpectedName, so the tests do not depend on the
// shape of the letters.
constexpr TColor Untouched = 0x00ABCDEF;
// These four colours differ from each other and from the slot colours the tests draw, so a pixel's
// colour tells which step painted it.
constexpr TColor NameBackground = 0x00D0F0E0;
constexpr TColor PresetBrush = 0x00332211;
constexpr TColor PresetFont = 0x00665544;

// Resizes as well as paints, so it also serves to reset bmp between cases; the tests set the
// canvas surface again after such a refill.
void Fill(TBitmap& bmp, int width, int height, TColor color) {
    bmp.SetWidth(width);
    bmp.SetHeight(height);
    TCanvas& c = bmp.GetCanvas();
    c.GetBrush().SetColor(color);
    c.FillRect(Rect(0, 0, width, height));
}

// Pixels of r that differ between two bitmaps.
int Differences(const TBitmap& a, const TBitmap& b, const TRect& r) {
    // Right and Bottom are exclusive, so Rect(0, 0, 140, 26) covers the whole fixture bitmap.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += a.GetCanvas().GetPixel(x, y) != b.GetCanvas().GetPixel(x, y);
    return n;
}

class ColSelDraw : public testing::Test {
  protected:
    ColSelDraw() {
        sel.SetNumColors(20);
        sel.SetColor(NameBackground);
        Fill(bmp, 140, 26, Untouched);
        TCanvas& c = sel.GetCanvas();
        // DrawItem paints through the selector's own canvas; sharing bmp's surface is what lets At
        // read the result.
        c.SetSurface(bmp.GetCanvas().GetSurface());
        c.GetBrush().SetColor(PresetBrush);
        c.GetFont().SetColor(PresetFont);
    }

    TColor At(int x, int y) const { return bmp.GetCanvas().GetPixel(x, y); }

    // Passes odSelected and odFocused although the expected pixels hold no highlight or focus
    // mark, so the callers also show that these states leave the look alone.
    void Draw(int index, const TRect& r) {
        sel.DrawItem(index, r, TOwnerDrawState{odSelected, odFocused});
        EXPECT_EQ(sel.GetCanvas().GetBrush().GetColor(), PresetBrush);
        EXPECT_EQ(sel.GetCanvas().GetFont().GetColor(), PresetFont);
    }

    // The name as the drawing should place it, drawn straight onto a fresh
    // bitmap with the selector's font.
    void DrawExpectedName(TBitmap& ref, const TRect& area, int x, int y, const std::string& text,
                          TColor fontColor, TColor background) {
        // The reference gets the size of bmp, so one rectangle is valid for both in Differences.
        Fill(ref, bmp.GetWidth(), bmp.GetHeight(), Untouched);
        TCanvas& c = ref.GetCanvas();
        // The whole font is copied before its colour is set; with another face or height the text
        // would differ even when placed correctly.
        c.GetFont().Assign(sel.GetCanvas().GetFont());
        c.GetFont().SetColor(fontColor);
        c.GetBrush().SetColor(background);
        c.TextRect(area, x, y, text);
    }

    // Whether the column range x0..x1 - 1 of rows y0..y1 - 1 holds only colour.
    bool Only(TColor color, int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) != color)
                    return false;
        return true;
    }

    TColSel sel{nullptr};
    TBitmap bmp;
};

TEST_F(ColSelDraw, EnabledItemShowsSwatchAndName) {
    // With the default bar width of 30 the swatch covers x = 3 to 32 and y = 2 to 13. The name
    // area begins right after it at x = 33, and the text 3 pixels further at x = 36.
    Draw(11, Rect(0, 0, 120, 16)); // slot 12, clYellow
    EXPECT_TRUE(Only(Untouched, 0, 0, 3, 16)) << "columns left of the swatch";
    EXPECT_TRUE(Only(Untouched, 3, 0, 33, 2)) << "rows above the swatch";
    EXPECT_TRUE(Only(Untouched, 3, 14, 33, 16)) << "rows below the swatch";
    for (int y = 2; y <= 13; ++y)
        for (int x = 3; x <= 32; ++x) {
            const bool edge = x == 3 || x == 32 || y == 2 || y == 13;
            EXPECT_EQ(At(x, y), edge ? clBlack : clYellow) << x << "," << y;
        }
    EXPECT_TRUE(Only(NameBackground, 33, 0, 36, 16)) << "name area before the text";
    EXPECT_FALSE(Only(NameBackground, 36, 0, 120, 16)) << "the name is written";
    EXPECT_TRUE(Only(Untouched, 120, 0, 140, 26)) << "right of the item";
    EXPECT_TRUE(Only(Untouched, 0, 16, 120, 26)) << "below the item";

    TBitmap ref;
    const int h = sel.GetCanvas().TextHeight("clYellow");
    // The text is centred by its height: with h = 13, for example, (16 - 13) / 2 puts it at y = 1.
    DrawExpectedName(ref, Rect(33, 0, 120, 16), 36, (16 - h) / 2, "clYellow", clBlack,
                     NameBackground);
    EXPECT_EQ(Differences(bmp, ref, Rect(33, 0, 120, 16)), 0);
}

TEST_F(ColSelDraw, DisabledItemIsSilverWithAGreySwatchOutline) {
    sel.SetEnabled(false);
    // The offset of 4 leaves room to see what is painted outside the item. The swatch moves to x =
    // 7 to 36 and y = 6 to 17, and the silver field spans rows 3 to 20 while the item itself has
    // rows 4 to 19.
    Draw(11, Rect(4, 4, 124, 20));
    // The silver field reaches one pixel left of and above the item and covers row B.
    EXPECT_TRUE(Only(Untouched, 0, 0, 3, 26));
    EXPECT_TRUE(Only(Untouched, 3, 0, 140, 3));
    EXPECT_TRUE(Only(Untouched, 3, 21, 140, 26));
    EXPECT_TRUE(Only(clSilver, 3, 3, 37, 6));
    EXPECT_TRUE(Only(clSilver, 3, 18, 37, 21));
    EXPECT_TRUE(Only(clSilver, 3, 6, 7, 18));
    for (int y = 6; y <= 17; ++y)
        for (int x = 7; x <= 36; ++x) {
            const bool edge = x == 7 || x == 36 || y == 6 || y == 17;
            EXPECT_EQ(At(x, y), edge ? clGray : clSilver) << x << "," << y;
        }
    // Column 37 is still untouched on rows 3 and 20: the enlarged silver field ends with the
    // swatch, and the name area beside it keeps to the item's own rows.
    EXPECT_EQ(At(37, 3), Untouched);
    EXPECT_EQ(At(37, 20), Untouched);
    EXPECT_TRUE(Only(Untouched, 124, 0, 140, 26));

    TBitmap ref;
    const int h = sel.GetCanvas().TextHeight("clYellow");
    DrawExpectedName(ref, Rect(37, 4, 124, 20), 40, 4 + (16 - h) / 2, "clYellow", clGray, clSilver);
    EXPECT_EQ(Differences(bmp, ref, Rect(37, 4, 124, 20)), 0);
}

TEST_F(ColSelDraw, ZeroBarWidthDrawsOnlyTheName) {
    // Without a bar the name area starts at x = 3 and the text at x = 6. The comparison at the end
    // spans the whole bitmap, so a leftover outline would count as a difference.
    sel.SetColorBarWidth(0);
    Draw(4, Rect(0, 0, 120, 16)); // clNavy
    EXPECT_TRUE(Only(Untouched, 0, 0, 3, 26));
    EXPECT_TRUE(Only(NameBackground, 3, 0, 6, 16));

    TBitmap ref;
    const int h = sel.GetCanvas().TextHeight("clNavy");
    DrawExpectedName(ref, Rect(3, 0, 120, 16), 6, (16 - h) / 2, "clNavy", clBlack, NameBackground);
    EXPECT_EQ(Differences(bmp, ref, Rect(0, 0, 140, 26)), 0);
}

TEST_F(ColSelDraw, NameTallerThanTheItemIsRaisedByHalfTheExcessTowardsZero) {
    // Find a font whose text height exceeds the item's 16 rows by an odd amount,
    // where truncating and flooring the halved offset disagree.
    int h = 0;
    // With h = 19, (16 - 19) / 2 truncates to -1 but floors to -2. With an even excess such as h =
    // 20 both give -2, so such a size is passed over.
    for (int size = 14; size <= 60 && !(h > 16 && (h - 16) % 2 == 1); ++size) {
        sel.GetCanvas().GetFont().SetHeight(-size);
        h = sel.GetCanvas().TextHeight("clNavy");
    }
    ASSERT_TRUE(h > 16 && (h - 16) % 2 == 1) << "no font gave an odd excess";
    Fill(bmp, 140, 40, Untouched);
    // Fill has resized bmp, so its surface is handed to the selector's canvas again before
    // drawing.
    sel.GetCanvas().SetSurface(bmp.GetCanvas().GetSurface());
    sel.SetColorBarWidth(0);
    Draw(4, Rect(0, 10, 120, 26));

    const int truncated = 10 + (16 - h) / 2;
    TBitmap ref, floored;
    DrawExpectedName(ref, Rect(3, 10, 120, 26), 6, truncated, "clNavy", clBlack, NameBackground);
    DrawExpectedName(floored, Rect(3, 10, 120, 26), 6, truncated - 1, "clNavy", clBlack,
                     NameBackground);
    // Guards the last check: if both placements gave the same pixels, a match with ref would prove
    // nothing about the rounding.
    ASSERT_NE(Differences(ref, floored, Rect(0, 0, 140, 40)), 0) << "font cannot tell them apart";
    EXPECT_EQ(Differences(bmp, ref, Rect(0, 0, 140, 40)), 0);
}

TEST_F(ColSelDraw, ItemOutsideTheSlotsDrawsNothing) {
    // An index is one less than its slot, so these ask for slot 0, slot 256 and one above a
    // billion.
    for (int index : {-1, 255, 1 << 30})
        sel.DrawItem(index, Rect(0, 0, 120, 16), {});
    EXPECT_TRUE(Only(Untouched, 0, 0, 140, 26));
}

TEST_F(ColSelDraw, ExtremeRectanglesAndWidthsAreClippedSafely) {
    // Adding 1 << 30 to a left edge of INT_MAX - 5 exceeds the range of int, so the swatch edges
    // cannot be plain int sums.
    sel.SetColorBarWidth(1 << 30);
    sel.SetSlotMarked(1, true);
    // These two draws only have to return with brush and font restored; pixels are checked after
    // the disabled draw alone.
    Draw(0, Rect(INT_MAX - 5, INT_MIN, INT_MAX, INT_MAX));
    Draw(0, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    sel.SetEnabled(false);
    Draw(0, Rect(0, 0, 120, 16));
    EXPECT_TRUE(Only(clSilver, 0, 0, 140, 2)) << "a bar wider than the surface covers it";
    // Seventeen rows, because the silver field goes one row below the 16 of the item.
    EXPECT_TRUE(Only(clSilver, 0, 0, 3, 17));
    EXPECT_TRUE(Only(clGray, 3, 2, 140, 3)) << "the swatch outline runs off the surface";
}

// The closed outline of the marker inside a swatch at (0, 0)-(120, 16).
const std::vector<TPoint> MarkerOutline{
    {5, 4},  {5, 5},  {5, 6},  {5, 7},  {5, 8},  {5, 9},  {5, 10}, {5, 11}, {6, 11}, {7, 11},
    {8, 11}, {9, 10}, {10, 9}, {11, 8}, {11, 7}, {10, 6}, {9, 5},  {8, 4},  {7, 4},  {6, 4}};

// A swatch colour and the pen colour its marker must be drawn with.
struct MarkerCase {
    TColor color;
    TColor pen;
};

class ColSelMarker : public ColSelDraw, public testing::WithParamInterface<MarkerCase> {};

TEST_P(ColSelMarker, OutlineContrastsWithTheSwatch) {
    const MarkerCase& c = GetParam();
    sel.SetNumColors(1);
    // With one slot offered, a colour that is not found there is stored in slot 1. This lets one
    // setup serve all parameters, and the assertion below confirms it before pixels are read.
    sel.SetSelColor(c.color);
    ASSERT_EQ(sel.GetSlotColor(1), c.color);
    sel.SetSlotMarked(1, true);
    Draw(0, Rect(0, 0, 120, 16));
    for (const TPoint& p : MarkerOutline)
        EXPECT_EQ(At(p.x, p.y), c.pen) << p.x << "," << p.y;
    EXPECT_EQ(At(7, 7), c.color) << "inside the outline";
    EXPECT_EQ(At(12, 7), c.color) << "right of the point";
    EXPECT_EQ(At(3, 2), clBlack) << "swatch border";
    // The pen is black afterwards even where the marker was drawn in white.
    EXPECT_EQ(sel.GetCanvas().GetPen().GetColor(), clBlack);
}

// Greys 180 and 181 lie on either side of the switch from white to black. A plain mean of the
// channels would not explain the other rows: lime averages 85 and still needs a black pen, while
// the brighter mean of grey 180 needs a white one.
INSTANTIATE_TEST_SUITE_P(Contrast, ColSelMarker,
                         testing::Values(MarkerCase{0xB4B4B4, clWhite}, // grey 180
                                         MarkerCase{0xB5B5B5, clBlack}, // grey 181
                                         MarkerCase{clLime, clBlack},
                                         MarkerCase{clFuchsia, clBlack},
                                         MarkerCase{clBlue, clWhite}, MarkerCase{clRed, clWhite},
                                         MarkerCase{clWhite, clBlack},
                                         MarkerCase{clNavy, clWhite}));

TEST_F(ColSelDraw, MarkerNeedsAMarkedSlotAWideBarAndTheEnabledLook) {
    struct Case {
        const char* what;
        bool marked;
        int width;
        bool enabled;
        TColor atEdge; // pixel (5, 6), on the outline when it is drawn
    };
    // Width 12 is the smallest that shows the marker and 11 is one short. On a white swatch the
    // marker is black, so black at the probed pixel means it was drawn, and white or silver that
    // it was not.
    const Case cases[] = {
        {"unmarked", false, 30, true, clWhite},
        {"bar too narrow", true, 11, true, clWhite},
        {"narrowest bar with marker", true, 12, true, clBlack},
        {"disabled", true, 30, false, clSilver},
    };
    for (const Case& c : cases) {
        // A fresh selector for each row keeps marks, width and enabled state from carrying over.
        TColSel s(nullptr);
        s.SetNumColors(20);
        s.SetSelColor(clWhite);
        // Slot 16 is the clWhite slot selected above, and it is drawn below as item 15.
        s.SetSlotMarked(16, c.marked);
        s.SetColorBarWidth(c.width);
        s.SetEnabled(c.enabled);
        Fill(bmp, 140, 26, Untouched);
        s.GetCanvas().SetSurface(bmp.GetCanvas().GetSurface());
        s.DrawItem(15, Rect(0, 0, 120, 16), {});
        EXPECT_EQ(At(5, 6), c.atEdge) << c.what;
    }
}

} // namespace
} // namespace qel
