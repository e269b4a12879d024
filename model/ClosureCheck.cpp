#include "ClosureCheck.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace zorvanta {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

bool NoLimitApplied(const ClosureLimits& limits) noexcept
{
    return !IsLimitApplied(limits.MaxQueueMetres) && !IsLimitApplied(limits.MaxWaitMinutes) &&
           !IsLongQueueRuleApplied(limits);
}

/// Whether `inputs` with `value` put in by `set` passes.
template <typename Setter>
bool PassesWith(QueueInputs inputs, std::int64_t value, Setter set, const ClosureSite& site,
                const ClosureLimits& limits) noexcept
{
    set(inputs, static_cast<std::int32_t>(value));
    return CheckClosure(inputs, site, limits).Passes;
}

/// Bisection between a passing and a failing value: returns the passing end of the
/// neighbouring pair it closes in on, so the answer passes and the next value beyond it fails
/// whatever the rounding of the measures does. Bounds in 64 bits, so no midpoint overflows.
template <typename Setter>
std::int64_t BisectPassing(const QueueInputs& inputs, std::int64_t passing, std::int64_t failing, Setter set,
                           const ClosureSite& site, const ClosureLimits& limits) noexcept
{
    while (std::abs(failing - passing) > 1) {
        const std::int64_t middle = passing + (failing - passing) / 2;
        if (PassesWith(inputs, middle, set, site, limits))
            passing = middle;
        else
            failing = middle;
    }
    return passing;
}

}  // namespace

bool IsLimitApplied(double limit) noexcept
{
    return std::isfinite(limit) && limit > 0.0;
}

bool IsLongQueueRuleApplied(const ClosureLimits& limits) noexcept
{
    return IsLimitApplied(limits.LongQueueMetres) && IsLimitApplied(limits.LongQueueHours);
}

bool MeetsLimit(double measure, double limit) noexcept
{
    constexpr double kRelativeTolerance = 1e-9;
    return measure <= limit + std::fabs(limit) * kRelativeTolerance;
}

ClosureCheck CheckClosure(const QueueInputs& inputs, const ClosureSite& site, const ClosureLimits& limits) noexcept
{
    // No queue forms.
    if (inputs.Duration <= 0 || inputs.PeakFlow <= inputs.Capacity)
        return {0.0, 0.0, 0.0, 0.0, true};

    const bool longQueueRule = IsLongQueueRuleApplied(limits);
    // The queue never clears: it is as long as the road, however short the peak.
    if (inputs.Capacity <= inputs.NormalFlow || inputs.Capacity <= 0)
        return {kInfinity, kInfinity, kInfinity, longQueueRule ? kInfinity : 0.0, NoLimitApplied(limits)};

    // The flow differences and the queue are exact in 64 bits and converted to double once:
    // |PeakFlow - Capacity| < 2^32 and Duration < 2^31, so the queue stays below 2^63.
    const std::int64_t growth = std::int64_t{inputs.PeakFlow} - inputs.Capacity;
    const std::int64_t clearing = std::int64_t{inputs.Capacity} - inputs.NormalFlow;
    const double queue = static_cast<double>(std::int64_t{inputs.Duration} * growth);
    const double lanes = static_cast<double>(site.Lanes);

    ClosureCheck check{};
    check.LongestQueueVehicles = queue;
    check.LongestQueueMetres = queue * site.MetresPerVehicle / lanes;
    // The vehicle that enters as the peak ends waits for the whole queue to be served.
    check.LongestWaitMinutes = queue / static_cast<double>(inputs.Capacity) * 60.0;
    if (longQueueRule) {
        // The queue passes the long length while growing and again while clearing.
        const double longQueue = limits.LongQueueMetres * lanes / site.MetresPerVehicle;
        if (queue > longQueue)
            check.HoursOverLongQueue = (queue - longQueue) / static_cast<double>(growth) +
                                       (queue - longQueue) / static_cast<double>(clearing);
    }

    check.Passes =
        (!IsLimitApplied(limits.MaxQueueMetres) || MeetsLimit(check.LongestQueueMetres, limits.MaxQueueMetres)) &&
        (!IsLimitApplied(limits.MaxWaitMinutes) || MeetsLimit(check.LongestWaitMinutes, limits.MaxWaitMinutes)) &&
        (!longQueueRule || MeetsLimit(check.HoursOverLongQueue, limits.LongQueueHours));
    return check;
}

std::int32_t LongestPassingDuration(const QueueInputs& inputs, const ClosureSite& site,
                                    const ClosureLimits& limits) noexcept
{
    const auto set = [](QueueInputs& in, std::int32_t value) { in.Duration = value; };
    if (PassesWith(inputs, kMax32, set, site, limits))
        return kMax32;
    // A peak of no hours forms no queue, so it always passes.
    return static_cast<std::int32_t>(BisectPassing(inputs, 0, kMax32, set, site, limits));
}

std::int32_t LowestPassingCapacity(const QueueInputs& inputs, const ClosureSite& site,
                                   const ClosureLimits& limits) noexcept
{
    const auto set = [](QueueInputs& in, std::int32_t value) { in.Capacity = value; };
    if (PassesWith(inputs, kMin32, set, site, limits))
        return kMin32;
    // No peak flow exceeds the largest capacity, so it always passes.
    return static_cast<std::int32_t>(BisectPassing(inputs, kMax32, kMin32, set, site, limits));
}

std::int32_t HighestPassingPeakFlow(const QueueInputs& inputs, const ClosureSite& site,
                                    const ClosureLimits& limits) noexcept
{
    const auto set = [](QueueInputs& in, std::int32_t value) { in.PeakFlow = value; };
    if (PassesWith(inputs, kMax32, set, site, limits))
        return kMax32;
    // The smallest peak flow exceeds no capacity, so it always passes.
    return static_cast<std::int32_t>(BisectPassing(inputs, kMin32, kMax32, set, site, limits));
}

}  // namespace zorvanta
