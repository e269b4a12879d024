// The day plan on a week of 15-minute counts (672 intervals): one closure checked, the longest
// passing closure from one start, and the closure map (the longest passing closure from every
// start, and the permitted starts of a 4-hour closure).
#include <benchmark/benchmark.h>

#include "DayPlan.h"
#include "ExampleCounts.h"

namespace zorvanta {
namespace {

const ClosureSite kSite{2, 7.5};
const ClosureLimits kLimits{3200, 20, 1600, 2};
// Two lanes of 1800 an hour, one left open, the work-zone capacity drop.
constexpr DayClosure kNightClosure{22 * 60, 8 * 60, 3600, 1800, 0.134};

void CheckOneClosure(benchmark::State& state)
{
    const DayDemand week = ExampleWeek(15);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckDayClosure(week, kNightClosure, kSite, kLimits));
}
BENCHMARK(CheckOneClosure)->Unit(benchmark::kMicrosecond);

void LongestClosureFromOneStart(benchmark::State& state)
{
    const DayDemand week = ExampleWeek(15);
    for (auto _ : state)
        benchmark::DoNotOptimize(LongestPassingDayClosure(week, kNightClosure, kSite, kLimits));
}
BENCHMARK(LongestClosureFromOneStart)->Unit(benchmark::kMicrosecond);

void ClosureMapOfAWeek(benchmark::State& state)
{
    const DayDemand week = ExampleWeek(15);
    DayClosure closure = kNightClosure;
    closure.DurationMinutes = 4 * 60;
    for (auto _ : state)
        benchmark::DoNotOptimize(ClosureWindows(week, closure, kSite, kLimits));
}
BENCHMARK(ClosureMapOfAWeek)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanta

BENCHMARK_MAIN();
