// The reader of counts as spreadsheets, counters and the program itself write them: a column of
// counts, or counts after their time stamps, placed by those times.
#include "CountsText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "NumberText.h"
#include "StationCounts.h"
#include "TextScan.h"

namespace zorvanta {

namespace {

constexpr std::int32_t kMaxCount = 1000000;
constexpr std::int32_t kIntervals[] = {60, 30, 20, 15, 10, 5};

std::string Whole(std::int64_t value) { return WholeNumberText(value); }

/// A field without its blanks and quotes.
std::string_view Trimmed(std::string_view text) { return scan::Trimmed(text, " \t\r\""); }

using scan::Digits;
using scan::Lower;

/// A line's fields, split at the separators that cannot be part of a number here, except
/// inside double quotes (a spreadsheet quotes a field that holds one).
std::vector<std::string_view> Fields(std::string_view line, bool commaSeparates)
{
    std::vector<std::string_view> fields;
    std::size_t begin = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool end = i == line.size();
        if (!end && line[i] == '"')
            quoted = !quoted;
        if (end || (!quoted && (line[i] == '\t' || line[i] == ';' || (commaSeparates && line[i] == ',')))) {
            fields.push_back(Trimmed(line.substr(begin, i - begin)));
            begin = i + 1;
        }
    }
    return fields;
}

/// What a text shows of itself in a message: its start, so a huge line cannot fill the box.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    // Appended piece by piece: GCC 12 at -O3 warns falsely about the concatenation's copy.
    std::string quoted(1, '\'');
    quoted.append(text.substr(0, kShown));
    quoted.append(text.size() > kShown ? "...'" : "'");
    return quoted;
}

[[noreturn]] void Reject(std::size_t line, const std::string& why)
{
    throw ConversionError("Line " + Whole(static_cast<std::int64_t>(line)) + ": " + why);
}

/// A number as written, or with its thousands grouped ("2,380" where the point is the decimal
/// separator, "2.380" where the comma is).
std::optional<double> Number(std::string_view text, DecimalSeparator separator)
{
    if (const std::optional<double> value = ParseDecimalNumber(text, separator.Utf8()))
        return value;
    const char group = separator.Utf8() == "," ? '.' : ',';
    const std::size_t first = text.find(group);
    if (first == std::string_view::npos || first == 0 || first > 3 || (text.size() - first) % 4 != 0)
        return std::nullopt;
    std::string digits(text.substr(0, first));
    for (std::size_t at = first; at < text.size(); at += 4) {
        if (text[at] != group)
            return std::nullopt;
        digits.append(text.substr(at + 1, 3));
    }
    if (!Digits(digits, 9))
        return std::nullopt;
    return ParseDecimalNumber(digits, separator.Utf8());
}

std::int32_t Count(std::size_t line, std::string_view field, DecimalSeparator separator)
{
    const std::optional<double> value = Number(field, separator);
    if (!value)
        Reject(line, Quoted(field) + " is not a number");
    if (*value != std::floor(*value))
        Reject(line, Quoted(field) + " is not a whole number of vehicles");
    if (*value < 0 || *value > kMaxCount)
        Reject(line, Quoted(field) + " is not a count from 0 to 1000000 vehicles");
    return static_cast<std::int32_t>(*value);
}

// --- Time stamps ---------------------------------------------------------------------------

/// "7:05", "07:05", "07:05:00", "7:05 AM", "7:05pm": the minute of the day.
std::optional<std::int32_t> TimeOfDay(std::string_view text)
{
    std::string lower = Lower(Trimmed(text));
    std::optional<bool> afternoon;
    for (const auto& [suffix, pm] : {std::pair{"am", false}, {"pm", true}, {"a.m.", false}, {"p.m.", true}})
        if (lower.size() > std::string_view(suffix).size() && lower.ends_with(suffix)) {
            afternoon = pm;
            lower.resize(lower.size() - std::string_view(suffix).size());
            while (!lower.empty() && lower.back() == ' ')
                lower.pop_back();
            break;
        }
    std::string_view clock = lower;
    if (clock.size() > 3 && clock.substr(clock.size() - 3) == ":00" && std::count(clock.begin(), clock.end(), ':') == 2)
        clock.remove_suffix(3);
    const std::size_t colon = clock.find(':');
    if (colon == std::string_view::npos || colon == 0 || clock.size() != colon + 3)
        return std::nullopt;
    const std::optional<std::int32_t> hour = Digits(clock.substr(0, colon), 2);
    const std::optional<std::int32_t> minute = Digits(clock.substr(colon + 1), 2);
    if (!hour.has_value() || !minute.has_value() || minute.value() > 59)
        return std::nullopt;
    std::int32_t hours = hour.value();
    if (afternoon) {
        if (hours < 1 || hours > 12)
            return std::nullopt;
        hours = hours % 12 + (*afternoon ? 12 : 0);
    } else if (hours > 23) {
        return std::nullopt;
    }
    return hours * 60 + minute.value();
}

