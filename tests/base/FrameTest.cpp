// DrawFrame on small bitmaps: which pixel each frame style colours, what the
// canvas keeps afterwards, and that degenerate or extreme rectangles are safe.
#include "components/base/Qel_qelbase.h"

#include "toolkit/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace qel;

namespace {

// Distinct colours for the five roles, so a swapped role shows.
constexpr TColor Highlight = 0x0000A1;
constexpr TColor Light = 0x0000A2;
constexpr TColor Shadow = 0x0000A3;
constexpr TColor DarkShadow = 0x0000A4;
constexpr TColor Line = 0x0000A5;
// Differs from all five roles, so a pixel the frame left alone can be told from one it drew.
constexpr TColor Background = 0x123456;

// A bitmap filled with Background, plus a shorthand that passes the role colours to DrawFrame in a
// fixed order.
struct FrameBitmap {
    TBitmap bitmap;
    FrameBitmap(int w, int h) {
        bitmap.SetWidth(w);
        bitmap.SetHeight(h);
        bitmap.GetCanvas().GetBrush().SetColor(Background);
        bitmap.GetCanvas().FillRect({0, 0, w, h});
    }
    // The right and bottom edges are inclusive: a frame round a whole bitmap 7 pixels wide has l =
    // 0 and r = 6.
    void Draw(TFrameStyle style, int l, int t, int r, int b) {
        DrawFrame(bitmap.GetCanvas(), style, l, t, r, b, Highlight, Light, Shadow, DarkShadow,
                  Line);
    }
    TColor At(int x, int y) const { return bitmap.GetCanvas().GetPixel(x, y); }
};

// Rows of role digits: 1 outer top-left, 2 outer bottom-right, 3 inner
// top-left, 4 inner bottom-right, '.' untouched.
const std::vector<std::string> BevelOn7x6 = {
    "1111111", //
    "1333332", //
    "13...42", //
    "13...42", //
    "1444442", //
    "2222222",
};

struct BevelCase {
    TFrameStyle style;
    // Indexed by role digit minus one, so '4' in a picture reads roles[3].
    TColor roles[4]; // outer TL, outer BR, inner TL, inner BR
};

// Lowered and raised use four different colours. Embossed and engraved use only Highlight and
// Shadow, with the inner ring swapping the two colours of the outer one.
const BevelCase BevelCases[] = {
    {fsLowered, {Shadow, Highlight, DarkShadow, Light}},
    {fsRaised, {Highlight, DarkShadow, Light, Shadow}},
    {fsEmbossed, {Highlight, Shadow, Shadow, Highlight}},
    {fsEngraved, {Shadow, Highlight, Highlight, Shadow}},
};

} // namespace

TEST(DrawFrame, BevelStylesColourTheirTwoRingsOn7x6) {
    for (const BevelCase& c : BevelCases) {
        SCOPED_TRACE(int(c.style));
        FrameBitmap f(7, 6);
        f.Draw(c.style, 0, 0, 6, 5);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x) {
                const char role = BevelOn7x6[y][x];
                // For example, the top right corner (6, 0) holds '1' and takes the outer top-left
                // colour, while the bottom left corner (0, 5) holds '2' and takes the outer
                // bottom-right colour.
                const TColor want = role == '.' ? Background : c.roles[role - '1'];
                EXPECT_EQ(f.At(x, y), want) << "pixel (" << x << ", " << y << ")";
            }
        // The pen is left in the inner bottom-right colour, a side effect that callers can see.
        EXPECT_EQ(f.bitmap.GetCanvas().GetPen().GetColor(), c.roles[3]);
    }
}

// The outer ring alone would cover all four pixels. The inner ring's rectangle is already inverted
// at this size, yet its colours must still end up at (1, 0) and (0, 1), on top of the outer ring.
TEST(DrawFrame, RaisedOnTwoByTwoLeavesOneRoleInEachPixel) {
    FrameBitmap f(2, 2);
    f.Draw(fsRaised, 0, 0, 1, 1);
    EXPECT_EQ(f.At(0, 0), Highlight);
    EXPECT_EQ(f.At(1, 0), Light);
    EXPECT_EQ(f.At(0, 1), Shadow);
    EXPECT_EQ(f.At(1, 1), DarkShadow);
}

