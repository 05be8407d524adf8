// Benchmark of the paint path of the demo-sized gradient panel (337 x 273)
// inside a real form under Qt's offscreen platform: one property change, from
// the setter through the toolkit's paint cycle (ProcessMessages) to the pixels
// in the form's back buffer. Each iteration changes the first colour, and the
// run checks that the back buffer shows the new colour afterwards, so a paint
// that did not happen cannot pass for a fast one. Counters: paints per
// iteration, and allocations of exactly one panel bitmap's size per paint,
// counted by a global operator new.
//
// Qt fixes a process's device pixel ratio when the application starts, so the
// comparison of ratios 1 and 2 in one run paints the panel the way the form's
// paint cycle does, into a back buffer of the device size at that ratio, without
// the form around it: the panel's whole Paint, from the device-sized render to
// the copy into the buffer.
#include "components/gradient/FillTypes.h"
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/Form.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/PixelFormat.h"
#include "toolkit/streaming/EnumNames.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr int PanelWidth = 337;
constexpr int PanelHeight = 273;
constexpr std::size_t PanelBitmapBytes = std::size_t(PanelWidth) * PanelHeight * 4;

std::atomic<std::int64_t> panelSizedAllocations{0};

} // namespace

void* operator new(std::size_t size) {
    if (size == PanelBitmapBytes)
        ++panelSizedAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace qel::bench {

namespace {

std::vector<std::int64_t> EveryFillType() {
    std::vector<std::int64_t> types;
    for (const gradfill::TFillType& fill : gradfill::FillTypes())
        types.push_back(fill.type);
    return types;
}

// Every fill type at both band counts, the arguments of each benchmark here.
void EveryFillAndBandCount(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({EveryFillType(), {32, 255}})
        ->ArgNames({"fill", "N"})
        ->Unit(benchmark::kMicrosecond);
}

// The demo's large panel on a form of its own.
struct TDemoForm {
    TDemoForm() {
        form.SetClientWidth(360);
        form.SetClientHeight(300);
        panel = new TGradFill(&form);
        panel->SetParent(&form);
        panel->SetBounds(8, 8, PanelWidth, PanelHeight);
        panel->OnPaint = [this](TObject*) { ++paints; };
        form.Show();
        for (int i = 0; i < 5; ++i)
            Application->ProcessMessages();
    }
    // The back buffer's colour at the panel's top-left pixel (0x00BBGGRR).
    TColor PanelCorner() const { return raster::FromPixel(form.GetBackBuffer().GetScanLine(8)[8]); }

    TForm form{nullptr};
    TGradFill* panel = nullptr;
    std::int64_t paints = 0;
};

// Whether the panel's top-left pixel shows its first colour at the settings,
// as the renderer draws it alone: the fills built around the centre show a
// band there instead.
bool CornerShowsFirstColor(TGradType type, int bands) {
    for (const TColor first : {TColor(0x0000FF), TColor(0x00FF00)}) {
        TGradFill panel(nullptr);
        panel.SetWidth(PanelWidth);
        panel.SetHeight(PanelHeight);
        panel.SetFillType(type);
        panel.SetNrColors(bands);
        panel.SetColorFirst(first);
        TBitmap bitmap;
        bitmap.SetSize(PanelWidth, PanelHeight);
        panel.DrawGradient(bitmap);
        if (bitmap.GetCanvas().GetPixel(0, 0) != first)
            return false;
    }
    return true;
}

void BenchPropertyChangeToBackBuffer(benchmark::State& state) {
    TDemoForm demo;
    demo.panel->SetFillType(TGradType(state.range(0)));
    demo.panel->SetNrColors(int(state.range(1)));
    Application->ProcessMessages();
    const bool cornerIsFirst =
        CornerShowsFirstColor(TGradType(state.range(0)), int(state.range(1)));
    const std::int64_t paintsBefore = demo.paints;
    const std::int64_t allocationsBefore = panelSizedAllocations;
    std::int64_t stale = 0;
    TColor color = 0x0000FF;
    for (auto _ : state) {
        color = color == 0x0000FF ? 0x00FF00 : 0x0000FF;
        demo.panel->SetColorFirst(color);
        Application->ProcessMessages();
        if (cornerIsFirst && demo.PanelCorner() != color)
            ++stale;
    }
    const auto iterations = double(state.iterations());
    const double paints = double(demo.paints - paintsBefore);
    state.counters["paints/iter"] = paints / iterations;
    state.counters["bitmap_allocs/paint"] =
        paints > 0 ? double(panelSizedAllocations - allocationsBefore) / paints : 0;
    state.counters["stale_frames"] = double(stale);
    state.SetLabel(EnumNames<TGradType>()[state.range(0)]);
}

BENCHMARK(BenchPropertyChangeToBackBuffer)->Apply(EveryFillAndBandCount)->MinTime(0.2);

// The renderer alone into a new bitmap of the same size, for comparison.
void BenchDrawGradientAlone(benchmark::State& state) {
    TGradFill panel(nullptr);
    panel.SetWidth(PanelWidth);
    panel.SetHeight(PanelHeight);
    panel.SetFillType(TGradType(state.range(0)));
    panel.SetNrColors(int(state.range(1)));
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.SetWidth(PanelWidth);
        bitmap.SetHeight(PanelHeight);
        panel.DrawGradient(bitmap);
        benchmark::DoNotOptimize(bitmap.GetScanLine(0));
    }
    state.SetLabel(EnumNames<TGradType>()[state.range(0)]);
}

BENCHMARK(BenchDrawGradientAlone)->Apply(EveryFillAndBandCount)->MinTime(0.1);

// Every fill type at both band counts, at device pixel ratios 1 and 2.
void EveryFillAndBandCountAtBothRatios(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({EveryFillType(), {32, 255}, {1, 2}})
        ->ArgNames({"fill", "N", "ratio"})
        ->Unit(benchmark::kMicrosecond);
}

void BenchPanelPaintAtRatio(benchmark::State& state) {
    const double ratio = double(state.range(2));
    // The demo panel at (8, 8) on a 360 x 300 form, as in the form benchmark.
    TBitmap buffer;
    buffer.SetDevicePixelRatio(ratio);
    const TRect client = buffer.GetCanvas().ToDevice(Rect(0, 0, 360, 300));
    buffer.SetSize(client.Width(), client.Height());
    TGradFill panel(nullptr);
    panel.SetBounds(8, 8, PanelWidth, PanelHeight);
    panel.SetFillType(TGradType(state.range(0)));
    panel.SetNrColors(int(state.range(1)));
    TCanvas& canvas = panel.GetCanvas();
    canvas.SetSurface(
        {buffer.GetScanLine(0), buffer.GetWidth(), buffer.GetHeight(), buffer.GetWidth(), ratio});
    canvas.SetOrigin({8, 8});
    canvas.SetClipRect(Rect(0, 0, PanelWidth, PanelHeight));
    TColor color = 0x0000FF;
    for (auto _ : state) {
        color = color == 0x0000FF ? 0x00FF00 : 0x0000FF;
        panel.SetColorFirst(color);
        panel.Paint();
        benchmark::DoNotOptimize(buffer.GetScanLine(0));
    }
    state.SetLabel(EnumNames<TGradType>()[state.range(0)]);
}

BENCHMARK(BenchPanelPaintAtRatio)->Apply(EveryFillAndBandCountAtBothRatios)->MinTime(0.1);

} // namespace

} // namespace qel::bench

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform says so each time a form is shown; it would
    // interleave with the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!message.contains("does not support raise"))
            std::fprintf(stderr, "%s: %s\n", type == QtDebugMsg ? "debug" : "warning",
                         qPrintable(message));
    });
    qel::TApplication application(nullptr);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