/// How a row names its day.
enum class DayKind { None, Date, WeekdayName, DayNumber };

/// A day as written: a date (its three numbers, in the file's order, read once the whole file
/// says which order), a weekday's name (0 Monday) or a day number (0 the first).
struct WrittenDay {
    DayKind Kind = DayKind::None;
    std::int32_t Key = 0;
    std::array<std::int32_t, 3> Parts{};  ///< a date's numbers as written
    bool YearFirst = false;
};

std::optional<WrittenDay> Day(std::string_view text)
{
    text = Trimmed(text);
    const std::string lower = Lower(text);
    static constexpr std::array<std::array<const char*, 2>, 7> kNames{
        {{"mon", "lun"}, {"tue", "mar"}, {"wed", "mer"}, {"thu", "gio"}, {"fri", "ven"}, {"sat", "sab"}, {"sun", "dom"}}};
    if (lower.size() >= 3 && std::isalpha(static_cast<unsigned char>(lower[0])) && lower.rfind("day ", 0) != 0)
        for (std::int32_t day = 0; day < 7; ++day)
            for (const char* name : kNames[std::size_t(day)])
                if (lower.compare(0, 3, name) == 0)
                    return WrittenDay{DayKind::WeekdayName, day, {}, false};
    std::string_view number = text;
    if (lower.rfind("day ", 0) == 0 || lower.rfind("giorno ", 0) == 0)
        number = Trimmed(text.substr(text.find(' ') + 1));
    if (const std::optional<std::int32_t> day = Digits(number, 1); day && *day >= 1 && *day <= 7)
        return WrittenDay{DayKind::DayNumber, *day - 1, {}, false};
    // A date: three numbers joined by '-', '/' or '.'.
    std::array<std::int32_t, 3> parts{};
    std::size_t begin = 0;
    for (std::size_t part = 0; part < 3; ++part) {
        std::size_t end = begin;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        const std::optional<std::int32_t> value = Digits(text.substr(begin, end - begin), 4);
        if (!value)
            return std::nullopt;
        parts[part] = *value;
        if (part < 2 && (end >= text.size() || (text[end] != '-' && text[end] != '/' && text[end] != '.')))
            return std::nullopt;
        begin = end + 1;
        if (part == 2 && end != text.size())
            return std::nullopt;
    }
    const bool yearFirst = parts[0] > 31;
    return WrittenDay{DayKind::Date, 0, parts, yearFirst};
}

/// A row's time stamp: its day as written and its minute of the day.
struct TimeStamp {
    WrittenDay Day;
    std::int32_t Minute = 0;
};

/// The fields before a row's counts as a time stamp: a time, a day and a time in one field or
/// two ("2016-03-01 07:00", "2016-03-01T07:00:00", "Mon 07:00", "Day 2 07:15").
std::optional<TimeStamp> Stamp(const std::vector<std::string_view>& fields)
{
    if (fields.size() == 1) {
        std::string_view text = Trimmed(fields[0]);
        if (const std::optional<std::int32_t> minute = TimeOfDay(text))
            return TimeStamp{{}, *minute};
        if (!text.empty() && (text.back() == 'Z' || text.back() == 'z'))
            text.remove_suffix(1);
        // The time is what follows the last blank or 'T' before it (an AM/PM after a blank too).
        for (std::size_t split = text.size(); split-- > 0;) {
            if (text[split] != ' ' && text[split] != 'T')
                continue;
            const std::optional<std::int32_t> minute = TimeOfDay(text.substr(split + 1));
            if (!minute)
                continue;
            const std::optional<WrittenDay> day = Day(text.substr(0, split));
            if (!day)
                return std::nullopt;
            return TimeStamp{*day, *minute};
        }
        return std::nullopt;
    }
    if (fields.size() == 2) {
        const std::optional<WrittenDay> day = Day(fields[0]);
        const std::optional<std::int32_t> minute = TimeOfDay(fields[1]);
        if (day && minute)
            return TimeStamp{*day, *minute};
    }
    return std::nullopt;
}

