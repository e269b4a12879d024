// The scenarios window with eight scenarios: keeping the eighth, and drawing the whole window,
// table and overlay chart, as the screen shows it; then the report with their table.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPixmap>

#include <memory>
#include <QTableWidget>
#include <QTemporaryDir>

#include "MenuGE.h"
#include "OffscreenBenchMain.h"
#include "Scenari.h"

namespace zorvanta {
namespace {

QueueInputs Inputs(std::int32_t duration) { return {800, 2000, 1000, duration}; }

TScenari* EightScenarios()
{
    auto* window = new TScenari('.', [](const std::function<void()>& command) { command(); },
                                [](ChartView&, const QString&) {});
    for (std::int32_t duration = 1; duration <= kMaxScenarios; ++duration)
        window->Keep(Inputs(duration), ComputeQueue(Inputs(duration)), std::nullopt);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Keeping the eighth scenario: the table and the chart's contents rebuilt (the last one is
// removed beforehand, untimed, to make room).
void KeepEighth(benchmark::State& state)
{
    std::unique_ptr<TScenari> window(EightScenarios());
    auto* table = window->findChild<QTableWidget*>("Scenari_TXT");
    for (auto _ : state) {
        state.PauseTiming();
        table->setCurrentCell(0, kMaxScenarios - 1);
        window->Rimuovi_BTNClick();
        state.ResumeTiming();
        window->Keep(Inputs(12), ComputeQueue(Inputs(12)), std::nullopt);
    }
}

// Drawing the whole window with eight scenarios, table and overlay chart, as after a keep.
void DrawEight(benchmark::State& state)
{
    std::unique_ptr<TScenari> window(EightScenarios());
    auto* table = window->findChild<QTableWidget*>("Scenari_TXT");
    for (auto _ : state) {
        state.PauseTiming();
        table->setCurrentCell(0, kMaxScenarios - 1);
        window->Rimuovi_BTNClick();
        window->Keep(Inputs(12), ComputeQueue(Inputs(12)), std::nullopt);
        state.ResumeTiming();
        benchmark::DoNotOptimize(window->grab());
    }
}

void SaveReportWithEightScenarios(benchmark::State& state)
{
    QTemporaryDir folder;
    TMenuGEN window('.');
    bool failed = false;
    window.SetErrorReporter([&failed](const QString&) { failed = true; });
    const QString file = folder.filePath("report.pdf");
    window.SetReportFileChooser([file](const QString&) { return std::optional<QString>(file); });
    window.show();
    QCoreApplication::processEvents();
    window.Analisi_IMGClick();
    window.ShowClosureCheck();
    for (int kept = 0; kept < kMaxScenarios; ++kept)
        window.KeepScenario();
    for (auto _ : state)
        window.SaveReport();
    if (failed)
        state.SkipWithError("the scenarios or the report failed");
}

void RegisterScenarioBenchmarks()
{
    benchmark::RegisterBenchmark("Scenarios/KeepEighth", KeepEighth)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Scenarios/DrawEight", DrawEight)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Scenarios/SaveReportWithEight", SaveReportWithEightScenarios)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zorvanta

int main(int argc, char** argv)
{
    return zorvanta::bench::RunOffscreenBenchmarks(argc, argv, zorvanta::RegisterScenarioBenchmarks);
}
