#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DayPlan.h"
#include "DecimalSeparator.h"

namespace zorvanta {

/// Reads a day's or a week's counts from text: a file, or a column pasted from a spreadsheet.
/// One count per line, alone or after its clock time (the last of one or two fields); fields
/// separated by a tab, a semicolon or, where the decimal separator is not a comma, a comma. An
/// optional header line, a UTF-8 byte order mark, CRLF line ends and blank lines are taken as
/// they come. A count is a whole number of vehicles from 0 to 1,000,000, plain or written with
/// the decimal separator ("120,0" in a comma locale). The interval follows from how many counts
/// there are: 24 to 288 for a day, 168 to 2016 for a week.
/// Throws ConversionError naming the line and the value for anything else.
DayDemand ReadCounts(std::string_view text, DecimalSeparator decimalSeparator);

/// The counts of such a text however many there are (ReadCounts without the day or week rule),
/// for a paste into some of the intervals.
std::vector<std::int32_t> ReadCountValues(std::string_view text, DecimalSeparator decimalSeparator);

/// The interval at which `count` counts cover a day or a week exactly; nothing for any other number.
std::optional<std::int32_t> IntervalForCount(std::size_t count);

/// A clock time typed by the user, "21:30" or "7:05", optionally after the day of a week
/// ("3 07:00" is the third day): minutes from midnight of the first day; nothing for any other
/// text, a minute past 59 or an hour past 23.
std::optional<std::int32_t> ParseClockMinutes(std::string_view text);

/// A duration typed as "h:mm" ("4:30") or as whole hours ("8"): minutes; nothing for any other
/// text or past 10080 minutes.
std::optional<std::int32_t> ParseDurationMinutes(std::string_view text);

/// The counts as a CSV text ReadCounts reads back with the same separator: a header, then the
/// clock time of each interval ("07:15", "Day 2 07:15" in a week) and its count, separated by a
/// comma, or by a semicolon where the comma is the decimal separator (as spreadsheets there do).
std::string WriteCounts(const DayDemand& demand, DecimalSeparator decimalSeparator);

/// A minute from midnight of the first day as a clock time: "21:30", "06:15 +1 day",
/// "06:15 +2 days". Minutes are rounded to the nearest whole minute.
std::string ClockTimeText(double minute);

/// Minutes as hours and minutes, "4:30" (HoursMinutesText of minutes / 60).
std::string DurationText(double minutes);

}  // namespace zorvanta
