/*
 * Measures a lane closure over a day's demand against an agency's limits, for trial starts and
 * durations, cheaply enough to search durations. The constructor builds, once for every start from
 * firstStart to lastStart, cumulative arrivals at the interval starts and two net tables, which
 * are arrivals less what the open or the closed road discharges. Queue peaks, waits and clearing
 * times are read off these straight-piece functions. SetStart resets a trace of the closed queue
 * that FollowClosureTo only extends, so Check, Passes and LongestPassing, called after it, share
 * one trace per start.
 */
#include "ClosureTrials.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zorvanta {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// With none applied every closure passes, so LongestPassing and a queue that never clears take a
// short way.
bool AnyLimitApplied(const ClosureLimits& limits)
{
    return IsLimitApplied(limits.MaxQueueMetres) || IsLimitApplied(limits.MaxWaitMinutes) ||
           IsLongQueueRuleApplied(limits);
}

}  // namespace

// Index 0 of the tables is the start of the interval holding firstStart, on the absolute minute
// scale; the leaving rates, in vehicles per hour, are a standing queue's discharge, the capacity
// less the drop.
ClosureTrials::ClosureTrials(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                             const ClosureLimits& limits, std::int32_t firstStart, std::int32_t lastStart)
    : demand_(demand),
      limits_(limits),
      openLeaving_(closure.OpenCapacity * (1.0 - closure.DischargeDrop)),
      closedLeaving_(closure.ClosureCapacity * (1.0 - closure.DischargeDrop)),
      closureCapacity_(closure.ClosureCapacity),
      metresPerVehicle_(site.MetresPerVehicle / site.Lanes),
      longRule_(IsLongQueueRuleApplied(limits)),
      firstInterval_(firstStart / demand.IntervalMinutes)
{
    // From the first start's interval to past the last start's horizon.
    const std::int64_t interval = demand.IntervalMinutes;
    // One boundary past the last start's horizon rounded up: interval 15 and lastStart +
    // kDayAnalysisMinutes of 1450 give (1450 + 14) / 15 + 1 = 98.
    const std::int64_t lastInterval = (std::int64_t{lastStart} + kDayAnalysisMinutes + interval - 1) / interval + 1;
    const auto boundaries = static_cast<std::size_t>(lastInterval - firstInterval_ + 1);
    arrived_.resize(boundaries);
    std::vector<double> openNet(boundaries);
    std::vector<double> closedNet(boundaries);
    arrived_[0] = 0.0;
    for (std::size_t i = 0; i < boundaries; ++i) {
        // Whole vehicles: the sums are exact.
        if (i > 0) {
            const std::int64_t previous = firstInterval_ + static_cast<std::int64_t>(i) - 1;
            arrived_[i] = arrived_[i - 1] + demand.Counts[static_cast<std::size_t>(previous % std::int64_t(demand.Counts.size()))];
        }
        const double minutes = static_cast<double>(static_cast<std::int64_t>(i) * interval);
        // The net of a discharge rate is arrivals less what that rate takes since the origin;
        // while a queue stands, its rise between two minutes is the queue's growth.
        openNet[i] = arrived_[i] - openLeaving_ * minutes / 60.0;
        closedNet[i] = arrived_[i] - closedLeaving_ * minutes / 60.0;
    }
    openNet_ = RangeExtremes(std::move(openNet));
    closedNet_ = RangeExtremes(std::move(closedNet));
}

// Vehicles per hour of an interval: 50 vehicles in 15 minutes give 200.
double ClosureTrials::RateAt(std::int64_t interval) const
{
    const auto count = demand_.Counts[static_cast<std::size_t>(interval % std::int64_t(demand_.Counts.size()))];
    return count * (60.0 / demand_.IntervalMinutes);
}

