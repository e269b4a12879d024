#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorvanta {

/// What a number of a study must be, and the words that say so after "is not": the one rule
/// that the study file and the form field showing the same value both apply.
struct ValueRule {
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();
    bool AboveLow = false;   ///< Low itself is refused
    bool BelowHigh = false;  ///< High itself is refused
    bool Whole = false;
    const char* Expected = "a number";

    bool Accepts(double value) const
    {
        return std::isfinite(value) && (AboveLow ? value > Low : value >= Low) &&
               (BelowHigh ? value < High : value <= High) && (!Whole || value == std::floor(value));
    }
};

namespace rules {

inline constexpr double kMaxWhole = std::numeric_limits<std::int32_t>::max();

/// Limits and the value of time: any number.
inline constexpr ValueRule kAnyNumber{};

// The lane closure check's site.
inline constexpr ValueRule kLanes{.Low = 1, .High = kMaxWhole, .Whole = true,
                                  .Expected = "a whole number of lanes from 1 up"};
inline constexpr ValueRule kMetresPerVehicle{.Low = 0, .AboveLow = true, .Expected = "above 0"};

// The day plan's closure.
inline constexpr ValueRule kCapacity{.Low = 0, .High = 1000000, .Whole = true,
                                     .Expected = "a whole number of vehicles per hour from 0 to 1000000"};
inline constexpr ValueRule kDropPercent{.Low = 0, .High = 50, .Expected = "a percentage from 0 to 50"};

// The capacity estimate, in the HCM's units.
inline constexpr ValueRule kEstimateLanes{.Low = 1, .High = 20, .Whole = true,
                                          .Expected = "a whole number of lanes from 1 to 20"};
inline constexpr ValueRule kTruckPercent{.Low = 0, .High = 100, .Expected = "a percentage from 0 to 100"};
inline constexpr ValueRule kTruckEquivalent{.Low = 1, .Expected = "1 or more"};
inline constexpr ValueRule kCapacityWithoutWorkZone{.Low = 0, .High = 5000, .AboveLow = true,
                                                    .Expected = "from above 0 to 5000 pc/h/ln"};
inline constexpr ValueRule kWorkIntensity{.Low = -160, .High = 160, .Expected = "from -160 to 160 pc/h/ln"};
inline constexpr ValueRule kRampAdjustment{.Low = 0, .High = 1440, .BelowHigh = true,
                                           .Expected = "from 0 up to 1440 pc/h/ln"};
inline constexpr ValueRule kLateralClearanceFeet{.Low = 0, .High = 12, .Expected = "from 0 to 12 ft"};

}  // namespace rules

}  // namespace zorvanta