/// The dates of a file in one order: day first where a first number passes 12 or the file
/// writes them with dots or dashes, or where the decimal comma says the user's region does;
/// month first where a second number passes 12, or otherwise.
void ReadDates(std::vector<TimeStamp>& stamps, const std::vector<std::size_t>& lines, DecimalSeparator separator)
{
    bool dayFirst = separator.Utf8() == ",";
    bool decided = false;
    for (const TimeStamp& stamp : stamps)
        if (stamp.Day.Kind == DayKind::Date && !stamp.Day.YearFirst && !decided) {
            if (stamp.Day.Parts[0] > 12) {
                dayFirst = true;
                decided = true;
            } else if (stamp.Day.Parts[1] > 12) {
                dayFirst = false;
                decided = true;
            }
        }
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        WrittenDay& day = stamps[i].Day;
        if (day.Kind != DayKind::Date)
            continue;
        const auto& parts = day.Parts;
        const CountDate date = day.YearFirst ? CountDate{parts[0], parts[1], parts[2]}
                               : dayFirst    ? CountDate{parts[2], parts[1], parts[0]}
                                             : CountDate{parts[2], parts[0], parts[1]};
        if (!IsValidDate(date) || date.Year < 1000)
            Reject(lines[i], "no such date: " + Whole(date.Year) + "-" + Whole(date.Month) + "-" + Whole(date.Day));
        day.Key = static_cast<std::int32_t>(DaysSinceEpoch(date));
    }
}

std::string SlotText(std::int64_t minute, bool week)
{
    char text[32];
    const auto ofDay = static_cast<int>(minute % kMinutesPerDay);
    if (week)
        return WeekTimeText(static_cast<double>(minute));
    std::snprintf(text, sizeof text, "%02d:%02d", ofDay / 60, ofDay % 60);
    return text;
}

/// Each row's counts placed at its time stamp's interval: a day when the stamps span less than
/// one, a week when less than seven, each interval counted once.
CountsFile PlacedByTime(std::vector<TimeStamp> stamps, const std::vector<std::size_t>& lines,
                        const std::vector<std::vector<std::int32_t>>& rows, std::vector<std::string> columns,
                        DecimalSeparator separator)
{
    ReadDates(stamps, lines, separator);
    for (std::size_t i = 1; i < stamps.size(); ++i)
        if (stamps[i].Day.Kind != stamps[0].Day.Kind)
            Reject(lines[i], "the day is written otherwise than on line " + Whole(static_cast<std::int64_t>(lines[0])));
    std::int32_t interval = 60;
    for (std::size_t i = 0; i < stamps.size(); ++i)
        while (stamps[i].Minute % interval != 0) {
            if (interval == 5)
                Reject(lines[i], SlotText(stamps[i].Minute, false) + " does not start an interval of 5 to 60 minutes");
            interval = *(std::find(std::begin(kIntervals), std::end(kIntervals), interval) + 1);
        }
    std::int64_t firstDay = stamps[0].Day.Key;
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    std::int64_t last = std::numeric_limits<std::int64_t>::min();
    for (const TimeStamp& stamp : stamps) {
        firstDay = std::min<std::int64_t>(firstDay, stamp.Day.Key);
        const std::int64_t minute = std::int64_t(stamp.Day.Key) * kMinutesPerDay + stamp.Minute;
        first = std::min(first, minute);
        last = std::max(last, minute);
    }
    const bool week = last - first >= kMinutesPerDay;
    if (last - first >= kMinutesPerWeek)
        Reject(lines[0], "the times span more than a week: a day or a week of counts is needed");
    // A week of counts starts on a Monday, as weekday names and day numbers do: dates from
    // another day wrap round to it.
    if (week && stamps[0].Day.Kind == DayKind::Date)
        firstDay -= ((firstDay + 3) % 7 + 7) % 7;  // 1970-01-01, day 0, was a Thursday
    else if (week)
        firstDay = 0;
    const std::int64_t profile = week ? kMinutesPerWeek : kMinutesPerDay;
    const auto slots = static_cast<std::size_t>(profile / interval);

    CountsFile file{std::move(columns), interval, {}};
    file.Counts.assign(file.Columns.size(), std::vector<std::int32_t>(slots, -1));
    std::vector<std::size_t> placedFrom(slots, 0);
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const std::int64_t minute = (std::int64_t(stamps[i].Day.Key) - firstDay) * kMinutesPerDay + stamps[i].Minute;
        const auto slot = static_cast<std::size_t>((minute % profile) / interval);
        if (placedFrom[slot] != 0)
            Reject(lines[i], SlotText(std::int64_t(slot) * interval, week) + " appears twice (also on line " +
                                 Whole(static_cast<std::int64_t>(placedFrom[slot])) + ")");
        placedFrom[slot] = lines[i];
        for (std::size_t column = 0; column < rows[i].size(); ++column)
            file.Counts[column][slot] = rows[i][column];
    }
    for (std::size_t slot = 0; slot < slots; ++slot)
        if (placedFrom[slot] == 0)
            throw ConversionError("No count for " + SlotText(std::int64_t(slot) * interval, week) + ": a " +
                                  (week ? "week" : "day") + " of " + Whole(interval) +
                                  "-minute counts needs one for every interval");
    return file;
}

