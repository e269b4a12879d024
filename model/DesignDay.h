#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ClosureCheck.h"
#include "DayPlan.h"
#include "StationCounts.h"

namespace zorvanta {

/// Which counted days make a design day, and how.
struct DesignDayRule {
    std::uint8_t Weekdays = 0x7F;         ///< bit 0 Sunday to bit 6 Saturday
    std::uint16_t Months = 0x0FFF;        ///< bit 0 January to bit 11 December
    bool SkipRestricted = true;           ///< leave out days with a restriction code other than 0
    std::vector<CountDate> SkippedDates;  ///< holidays and other days to leave out
    std::int32_t Percentile = 0;          ///< 0: the mean; 1 to 100: that percentile
};

/// A design day and the dates it was made of, in order.
struct DesignDay {
    DayDemand Demand;
    std::vector<CountDate> DaysUsed;
};

/// The design day of a station and direction: over the days that match the rule and have every
/// interval counted, interval by interval, the mean or the percentile (linear between the
/// closest ranks, as a spreadsheet's PERCENTILE.INC), rounded half up to a whole vehicle. A date
/// with lane records and no all-lanes record counts the sum of its lanes, missing where any lane
/// is. Otherwise why no day qualifies.
std::variant<DesignDay, std::string> MakeDesignDay(const std::vector<StationDay>& days, std::string_view station,
                                                   std::int32_t direction, const DesignDayRule& rule);

/// A closure checked against one counted day.
struct DayVerdict {
    CountDate Date;
    DayCheck Check;
};

/// The closure checked against each day the design day uses, each as its own repeating one-day
/// profile, the start taken as a time of that day; none when no design day can be made.
std::vector<DayVerdict> CheckEachDay(const std::vector<StationDay>& days, std::string_view station,
                                     std::int32_t direction, const DesignDayRule& rule, const DayClosure& closure,
                                     const ClosureSite& site, const ClosureLimits& limits);

}  // namespace zorvanta
