// The lane closure check: the check and its three inverses on their own, opening the window
// (built on first use) and recomputing it on a Process, for ordinary and extreme inputs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

#include "ClosureCheck.h"
#include "ClosureTexts.h"
#include "OffscreenBenchMain.h"
#include "VerificaChiusura.h"
#include "QueueCases.h"

namespace zorvanta {
namespace {

struct ClosureCase {
    const char* Name;
    QueueInputs Inputs;
};

constexpr ClosureCase kCases[] = {
    {"Defaults", cases::kDefaults},
    {"LongestPeak", cases::kLongestPeak},
    {"LargestQueue", cases::kLargestQueue},
};

const ClosureSettings kSettings{{2, 7.5}, {3200, 20, 1600, 2}, 15.0};

void CheckAndSolve(benchmark::State& state, QueueInputs inputs)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckClosure(inputs, kSettings.Site, kSettings.Limits));
        benchmark::DoNotOptimize(SolveClosure(inputs, kSettings));
    }
}

void RunNow(const std::function<void()>& command) { command(); }

// Opening: the window built, filled for the last Process and drawn.
void OpenWindow(benchmark::State& state, QueueInputs inputs)
{
    const QueueResults results = ComputeQueue(inputs);
    for (auto _ : state) {
        TVerificaChiusura window('.', RunNow);
        window.SetProcess(inputs, results);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

// Building the window alone, without drawing it.
void BuildWindow(benchmark::State& state, QueueInputs inputs)
{
    const QueueResults results = ComputeQueue(inputs);
    for (auto _ : state) {
        TVerificaChiusura window('.', RunNow);
        window.SetProcess(inputs, results);
    }
}

// A Process with the window open: results, answers and their texts anew.
void Recompute(benchmark::State& state, QueueInputs inputs)
{
    const QueueResults results = ComputeQueue(inputs);
    TVerificaChiusura window('.', RunNow);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.SetProcess(inputs, results);
}

void RegisterClosureBenchmarks()
{
    for (const ClosureCase& row : kCases) {
        const std::string name = row.Name;
        benchmark::RegisterBenchmark(("CheckAndSolve/" + name).c_str(), CheckAndSolve, row.Inputs);
        benchmark::RegisterBenchmark(("OpenWindow/" + name).c_str(), OpenWindow, row.Inputs)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BuildWindow/" + name).c_str(), BuildWindow, row.Inputs)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Recompute/" + name).c_str(), Recompute, row.Inputs)
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace
}  // namespace zorvanta

int main(int argc, char** argv)
{
    return zorvanta::bench::RunOffscreenBenchmarks(argc, argv, zorvanta::RegisterClosureBenchmarks);
}
