#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
/// The same over any run of days, such as one station's of a sorted list.
std::variant<DesignDay, std::string> MakeDesignDay(std::span<const StationDay> days, std::string_view station,
                                                   std::int32_t direction, const DesignDayRule& rule);

/// The counts of those of a station's dates that the list names, each as a day of its own (lanes
/// summed as MakeDesignDay sums them), in the list's order.
std::vector<DayDemand> CountsOfDays(const std::vector<StationDay>& days, std::string_view station,
                                    std::int32_t direction, const std::vector<CountDate>& dates);

/// The stations and directions that days hold, each once, in the days' order.
std::vector<std::pair<std::string, std::int32_t>> StationDirections(const std::vector<StationDay>& days);

/// Dates typed or pasted as YYYY-MM-DD, separated by blanks, commas, semicolons or lines; or
/// why one is not a date.
std::variant<std::vector<CountDate>, std::string> ParseDateList(std::string_view text);

/// A TMG direction code in words: "N", "NE", ..., "N-S" (9), "E-W" (0).
std::string DirectionName(std::int32_t direction);

/// What a design day is, in a line: "Station 000101 N: the 85th percentile of 38 Tue-Thu days,
/// Mar-May 2016".
std::string DesignDayDescription(std::string_view station, std::int32_t direction, const DesignDayRule& rule,
                                 const DesignDay& design);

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
