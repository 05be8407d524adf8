// The row renderer (DrawGradient) against the painter's-order drawing
// (DrawGradientReference): for every fill type, grid mode and frame style, on
// sizes from one pixel to the demo panel and band counts from 1 to 255, both
// give the same pixels and leave the bitmap's canvas in the same state. The
// bitmaps start with a pattern, not white, so that a pixel one path leaves
// alone and the other overwrites shows; new bitmaps, whose white is written
// only when first reached, are checked as well.
#include "components/gradient/rows/RowRenderer.h"
#include "GradientTestSupport.h"
#include "components/gradient/reference/ReferenceDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

using namespace qel;
using namespace qel::test;

namespace {

struct TSize {
    int w, h;
};

const std::vector<TGradType> Fills = AllFillTypes();
constexpr std::array Grids{gmNone, gmHoriz, gmVert, gmBoth};
// Thin sizes (one or two pixels across, or a few, and long) take the paths
// for rows narrower than the bands and for long runs of alike rows.
constexpr std::array Sizes{
    TSize{1, 1},    TSize{2, 3},    TSize{3, 2},   TSize{4, 4},    TSize{5, 7},   TSize{8, 6},
    TSize{17, 16},  TSize{2, 101},  TSize{3, 80},  TSize{160, 3},  TSize{97, 1},  TSize{337, 273},
    TSize{1, 1031}, TSize{2, 1200}, TSize{5, 900}, TSize{1100, 1}, TSize{1300, 2}};
constexpr std::array Bands{1, 2, 3, 32, 255};

void Patterned(TBitmap& b, int w, int h) {
    b.SetWidth(w);
    b.SetHeight(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.GetScanLine(y)[x] = 0xFF000000u | std::uint32_t(x * 40503u + y * 9176u);
}

using Case = std::tuple<TGradType, TGridMode, TSize, int>;

enum class TStart { Patterned, New };

// Two bitmaps of the size, both patterned or both new.
void StartBoth(TBitmap& fast, TBitmap& reference, TSize size, TStart start) {
    if (start == TStart::Patterned) {
        Patterned(fast, size.w, size.h);
        Patterned(reference, size.w, size.h);
    } else {
        fast.SetSize(size.w, size.h);
        reference.SetSize(size.w, size.h);
    }
}

// Names the first pixel where got differs from want.
::testing::AssertionResult SamePixels(const TBitmap& got, const TBitmap& want, TSize size) {
    for (int y = 0; y < size.h; ++y) {
        const std::uint32_t* g = got.GetScanLine(y);
        const std::uint32_t* w = want.GetScanLine(y);
        const auto [gp, wp] = std::mismatch(g, g + size.w, w);
        if (gp != g + size.w)
            return ::testing::AssertionFailure()
                   << "pixel (" << gp - g << ", " << y << "): " << std::hex << *gp << " instead of "
                   << *wp;
    }
    return ::testing::AssertionSuccess();
}

void ExpectSameAsReference(TGradType type, TGridMode grid, TSize size, int bands, TFrameStyle frame,
                           TStart start = TStart::Patterned) {
    TGradFill fill(nullptr);
    fill.SetWidth(size.w);
    fill.SetHeight(size.h);
    fill.SetColorFirst(0x10E0F0);
    fill.SetColorLast(0xC03008);
    fill.SetFillType(type);
    fill.SetGridMode(grid);
    fill.SetGridColor(bands % 2 == 0 ? clBtnFace : 0x336699);
    fill.SetFrameStyle(frame);
    fill.SetNrColors(bands);

    TBitmap fast;
    TBitmap reference;
    StartBoth(fast, reference, size, start);
    fill.DrawGradient(fast);
    gradfill::DrawGradientReference(fill, reference);

    ASSERT_TRUE(SamePixels(fast, reference, size)) << "frame " << int(frame);
    const TCanvas& a = fast.GetCanvas();
    const TCanvas& b = reference.GetCanvas();
    EXPECT_EQ(a.GetBrush().GetColor(), b.GetBrush().GetColor());
    EXPECT_EQ(a.GetPen().GetColor(), b.GetPen().GetColor());
    EXPECT_EQ(a.GetPenPos(), b.GetPenPos());
}

class RowRendererTest : public ::testing::TestWithParam<Case> {};

TEST_P(RowRendererTest, GivesThePixelsAndCanvasStateOfThePaintersOrderDrawing) {
    const auto [type, grid, size, bands] = GetParam();
    // Every frame style meets every fill type and grid mode across the sizes.
    ExpectSameAsReference(type, grid, size, bands,
                          TFrameStyle((int(type) + int(grid) + size.w + bands) % 6));
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const auto [type, grid, size, bands] = info.param;
    return "Fill" + std::to_string(type) + "_Grid" + std::to_string(grid) + "_" +
           std::to_string(size.w) + "x" + std::to_string(size.h) + "_N" + std::to_string(bands);
}

INSTANTIATE_TEST_SUITE_P(AllFills, RowRendererTest,
                         ::testing::Combine(::testing::ValuesIn(Fills), ::testing::ValuesIn(Grids),
                                            ::testing::ValuesIn(Sizes), ::testing::ValuesIn(Bands)),
                         CaseName);

// On a new bitmap the row renderer writes the white itself where the fill
// leaves pixels untouched, as the canvas sees it; every row is then written
// in full, so thin bitmaps copy their runs of alike rows on.
TEST(RowRenderer, NewBitmapMatchesThePaintersOrderDrawing) {
    for (const TGradType type : Fills)
        for (const TGridMode grid : Grids)
            for (const TSize size :
                 {TSize{1, 1}, TSize{5, 7}, TSize{160, 3}, TSize{40, 31}, TSize{1, 3001},
                  TSize{2, 2000}, TSize{3, 1500}, TSize{2000, 2}})
                for (const int bands : {1, 3, 255})
                    ExpectSameAsReference(type, grid, size, bands, fsNone, TStart::New);
}

// The fan by rows: every small size, so that odd and even sides and radii that
// round from an exact half (3 x 4, 5 x 12, 8 x 15, 20 x 21) all meet every
// band count whose rays and chords fall differently; then mid sizes, larger
// and lopsided sizes, with and without a grid, and long sides; then narrow
// fans.
TEST(RowRenderer, FanMatchesThePaintersOrderDrawing) {
    for (int w = 1; w <= 24; ++w)
        for (int h = 1; h <= 24; ++h)
            for (const int bands : {1, 2, 3, 6, 32, 255})
                ExpectSameAsReference(gtRadial, gmNone, {w, h}, bands, fsNone);
    // Mid sizes: rays whose outline stops a pixel short of their band's
    // inside, outer bands closed by their chord where the ray misses a row,
    // and the rows next to the centre's.
    for (const TSize size : {TSize{120, 91}, TSize{91, 120}, TSize{200, 200}, TSize{201, 57}})
        for (const int bands : {5, 32, 100, 255})
            for (const TGridMode grid : {gmNone, gmVert})
                for (const TStart start : {TStart::Patterned, TStart::New})
                    ExpectSameAsReference(gtRadial, grid, size, bands, fsNone, start);
    for (const TSize size : {TSize{640, 480}, TSize{1001, 37}, TSize{33, 999}, TSize{801, 601},
                             TSize{1 << 20, 3}, TSize{1 << 22, 3}})
        for (const int bands : {1, 2, 3, 6, 255})
            for (const TGridMode grid : {gmNone, gmBoth})
                ExpectSameAsReference(gtRadial, grid, size, bands, fsNone);
    // Narrow fans, whose rows are alike for long stretches, and one just too
    // wide to be compared for them.
    for (const TSize size :
         {TSize{1, 6000}, TSize{2, 4001}, TSize{3, 2500}, TSize{64, 1500}, TSize{65, 1201}})
        for (const int bands : {1, 2, 6, 255})
            for (const TGridMode grid : {gmNone, gmHoriz, gmVert}) {
                ExpectSameAsReference(gtRadial, grid, size, bands, fsNone);
                ExpectSameAsReference(gtRadial, grid, size, bands, fsNone, TStart::New);
            }
    // A screen-sized fan, whose rows are mostly long runs of narrow bands.
    ExpectSameAsReference(gtRadial, gmNone, {3840, 2160}, 255, fsNone);
    ExpectSameAsReference(gtRadial, gmBoth, {3840, 2160}, 32, fsNone);
}

// Values outside the enumerations draw no fill or no grid on either path.
TEST(RowRenderer, OutOfRangeFillTypeAndGridModeMatchThePaintersOrderDrawing) {
    for (const TSize size : {TSize{1, 1}, TSize{5, 7}, TSize{40, 31}}) {
        ExpectSameAsReference(FirstInvalidFillType(), gmBoth, size, 3, fsRaised);
        ExpectSameAsReference(TGradType(200), gmNone, size, 3, fsNone);
        ExpectSameAsReference(gtEllipticFull, TGridMode(4), size, 32, fsSimple);
        ExpectSameAsReference(gtRadial, TGridMode(255), size, 2, fsEngraved);
    }
}

// A canvas that is not in its plain state (here a clip) is drawn through the
// canvas, so the result still matches, clip included.
TEST(RowRenderer, ClippedCanvasStillMatchesThePaintersOrderDrawing) {
    TGradFill fill(nullptr);
    fill.SetWidth(40);
    fill.SetHeight(30);
    fill.SetFillType(gtEllipticFit);
    fill.SetGridMode(gmBoth);
    TBitmap fast;
    TBitmap reference;
    Patterned(fast, 40, 30);
    Patterned(reference, 40, 30);
    fast.GetCanvas().SetClipRect(Rect(5, 4, 31, 22));
    reference.GetCanvas().SetClipRect(Rect(5, 4, 31, 22));
    fill.DrawGradient(fast);
    gradfill::DrawGradientReference(fill, reference);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(fast.GetScanLine(y)[x], reference.GetScanLine(y)[x]) << x << ", " << y;
    // Outside the clip the pattern is untouched.
    EXPECT_EQ(fast.GetScanLine(2)[2], 0xFF000000u | (2 * 40503u + 2 * 9176u));
}

} // namespace

// Grids of another pitch (a picture drawn at a device pixel ratio) by rows
// against the fill and grid drawn shape by shape, where the runs of alike rows
// must keep the pitch of the horizontal lines.
TEST(RowRenderer, GridOfAnotherPitchMatchesThePaintersOrderDrawing) {
    const gradfill::TColorRamp ramp(0x10E0F0, 0xC03008);
    for (const gradfill::TGridPitch pitch :
         {gradfill::TGridPitch{3, 1}, gradfill::TGridPitch{3, 2}, gradfill::TGridPitch{4, 2},
          gradfill::TGridPitch{6, 3}})
        for (const TGradType type : Fills)
            for (const TGridMode grid : {gmHoriz, gmVert, gmBoth})
                for (const TSize size : {TSize{5, 7}, TSize{17, 16}, TSize{2, 101}, TSize{1, 1031},
                                         TSize{3, 80}, TSize{160, 3}, TSize{2, 2000}})
                    for (const int bands : {3, 32})
                        for (const TStart start : {TStart::Patterned, TStart::New}) {
                            SCOPED_TRACE(testing::Message()
                                         << "pitch " << pitch.Pitch << "/" << pitch.Width
                                         << ", fill " << int(type) << ", grid " << int(grid) << ", "
                                         << size.w << " x " << size.h << ", N " << bands
                                         << (start == TStart::New ? ", new" : ""));
                            TBitmap fast;
                            TBitmap reference;
                            StartBoth(fast, reference, size, start);
                            ASSERT_TRUE(gradfill::DrawFillAndGridByRows(fast, type, bands, ramp,
                                                                        grid, clNavy, pitch));
                            gradfill::DrawFill(reference, type, bands, ramp);
                            gradfill::DrawGridLines(reference, grid, clNavy, pitch);
                            ASSERT_TRUE(SamePixels(fast, reference, size));
                            EXPECT_EQ(fast.GetCanvas().GetPenPos(),
                                      reference.GetCanvas().GetPenPos());
                        }
}

// Rows borrowed from a wider surface (a panel drawn in place in a window's
// back buffer) lie apart: runs of alike rows are copied on row by row, and
// the pixels beside the rows stay as they were.
TEST(RowRenderer, BorrowedRowsOfAWiderSurfaceGetThePixelsOfAnOwnBitmap) {
    constexpr std::uint32_t kBeside = 0xFF123456u;
    for (const TGradType type : Fills)
        for (const TGridMode grid : {gmNone, gmBoth})
            for (const TSize size :
                 {TSize{2, 2000}, TSize{3, 1500}, TSize{40, 31}, TSize{1, 3001}}) {
                SCOPED_TRACE(testing::Message() << "fill " << int(type) << ", grid " << int(grid)
                                                << ", " << size.w << " x " << size.h);
                TGradFill fill(nullptr);
                fill.SetWidth(size.w);
                fill.SetHeight(size.h);
                fill.SetFillType(type);
                fill.SetGridMode(grid);
                fill.SetNrColors(255);
                TBitmap own;
                own.SetSize(size.w, size.h);
                fill.DrawGradient(own);

                const int stride = size.w + 5;
                std::vector<std::uint32_t> surface(std::size_t(stride) * std::size_t(size.h),
                                                   kBeside);
                TBitmap borrowed;
                borrowed.BorrowPixels(surface.data(), size.w, size.h, stride);
                fill.DrawGradient(borrowed);
                for (int y = 0; y < size.h; ++y) {
                    const std::uint32_t* row =
                        surface.data() + std::size_t(y) * std::size_t(stride);
                    ASSERT_TRUE(std::equal(row, row + size.w, own.GetScanLine(y))) << "row " << y;
                    ASSERT_TRUE(std::all_of(row + size.w, row + stride,
                                            [](std::uint32_t p) { return p == kBeside; }))
                        << "beside row " << y;
                }
            }
}
