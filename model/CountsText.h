#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DayPlan.h"
#include "DecimalSeparator.h"

namespace zorvanta {

/// A day's or a week's counts read from text, a column of counts each: a file, or columns
/// pasted from a spreadsheet. Fields are separated by a tab, a semicolon or, where the decimal
/// separator is not a comma, a comma; a UTF-8 byte order mark, CRLF line ends and blank lines are
/// taken as they come. The counts are the numbers that end each row; title lines and a header
/// above the first row of counts are skipped (the header names the count columns, as two
/// directions or lanes), and so is a total row at the end. A count is a whole number of vehicles
/// from 0 to 1,000,000, plain, written with the decimal separator ("120,0" in a comma locale) or
/// with its thousands grouped in quotes ("2,380"). Where the fields before the counts are a time
/// stamp (a clock time "07:15" or "7:15 AM", a date and a time in one field or two, an ISO
/// date-time, a weekday's name or "Day 2" and a time), each count is placed at its interval: a
/// day when the stamps span less than a day, else a week, whatever the first row and in any order,
/// the interval the longest of 60 to 5 minutes that every time starts; a missing or repeated
/// interval is named by its time. Otherwise the counts go in order and their number gives the
/// interval: 24 to 288 for a day, 168 to 2016 for a week.
/// Throws ConversionError naming the line and the value for anything else.
struct CountsFile {
    std::vector<std::string> Columns;  ///< the count columns' names: the header's, else "Count" or "Column N"
    std::int32_t IntervalMinutes;
    std::vector<std::vector<std::int32_t>> Counts;  ///< a day or a week of counts per column
};
CountsFile ReadCountsFile(std::string_view text, DecimalSeparator decimalSeparator);

/// The counts of one column, or the sum of several; throws ConversionError where a sum passes
/// 1,000,000 vehicles in an interval.
DayDemand CountsOfColumns(const CountsFile& file, const std::vector<std::size_t>& columns);

/// The counts of a text with one count column (ReadCountsFile); throws for several.
DayDemand ReadCounts(std::string_view text, DecimalSeparator decimalSeparator);

/// The counts of such a text in order, however many there are and whatever their times, for a
/// paste into some of the intervals; one column only.
std::vector<std::int32_t> ReadCountValues(std::string_view text, DecimalSeparator decimalSeparator);

/// The interval at which `count` counts cover a day or a week exactly; nothing for any other number.
std::optional<std::int32_t> IntervalForCount(std::size_t count);

/// A clock time typed by the user, "21:30" or "7:05", optionally after the day of a week that
/// starts on a Monday: its name ("Wed 07:00", "wednesday 07:00") or number ("3 07:00"). Minutes
/// from midnight of the first day; nothing for any other text, a minute past 59 or an hour past 23.
std::optional<std::int32_t> ParseClockMinutes(std::string_view text);

/// A duration typed as "h:mm" ("4:30") or as whole hours ("8"): minutes; nothing for any other
/// text or past 10080 minutes.
std::optional<std::int32_t> ParseDurationMinutes(std::string_view text);

/// The counts as a CSV text ReadCounts reads back with the same separator: a header, then the
/// clock time of each interval ("07:15", "Tue 07:15" in a week) and its count, separated by a
/// comma, or by a semicolon where the comma is the decimal separator (as spreadsheets there do).
std::string WriteCounts(const DayDemand& demand, DecimalSeparator decimalSeparator);

/// A minute from midnight of the first day as a clock time: "21:30", "06:15 +1 day",
/// "06:15 +2 days". Minutes are rounded to the nearest whole minute.
std::string ClockTimeText(double minute);

/// The days of a week of counts, which starts on a Monday, as the program's English texts
/// abbreviate them.
inline constexpr const char* kWeekdayAbbreviations[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

/// A minute from midnight of a week's Monday as that day's time, "Tue 07:30"; past the week's
/// end "Mon 03:00 +1 week". Minutes are rounded to the nearest whole minute.
std::string WeekTimeText(double minute);

/// A minute of a day's counts (ClockTimeText) or a week's (WeekTimeText): the one notation for
/// a time of the counts in results, tables, files and errors.
std::string ProfileTimeText(double minute, bool week);

/// Minutes as hours and minutes, "4:30" (HoursMinutesText of minutes / 60).
std::string DurationText(double minutes);

}  // namespace zorvanta