// Arrivals are straight within an interval; clamping the index to the last whole interval extends
// the first or last interval's rate to minutes outside the table.
double ClosureTrials::ArrivedAt(double minute) const
{
    const double interval = demand_.IntervalMinutes;
    const double offset = minute - static_cast<double>(firstInterval_) * interval;
    const auto last = static_cast<std::int64_t>(arrived_.size()) - 2;
    const std::int64_t i = std::clamp(static_cast<std::int64_t>(std::floor(offset / interval)), std::int64_t{0}, last);
    return arrived_[static_cast<std::size_t>(i)] + RateAt(firstInterval_ + i) * (offset - static_cast<double>(i) * interval) / 60.0;
}

double ClosureTrials::NetAt(double minute, double perHour) const
{
    const double offset = minute - static_cast<double>(firstInterval_) * demand_.IntervalMinutes;
    return ArrivedAt(minute) - perHour * offset / 60.0;
}

// Earliest minute by which arrivals reach level: lower_bound finds the first boundary at or above
// it, and the minute is interpolated in the interval before it, whose rate is then above 0.
double ClosureTrials::FirstArrivalAt(double level) const
{
    const auto reached = std::lower_bound(arrived_.begin(), arrived_.end(), level);
    const double origin = static_cast<double>(firstInterval_) * demand_.IntervalMinutes;
    if (reached == arrived_.begin())
        return origin;
    const auto i = static_cast<std::int64_t>(reached - arrived_.begin()) - 1;
    return origin + static_cast<double>(i * demand_.IntervalMinutes) +
           (level - arrived_[static_cast<std::size_t>(i)]) * 60.0 / RateAt(firstInterval_ + i);
}

// Latest minute at which arrivals are still at most level: over empty intervals held at that count
// it gives their end, where FirstArrivalAt gives their start.
double ClosureTrials::LastArrivalAt(double level) const
{
    const auto beyond = std::upper_bound(arrived_.begin(), arrived_.end(), level);
    const double origin = static_cast<double>(firstInterval_) * demand_.IntervalMinutes;
    if (beyond == arrived_.begin())
        return origin;
    if (beyond == arrived_.end())
        return origin + static_cast<double>((static_cast<std::int64_t>(arrived_.size()) - 1) * demand_.IntervalMinutes);
    const auto i = static_cast<std::int64_t>(beyond - arrived_.begin()) - 1;
    return origin + static_cast<double>(i * demand_.IntervalMinutes) +
           (level - arrived_[static_cast<std::size_t>(i)]) * 60.0 / RateAt(firstInterval_ + i);
}

double ClosureTrials::LargestNet(const RangeExtremes& table, double perHour, double from, double to) const
{
    const double interval = demand_.IntervalMinutes;
    const double origin = static_cast<double>(firstInterval_) * interval;
    double largest = std::max(NetAt(from, perHour), NetAt(to, perHour));
    // The interval starts strictly between: the function is straight from one to the next.
    const auto first = static_cast<std::int64_t>(std::floor((from - origin) / interval)) + 1;
    // With origin 0 and interval 15, from 20 and to 50 take boundaries 2 and 3 (minutes 30 and 45)
    // from the table; to 45 takes only 2, as 45 is an end already.
    const auto last = std::min(static_cast<std::int64_t>(std::ceil((to - origin) / interval)) - 1,
                               static_cast<std::int64_t>(table.Size()) - 1);
    if (first <= last)
        largest = std::max(largest, table.Max(static_cast<std::size_t>(first), static_cast<std::size_t>(last)));
    return largest;
}

double ClosureTrials::OverLongMinutes(double queueFrom, double queueTo, double minutes) const
{
    if (!longRule_)
        return 0.0;
    // The queue is straight over the step: the share of it above the long-queue length.
    const double above0 = queueFrom * metresPerVehicle_ - limits_.LongQueueMetres;
    const double above1 = queueTo * metresPerVehicle_ - limits_.LongQueueMetres;
    if (above0 > 0.0 && above1 > 0.0)
        return minutes;
    // Crossing the length, the share follows the line: 10 minutes from 50 metres below to 150
    // above give 10 x 150 / 200 = 7.5.
    if (above0 > 0.0 || above1 > 0.0)
        return minutes * std::max(above0, above1) / std::fabs(above1 - above0);
    return 0.0;
}

