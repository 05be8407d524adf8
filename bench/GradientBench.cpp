// Benchmark of the gradient panel's renderer. For every fill type, the sizes
// 337 x 273, 1920 x 1080 and 3840 x 2160, 32 and 255 bands, and no grid or
// both grids, it times
//   qel       DrawGradient into a new bitmap, as Paint does (allocation included);
//   cairo     the same primitive calls on a new cairo image surface;
//   QPainter  the same primitive calls on a new QImage;
// and, once per size, the limit: one wmemset of the bitmap's pixels, and the
// floor: a new bitmap (allocated and set white, as Paint's is) whose rows are
// then each filled once, the least that any full-coverage fill costs; and,
// for every case, the run floor: the case's own picture replayed as its runs
// of equal pixels, precomputed, one row after the other, each run written
// once (a short one as one store of a few pixels, a long one by FillPixels),
// the least that writing that very picture costs. Before
// measuring it checks that the primitive scripts replayed on the toolkit's
// canvas give the renderer's pixels, so the peers really do the same work.
// After the run it prints a table of each case's time and its ratios.
//
// The thin rows time every fill, with 255 bands and no grid or both grids, on
// shapes of one area: the square 2048 x 2048, one column and one row of
// 2^22 pixels, and two columns and two rows of 2^21; each is set against the
// square of the same run and against one wmemset of as many pixels, as a
// thin bitmap should cost no more than a square one.
#include "PrimitiveScript.h"
#include "Replay.h"

#include "components/gradient/FillTypes.h"
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/raster/PixelRows.h"
#include "toolkit/streaming/EnumNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace qel::bench {

namespace {

struct TSize {
    int width;
    int height;
};

constexpr TSize Sizes[] = {{337, 273}, {1920, 1080}, {3840, 2160}};
constexpr int BandCounts[] = {32, 255};
constexpr TGridMode Grids[] = {gmNone, gmBoth};

// The thin shapes, each of the square's area; the square comes first.
constexpr TSize ThinSquare{2048, 2048};
constexpr TSize ThinShapes[] = {ThinSquare, {1, 1 << 22}, {1 << 22, 1}, {2, 1 << 21}, {1 << 21, 2}};
constexpr int ThinBands = 255;

std::string SizeName(TSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

std::string CaseName(const TGradientCase& c) {
    return std::string(EnumName(c.fill)) + "/" + SizeName({c.width, c.height}) + "/N" +
           std::to_string(c.bands) + "/" + (c.grid == gmNone ? "gmNone" : "gmBoth");
}

std::vector<TGradientCase> AllCases() {
    std::vector<TGradientCase> cases;
    for (const TSize s : Sizes)
        for (const gradfill::TFillType& fill : gradfill::FillTypes())
            for (const int bands : BandCounts)
                for (const TGridMode grid : Grids)
                    cases.push_back({fill.type, s.width, s.height, bands, grid});
    return cases;
}

std::vector<TGradientCase> ThinCases() {
    std::vector<TGradientCase> cases;
    for (const gradfill::TFillType& fill : gradfill::FillTypes())
        for (const TGridMode grid : Grids)
            for (const TSize s : ThinShapes)
                cases.push_back({fill.type, s.width, s.height, ThinBands, grid});
    return cases;
}

// The panel's own rendering of a case, by its fast renderer.
void Render(const TGradientCase& c, TBitmap& bitmap) {
    TGradFill fill(nullptr);
    Configure(fill, c);
    bitmap.SetWidth(c.width);
    bitmap.SetHeight(c.height);
    fill.DrawGradient(bitmap);
}

// Replays each script on a fresh bitmap at the demo size and compares it with
// the renderer; returns the number of cases that differ.
int CheckScripts(const std::vector<TGradientCase>& cases) {
    int differing = 0;
    for (const TGradientCase& c : cases) {
        if (c.width != Sizes[0].width)
            continue;
        TBitmap expected;
        Render(c, expected);
        TBitmap replayed;
        replayed.SetWidth(c.width);
        replayed.SetHeight(c.height);
        gradfill::Replay(ScriptOf(c), replayed.GetCanvas());
        for (int y = 0; y < c.height; ++y) {
            if (!std::equal(expected.GetScanLine(y), expected.GetScanLine(y) + c.width,
                            replayed.GetScanLine(y))) {
                std::printf("script differs from the renderer: %s, row %d\n", CaseName(c).c_str(),
                            y);
                ++differing;
                break;
            }
        }
    }
    return differing;
}

void BenchQel(benchmark::State& state, TGradientCase c) {
    TGradFill fill(nullptr);
    Configure(fill, c);
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.SetWidth(c.width);
        bitmap.SetHeight(c.height);
        fill.DrawGradient(bitmap);
        benchmark::DoNotOptimize(bitmap.GetScanLine(0));
    }
}

void BenchCairo(benchmark::State& state, TGradientCase c) {
    const std::vector<TPrimitive> script = ScriptOf(c);
    for (auto _ : state)
        DrawWithCairo(script, c.width, c.height);
    state.counters["primitives"] = double(script.size());
}

void BenchQPainter(benchmark::State& state, TGradientCase c) {
    const std::vector<TPrimitive> script = ScriptOf(c);
    for (auto _ : state)
        DrawWithQPainter(script, c.width, c.height);
    state.counters["primitives"] = double(script.size());
}

// A run of equal pixels of a picture: count pixels from offset on.
struct TPixelRun {
    std::uint32_t offset;
    std::uint32_t count;
    std::uint32_t pixel;
};

std::vector<TPixelRun> RunsOf(const TBitmap& bitmap) {
    std::vector<TPixelRun> runs;
    const int W = bitmap.GetWidth();
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        const std::uint32_t* row = bitmap.GetScanLine(y);
        for (int x = 0; x < W;) {
            const int end = int(
                std::find_if(row + x, row + W, [&](std::uint32_t p) { return p != row[x]; }) - row);
            runs.push_back({std::uint32_t(std::size_t(y) * std::size_t(W) + std::size_t(x)),
                            std::uint32_t(end - x), row[x]});
            x = end;
        }
    }
    return runs;
}

