#include "DayPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

/// Walks up a non-decreasing curve through the points, level by rising level: the first and the
/// last minute at which it stands at the level (where it rises through it, both are that one
/// minute). Each walk passes every point once.
template <typename Height>
class LevelWalk {
public:
    LevelWalk(const std::vector<Breakpoint>& points, Height height) : points_(points), height_(height) {}

    std::pair<double, double> MinutesAt(double level)
    {
        while (reached_ < points_.size() && height_(points_[reached_]) < level)
            ++reached_;
        beyond_ = std::max(beyond_, reached_);
        while (beyond_ < points_.size() && height_(points_[beyond_]) <= level)
            ++beyond_;
        return {MinuteAt(reached_, level), MinuteAt(beyond_, level)};
    }

private:
    /// On the step that ends at point `index`, where the curve stands at `level`.
    double MinuteAt(std::size_t index, double level) const
    {
        if (index >= points_.size())
            return points_.back().Minute;
        const Breakpoint& to = points_[index];
        if (index == 0 || height_(to) == level)
            return to.Minute;
        const Breakpoint& from = points_[index - 1];
        const double rise = height_(to) - height_(from);
        return rise > 0.0 ? from.Minute + (level - height_(from)) / rise * (to.Minute - from.Minute) : to.Minute;
    }

    const std::vector<Breakpoint>& points_;
    Height height_;
    std::size_t reached_ = 0;  ///< the first point at or above the level
    std::size_t beyond_ = 0;   ///< the first point above it
};

/// The greatest horizontal distance between the curves: at each level where either bends, the
/// vehicles just below and just above it, so a pause of either curve counts as a supremum.
double LongestWait(const std::vector<Breakpoint>& points)
{
    std::vector<double> levels;
    levels.reserve(2 * points.size());
    for (const Breakpoint& point : points) {
        levels.push_back(point.Arrived);
        levels.push_back(Departed(point));
    }
    std::sort(levels.begin(), levels.end());
    const auto arrivedOf = [](const Breakpoint& point) { return point.Arrived; };
    const auto departedOf = [](const Breakpoint& point) { return Departed(point); };
    LevelWalk arrivals(points, arrivedOf);
    LevelWalk departures(points, departedOf);
    double longest = 0.0;
    for (const double level : levels) {
        const auto [arrivedFirst, arrivedLast] = arrivals.MinutesAt(level);
        const auto [leftFirst, leftLast] = departures.MinutesAt(level);
        longest = std::max({longest, leftFirst - arrivedFirst, leftLast - arrivedLast});
    }
    return longest;
}

bool PassesLimits(const DayCheck& check, const ClosureLimits& limits)
{
    return (!IsLimitApplied(limits.MaxQueueMetres) || MeetsLimit(check.LongestQueueMetres, limits.MaxQueueMetres)) &&
           (!IsLimitApplied(limits.MaxWaitMinutes) || MeetsLimit(check.LongestWaitMinutes, limits.MaxWaitMinutes)) &&
           (!IsLongQueueRuleApplied(limits) || MeetsLimit(check.HoursOverLongQueue, limits.LongQueueHours));
}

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
        return "Start: minute " + Whole(closure.StartMinute) + " is not within the profile (0 to " +
               Whole(minutes - 1) + ")";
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
    const Simulation simulation = Simulate(demand, closure);
    const bool longRule = IsLongQueueRuleApplied(limits);
    DayCheck check{};
    if (!simulation.Cleared) {
        check = {kInfinity, kInfinity, kInfinity, kInfinity, longRule ? kInfinity : 0.0, kInfinity, false};
        check.Passes = PassesLimits(check, limits);
        return check;
    }
    const std::vector<Breakpoint>& points = simulation.Points;
    const double metresPerVehicle = site.MetresPerVehicle / site.Lanes;
    double longest = 0.0;
    double area = 0.0;
    double overLong = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        longest = std::max(longest, points[i].Queue);
        if (i == 0)
            continue;
        const Breakpoint& from = points[i - 1];
        const Breakpoint& to = points[i];
        const double step = to.Minute - from.Minute;
        area += (from.Queue + to.Queue) / 2.0 * step;
        if (longRule) {
            // The queue is straight over the step: the share of it above the long-queue length.
            const double above0 = from.Queue * metresPerVehicle - limits.LongQueueMetres;
            const double above1 = to.Queue * metresPerVehicle - limits.LongQueueMetres;
            if (above0 > 0.0 && above1 > 0.0)
                overLong += step;
            else if (above0 > 0.0 || above1 > 0.0)
                overLong += step * std::max(above0, above1) / std::fabs(above1 - above0);
        }
    }
    check.LongestQueueVehicles = longest;
    check.LongestQueueMetres = longest * metresPerVehicle;
    check.LongestWaitMinutes = LongestWait(points);
    check.TotalDelayVehicleHours = area / 60.0;
    check.HoursOverLongQueue = overLong / 60.0;
    check.ClearedAtMinute = closure.StartMinute + points.back().Minute;
    check.Passes = PassesLimits(check, limits);
    return check;
}

std::int32_t LongestPassingDayClosure(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                                      const ClosureLimits& limits)
{
    const auto passesFor = [&](std::int32_t minutes) {
        DayClosure trial = closure;
        trial.DurationMinutes = minutes;
        return CheckDayClosure(demand, trial, site, limits).Passes;
    };
    if (passesFor(kMinutesPerWeek))
        return kMinutesPerWeek;
    // Bisection between a passing and a failing duration: the answer passes and one minute
    // more fails, whatever the rounding of the measures.
    std::int32_t passing = 0;
    std::int32_t failing = kMinutesPerWeek;
    while (failing - passing > 1) {
        const std::int32_t middle = passing + (failing - passing) / 2;
        (passesFor(middle) ? passing : failing) = middle;
    }
    return passing;
}

ClosureWindows::ClosureWindows(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                               const ClosureLimits& limits)
    : StepMinutes(demand.IntervalMinutes)
{
    const std::int32_t minutes = ProfileMinutes(demand);
    for (std::int32_t start = 0; start < minutes; start += StepMinutes) {
        DayClosure trial = closure;
        trial.StartMinute = start;
        LongestPassingMinutes.push_back(LongestPassingDayClosure(demand, trial, site, limits));
        const DayCheck check = CheckDayClosure(demand, trial, site, limits);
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