// since and until are minutes after the start; the queue was empty at since, so only vehicles
// arriving from then on wait behind it.
double ClosureTrials::LongestClosedWait(double since, double until) const
{
    // Nothing leaves a full closure while it lasts.
    if (closedLeaving_ == 0.0 || until <= since)
        return 0.0;
    const double begun = start_ + since;
    const double now = start_ + until;
    // The vehicle arriving at u leaves at begun + (arrived(u) - arrived(begun)) / rate, so its
    // wait is the rise of the net function from begun to u over the rate; those that have left
    // by now arrived up to the first arrival of the vehicles that have left.
    const double left = ArrivedAt(begun) + closedLeaving_ * (now - begun) / 60.0;
    // left counts the vehicles gone by now, and the arrival minute of the last of them bounds the
    // arrivals whose waits are known; a rise of 10 vehicles at 600 an hour is a wait of 1 minute.
    const double lastLeft = std::clamp(FirstArrivalAt(left), begun, now);
    return (LargestNet(closedNet_, closedLeaving_, begun, lastLeft) - NetAt(begun, closedLeaving_)) * 60.0 /
           closedLeaving_;
}

// A new trace: one point at minute 0 with no queue and nothing summed, and nextInterval_ set to
// the interval holding the start.
void ClosureTrials::SetStart(std::int32_t startMinute)
{
    start_ = startMinute;
    points_.assign(1, Point{0.0, 0.0, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0});
    nextInterval_ = startMinute / demand_.IntervalMinutes;
}

void ClosureTrials::FollowClosureTo(double minute)
{
    // Piece by piece as the lanes stay closed, the same steps as DayClosureCurves takes.
    const std::int64_t interval = demand_.IntervalMinutes;
    while (points_.back().Minute < minute) {
        Point& last = points_.back();
        // Start 610 in 15-minute intervals lies in interval 40, so the first piece ends at 41 x 15
        // - 610 = 5 minutes.
        const double boundary = static_cast<double>((nextInterval_ + 1) * interval - start_);
        const double arriving = RateAt(nextInterval_);
        Point next = last;
        double end = boundary;
        // The road stays free while arrivals fit the closure capacity; a standing queue leaves
        // only at the dropped rate.
        if (last.Queue == 0.0 && arriving <= closureCapacity_) {
            // Vehicles pass as they come.
            last.Standing = false;
            last.Growth = 0.0;
        } else {
            // A standing queue leaves below the capacity in force.
            const double growth = arriving - closedLeaving_;
            const double since = last.Queue == 0.0 ? last.Minute : last.StandingSince;
            last.Standing = true;
            last.Growth = growth;
            last.StandingSince = since;
            const double step = boundary - last.Minute;
            // A queue that empties inside the interval ends the piece there without moving
            // nextInterval_, and the next pass goes on from no queue; emptying right at the
            // boundary is set to 0 so no rounding remains.
            const double untilEmpty = growth < 0.0 ? last.Queue * 60.0 / -growth : kInfinity;
            if (untilEmpty < step) {
                end = last.Minute + untilEmpty;
                next.Queue = 0.0;
            } else {
                next.Queue = untilEmpty == step ? 0.0 : last.Queue + growth * step / 60.0;
            }
            next.LongestQueue = std::max(last.LongestQueue, next.Queue);
            next.Area = last.Area + (last.Queue + next.Queue) / 2.0 * (end - last.Minute);
            next.OverLong = last.OverLong + OverLongMinutes(last.Queue, next.Queue, end - last.Minute);
            next.StandingSince = since;
            // Once the queue is gone, every vehicle of that standing period has left, so its
            // longest wait is final.
            if (next.Queue == 0.0)
                next.LongestWaitLeft = std::max(last.LongestWaitLeft, LongestClosedWait(since, end));
        }
        next.Minute = end;
        next.Standing = false;
        next.Growth = 0.0;
        if (end >= boundary)
            ++nextInterval_;
        points_.push_back(next);
    }
}

