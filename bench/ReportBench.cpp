// Writing the one-page report of the last Process: laying out the page, drawing both charts as
// shapes and encoding the PDF, then the safe save of the file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "MenuGE.h"
#include "OffscreenBenchMain.h"

namespace zorvanta {
namespace {

void SaveReport(benchmark::State& state)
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
    for (auto _ : state)
        window.SaveReport();
    if (failed)
        state.SkipWithError("the report could not be written");
}

void RegisterReportBenchmarks()
{
    benchmark::RegisterBenchmark("SaveReport/Defaults", SaveReport)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zorvanta

int main(int argc, char** argv)
{
    return zorvanta::bench::RunOffscreenBenchmarks(argc, argv, zorvanta::RegisterReportBenchmarks);
}
