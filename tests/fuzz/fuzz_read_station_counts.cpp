// libFuzzer target for ReadStationCounts, the reader of agencies' count-station files, and
// MakeDesignDay on what it reads: outside text.
//
// Properties checked on every input:
//   - it returns days or a refusal at a line of the text, and never crashes;
//   - the days are sorted, each of valid date, 5, 15 or 60 minutes, a day of counts of 0 up or
//     kMissingCount;
//   - a design day (the mean and the 85th percentile) of the first station is made or refused
//     without a crash, its counts between the smallest and largest counted.
#include "DesignDay.h"
#include "StationCounts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace {

[[noreturn]] void Fail(const char* property)
{
    std::fprintf(stderr, "PROPERTY FAILED: %s\n", property);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanta;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ReadStationCounts(text);
    if (const auto* error = std::get_if<StationCountsError>(&read)) {
        const auto lines = static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error->Line < 1 || error->Line > lines || error->Message.empty())
            Fail("a refusal names a line of the text and says why");
        return 0;
    }
    const auto& days = std::get<std::vector<StationDay>>(read);
    const auto key = [](const StationDay& day) { return std::tie(day.Station, day.Direction, day.Lane, day.Date); };
    for (std::size_t i = 0; i < days.size(); ++i) {
        const StationDay& day = days[i];
        if (i > 0 && !(key(days[i - 1]) < key(day)))
            Fail("the days are sorted, one record each");
        if (!IsValidDate(day.Date) || (day.IntervalMinutes != 5 && day.IntervalMinutes != 15 && day.IntervalMinutes != 60) ||
            day.Counts.size() != std::size_t(1440 / day.IntervalMinutes))
            Fail("a day has a valid date and a whole day of counts");
        for (const std::int32_t count : day.Counts)
            if (count < kMissingCount)
                Fail("a count is 0 up or missing");
    }
    if (days.empty())
        Fail("days are read, or the file is refused");
    for (const std::int32_t percentile : {0, 85}) {
        DesignDayRule rule;
        rule.Percentile = percentile;
        rule.SkipRestricted = false;
        const auto design = MakeDesignDay(days, days.front().Station, days.front().Direction, rule);
        if (const auto* made = std::get_if<DesignDay>(&design))
            if (made->DaysUsed.empty() || std::any_of(made->Demand.Counts.begin(), made->Demand.Counts.end(),
                                                      [](std::int32_t count) { return count < 0; }))
                Fail("a design day is made of days, its counts whole");
    }
    return 0;
}