// --- Rows ----------------------------------------------------------------------------------

/// The rows of a text that hold counts, with the fields before the counts and the names of the
/// count columns.
struct CountRows {
    std::vector<std::string> Columns;
    std::vector<std::size_t> Lines;
    std::vector<std::vector<std::string_view>> Leading;  ///< the fields before the counts
    std::vector<std::vector<std::int32_t>> Counts;
};

bool IsTotal(std::string_view field)
{
    const std::string lower = Lower(Trimmed(field));
    return lower.rfind("tot", 0) == 0 || lower.rfind("sum", 0) == 0 || lower.rfind("somma", 0) == 0;
}

/// How many fields at the end of a row are numbers: its counts.
std::size_t NumbersAtEnd(const std::vector<std::string_view>& fields, DecimalSeparator separator)
{
    std::size_t numbers = 0;
    while (numbers < fields.size() && Number(fields[fields.size() - 1 - numbers], separator))
        ++numbers;
    return numbers;
}

CountRows Rows(std::string_view text, DecimalSeparator separator)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    const bool commaSeparates = separator.Utf8() != ",";
    std::vector<std::size_t> numbers;
    std::vector<std::vector<std::string_view>> lines;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!Trimmed(line).empty()) {
            numbers.push_back(number);
            lines.push_back(Fields(line, commaSeparates));
        }
    }
    // The first row of counts is one that ends in numbers, as the row after it does in the same
    // shape (or it is the last): title lines above it and the header are read as names.
    std::size_t first = 0;
    std::size_t counts = 0;
    for (; first < lines.size(); ++first) {
        counts = NumbersAtEnd(lines[first], separator);
        if (counts == 0)
            continue;
        if (first + 1 == lines.size() || (lines[first + 1].size() == lines[first].size() &&
                                          NumbersAtEnd(lines[first + 1], separator) >= counts) ||
            IsTotal(lines[first + 1].front()))
            break;
    }
    CountRows rows;
    if (first == lines.size())
        return rows;
    const std::size_t width = lines[first].size();
    const std::size_t leading = width - counts;
    const bool header = first > 0 && lines[first - 1].size() == width;
    for (std::size_t column = leading; column < width; ++column)
        rows.Columns.push_back(header && !lines[first - 1][column].empty()
                                   ? std::string(lines[first - 1][column])
                                   : counts == 1 ? "Count" : "Column " + Whole(static_cast<std::int64_t>(column + 1)));
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::vector<std::string_view>& fields = lines[i];
        if (i + 1 == lines.size() && i > first && IsTotal(fields.front()))
            break;  // a total row at the end
        if (fields.size() != width)
            Reject(numbers[i], Whole(static_cast<std::int64_t>(fields.size())) + " values where " +
                                   Whole(static_cast<std::int64_t>(width)) + " are expected, as on line " +
                                   Whole(static_cast<std::int64_t>(numbers[first])));
        rows.Lines.push_back(numbers[i]);
        rows.Leading.emplace_back(fields.begin(), fields.begin() + std::ptrdiff_t(leading));
        std::vector<std::int32_t> values;
        for (std::size_t column = leading; column < width; ++column)
            values.push_back(Count(numbers[i], fields[column], separator));
        rows.Counts.push_back(std::move(values));
    }
    return rows;
}

}  // namespace

