// The day plan on a week of counts: one closure checked, the longest passing closure from one
// start, and the closure map (the longest passing closure from every start, and the permitted
// starts of a 4-hour closure). Each on 15-minute counts (672 intervals) and on 5-minute ones
// (2016), and on two roads: two lanes of 1800 an hour with one closed, and the worst case, an
// open road near capacity whose queues take hours to clear once the lanes reopen.
#include <benchmark/benchmark.h>

#include "DayPlan.h"
#include "ExampleCounts.h"

namespace zorvanta {
namespace {

const ClosureSite kSite{2, 7.5};
const ClosureLimits kLimits{3200, 20, 1600, 2};

/// A night closure of `hours` from 22:00 on the road the benchmark's second argument names:
/// 0 two lanes of 1800 an hour, one left open; 1 an open road of 2000 an hour, whose standing
/// queue leaves at 1732 an hour, below the evening peak, and 1000 through the closure.
DayClosure NightClosure(std::int64_t road, std::int32_t hours)
{
    return road == 0 ? DayClosure{22 * 60, hours * 60, 3600, 1800, 0.134} : DayClosure{22 * 60, hours * 60, 2000, 1000, 0.134};
}

void Cases(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"interval", "nearCapacity"});
    for (const std::int64_t interval : {15, 5})
        for (const std::int64_t road : {0, 1})
            benchmark->Args({interval, road});
}

void CheckOneClosure(benchmark::State& state)
{
    const DayDemand week = ExampleWeek(static_cast<std::int32_t>(state.range(0)));
    const DayClosure closure = NightClosure(state.range(1), 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckDayClosure(week, closure, kSite, kLimits));
}
BENCHMARK(CheckOneClosure)->Apply(Cases)->Unit(benchmark::kMicrosecond);

void LongestClosureFromOneStart(benchmark::State& state)
{
    const DayDemand week = ExampleWeek(static_cast<std::int32_t>(state.range(0)));
    const DayClosure closure = NightClosure(state.range(1), 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(LongestPassingDayClosure(week, closure, kSite, kLimits));
}
BENCHMARK(LongestClosureFromOneStart)->Apply(Cases)->Unit(benchmark::kMicrosecond);

void ClosureMapOfAWeek(benchmark::State& state)
{
    const DayDemand week = ExampleWeek(static_cast<std::int32_t>(state.range(0)));
    const DayClosure closure = NightClosure(state.range(1), 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(ClosureWindows(week, closure, kSite, kLimits));
}
BENCHMARK(ClosureMapOfAWeek)->Apply(Cases)->Unit(benchmark::kMillisecond);

/// Without limits every closure passes, so every check follows its queue until it clears.
void ClosureMapOfAWeekWithoutLimits(benchmark::State& state)
{
    const DayDemand week = ExampleWeek(static_cast<std::int32_t>(state.range(0)));
    const DayClosure closure = NightClosure(state.range(1), 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(ClosureWindows(week, closure, kSite, ClosureLimits{0, 0, 0, 0}));
}
BENCHMARK(ClosureMapOfAWeekWithoutLimits)->Apply(Cases)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanta

BENCHMARK_MAIN();