TEST(DrawFrame, SinglePixelRectangle) {
    for (const BevelCase& c : BevelCases) {
        SCOPED_TRACE(int(c.style));
        FrameBitmap f(3, 3);
        f.Draw(c.style, 1, 1, 1, 1);
        // With both rings collapsed onto one pixel, the outer bottom-right colour is the one that
        // remains.
        EXPECT_EQ(f.At(1, 1), c.roles[1]);
    }
    FrameBitmap simple(3, 3);
    // A simple frame whose corners coincide draws nothing at all, unlike the bevels above.
    simple.Draw(fsSimple, 1, 1, 1, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(simple.At(x, y), Background);
}

TEST(DrawFrame, SimpleDrawsTheClosedBorderOnly) {
    FrameBitmap f(6, 5);
    f.Draw(fsSimple, 1, 1, 4, 3);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // The rectangle covers columns 1 to 4 and rows 1 to 3, so only (2, 2) and (3, 2) lie
            // inside the border. They and everything outside must stay untouched.
            const bool border =
                (x == 1 || x == 4 || y == 1 || y == 3) && x >= 1 && x <= 4 && y >= 1 && y <= 3;
            EXPECT_EQ(f.At(x, y), border ? Line : Background) << "pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(f.bitmap.GetCanvas().GetPen().GetColor(), Line);
}

TEST(DrawFrame, NoneAndUnknownStylesLeaveTheCanvasAlone) {
    for (TFrameStyle style : {fsNone, TFrameStyle(6), TFrameStyle(255)}) {
        FrameBitmap f(4, 4);
        // Pen colour and position get unusual values first, so a style that moves or recolours the
        // pen without drawing is caught too.
        f.bitmap.GetCanvas().GetPen().SetColor(0x00ABCDEF);
        f.bitmap.GetCanvas().MoveTo(2, 3);
        f.Draw(style, 0, 0, 3, 3);
        EXPECT_EQ(f.bitmap.GetCanvas().GetPen().GetColor(), 0x00ABCDEF);
        EXPECT_EQ(f.bitmap.GetCanvas().GetPenPos(), Point(2, 3));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(f.At(x, y), Background);
    }
}

TEST(DrawFrame, KeepsPenWidthStyleModeAndBrush) {
    FrameBitmap f(5, 5);
    TCanvas& canvas = f.bitmap.GetCanvas();
    // Changed from the Background left by the fill, so a brush that was reset or reused for
    // drawing would show. Of the pen, only width, style and mode must survive; its colour does
    // change.
    canvas.GetBrush().SetColor(0x00777777);
    f.Draw(fsEngraved, 0, 0, 4, 4);
    EXPECT_EQ(canvas.GetPen().GetWidth(), 1);
    EXPECT_EQ(canvas.GetPen().GetStyle(), psSolid);
    EXPECT_EQ(canvas.GetPen().GetMode(), pmCopy);
    EXPECT_EQ(canvas.GetBrush().GetColor(), 0x00777777);
}

TEST(DrawFrame, ExtremeAndInvertedRectanglesAreClipped) {
    // Edges at the ends of the int range: the ring segments that reach past the
    // rectangle must neither overflow nor touch memory outside the bitmap.
    FrameBitmap f(4, 4);
    // The bitmap is not cleared between calls, so the check at the end depends on order:
    // fsEngraved must stay last in the list, and the 3..0 call last in the body.
    for (TFrameStyle style : {fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved}) {
        f.Draw(style, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        f.Draw(style, INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        f.Draw(style, 3, 3, 0, 0);
    }
    // The last call, inverted 3..0, still draws its outer bottom-right row (row
    // 0 here) in the outer bottom-right colour of fsEngraved.
    EXPECT_EQ(f.At(1, 0), Highlight);
}

// Rings two pixels wide: each ring of the 7 x 6 picture doubled inwards, the
// top-right and bottom-left corners of a thick ring split on the diagonal.
TEST(DrawFrameRings, BevelStylesDrawEachRingTwoPixelsWide) {
    // Two rings of two pixels take 8 of the 10 columns and 8 of the 9 rows, which leaves (4, 4)
    // and (5, 4) untouched. In the top right corner (8, 1) is still top-left colour while (9, 1)
    // is already bottom-right.
    const std::vector<std::string> BevelOn10x9 = {
        "1111111111", //
        "1111111112", //
        "1133333322", //
        "1133333422", //
        "1133..4422", //
        "1134444422", //
        "1144444422", //
        "1222222222", //
        "2222222222",
    };
    for (const BevelCase& c : BevelCases) {
        SCOPED_TRACE(int(c.style));
        FrameBitmap f(10, 9);
        // The rectangle is inclusive as in DrawFrame, and the last argument is the ring width in
        // pixels.
        DrawFrameRings(f.bitmap.GetCanvas(), c.style, 0, 0, 9, 8, Highlight, Light, Shadow,
                       DarkShadow, Line, 2);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 10; ++x) {
                const char role = BevelOn10x9[y][x];
                const TColor want = role == '.' ? Background : c.roles[role - '1'];
                EXPECT_EQ(f.At(x, y), want) << "pixel (" << x << ", " << y << ")";
            }
        EXPECT_EQ(f.bitmap.GetCanvas().GetPen().GetColor(), c.roles[3]);
    }
}

TEST(DrawFrameRings, WidthOneIsDrawFrameAndSimpleGetsThickOutline) {
    for (TFrameStyle style : {fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved}) {
        SCOPED_TRACE(int(style));
        FrameBitmap plain(7, 6);
        plain.Draw(style, 0, 0, 6, 5);
        FrameBitmap rings(7, 6);
        DrawFrameRings(rings.bitmap.GetCanvas(), style, 0, 0, 6, 5, Highlight, Light, Shadow,
                       DarkShadow, Line, 1);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(rings.At(x, y), plain.At(x, y)) << "pixel (" << x << ", " << y << ")";
        // Width one must match DrawFrame in where the pen ends up as well as in the pixels.
        EXPECT_EQ(rings.bitmap.GetCanvas().GetPenPos(), plain.bitmap.GetCanvas().GetPenPos());
    }
    FrameBitmap thick(8, 8);
    DrawFrameRings(thick.bitmap.GetCanvas(), fsSimple, 0, 0, 7, 7, Highlight, Light, Shadow,
                   DarkShadow, Line, 3);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The outline grows inwards: 8 - 2 * 3 leaves a hole of 2 x 2 pixels at columns and
            // rows 3 and 4.
            const bool border = x < 3 || y < 3 || x > 4 || y > 4;
            EXPECT_EQ(thick.At(x, y), border ? Line : Background) << x << ", " << y;
        }
}