// Runs this short are written as one store of this many pixels, which the
// runs after them then overwrite; the bitmap has as many spare pixels at its
// end for the last run.
constexpr std::uint32_t kShortRun = 8;

void BenchRuns(benchmark::State& state, TGradientCase c) {
    TBitmap picture;
    Render(c, picture);
    const std::vector<TPixelRun> runs = RunsOf(picture);
    std::vector<std::uint32_t> pixels(std::size_t(c.width) * std::size_t(c.height) + kShortRun);
    for (auto _ : state) {
        for (const TPixelRun& run : runs) {
            std::uint32_t* const first = pixels.data() + run.offset;
            if (run.count <= kShortRun) {
                std::uint32_t block[kShortRun];
                std::fill_n(block, kShortRun, run.pixel);
                std::memcpy(first, block, sizeof block);
            } else {
                FillPixels(first, run.count, run.pixel);
            }
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["runs"] = double(runs.size());
}

void BenchLimit(benchmark::State& state, TSize s) {
    const std::size_t count = std::size_t(s.width) * std::size_t(s.height);
    std::vector<wchar_t> pixels(count);
    for (auto _ : state) {
        std::wmemset(pixels.data(), wchar_t(0xFF336699), count);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(count * 4));
}

// A benchmark's name without the settings that the library appends to it.
std::string CaseOf(const std::string& benchmarkName) {
    return benchmarkName.substr(0, benchmarkName.find("/min_time:"));
}

void BenchFloor(benchmark::State& state, TSize s) {
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.SetWidth(s.width);
        bitmap.SetHeight(s.height);
        for (int y = 0; y < s.height; ++y)
            FillPixels(bitmap.GetScanLine(y), std::size_t(s.width), 0xFF336699u);
        benchmark::DoNotOptimize(bitmap.GetScanLine(0));
    }
}

// Collects each case's time per iteration, in seconds, by benchmark name: of
// a case run more than once, the best run, as other work on a shared machine
// only ever slows a run down.
class TCollectingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double perIteration = run.real_accumulated_time / double(run.iterations);
            const auto [it, added] = seconds.emplace(CaseOf(run.benchmark_name()), perIteration);
            if (!added)
                it->second = std::min(it->second, perIteration);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

double Find(const std::map<std::string, double>& m, const std::string& name) {
    const auto it = m.find(name);
    return it == m.end() ? 0 : it->second;
}

void PrintTable(const std::vector<TGradientCase>& cases,
                const std::map<std::string, double>& seconds) {
    std::printf("\n%-16s %-10s %4s %-6s %10s %8s %8s %9s %8s %10s %8s %10s %8s\n", "fill", "size",
                "N", "grid", "qel ms", "/limit", "/floor", "runs ms", "/runs", "cairo ms",
                "qel/cai", "QPaint ms", "qel/QP");
    std::string lastSize;
    for (const TGradientCase& c : cases) {
        const std::string size = SizeName({c.width, c.height});
        const std::string name = CaseName(c);
        const double qel = Find(seconds, "qel/" + name);
        const double limit = Find(seconds, "limit/" + size);
        const double floorTime = Find(seconds, "floor/" + size);
        const double runs = Find(seconds, "runs/" + name);
        const double cairo = Find(seconds, "cairo/" + name);
        const double qpainter = Find(seconds, "QPainter/" + name);
        if (qel == 0)
            continue; // filtered out of this run
        if (size != lastSize) {
            std::printf("-- %s: limit (wmemset) %.3f ms, %.1f GB/s; floor (new white bitmap, each "
                        "row filled once) %.3f ms\n",
                        size.c_str(), limit * 1e3,
                        limit > 0 ? double(c.width) * c.height * 4 / limit / 1e9 : 0.0,
                        floorTime * 1e3);
            lastSize = size;
        }
        auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        std::printf(
            "%-16s %-10s %4d %-6s %10.3f %8.2f %8.2f %9.3f %8.2f %10.3f %8.3f %10.3f %8.3f\n",
            EnumNames<TGradType>()[c.fill], size.c_str(), c.bands,
            c.grid == gmNone ? "none" : "both", qel * 1e3, ratio(qel, limit), ratio(qel, floorTime),
            runs * 1e3, ratio(qel, runs), cairo * 1e3, ratio(qel, cairo), qpainter * 1e3,
            ratio(qel, qpainter));
    }
    std::printf("\n/limit: qel time over one wmemset of the same pixels; /floor: over a new white "
                "bitmap with each row filled once; /runs: over the run floor, the case's own "
                "runs of equal pixels replayed into a bitmap, each written once; qel/cai and "
                "qel/QP: qel time over the peer's time for the same primitives (below 1 = qel "
                "faster).\n");
    std::printf("The run floor is no bound for fills that copy alike rows on or write the grid's "
                "columns in pairs instead of run by run: they may come in under it, and that is "
                "fine.\n");
}

void PrintThinTable(const std::map<std::string, double>& seconds) {
    const double limit = Find(seconds, "limit/" + SizeName(ThinSquare));
    std::printf("\n-- thin shapes of %d pixels, N%d: limit (wmemset) %.3f ms\n",
                ThinSquare.width * ThinSquare.height, ThinBands, limit * 1e3);
    std::printf("%-16s %-6s %-12s %10s %8s %8s\n", "fill", "grid", "shape", "qel ms", "/square",
                "/limit");
    for (const TGradientCase& c : ThinCases()) {
        const double qel = Find(seconds, "thin/" + CaseName(c));
        TGradientCase square = c;
        square.width = ThinSquare.width;
        square.height = ThinSquare.height;
        const double peer = Find(seconds, "thin/" + CaseName(square));
        if (qel == 0)
            continue; // filtered out of this run
        auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        std::printf("%-16s %-6s %-12s %10.3f %8.2f %8.2f\n", EnumNames<TGradType>()[c.fill],
                    c.grid == gmNone ? "none" : "both", SizeName({c.width, c.height}).c_str(),
                    qel * 1e3, ratio(qel, peer), ratio(qel, limit));
    }
    std::printf("\n/square: the shape's time over the square's of the same area and run; "
                "/limit: over one wmemset of as many pixels.\n");
}

} // namespace

} // namespace qel::bench

