#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "ClosureCheck.h"

namespace zorvanta {

/// Minutes in the day and in the week a count profile covers.
inline constexpr std::int32_t kMinutesPerDay = 1440;
inline constexpr std::int32_t kMinutesPerWeek = 10080;
/// How long after its start a closure's queue is followed before it counts as never clearing.
inline constexpr std::int32_t kDayAnalysisMinutes = 20160;

/// A traffic count over one day or one week, repeating: the day (or week) after the last
/// interval is the same again. Within an interval vehicles arrive evenly.
struct DayDemand {
    std::int32_t IntervalMinutes;      ///< 5, 10, 15, 20, 30 or 60 [minutes]
    std::vector<std::int32_t> Counts;  ///< vehicles counted in each interval, the first from midnight, 0 to 1,000,000

    bool operator==(const DayDemand&) const = default;
};

/// A lane closure in a counted day.
struct DayClosure {
    std::int32_t StartMinute;      ///< from midnight of the first day, within the profile [minutes]
    std::int32_t DurationMinutes;  ///< 0 to 10080 [minutes]
    std::int32_t OpenCapacity;     ///< with every lane open, at least 1 [vehicles per hour]
    std::int32_t ClosureCapacity;  ///< through the lanes left open, 0 (a full closure) to OpenCapacity [vehicles per hour]
    double DischargeDrop;          ///< 0 to 0.5: a standing queue leaves at the capacity in force times (1 - this)

    bool operator==(const DayClosure&) const = default;
};

/// What a closure does to the day's queue, and whether it meets every applied limit.
struct DayCheck {
    double LongestQueueVehicles;    ///< [vehicles]
    double LongestQueueMetres;      ///< its length along the road [metres]
    double LongestWaitMinutes;      ///< longest time a vehicle spends between arriving and leaving [minutes]
    double TotalDelayVehicleHours;  ///< area between the arriving and leaving curves [vehicle-hours]
    double HoursOverLongQueue;      ///< time the queue is longer than LongQueueMetres, 0 without that rule [hours]
    double ClearedAtMinute;         ///< from midnight of the first day, when the analysis ends [minutes]
    bool Passes;                    ///< every applied limit met, a measure equal to its limit included
};

/// The first rule the inputs break, as a message naming the field; nothing when they are valid.
/// The functions below are called only with valid inputs.
std::optional<std::string> ValidateDay(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site);

/// Minutes the profile covers: 1440 or 10080 for valid inputs.
std::int32_t ProfileMinutes(const DayDemand& demand) noexcept;

/// One breakpoint of the closure's cumulative curves, both straight between breakpoints.
struct DayCurvePoint {
    double Minute;    ///< from midnight of the first day
    double Arrived;   ///< vehicles arrived since the start of the closure
    double Departed;  ///< vehicles that have left since then
};

/// The cumulative arriving and leaving curves of the closure, from its start to the end of the
/// analysis (to the horizon when the queue never clears): what the charts and read-outs draw.
std::vector<DayCurvePoint> DayClosureCurves(const DayDemand& demand, const DayClosure& closure);

/// Measures the closure's queue on those curves, exactly, against the limits. When the queue
/// has not emptied within kDayAnalysisMinutes of the start, every measure and ClearedAtMinute are
/// +infinity, HoursOverLongQueue 0 without the long-queue rule, and it passes only when no
/// limit is applied.
DayCheck CheckDayClosure(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                         const ClosureLimits& limits);

/// The largest DurationMinutes from 0 to 10080 for which CheckDayClosure passes, the other
/// fields as given: it passes, and one minute more fails, or it is 10080.
std::int32_t LongestPassingDayClosure(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                                      const ClosureLimits& limits);

/// When a closure may start: from every start in steps of the counts' interval across the
/// profile, the longest passing duration; and for the closure's own duration, the starts at
/// which it passes and the one with the least total delay, the earliest on a tie.
struct ClosureWindows {
    ClosureWindows() = default;
    /// Once `stop` is requested it stops where it is, its lists cut short: for a computation on
    /// another thread whose answer is no longer wanted.
    ClosureWindows(const DayDemand& demand, const DayClosure& closure, const ClosureSite& site,
                   const ClosureLimits& limits, std::stop_token stop = {});

    std::int32_t StepMinutes = 0;                     ///< the counts' interval
    std::vector<std::int32_t> LongestPassingMinutes;  ///< per start minute k * StepMinutes
    std::vector<std::int32_t> PermittedStarts;        ///< start minutes at which the closure passes
    std::optional<std::int32_t> LeastDelayStart;      ///< among them, the least total delay
    double LeastDelayVehicleHours = 0.0;              ///< its total delay
};

}  // namespace zorvanta
