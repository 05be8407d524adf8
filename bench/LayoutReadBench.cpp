// Benchmark of stored layouts with many components: reading a form of N
// controls of one kind (labels, buttons, edits, number fields, combo boxes,
// colour selectors) or a radio group of N items into a new form and
// destroying it, and writing the form of N labels. The largest N is the
// reader's limit (LayoutReader.h). Runs under Qt's offscreen platform, with
// no event loop between reading and destroying.
//
// Every kind grows about linearly with N. What remains above it is Qt's: a
// new widget posts itself a polish request, and destroying a widget whose
// request is still pending searches all of the thread's posted events.
#include "components/ComponentClasses.h"
#include "toolkit/controls/Form.h"
#include "toolkit/streaming/LayoutReader.h"
#include "toolkit/streaming/LayoutWriter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace qel::bench {

namespace {

std::string LabelsLayout(int count) {
    std::string text = "object Big: TForm\n  ClientHeight = 400\n  ClientWidth = 600\n";
    for (int k = 0; k < count; ++k) {
        const std::string n = std::to_string(k);
        text += "  object Label" + n + ": TLabel\n    Left = " + std::to_string(k % 600) +
                "\n    Top = " + std::to_string(k % 400) + "\n    Caption = 'Label " + n +
                "'\n  end\n";
    }
    return text + "end\n";
}

// N windowed controls of one class, each with its place in the tab order and
// the given further properties.
std::string WindowedLayout(int count, const std::string& className, const std::string& more) {
    std::string text = "object Big: TForm\n  ClientHeight = 400\n  ClientWidth = 600\n";
    for (int k = 0; k < count; ++k) {
        const std::string n = std::to_string(k);
        text += "  object Control" + n + ": " + className +
                "\n    Left = " + std::to_string(k % 600) +
                "\n    Top = " + std::to_string(k % 400) + "\n    TabOrder = " + n + "\n" + more +
                "  end\n";
    }
    return text + "end\n";
}

std::string RadioItemsLayout(int count) {
    std::string text = "object Big: TForm\n  object Group: TRadioGroup\n    Items = (\n";
    for (int k = 0; k < count; ++k)
        text += "      'Item " + std::to_string(k) + "'\n";
    return text + "    )\n  end\nend\n";
}

// Sizes doubling from 1000, then the reader's limit, for the complexity fit.
template <int Limit> void DoublingUpTo(benchmark::internal::Benchmark* b) {
    for (int n = 1000; n <= 8000; n *= 2)
        b->Arg(n);
    b->Arg(Limit)->Unit(benchmark::kMillisecond)->Complexity();
}

void ReadAndDestroy(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        TForm form(nullptr);
        ReadLayout(form, text);
        benchmark::DoNotOptimize(form.GetComponentCount());
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(text.size());
}

void BM_ReadLabels(benchmark::State& state) {
    ReadAndDestroy(state, LabelsLayout(int(state.range(0))));
}
BENCHMARK(BM_ReadLabels)->Apply(DoublingUpTo<MaxLayoutComponents>);

void BM_WriteLabels(benchmark::State& state) {
    TForm form(nullptr);
    ReadLayout(form, LabelsLayout(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteLayout(form));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteLabels)->Apply(DoublingUpTo<MaxLayoutComponents>);

void BM_ReadButtons(benchmark::State& state) {
    ReadAndDestroy(state,
                   WindowedLayout(int(state.range(0)), "TBitBtn", "    Caption = 'Button'\n"));
}
BENCHMARK(BM_ReadButtons)->Apply(DoublingUpTo<MaxLayoutComponents>);

void BM_ReadEdits(benchmark::State& state) {
    ReadAndDestroy(state, WindowedLayout(int(state.range(0)), "TEdit", "    Text = 'Edit'\n"));
}
BENCHMARK(BM_ReadEdits)->Apply(DoublingUpTo<MaxLayoutComponents>);

void BM_ReadComboBoxes(benchmark::State& state) {
    ReadAndDestroy(state, WindowedLayout(int(state.range(0)), "TComboBox",
                                         "    Items = (\n      'One'\n      'Two')\n"));
}
BENCHMARK(BM_ReadComboBoxes)->Apply(DoublingUpTo<MaxLayoutComponents>);

void BM_ReadColourSelectors(benchmark::State& state) {
    ReadAndDestroy(state, WindowedLayout(int(state.range(0)), "TColSel", "    NumColors = 20\n"));
}
BENCHMARK(BM_ReadColourSelectors)->Apply(DoublingUpTo<MaxLayoutComponents>);

void BM_ReadNumberFields(benchmark::State& state) {
    ReadAndDestroy(state, WindowedLayout(int(state.range(0)), "TNumIO", "    Text = '1'\n"));
}
BENCHMARK(BM_ReadNumberFields)->Apply(DoublingUpTo<MaxLayoutComponents>);

void BM_ReadRadioItems(benchmark::State& state) {
    ReadAndDestroy(state, RadioItemsLayout(int(state.range(0))));
}
BENCHMARK(BM_ReadRadioItems)->Apply(DoublingUpTo<MaxLayoutListItems>);

} // namespace

} // namespace qel::bench

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    qel::RegisterComponentClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
