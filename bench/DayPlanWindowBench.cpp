// The day plan window's work on the GUI thread, on the worst counts it takes: a week of 5-minute
// counts (2016) on an open road near capacity, whose queues take hours to clear. Check reads the
// fields and shows the check, the curves and the longest closure from the start; the closure
// map and the permitted starts are computed on another thread, and showing them when they
// arrive is the second figure; drawing the whole window the third. Each should stay well under
// the 50 ms after which typing and scrolling stop feeling smooth.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QThreadPool>

#include <memory>

#include "ClosureTexts.h"
#include "ExampleCounts.h"
#include "OffscreenBenchMain.h"
#include "PianoGiornaliero.h"

namespace zorvanta {
namespace {

std::unique_ptr<TPianoGiornaliero> WorstCaseWindow()
{
    TPianoGiornaliero::Hooks hooks;
    hooks.RunCommand = [](const std::function<void()>& command) { command(); };
    hooks.SiteAndLimits = [] { return ReadClosureSettings(DefaultClosureFieldTexts('.'), '.'); };
    auto window = std::make_unique<TPianoGiornaliero>('.', std::move(hooks));
    QString counts;
    for (const std::int32_t count : ExampleWeek(5).Counts)
        counts += QString::number(count) + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(counts);
    window->Incolla_BTNClick();
    // An open road of 2000 an hour whose standing queue leaves at 1732, below the evening peak.
    window->findChild<QLineEdit*>("Capacita_aperta_TXT")->setText("2000");
    window->findChild<QLineEdit*>("Capacita_chiusura_TXT")->setText("1000");
    window->show();
    return window;
}

void WaitForTheMap(TPianoGiornaliero& window)
{
    while (window.ComputingClosureMap()) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

void Check(benchmark::State& state)
{
    const std::unique_ptr<TPianoGiornaliero> window = WorstCaseWindow();
    for (auto _ : state) {
        window->Calcola_BTNClick();
        state.PauseTiming();
        WaitForTheMap(*window);
        state.ResumeTiming();
    }
}

void ClosureMapArrives(benchmark::State& state)
{
    const std::unique_ptr<TPianoGiornaliero> window = WorstCaseWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window->Calcola_BTNClick();
        QThreadPool::globalInstance()->waitForDone();
        state.ResumeTiming();
        WaitForTheMap(*window);
    }
}

void DrawWindow(benchmark::State& state)
{
    const std::unique_ptr<TPianoGiornaliero> window = WorstCaseWindow();
    window->Calcola_BTNClick();
    WaitForTheMap(*window);
    for (auto _ : state)
        benchmark::DoNotOptimize(window->grab());
}

void RegisterDayPlanWindowBenchmarks()
{
    benchmark::RegisterBenchmark("DayPlanWindow/Check", Check)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DayPlanWindow/ClosureMapArrives", ClosureMapArrives)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DayPlanWindow/DrawWindow", DrawWindow)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zorvanta

int main(int argc, char** argv)
{
    return zorvanta::bench::RunOffscreenBenchmarks(argc, argv, zorvanta::RegisterDayPlanWindowBenchmarks);
}
