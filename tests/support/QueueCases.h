#pragma once

// The inputs the tests and the benchmarks share: the main window's defaults and the edge
// cases of the queue that stress its arithmetic, its charts and its texts.

#include <cstdint>
#include <limits>

#include "QueueModel.h"

namespace zorvanta::cases {

inline constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

/// The main window's defaults, and the results its table shows for them.
inline constexpr QueueInputs kDefaults{800, 2000, 1000, 2};
inline constexpr QueueResults kDefaultResults{4800, 2800, 2000, 1, 3, 13, 2000, 10000, 12000};

/// An end time that is no whole hour (55/7).
inline constexpr QueueInputs kFractionalEndTime{800, 2000, 1150, 2};
/// Capacity equal to the normal flow: the queue never clears, an infinite end time.
inline constexpr QueueInputs kInfiniteEndTime{800, 2000, 800, 2};
/// A peak flow times duration past 32 bits: the vehicle counts wrap around.
inline constexpr QueueInputs kWrapAround{800, 2000000000, 1000, 2};
/// The longest peak: 2147483647 peak hours and about ten times as many after it.
inline constexpr QueueInputs kLongestPeak{800, 2000, 1000, kMax32};
/// The longest peak cleared by a spare capacity of 1 vehicle per hour.
inline constexpr QueueInputs kLongPeakSlowClearing{800, 2000, 801, kMax32};
/// The largest peak flow as well: an end time near 4.6E18 hours.
inline constexpr QueueInputs kSlowestClearing{800, kMax32, 801, kMax32};
/// The largest queue over a spare capacity of 1: an end time near 9.2E18 hours.
inline constexpr QueueInputs kLargestEndTime{kMin32, kMax32, kMin32 + 1, kMax32};
/// The largest queue, cleared at once by the largest spare capacity.
inline constexpr QueueInputs kLargestQueue{kMin32, kMax32, 1, kMax32};

}  // namespace zorvanta::cases
