// A state's year of count stations: 1000 stations x 2 directions x 365 days of hourly TMG
// volume records (143 characters, about 730,000 lines, 105 MB) read by ReadStationCounts, and
// the memory the days hold against the text's size (heldPerTextByte, the target under 4); then
// one station's design day (the 85th percentile of its weekdays) from the days read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "DesignDay.h"
#include "StationCounts.h"

namespace zorvanta {
namespace {

constexpr int kStations = 1000;

const std::string& StateYear()
{
    static const std::string text = [] {
        std::string file;
        file.reserve(std::size_t(kStations) * 2 * 365 * 144);
        char line[160];
        for (int station = 1; station <= kStations; ++station)
            for (const char direction : {'1', '5'})
                for (int day = 0; day < 365; ++day) {
                    // 2023 began on a Sunday.
                    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
                    int month = 0;
                    int dayOfMonth = day;
                    while (dayOfMonth >= kMonthDays[month])
                        dayOfMonth -= kMonthDays[month++];
                    int at = std::snprintf(line, sizeof line, "30601%06d%c02023%02d%02d%d", station, direction,
                                           month + 1, dayOfMonth + 1, day % 7 + 1);
                    for (int hour = 0; hour < 24; ++hour)
                        at += std::snprintf(line + at, sizeof line - std::size_t(at), "%05d",
                                            (station * 7 + day * 13 + hour * 101) % 3000);
                    line[at++] = '0';
                    line[at++] = '\n';
                    file.append(line, std::size_t(at));
                }
        return file;
    }();
    return text;
}

/// What the days take in memory: each day, its station's text beyond the string's own room,
/// its counts, and the allocator's header of each allocation (16 bytes).
std::size_t HeldBytes(const std::vector<StationDay>& days)
{
    std::size_t bytes = days.capacity() * sizeof(StationDay) + 16;
    for (const StationDay& day : days) {
        bytes += day.Counts.capacity() * sizeof(std::int32_t) + 16;
        if (day.Station.capacity() > 15)
            bytes += day.Station.capacity() + 1 + 16;
    }
    return bytes;
}

void ReadStateYear(benchmark::State& state)
{
    const std::string& text = StateYear();
    std::size_t held = 0;
    std::size_t days = 0;
    for (auto _ : state) {
        const auto read = ReadStationCounts(text, static_cast<unsigned>(state.range(0)));
        const auto& result = std::get<std::vector<StationDay>>(read);
        days = result.size();
        held = HeldBytes(result);
    }
    state.counters["lines"] = double(days);
    state.counters["textMB"] = double(text.size()) / 1e6;
    state.counters["heldPerTextByte"] = double(held) / double(text.size());
}
BENCHMARK(ReadStateYear)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void DesignDayOfAStation(benchmark::State& state)
{
    static const std::vector<StationDay> days = std::get<std::vector<StationDay>>(ReadStationCounts(StateYear()));
    DesignDayRule rule;
    rule.Weekdays = 0b0111110;
    rule.Percentile = 85;
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeDesignDay(days, "000500", 1, rule));
}
BENCHMARK(DesignDayOfAStation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanta

BENCHMARK_MAIN();
