#pragma once

#include <cstdint>

#include "QueueModel.h"

namespace zorvanta {

/// Where the queue of a lane closure stands.
struct ClosureSite {
    std::int32_t Lanes;       ///< lanes the queue stands in upstream of the closure, at least 1
    double MetresPerVehicle;  ///< road length one queued vehicle takes in a lane [metres]

    bool operator==(const ClosureSite&) const = default;
};

/// An agency's limits on the queue. A limit is applied only when it is finite and above 0; the
/// long-queue rule (longer than LongQueueMetres for at most LongQueueHours) only when both are.
struct ClosureLimits {
    double MaxQueueMetres;   ///< longest queue allowed [metres]
    double MaxWaitMinutes;   ///< longest wait allowed [minutes]
    double LongQueueMetres;  ///< length of a long queue [metres]
    double LongQueueHours;   ///< how long the queue may be longer than that [hours]

    bool operator==(const ClosureLimits&) const = default;
};

/// What a closure does to the queue, and whether it meets every applied limit.
struct ClosureCheck {
    double LongestQueueVehicles;  ///< queue at the end of the peak [vehicles]
    double LongestQueueMetres;    ///< its length along the road [metres]
    double LongestWaitMinutes;    ///< wait of the vehicle entering as the peak ends [minutes]
    double HoursOverLongQueue;    ///< time the queue is longer than LongQueueMetres [hours]
    bool Passes;                  ///< every applied limit met, a measure equal to its limit included
};

/// True when the limit is applied: finite and above 0.
bool IsLimitApplied(double limit) noexcept;
/// True when the long-queue rule is applied: both of its values are.
bool IsLongQueueRuleApplied(const ClosureLimits& limits) noexcept;

/// Whether a measure meets its limit: at most the limit, a measure equal to it included. The
/// measures are doubles, and one that equals its limit exactly for the inputs given (the 20
/// minutes of 0.2 x 100) can come out a few units in its last place above it; so a measure above
/// its limit by at most a billionth of it meets it. That is far above any such rounding and far
/// below any difference that matters on the road (a micrometre in a kilometre).
bool MeetsLimit(double measure, double limit) noexcept;

/// Measures the closure's queue against the limits. Total: never fails.
ClosureCheck CheckClosure(const QueueInputs& inputs, const ClosureSite& site, const ClosureLimits& limits) noexcept;

/// The largest Duration in [0, 2147483647] for which CheckClosure passes (0 always does).
std::int32_t LongestPassingDuration(const QueueInputs& inputs, const ClosureSite& site,
                                    const ClosureLimits& limits) noexcept;
/// The smallest Capacity in [-2147483648, 2147483647] for which CheckClosure passes.
std::int32_t LowestPassingCapacity(const QueueInputs& inputs, const ClosureSite& site,
                                   const ClosureLimits& limits) noexcept;
/// The largest PeakFlow in [-2147483648, 2147483647] for which CheckClosure passes.
std::int32_t HighestPassingPeakFlow(const QueueInputs& inputs, const ClosureSite& site,
                                    const ClosureLimits& limits) noexcept;

}  // namespace zorvanta