CountsFile ReadCountsFile(std::string_view text, DecimalSeparator decimalSeparator)
{
    CountRows rows = Rows(text, decimalSeparator);
    // Counts after time stamps are placed by them; after anything else (or nothing), in order.
    if (!rows.Counts.empty() && !rows.Leading.front().empty() && Stamp(rows.Leading.front())) {
        std::vector<TimeStamp> stamps;
        for (std::size_t i = 0; i < rows.Counts.size(); ++i) {
            const std::optional<TimeStamp> stamp = Stamp(rows.Leading[i]);
            if (!stamp) {
                std::string written;
                for (const std::string_view field : rows.Leading[i]) {
                    if (!written.empty())
                        written.push_back(' ');
                    written.append(field);
                }
                Reject(rows.Lines[i], Quoted(written) + " is not a time (hh:mm, or a day and a time)");
            }
            stamps.push_back(*stamp);
        }
        return PlacedByTime(std::move(stamps), rows.Lines, rows.Counts, std::move(rows.Columns), decimalSeparator);
    }
    const std::size_t count = rows.Counts.size();
    if (count == 0)
        throw ConversionError("No counts: the text holds no row of counts");
    const std::optional<std::int32_t> interval = IntervalForCount(count);
    if (!interval)
        throw ConversionError(Whole(static_cast<std::int64_t>(count)) +
                              (count == 1 ? " count covers" : " counts cover") +
                              " neither a day nor a week: a day takes 24, 48, 72, 96, 144 or 288 counts "
                              "(60 to 5 minutes each), a week 168, 336, 504, 672, 1008 or 2016");
    CountsFile file{std::move(rows.Columns), *interval, {}};
    file.Counts.assign(file.Columns.size(), std::vector<std::int32_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t column = 0; column < file.Columns.size(); ++column)
            file.Counts[column][i] = rows.Counts[i][column];
    return file;
}

DayDemand CountsOfColumns(const CountsFile& file, const std::vector<std::size_t>& columns)
{
    DayDemand demand{file.IntervalMinutes, std::vector<std::int32_t>(file.Counts.front().size(), 0)};
    for (const std::size_t column : columns)
        for (std::size_t i = 0; i < demand.Counts.size(); ++i) {
            demand.Counts[i] += file.Counts.at(column)[i];
            if (demand.Counts[i] > kMaxCount)
                throw ConversionError("The sum of the columns passes 1000000 vehicles in interval " +
                                      Whole(static_cast<std::int64_t>(i) + 1));
        }
    return demand;
}

DayDemand ReadCounts(std::string_view text, DecimalSeparator decimalSeparator)
{
    const CountsFile file = ReadCountsFile(text, decimalSeparator);
    if (file.Columns.size() != 1) {
        std::string names;
        for (const std::string& name : file.Columns)
            names += (names.empty() ? "" : ", ") + name;
        throw ConversionError(Whole(static_cast<std::int64_t>(file.Columns.size())) + " columns of counts (" + names +
                              "): one is needed");
    }
    return CountsOfColumns(file, {0});
}

std::vector<std::int32_t> ReadCountValues(std::string_view text, DecimalSeparator decimalSeparator)
{
    const CountRows rows = Rows(text, decimalSeparator);
    if (rows.Columns.size() > 1)
        throw ConversionError(Whole(static_cast<std::int64_t>(rows.Columns.size())) +
                              " columns of counts: paste one column into part of the counts");
    std::vector<std::int32_t> counts;
    for (const std::vector<std::int32_t>& row : rows.Counts)
        counts.push_back(row.front());
    return counts;
}

std::optional<std::int32_t> IntervalForCount(std::size_t count)
{
    for (const std::int32_t interval : kIntervals) {
        const auto minutes = static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(interval);
        if (minutes == kMinutesPerDay || minutes == kMinutesPerWeek)
            return interval;
    }
    return std::nullopt;
}

}  // namespace zorvanta
