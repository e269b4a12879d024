#include "ExampleCounts.h"

#include <cmath>

namespace zorvanta {

namespace {

// Vehicles per hour at each whole hour from midnight.
constexpr double kWeekdayFlows[24] = {120, 80, 60, 60, 100, 300, 900, 1700, 1800, 1300, 1100, 1100,
                                      1150, 1150, 1200, 1400, 1750, 1850, 1400, 900, 650, 500, 350, 200};
constexpr double kWeekendFlows[24] = {250, 180, 120, 90, 80, 120, 250, 450, 700, 950, 1150, 1250,
                                      1300, 1250, 1200, 1200, 1250, 1200, 1050, 850, 650, 500, 400, 300};

/// One day's counts: the flow between the hours, straight from one to the next, taken at the
/// middle of each interval.
void AppendDay(DayDemand& demand, const double (&flows)[24])
{
    const std::int32_t interval = demand.IntervalMinutes;
    for (std::int32_t start = 0; start < kMinutesPerDay; start += interval) {
        const double hour = (start + interval / 2.0) / 60.0;
        const int before = static_cast<int>(std::floor(hour)) % 24;
        const double share = hour - std::floor(hour);
        const double flow = flows[before] + (flows[(before + 1) % 24] - flows[before]) * share;
        demand.Counts.push_back(static_cast<std::int32_t>(std::lround(flow * interval / 60.0)));
    }
}

}  // namespace

DayDemand ExampleDay(std::int32_t intervalMinutes)
{
    DayDemand demand{intervalMinutes, {}};
    AppendDay(demand, kWeekdayFlows);
    return demand;
}

DayDemand ExampleWeek(std::int32_t intervalMinutes)
{
    DayDemand demand{intervalMinutes, {}};
    for (int day = 0; day < 7; ++day)
        AppendDay(demand, day < 5 ? kWeekdayFlows : kWeekendFlows);
    return demand;
}

}  // namespace zorvanta
