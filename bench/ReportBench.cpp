// Writing the one-page report of the last Process: laying out the page, drawing both charts as
// shapes and encoding the PDF, then the safe save of the file; alone, and with the lane closure
// check and eight scenarios on the page.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "MenuGE.h"
#include "ScenarioChart.h"
#include "OffscreenBenchMain.h"

namespace zorvanta {
namespace {

// The report of the defaults' Process, with the lane closure check and that many scenarios kept
// (durations 1 to `scenarios` hours) when asked for.
void SaveReport(benchmark::State& state, int scenarios)
{
    QTemporaryDir folder;
    TMenuGEN window('.');
    bool failed = false;
    window.SetErrorReporter([&failed](const QString&) { failed = true; });
    const QString file = folder.filePath("report.pdf");
    window.SetReportFileChooser([file](const QString&) { return std::optional<QString>(file); });
    window.show();
    QCoreApplication::processEvents();
    if (scenarios > 0)
        window.ShowClosureCheck();
    for (int duration = 1; duration <= scenarios; ++duration) {
        window.findChild<QLineEdit*>("Durata_fenomeno_TXT")->setText(QString::number(duration));
        window.Analisi_IMGClick();
        window.KeepScenario();
    }
    window.Analisi_IMGClick();
    for (auto _ : state)
        window.SaveReport();
    if (failed)
        state.SkipWithError("the scenarios or the report failed");
}

void RegisterReportBenchmarks()
{
    benchmark::RegisterBenchmark("SaveReport/Defaults", SaveReport, 0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveReport/EightScenariosAndTheClosureCheck", SaveReport, kMaxScenarios)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zorvanta

int main(int argc, char** argv)
{
    return zorvanta::bench::RunOffscreenBenchmarks(argc, argv, zorvanta::RegisterReportBenchmarks);
}