// The state at a minute the trace already reaches: upper_bound finds the last point at or before
// it, and a standing piece is followed on from there; a queue still standing adds the waits of the
// vehicles gone by then.
ClosureTrials::Reopening ClosureTrials::ClosureAt(double minute) const
{
    const auto after = std::upper_bound(points_.begin(), points_.end(), minute,
                                        [](double m, const Point& point) { return m < point.Minute; });
    const Point& point = *(after - 1);
    const double step = minute - point.Minute;
    Reopening reopening{point.Queue, point.LongestQueue, point.Area, point.OverLong, point.LongestWaitLeft};
    if (step > 0.0 && point.Standing) {
        reopening.Queue = std::max(0.0, point.Queue + point.Growth * step / 60.0);
        reopening.LongestQueue = std::max(point.LongestQueue, reopening.Queue);
        reopening.Area = point.Area + (point.Queue + reopening.Queue) / 2.0 * step;
        reopening.OverLong = point.OverLong + OverLongMinutes(point.Queue, reopening.Queue, step);
    }
    if (point.Standing || point.Queue > 0.0)
        reopening.LongestWaitLeft = std::max(reopening.LongestWaitLeft, LongestClosedWait(point.StandingSince, minute));
    return reopening;
}

DayCheck ClosureTrials::Check(std::int32_t durationMinutes)
{
    const double duration = durationMinutes;
    FollowClosureTo(duration);
    const Reopening closed = ClosureAt(duration);
    DayCheck check{};
    check.LongestQueueVehicles = closed.LongestQueue;
    check.LongestWaitMinutes = closed.LongestWaitLeft;
    check.TotalDelayVehicleHours = closed.Area;
    check.HoursOverLongQueue = closed.OverLong;
    check.ClearedAtMinute = start_ + duration;
    const double queue = closed.Queue;
    if (queue > 0.0) {
        // With every lane open the standing queue leaves at one rate until it has gone: its
        // length is the queue at the reopening plus the rise of the net function since then.
        const double interval = demand_.IntervalMinutes;
        const double origin = static_cast<double>(firstInterval_) * interval;
        const double reopened = start_ + duration;
        const double netThen = NetAt(reopened, openLeaving_);
        const auto reopenedIn = static_cast<std::int64_t>(std::floor((reopened - origin) / interval));
        // The first boundary after the reopening where the open net has fallen to netThen - queue,
        // by which the queue has gone.
        const std::optional<std::size_t> emptyBy =
            openNet_.FirstAtMost(static_cast<std::size_t>(reopenedIn + 1), netThen - queue);
        double cleared = kInfinity;
        if (emptyBy) {
            // It empties on the step that ends at that interval start.
            const auto end = static_cast<std::int64_t>(*emptyBy);
            const bool sameStep = end == reopenedIn + 1;
            // The queue at that step's start is followed down to 0 at the step's falling rate;
            // where arrivals at least match the discharge, it clears at the step's end.
            const double from = sameStep ? reopened : origin + static_cast<double>(end - 1) * interval;
            const double queueThen = sameStep ? queue : queue + NetAt(from, openLeaving_) - netThen;
            const double falling = openLeaving_ - RateAt(firstInterval_ + end - 1);
            const double stepEnd = origin + static_cast<double>(end) * interval;
            cleared = falling > 0.0 ? std::min(from + queueThen * 60.0 / falling, stepEnd) : stepEnd;
        }
        // A queue that never clears, or outlasts the analysis horizon, gets infinite measures and
        // passes only when no limit applies.
        if (cleared - start_ > kDayAnalysisMinutes) {
            check = {kInfinity, kInfinity, kInfinity, kInfinity, longRule_ ? kInfinity : 0.0, kInfinity, false};
            check.Passes = !AnyLimitApplied(limits_);
            return check;
        }
        check.ClearedAtMinute = cleared;
        check.LongestQueueVehicles =
            std::max(check.LongestQueueVehicles, queue + LargestNet(openNet_, openLeaving_, reopened, cleared) - netThen);
        // The vehicles leaving after the reopening, from the first one that had not left.
        const double firstWaiting = std::max(LastArrivalAt(ArrivedAt(reopened) - queue), double(start_));
        // ArrivedAt(reopened) - queue vehicles had left, so LastArrivalAt gives the arrival of the
        // first vehicle still queued; a vehicle arriving at u waits (net(u) - netThen + queue) x
        // 60 / openLeaving_ minutes, longest where the net is largest.
        check.LongestWaitMinutes = std::max(
            check.LongestWaitMinutes,
            (LargestNet(openNet_, openLeaving_, firstWaiting, cleared) - netThen + queue) * 60.0 / openLeaving_);
        // The delay and the time over the long queue, step by step to where it clears.
        double minute = duration;
        double standing = queue;
        // Interval numbers are absolute while minute counts from the start; the queue is set to 0
        // on the clearing step so no rounding remains.
        std::int64_t in = static_cast<std::int64_t>(std::floor(reopened / interval));
        const double clearedAfter = cleared - start_;
        while (minute < clearedAfter) {
            const double end = std::min(static_cast<double>(in + 1) * interval - start_, clearedAfter);
            const double step = end - minute;
            const double next = end == clearedAfter ? 0.0 : std::max(0.0, standing + (RateAt(in) - openLeaving_) * step / 60.0);
            check.TotalDelayVehicleHours += (standing + next) / 2.0 * step;
            check.HoursOverLongQueue += OverLongMinutes(standing, next, step);
            standing = next;
            minute = end;
            ++in;
        }
    }
    check.LongestQueueMetres = check.LongestQueueVehicles * metresPerVehicle_;
    check.TotalDelayVehicleHours /= 60.0;
    check.HoursOverLongQueue /= 60.0;
    check.Passes =
        (!IsLimitApplied(limits_.MaxQueueMetres) || MeetsLimit(check.LongestQueueMetres, limits_.MaxQueueMetres)) &&
        (!IsLimitApplied(limits_.MaxWaitMinutes) || MeetsLimit(check.LongestWaitMinutes, limits_.MaxWaitMinutes)) &&
        (!longRule_ || MeetsLimit(check.HoursOverLongQueue, limits_.LongQueueHours));
    return check;
}

bool ClosureTrials::Passes(std::int32_t durationMinutes)
{
    return Check(durationMinutes).Passes;
}

// The longest duration, up to kMinutesPerWeek, for which the current start passes; passing is
// taken to pass and is not tried again.
std::int32_t ClosureTrials::LongestPassing(std::int32_t passing)
{
    if (!AnyLimitApplied(limits_))
        return kMinutesPerWeek;
    // Up from the passing duration in doubling steps, then bisection between the last that
    // passed and the first that failed: each trial follows the closure only as far as it lasts.
    std::int32_t failing = 0;
    // From 30 the trials are 31, 32, 34, 38 and 46; if 46 fails, bisection runs between 38 and 46,
    // and failing is read only after such a break.
    for (std::int32_t step = 1; passing < kMinutesPerWeek; step *= 2) {
        const std::int32_t trial = std::min(kMinutesPerWeek, passing + step);
        if (!Passes(trial)) {
            failing = trial;
            break;
        }
        passing = trial;
    }
    if (passing == kMinutesPerWeek)
        return passing;
    while (failing - passing > 1) {
        const std::int32_t middle = passing + (failing - passing) / 2;
        (Passes(middle) ? passing : failing) = middle;
    }
    return passing;
}

}  // namespace zorvanta