int main(int argc, char** argv) {
    using namespace qel::bench;
    benchmark::Initialize(&argc, argv);
    const std::vector<TGradientCase> cases = AllCases();
    const int differing = CheckScripts(cases);
    std::printf("primitive scripts checked against the renderer at %s: %s\n",
                SizeName(Sizes[0]).c_str(),
                differing == 0 ? "all identical" : "SOME DIFFER (peers do other work)");

    // The limit and the floor are measured before the cases and again after
    // them, as the memory's speed on a shared machine drifts during a run;
    // the table takes the better of the two, which only makes the ratios
    // stricter.
    const auto registerLimitAndFloor = [] {
        benchmark::RegisterBenchmark(("limit/" + SizeName(ThinSquare)).c_str(), BenchLimit,
                                     ThinSquare)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.1);
        for (const TSize s : Sizes) {
            benchmark::RegisterBenchmark(("limit/" + SizeName(s)).c_str(), BenchLimit, s)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.1);
            benchmark::RegisterBenchmark(("floor/" + SizeName(s)).c_str(), BenchFloor, s)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.1);
        }
    };
    registerLimitAndFloor();
    for (const TGradientCase& c : cases) {
        // The peers' heaviest cases take a good part of a second per call.
        const double minTime = c.width > 2000 ? 0.05 : 0.1;
        const std::string name = CaseName(c);
        benchmark::RegisterBenchmark(("qel/" + name).c_str(), BenchQel, c)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(minTime);
        benchmark::RegisterBenchmark(("runs/" + name).c_str(), BenchRuns, c)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(minTime);
        benchmark::RegisterBenchmark(("cairo/" + name).c_str(), BenchCairo, c)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(minTime);
        benchmark::RegisterBenchmark(("QPainter/" + name).c_str(), BenchQPainter, c)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(minTime);
    }
    for (const TGradientCase& c : ThinCases())
        benchmark::RegisterBenchmark(("thin/" + CaseName(c)).c_str(), BenchQel, c)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.1);
    registerLimitAndFloor();
    TCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(cases, reporter.seconds);
    PrintThinTable(reporter.seconds);
    benchmark::Shutdown();
    return 0;
}
