#pragma once

#include <cstdint>
#include <vector>

#include "DayPlan.h"
#include "RangeExtremes.h"

namespace zorvanta {

/// One closure tried from its starts for any duration, each trial in about log n steps of the
/// profile's intervals rather than by following its queue to the end.
///
/// From a start, the queue of every duration is the same until the lanes reopen, so the closure
/// is followed once, as far as the longest duration tried, keeping its measures so far at each
/// breakpoint. Once the lanes reopen a standing queue leaves at one rate until it has gone, so
/// the queue there is the queue at the reopening plus the change of G(t) = arrived - leaving
/// rate x t since then, a function of the counts alone: when it clears, how long it grows and
/// the longest wait of the vehicles leaving then are the first place G falls to a level and
/// largest values of G over a span, which RangeExtremes finds in log n or less.
class ClosureTrials {
public:
    /// For starts from `firstStart` to `lastStart`, minutes within the profile; the trials take
    /// the closure's capacities and drop, and their own starts and durations. Valid inputs only.
    ClosureTrials(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                  const ClosureLimits& limits, std::int32_t firstStart, std::int32_t lastStart);

    /// Tries the closure from another start.
    void SetStart(std::int32_t startMinute);
    /// What the closure of that many minutes from the start does, as CheckDayClosure says.
    DayCheck Check(std::int32_t durationMinutes);
    bool Passes(std::int32_t durationMinutes);
    /// The longest duration that passes from the start, `passing` being one that does: it
    /// passes, and one minute more fails, or it is a week.
    std::int32_t LongestPassing(std::int32_t passing);

private:
    /// A breakpoint of the closure's queue from the start, with its measures up to there, and how
    /// the queue goes on to the next breakpoint.
    struct Point {
        double Minute;         ///< from the start
        double Queue;          ///< vehicles
        double Growth;         ///< until the next point [vehicles per hour]; 0 while vehicles pass as they come
        bool Standing;         ///< a standing queue leaves until the next point
        double StandingSince;  ///< from the start, where Standing: when the queue began
        double LongestQueue;   ///< so far [vehicles]
        double Area;           ///< so far [vehicle-minutes]
        double OverLong;       ///< so far, time the queue was longer than the long queue [minutes]
        double LongestWaitLeft;  ///< so far, of the vehicles whose standing queue has emptied [minutes]
    };
    /// The closure's queue so far at a minute from the start.
    struct Reopening {
        double Queue;
        double LongestQueue;
        double Area;
        double OverLong;
        double LongestWaitLeft;  ///< of the vehicles that have left by then [minutes]
    };

    /// Follows the closure on until its points reach `minute` from the start.
    void FollowClosureTo(double minute);
    Reopening ClosureAt(double minute) const;
    /// The longest wait of the vehicles that left a standing queue that began at `since`, up to
    /// `until`, both minutes from the start, while the lanes are closed.
    double LongestClosedWait(double since, double until) const;
    double OverLongMinutes(double queueFrom, double queueTo, double minutes) const;

    /// The counts' function of absolute minutes (from midnight of the first day).
    double ArrivedAt(double minute) const;
    double RateAt(std::int64_t interval) const;  ///< vehicles per hour
    /// The first and the last minute at which the arrivals reach `level`.
    double FirstArrivalAt(double level) const;
    double LastArrivalAt(double level) const;
    /// Arrived less what leaving at `perHour` takes since the tables' first minute.
    double NetAt(double minute, double perHour) const;
    /// The largest of NetAt over a span of absolute minutes, from the table of that rate.
    double LargestNet(const RangeExtremes& table, double perHour, double from, double to) const;

    const DayDemand& demand_;
    ClosureLimits limits_;
    double openLeaving_;    ///< a standing queue's rate with every lane open [vehicles per hour]
    double closedLeaving_;  ///< and through the closure
    double closureCapacity_;
    double metresPerVehicle_;  ///< along the road, the lanes holding the queue side by side
    bool longRule_;

    std::int64_t firstInterval_;       ///< the interval the tables begin at
    std::vector<double> arrived_;      ///< at each interval's start, since the tables' first minute
    RangeExtremes openNet_;            ///< NetAt(openLeaving_) at each interval's start
    RangeExtremes closedNet_;          ///< NetAt(closedLeaving_) at each interval's start

    std::int32_t start_ = 0;
    std::vector<Point> points_;
    std::int64_t nextInterval_ = 0;  ///< the interval after the last point's
};

}  // namespace zorvanta
