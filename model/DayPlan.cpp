#include "DayPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ClosureTrials.h"
#include "CountsText.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMaxCount = 1000000;
constexpr std::int32_t kIntervals[] = {5, 10, 15, 20, 30, 60};

std::string Whole(std::int64_t value) { return WholeNumberText(value); }

/// A breakpoint of the closure's curves, in minutes from its start: both curves straight between.
struct Breakpoint {
    double Minute;
    double Arrived;
    double Queue;  ///< vehicles arrived and not yet left
};

struct Simulation {
    std::vector<Breakpoint> Points;
    bool Cleared;
};

/// Follows the queue from the start of the closure, interval by interval, until it is empty at
/// or after the end of the closure, or the analysis ends.
Simulation Simulate(const DayDemand& demand, const DayClosure& closure)
{
    Simulation simulation{{{0.0, 0.0, 0.0}}, true};
    const double duration = closure.DurationMinutes;
    if (closure.DurationMinutes == 0)
        return simulation;
    const std::int64_t interval = demand.IntervalMinutes;
    const auto intervals = static_cast<std::int64_t>(demand.Counts.size());
    std::int64_t index = closure.StartMinute / interval;
    double nextBoundary = static_cast<double>((index + 1) * interval - closure.StartMinute);
    // Rates in vehicles per hour: whole numbers for every interval, which divides the hour, so a
    // queue built over whole intervals is exact; vehicles over `minutes` are rate * minutes / 60.
    const double closedRate = closure.ClosureCapacity;
    const double openRate = closure.OpenCapacity;
    const double perHour = 60.0 / double(interval);
    const double keep = 1.0 - closure.DischargeDrop;

    double minute = 0.0;
    double arrived = 0.0;
    double queue = 0.0;
    for (;;) {
        if (minute >= duration && queue == 0.0)
            return simulation;
        if (minute >= kDayAnalysisMinutes) {
            simulation.Cleared = false;
            return simulation;
        }
        const bool closed = minute < duration;
        const double end = std::min({nextBoundary, closed ? duration : nextBoundary, double{kDayAnalysisMinutes}});
        const double arriving = demand.Counts[static_cast<std::size_t>(index % intervals)] * perHour;
        const double capacity = closed ? closedRate : openRate;
        const double step = end - minute;
        if (queue == 0.0 && arriving <= capacity) {
            // Vehicles pass as they come.
            arrived += arriving * step / 60.0;
            minute = end;
        } else {
            // A standing queue leaves below the capacity in force.
            const double growth = arriving - capacity * keep;
            const double untilEmpty = growth < 0.0 ? queue * 60.0 / -growth : kInfinity;
            if (untilEmpty < step) {
                minute += untilEmpty;
                arrived += arriving * untilEmpty / 60.0;
                queue = 0.0;
                simulation.Points.push_back({minute, arrived, queue});
                continue;
            }
            arrived += arriving * step / 60.0;
            queue = untilEmpty == step ? 0.0 : queue + growth * step / 60.0;
            minute = end;
        }
        if (minute >= nextBoundary) {
            ++index;
            nextBoundary += static_cast<double>(interval);
        }
        simulation.Points.push_back({minute, arrived, queue});
    }
}

double Departed(const Breakpoint& point) { return point.Arrived - point.Queue; }

}  // namespace

std::int32_t ProfileMinutes(const DayDemand& demand) noexcept
{
    const auto minutes = static_cast<std::int64_t>(demand.Counts.size()) * demand.IntervalMinutes;
    return minutes <= kMinutesPerWeek && minutes >= 0 ? static_cast<std::int32_t>(minutes) : -1;
}

