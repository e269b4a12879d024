#pragma once

#include <cstdint>

#include "DayPlan.h"

namespace zorvanta {

/// A plausible weekday of one direction of a busy two-lane road, of our own making: quiet
/// nights, a sharp morning peak, a broad afternoon one; counts per `intervalMinutes` (5 to 60),
/// read off the hourly flows at each interval's middle.
DayDemand ExampleDay(std::int32_t intervalMinutes);

/// Five such weekdays, then a Saturday and a Sunday with a late, lower peak.
DayDemand ExampleWeek(std::int32_t intervalMinutes);

}  // namespace zorvanta
