// The scenarios window with eight scenarios: keeping the eighth, and drawing the whole window,
// table and overlay chart, as the screen shows it. (The report with them: ReportBench.)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPixmap>
#include <QTableWidget>

#include <memory>

#include "OffscreenBenchMain.h"
#include "QueueCases.h"
#include "Scenari.h"

namespace zorvanta {
namespace {

QueueInputs Inputs(std::int32_t duration)
{
    QueueInputs inputs = cases::kDefaults;
    inputs.Duration = duration;
    return inputs;
}

// The window with eight scenarios, durations 1 to 8 hours, shown.
std::unique_ptr<TScenari> EightScenarios()
{
    auto window = std::make_unique<TScenari>('.', [](const std::function<void()>& command) { command(); },
                                             [](ChartView&, const QString&) {});
    for (std::int32_t duration = 1; duration <= kMaxScenarios; ++duration)
        window->Keep(Inputs(duration), ComputeQueue(Inputs(duration)), std::nullopt);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Makes room for another eighth scenario, as the user would: the last one removed.
void RemoveTheLast(TScenari& window)
{
    window.findChild<QTableWidget*>("Scenari_TXT")->setCurrentCell(0, kMaxScenarios - 1);
    window.Rimuovi_BTNClick();
}

// Keeping the eighth scenario: the table and the chart's contents rebuilt.
void KeepEighth(benchmark::State& state)
{
    const std::unique_ptr<TScenari> window = EightScenarios();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveTheLast(*window);
        state.ResumeTiming();
        window->Keep(Inputs(12), ComputeQueue(Inputs(12)), std::nullopt);
    }
}

// Drawing the whole window with eight scenarios, table and overlay chart, as after a keep.
void DrawEight(benchmark::State& state)
{
    const std::unique_ptr<TScenari> window = EightScenarios();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveTheLast(*window);
        window->Keep(Inputs(12), ComputeQueue(Inputs(12)), std::nullopt);
        state.ResumeTiming();
        benchmark::DoNotOptimize(window->grab());
    }
}

void RegisterScenarioBenchmarks()
{
    benchmark::RegisterBenchmark("Scenarios/KeepEighth", KeepEighth)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Scenarios/DrawEight", DrawEight)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zorvanta

int main(int argc, char** argv)
{
    return zorvanta::bench::RunOffscreenBenchmarks(argc, argv, zorvanta::RegisterScenarioBenchmarks);
}