std::optional<std::string> ValidateDay(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site)
{
    if (std::find(std::begin(kIntervals), std::end(kIntervals), demand.IntervalMinutes) == std::end(kIntervals))
        return "Interval: " + Whole(demand.IntervalMinutes) + " minutes is not 5, 10, 15, 20, 30 or 60";
    const std::int32_t minutes = ProfileMinutes(demand);
    if (minutes != kMinutesPerDay && minutes != kMinutesPerWeek)
        return "Counts: " + Whole(static_cast<std::int64_t>(demand.Counts.size())) + " values of " +
               Whole(demand.IntervalMinutes) + " minutes cover neither a day (" +
               Whole(kMinutesPerDay / demand.IntervalMinutes) + " values) nor a week (" +
               Whole(kMinutesPerWeek / demand.IntervalMinutes) + " values)";
    for (std::size_t i = 0; i < demand.Counts.size(); ++i) {
        const std::int32_t count = demand.Counts[i];
        if (count < 0 || count > kMaxCount)
            return "Count " + Whole(static_cast<std::int64_t>(i) + 1) + ": " + Whole(count) +
                   " is not from 0 to 1000000 vehicles";
    }
    if (closure.StartMinute < 0 || closure.StartMinute >= minutes)
        return "Start: " + (closure.StartMinute < 0 ? "minute " + Whole(closure.StartMinute)
                                                     : ProfileTimeText(closure.StartMinute, true)) +
               " is not within " + (minutes == kMinutesPerDay ? "a day's counts (00:00 to 23:59)"
                                                               : "a week's counts (Mon 00:00 to Sun 23:59)");
    if (closure.DurationMinutes < 0 || closure.DurationMinutes > kMinutesPerWeek)
        return "Duration: " + Whole(closure.DurationMinutes) + " minutes is not from 0 to 10080";
    if (closure.OpenCapacity < 1)
        return "Open capacity: " + Whole(closure.OpenCapacity) + " vehicles per hour is not at least 1";
    if (closure.ClosureCapacity < 0 || closure.ClosureCapacity > closure.OpenCapacity)
        return "Closure capacity: " + Whole(closure.ClosureCapacity) + " vehicles per hour is not from 0 to the open capacity";
    if (!(closure.DischargeDrop >= 0.0 && closure.DischargeDrop <= 0.5))
        return "Capacity drop: " + RealNumberText(closure.DischargeDrop) + " is not from 0 to 0.5";
    if (site.Lanes < 1)
        return "Lanes: " + Whole(site.Lanes) + " is not at least 1";
    if (!(std::isfinite(site.MetresPerVehicle) && site.MetresPerVehicle > 0.0))
        return "Metres per vehicle: " + RealNumberText(site.MetresPerVehicle) + " is not a number above 0";
    return std::nullopt;
}

std::vector<DayCurvePoint> DayClosureCurves(const DayDemand& demand, const DayClosure& closure)
{
    std::vector<DayCurvePoint> curves;
    for (const Breakpoint& point : Simulate(demand, closure).Points)
        curves.push_back({closure.StartMinute + point.Minute, point.Arrived, Departed(point)});
    return curves;
}

DayCheck CheckDayClosure(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                         const ClosureLimits& limits)
{
    ClosureTrials trials(demand, closure, site, limits, closure.StartMinute, closure.StartMinute);
    trials.SetStart(closure.StartMinute);
    return trials.Check(closure.DurationMinutes);
}

std::int32_t LongestPassingDayClosure(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                                      const ClosureLimits& limits)
{
    ClosureTrials trials(demand, closure, site, limits, closure.StartMinute, closure.StartMinute);
    trials.SetStart(closure.StartMinute);
    // A closure of no minutes forms no queue: it always passes.
    return trials.LongestPassing(0);
}

ClosureWindows::ClosureWindows(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                               const ClosureLimits& limits, std::stop_token stop)
    : StepMinutes(demand.IntervalMinutes)
{
    const std::int32_t minutes = ProfileMinutes(demand);
    ClosureTrials trials(demand, closure, site, limits, 0, minutes - StepMinutes);
    std::int32_t longest = 0;
    for (std::int32_t start = 0; start < minutes && !stop.stop_requested(); start += StepMinutes) {
        trials.SetStart(start);
        // A closure that passes from one start passes from the next for what is left of it:
        // it closes the lanes over part of the same time.
        std::int32_t passing = std::max(0, longest - StepMinutes);
        if (passing > 0 && !trials.Passes(passing))
            passing = 0;
        longest = trials.LongestPassing(passing);
        LongestPassingMinutes.push_back(longest);
        const DayCheck check = trials.Check(closure.DurationMinutes);
        if (!check.Passes)
            continue;
        PermittedStarts.push_back(start);
        if (!LeastDelayStart || check.TotalDelayVehicleHours < LeastDelayVehicleHours) {
            LeastDelayStart = start;
            LeastDelayVehicleHours = check.TotalDelayVehicleHours;
        }
    }
}

}  // namespace zorvanta
