#include "StationCounts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <iterator>
#include <thread>
#include <tuple>

#include "NumberText.h"
#include "TextScan.h"

namespace zorvanta {

namespace {

constexpr std::int32_t kMinutesPerDay = 1440;
/// Larger than any count a station records in an interval; keeps sums of lanes in range.
constexpr std::int64_t kMaxVolume = 99999999;

/// A refusal on its way out: the reader stops at the first.
struct Refusal {
    std::int64_t Line;
    std::string Message;
};

[[noreturn]] void Refuse(std::int64_t line, std::string message) { throw Refusal{line, std::move(message)}; }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

using scan::Lower;
using scan::Trimmed;

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

/// A whole number of digits only, at most 9 of them; nothing otherwise.
std::optional<std::int32_t> Digits(std::string_view text) { return scan::Digits(text, 9); }

/// The lines of a text, without their line ends (LF or CRLF), numbered from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line)
    {
        if (position_ >= text_.size())
            return false;
        const std::size_t end = text_.find('\n', position_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        line = text_.substr(position_, stop - position_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        position_ = stop + 1;
        ++number_;
        return true;
    }
    std::int64_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::int64_t number_ = 0;
};

std::vector<std::string_view> Split(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

/// A CSV line's fields: a field in double quotes may hold the separator ("2,380").
std::vector<std::string_view> SplitCsv(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"')
            quoted = !quoted;
        else if (i == line.size() || (line[i] == separator && !quoted)) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

/// A count with thousands grouped by commas ("2,380") without them; other texts as they are.
std::string Ungrouped(std::string_view text)
{
    const std::size_t first = text.find(',');
    if (first == std::string_view::npos || first == 0 || first > 3 || (text.size() - first) % 4 != 0)
        return std::string(text);
    std::string digits(text.substr(0, first));
    for (std::size_t at = first; at < text.size(); at += 4) {
        if (text[at] != ',')
            return std::string(text);
        digits += text.substr(at + 1, 3);
    }
    return digits;
}

std::string DateText(const CountDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(date.Year), int(date.Month), int(date.Day));
    return text;
}

std::string ClockText(std::int32_t minute)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", int(minute / 60), int(minute % 60));
    return text;
}

CountDate CheckedDate(std::int64_t line, std::int32_t year, std::int32_t month, std::int32_t day)
{
    const CountDate date{year, month, day};
    if (!IsValidDate(date))
        Refuse(line, "no such date: year " + WholeNumberText(year) + ", month " + WholeNumberText(month) + ", day " +
                         WholeNumberText(day));
    return date;
}

/// A written day of the week (1 = Sunday to 7 = Saturday) must be the date's; blank is not written.
void CheckDayOfWeek(std::int64_t line, std::string_view written, const CountDate& date)
{
    written = Trimmed(written);
    if (written.empty())
        return;
    const std::optional<std::int32_t> day = Digits(written);
    if (!day || *day < 1 || *day > 7)
        Refuse(line, "day of the week " + Quoted(written) + " is not 1 (Sunday) to 7 (Saturday)");
    if (*day != DayOfWeek(date) + 1)
        Refuse(line, "day of the week " + WholeNumberText(*day) + " is not that of " + DateText(date) + " (" +
                         WholeNumberText(DayOfWeek(date) + 1) + ")");
}

std::int32_t Code(std::int64_t line, std::string_view text, const char* what)
{
    const std::optional<std::int32_t> code = Digits(Trimmed(text));
    if (!code || *code > 9)
        Refuse(line, std::string(what) + " " + Quoted(text) + " is not a digit");
    return *code;
}

/// A volume: blank is missing, else digits only.
std::int32_t Volume(std::int64_t line, std::string_view text)
{
    // Most volumes are digits, blank- or zero-filled on the left: read those in one pass.
    std::int32_t fast = 0;
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const std::size_t digits = at;
    for (; at < text.size() && at - digits < 9 && text[at] >= '0' && text[at] <= '9'; ++at)
        fast = fast * 10 + (text[at] - '0');
    if (at == text.size() && at > digits)
        return fast;
    const std::string_view volume = Trimmed(text);
    if (volume.empty())
        return kMissingCount;
    const std::optional<std::int32_t> value = Digits(volume);
    if (!value || *value > kMaxVolume)
        Refuse(line, "volume " + Quoted(text) + " is not a whole number of vehicles");
    return *value;
}

std::int32_t Restriction(std::int64_t line, std::string_view text)
{
    const std::string_view code = Trimmed(text);
    if (code.empty())
        return 0;
    const std::optional<std::int32_t> value = Digits(code);
    if (!value)
        Refuse(line, "restriction " + Quoted(text) + " is not a code of digits");
    return *value;
}

/// A whole number field of a date: digits, a leading zero optional.
std::int32_t DatePart(std::int64_t line, std::string_view text, const char* what)
{
    const std::optional<std::int32_t> value = Digits(Trimmed(text));
    if (!value)
        Refuse(line, std::string(what) + " " + Quoted(text) + " is not a number");
    return *value;
}

auto Key(const StationDay& day) { return std::tie(day.Station, day.Direction, day.Lane, day.Date); }

/// Days read a record each, with the line each came from: sorted, and two records of one
/// station, direction, lane and date refused at the later line, unless a refusal came first.
std::vector<StationDay> SortedDays(std::vector<StationDay> days, std::vector<std::int64_t> lines,
                                   const std::optional<Refusal>& refusal)
{
    // Agencies' files mostly come in this order already: then nothing is moved.
    bool ordered = !refusal;
    for (std::size_t i = 1; ordered && i < days.size(); ++i)
        ordered = Key(days[i - 1]) < Key(days[i]);
    if (ordered)
        return days;

    std::vector<std::size_t> order(days.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(days[a].Station, days[a].Direction, days[a].Lane, days[a].Date, lines[a]) <
               std::tie(days[b].Station, days[b].Direction, days[b].Lane, days[b].Date, lines[b]);
    });
    std::optional<std::size_t> repeated;
    for (std::size_t i = 1; i < order.size(); ++i)
        if (Key(days[order[i]]) == Key(days[order[i - 1]]) && (!repeated || lines[order[i]] < lines[*repeated]))
            repeated = order[i];
    if (repeated && (!refusal || lines[*repeated] < refusal->Line)) {
        const StationDay& day = days[*repeated];
        Refuse(lines[*repeated], "a second record of station " + day.Station + ", direction " +
                                     WholeNumberText(day.Direction) + ", lane " + WholeNumberText(day.Lane) + " on " +
                                     DateText(day.Date));
    }
    if (refusal)
        throw *refusal;
    std::vector<StationDay> sorted;
    sorted.reserve(days.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(days[i]));
    return sorted;
}

// --- The TMG's fixed-width hourly records ------------------------------------------------------

struct FixedLayout {
    std::size_t Width;
    std::size_t YearAt, YearWidth, MonthAt, DayAt, WeekdayAt, VolumesAt, RestrictionAt;
};
// Positions from 0: the guide's columns less one.
constexpr FixedLayout k2001Layout{141, 13, 2, 15, 17, 19, 20, 140};
constexpr FixedLayout k2013Layout{143, 13, 4, 17, 19, 21, 22, 142};

StationDay FixedRecord(std::int64_t number, std::string_view line, const FixedLayout& layout)
{
    StationDay day;
    day.Station = std::string(Trimmed(line.substr(5, 6)));
    day.Direction = Code(number, line.substr(11, 1), "direction");
    day.Lane = Code(number, line.substr(12, 1), "lane");
    std::int32_t year = DatePart(number, line.substr(layout.YearAt, layout.YearWidth), "year");
    if (layout.YearWidth == 2)
        year += 2000;
    day.Date = CheckedDate(number, year, DatePart(number, line.substr(layout.MonthAt, 2), "month"),
                           DatePart(number, line.substr(layout.DayAt, 2), "day"));
    CheckDayOfWeek(number, line.substr(layout.WeekdayAt, 1), day.Date);
    day.IntervalMinutes = 60;
    day.Counts.resize(24);
    for (std::size_t hour = 0; hour < 24; ++hour)
        day.Counts[hour] = Volume(number, line.substr(layout.VolumesAt + 5 * hour, 5));
    day.Restriction = Restriction(number, line.substr(layout.RestrictionAt, 1));
    return day;
}

/// The records of one part of a file, its lines numbered from `firstLine`, up to the first
/// refusal in it.
struct FixedPart {
    std::vector<StationDay> Days;
    std::vector<std::int64_t> Lines;
    std::optional<Refusal> Refused;
};

void ReadFixedPart(std::string_view text, std::int64_t firstLine, const FixedLayout& layout, FixedPart& part)
{
    part.Days.reserve(text.size() / layout.Width + 1);
    part.Lines.reserve(text.size() / layout.Width + 1);
    Lines lines(text);
    std::string_view line;
    try {
        while (lines.Next(line)) {
            if (IsBlank(line) || line.front() != '3')
                continue;  // station descriptions and other records
            const std::int64_t number = firstLine + lines.Number() - 1;
            if (line.size() != layout.Width)
                Refuse(number, "a volume record of " + WholeNumberText(static_cast<std::int64_t>(line.size())) +
                                   " characters, not " + WholeNumberText(static_cast<std::int64_t>(layout.Width)) +
                                   " as the file's first");
            part.Days.push_back(FixedRecord(number, line, layout));
            part.Lines.push_back(number);
        }
    } catch (const Refusal& error) {
        part.Refused = error;
    }
}

std::vector<StationDay> ReadFixedRecords(std::string_view text, unsigned threads)
{
    // The first volume record sets the layout for the file.
    const FixedLayout* layout = nullptr;
    {
        Lines lines(text);
        std::string_view line;
        while (layout == nullptr && lines.Next(line)) {
            if (IsBlank(line) || line.front() != '3')
                continue;
            if (line.size() == k2001Layout.Width)
                layout = &k2001Layout;
            else if (line.size() == k2013Layout.Width)
                layout = &k2013Layout;
            else
                Refuse(lines.Number(), "a volume record of " + WholeNumberText(static_cast<std::int64_t>(line.size())) +
                                           " characters, not 141 or 143");
        }
        if (layout == nullptr)
            Refuse(1, "no hourly volume records (type 3) of 141 or 143 characters");
    }
    // A state's year of records is read in parts at once, split at line ends.
    constexpr std::size_t kPartBytes = std::size_t(8) << 20;
    const std::size_t count = std::min<std::size_t>(std::max(threads, 1U), std::max<std::size_t>(1, text.size() / kPartBytes));
    std::vector<std::string_view> texts;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = texts.size() + 1 == count ? text.size() : std::max(begin, text.size() * (texts.size() + 1) / count);
        end = std::min(text.find('\n', end), text.size());
        end = end == text.size() ? end : end + 1;
        texts.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    std::vector<FixedPart> parts(texts.size());
    std::vector<std::int64_t> firstLines(texts.size(), 1);
    for (std::size_t i = 1; i < texts.size(); ++i)
        firstLines[i] = firstLines[i - 1] + static_cast<std::int64_t>(std::count(texts[i - 1].begin(), texts[i - 1].end(), '\n'));
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < texts.size(); ++i)
        workers.emplace_back(ReadFixedPart, texts[i], firstLines[i], std::cref(*layout), std::ref(parts[i]));
    if (!texts.empty())
        ReadFixedPart(texts[0], firstLines[0], *layout, parts[0]);
    for (std::thread& worker : workers)
        worker.join();

    std::vector<StationDay> days;
    std::vector<std::int64_t> numbers;
    std::optional<Refusal> refusal;
    std::size_t total = 0;
    for (const FixedPart& part : parts)
        total += part.Days.size();
    days.reserve(total);
    numbers.reserve(total);
    for (FixedPart& part : parts) {
        std::move(part.Days.begin(), part.Days.end(), std::back_inserter(days));
        numbers.insert(numbers.end(), part.Lines.begin(), part.Lines.end());
        if (!refusal && part.Refused)
            refusal = part.Refused;
    }
    return SortedDays(std::move(days), std::move(numbers), refusal);
}

// --- The 2022 guide's pipe-separated records -----------------------------------------------------

std::vector<StationDay> ReadPipeRecords(std::string_view text)
{
    static const std::array<std::string, 9> kLeading{"record_type", "state_code", "f_system", "station_id", "travel_dir",
                                                     "travel_lane", "year_record", "month_record", "day_record"};
    std::vector<std::string> names(kLeading.begin(), kLeading.end());
    for (int hour = 0; hour < 24; ++hour)
        names.push_back(std::string("hour_") + (hour < 10 ? "0" : "") + WholeNumberText(hour));
    names.push_back("restrictions");

    Lines lines(text);
    std::string_view line;
    std::vector<StationDay> days;
    std::vector<std::int64_t> numbers;
    std::optional<Refusal> refusal;
    bool first = true;
    std::map<std::string, std::size_t> column;
    std::size_t columns = names.size();
    const auto at = [&](const std::vector<std::string_view>& fields, const std::string& name) -> std::string_view {
        const auto found = column.find(name);
        return found == column.end() ? std::string_view() : fields[found->second];
    };
    try {
        while (lines.Next(line)) {
            if (IsBlank(line))
                continue;
            std::vector<std::string_view> fields = Split(line, '|');
            if (first) {
                first = false;
                if (std::any_of(fields.begin(), fields.end(),
                                [](std::string_view name) { return Lower(Trimmed(name)) == "record_type"; })) {
                    for (std::size_t i = 0; i < fields.size(); ++i)
                        if (!Trimmed(fields[i]).empty())
                            column.emplace(Lower(Trimmed(fields[i])), i);
                    for (const std::string& name : names)
                        if (!column.contains(name))
                            Refuse(lines.Number(), "the header has no column " + name);
                    columns = fields.size();
                    continue;
                }
                for (std::size_t i = 0; i < names.size(); ++i)
                    column.emplace(names[i], i);
            }
            // A line may end with a separator.
            // Station descriptions and other records have fields of their own: skipped as they are.
            const std::size_t type = column.at("record_type");
            if (type >= fields.size() || Trimmed(fields[type]) != "3")
                continue;
            if (fields.size() == columns + 1 && IsBlank(fields.back()))
                fields.pop_back();
            if (fields.size() != columns)
                Refuse(lines.Number(), WholeNumberText(static_cast<std::int64_t>(fields.size())) + " fields, not " +
                                           WholeNumberText(static_cast<std::int64_t>(columns)));
            const std::int64_t number = lines.Number();
            StationDay day;
            day.Station = std::string(Trimmed(at(fields, "station_id")));
            day.Direction = Code(number, at(fields, "travel_dir"), "direction");
            day.Lane = Code(number, at(fields, "travel_lane"), "lane");
            std::int32_t year = DatePart(number, at(fields, "year_record"), "year");
            if (year < 100)
                year += 2000;
            day.Date = CheckedDate(number, year, DatePart(number, at(fields, "month_record"), "month"),
                                   DatePart(number, at(fields, "day_record"), "day"));
            CheckDayOfWeek(number, at(fields, "day_of_week"), day.Date);
            day.IntervalMinutes = 60;
            day.Counts.resize(24);
            for (std::size_t hour = 0; hour < 24; ++hour)
                day.Counts[hour] = Volume(number, fields[column.at(names[kLeading.size() + hour])]);
            day.Restriction = Restriction(number, at(fields, "restrictions"));
            days.push_back(std::move(day));
            numbers.push_back(number);
        }
    } catch (const Refusal& error) {
        refusal = error;
    }
    if (days.empty() && !refusal)
        Refuse(1, "no hourly volume records (type 3)");
    return SortedDays(std::move(days), std::move(numbers), refusal);
}

// --- Counts at times: PeMS station files and a CSV of date, time and count ---------------------

/// One count at a time of a day, before the days are made.
struct TimedCount {
    std::string Station;
    std::int32_t Direction;
    CountDate Date;
    std::int32_t Minute;
    std::int32_t Count;
    std::int64_t Line;
};

/// Days made of counts at times, each time given once: the interval is the longest of 60, 15
/// and 5 minutes that every time starts; an interval without a count is missing.
std::vector<StationDay> DaysOfCounts(const std::vector<TimedCount>& counts)
{
    std::int32_t interval = 60;
    for (const TimedCount& count : counts)
        while (count.Minute % interval != 0) {
            if (interval == 5)
                Refuse(count.Line, "the time " + ClockText(count.Minute) + " does not start a 5-minute interval");
            interval = interval == 60 ? 15 : 5;
        }
    std::map<std::tuple<std::string, std::int32_t, CountDate>, std::size_t> index;
    std::vector<StationDay> days;
    for (const TimedCount& count : counts) {
        const auto [found, added] = index.try_emplace({count.Station, count.Direction, count.Date}, days.size());
        if (added)
            days.push_back({count.Station, count.Direction, 0, count.Date, interval,
                            std::vector<std::int32_t>(std::size_t(kMinutesPerDay / interval), kMissingCount), 0});
        days[found->second].Counts[std::size_t(count.Minute / interval)] = count.Count;
    }
    std::sort(days.begin(), days.end(), [](const StationDay& a, const StationDay& b) { return Key(a) < Key(b); });
    return days;
}

/// Refuses a second count of one station, direction, date and time, at its line.
void RefuseRepeatedTimes(std::vector<TimedCount>& counts)
{
    std::vector<std::size_t> order(counts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto key = [&](std::size_t i) {
        return std::tie(counts[i].Station, counts[i].Direction, counts[i].Date, counts[i].Minute);
    };
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return std::tuple_cat(key(a), std::tie(counts[a].Line)) <
                                                         std::tuple_cat(key(b), std::tie(counts[b].Line)); });
    std::optional<std::size_t> repeated;
    for (std::size_t i = 1; i < order.size(); ++i)
        if (key(order[i]) == key(order[i - 1]) && (!repeated || counts[order[i]].Line < counts[*repeated].Line))
            repeated = order[i];
    if (repeated) {
        const TimedCount& count = counts[*repeated];
        Refuse(count.Line, ClockText(count.Minute) + " on " + DateText(count.Date) + " appears twice");
    }
}

/// "MM/DD/YYYY HH:MM:SS": the date and the minute of the day.
bool ReadPemsTimestamp(std::string_view text, CountDate& date, std::int32_t& minute)
{
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    const auto month = Digits(text.substr(0, 2));
    const auto day = Digits(text.substr(3, 2));
    const auto year = Digits(text.substr(6, 4));
    const auto hour = Digits(text.substr(11, 2));
    const auto minutes = Digits(text.substr(14, 2));
    const auto seconds = Digits(text.substr(17, 2));
    if (!month || !day || !year || !hour || !minutes || !seconds || *hour > 23 || *minutes > 59 || *seconds != 0)
        return false;
    date = {*year, *month, *day};
    minute = *hour * 60 + *minutes;
    return true;
}

std::vector<StationDay> ReadPemsFile(std::string_view text)
{
    Lines lines(text);
    std::string_view line;
    std::vector<TimedCount> counts;
    while (lines.Next(line)) {
        if (IsBlank(line))
            continue;
        const std::int64_t number = lines.Number();
        const std::vector<std::string_view> fields = Split(line, ',');
        if (fields.size() < 10)
            Refuse(number, WholeNumberText(static_cast<std::int64_t>(fields.size())) +
                               " fields, fewer than a PeMS station row's 10");
        TimedCount count{};
        if (!ReadPemsTimestamp(Trimmed(fields[0]), count.Date, count.Minute))
            Refuse(number, "timestamp " + Quoted(fields[0]) + " is not MM/DD/YYYY HH:MM:00");
        CheckedDate(number, count.Date.Year, count.Date.Month, count.Date.Day);
        count.Station = std::string(Trimmed(fields[1]));
        const std::string direction = Lower(Trimmed(fields[4]));
        if (direction == "n")
            count.Direction = 1;
        else if (direction == "e")
            count.Direction = 3;
        else if (direction == "s")
            count.Direction = 5;
        else if (direction == "w")
            count.Direction = 7;
        else
            Refuse(number, "direction " + Quoted(fields[4]) + " is not N, S, E or W");
        count.Count = Volume(number, fields[9]);
        count.Line = number;
        counts.push_back(std::move(count));
    }
    RefuseRepeatedTimes(counts);
    return DaysOfCounts(counts);
}

/// "H:MM" or "HH:MM" as a minute of the day.
std::optional<std::int32_t> MinuteOfDay(std::string_view time)
{
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || time.size() != colon + 3)
        return std::nullopt;
    const std::optional<std::int32_t> hour = Digits(time.substr(0, colon));
    const std::optional<std::int32_t> minute = Digits(time.substr(colon + 1));
    if (!hour.has_value() || !minute.has_value() || hour.value() > 23 || minute.value() > 59)
        return std::nullopt;
    return hour.value() * 60 + minute.value();
}

/// The CSV's separator: its header's tab, semicolon or comma, in that order.
char CsvSeparator(std::string_view header)
{
    for (const char separator : {'\t', ';', ','})
        if (header.find(separator) != std::string_view::npos)
            return separator;
    return ',';
}

std::optional<std::map<std::string, std::size_t>> CsvColumns(std::string_view header)
{
    std::map<std::string, std::size_t> columns;
    const std::vector<std::string_view> names = SplitCsv(header, CsvSeparator(header));
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string_view name = Trimmed(names[i]);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        columns.emplace(Lower(name), i);
    }
    for (const char* needed : {"date", "time", "count"})
        if (!columns.contains(needed))
            return std::nullopt;
    return columns;
}

std::int32_t CsvDirection(std::int64_t line, std::string_view text)
{
    // "N" or "NB" (northbound), and so on; else the TMG code.
    static const std::map<std::string, std::int32_t> kLetters{
        {"n", 1}, {"ne", 2}, {"e", 3}, {"se", 4}, {"s", 5}, {"sw", 6}, {"w", 7}, {"nw", 8},
        {"nb", 1}, {"eb", 3}, {"sb", 5}, {"wb", 7}};
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return 0;
    if (const auto found = kLetters.find(Lower(trimmed)); found != kLetters.end())
        return found->second;
    return Code(line, trimmed, "direction");
}

std::vector<StationDay> ReadCountsCsv(std::string_view text, const std::map<std::string, std::size_t>& columns,
                                      std::int64_t headerLine)
{
    Lines lines(text);
    std::string_view line;
    char separator = ',';
    std::vector<TimedCount> counts;
    const auto field = [&](const std::vector<std::string_view>& fields, const char* name) {
        const auto found = columns.find(name);
        if (found == columns.end())
            return std::string_view();
        std::string_view value = Trimmed(fields[found->second]);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    };
    std::size_t columnCount = 0;
    while (lines.Next(line)) {
        const std::int64_t number = lines.Number();
        if (number == headerLine) {
            separator = CsvSeparator(line);
            columnCount = SplitCsv(line, separator).size();
            continue;
        }
        if (number < headerLine || IsBlank(line))
            continue;
        std::vector<std::string_view> fields = SplitCsv(line, separator);
        if (fields.size() == columnCount + 1 && IsBlank(fields.back()))
            fields.pop_back();
        if (fields.size() != columnCount)
            Refuse(number, WholeNumberText(static_cast<std::int64_t>(fields.size())) + " fields, not the header's " +
                               WholeNumberText(static_cast<std::int64_t>(columnCount)));
        TimedCount count{};
        const std::string_view date = field(fields, "date");
        if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !Digits(date.substr(0, 4)) ||
            !Digits(date.substr(5, 2)) || !Digits(date.substr(8, 2)))
            Refuse(number, "date " + Quoted(date) + " is not YYYY-MM-DD");
        count.Date = CheckedDate(number, *Digits(date.substr(0, 4)), *Digits(date.substr(5, 2)),
                                 *Digits(date.substr(8, 2)));
        std::string_view time = field(fields, "time");
        if (time.size() == 8 && time.substr(5) == ":00")
            time.remove_suffix(3);
        const std::optional<std::int32_t> minute = MinuteOfDay(time);
        if (!minute)
            Refuse(number, "time " + Quoted(time) + " is not HH:MM");
        count.Minute = *minute;
        count.Station = std::string(field(fields, "station"));
        count.Direction = CsvDirection(number, field(fields, "direction"));
        count.Count = Volume(number, Ungrouped(field(fields, "count")));
        count.Line = number;
        counts.push_back(std::move(count));
    }
    if (counts.empty())
        Refuse(headerLine, "no counts below the header");
    RefuseRepeatedTimes(counts);
    return DaysOfCounts(counts);
}

std::vector<StationDay> ReadAny(std::string_view text, unsigned threads)
{
    // A byte order mark, as a spreadsheet saves it, is not part of the first record.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    Lines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (IsBlank(line))
            continue;
        if (line.find('|') != std::string_view::npos)
            return ReadPipeRecords(text);
        CountDate date{};
        std::int32_t minute = 0;
        if (ReadPemsTimestamp(Trimmed(Split(line, ',')[0]), date, minute))
            return ReadPemsFile(text);
        if (const auto columns = CsvColumns(line))
            return ReadCountsCsv(text, *columns, lines.Number());
        return ReadFixedRecords(text, threads);
    }
    Refuse(1, "no counts: the file is empty");
}

}  // namespace

bool IsValidDate(const CountDate& date)
{
    if (date.Year < 1 || date.Year > 9999 || date.Month < 1 || date.Month > 12 || date.Day < 1)
        return false;
    static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.Year % 4 == 0 && date.Year % 100 != 0) || date.Year % 400 == 0;
    return date.Day <= kDays[date.Month - 1] + (date.Month == 2 && leap ? 1 : 0);
}

std::int64_t DaysSinceEpoch(const CountDate& date)
{
    // After H. Hinnant's days_from_civil.
    const std::int64_t year = date.Year - (date.Month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (date.Month + (date.Month > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int32_t DayOfWeek(const CountDate& date)
{
    // 1970-01-01 was a Thursday.
    return static_cast<std::int32_t>(((DaysSinceEpoch(date) % 7) + 11) % 7);
}

std::variant<std::vector<StationDay>, StationCountsError> ReadStationCounts(std::string_view text)
{
    return ReadStationCounts(text, std::thread::hardware_concurrency());
}

std::variant<std::vector<StationDay>, StationCountsError> ReadStationCounts(std::string_view text, unsigned threads)
{
    try {
        return ReadAny(text, threads);
    } catch (const Refusal& refusal) {
        return StationCountsError{refusal.Line, refusal.Message};
    }
}

}  // namespace zorvanta
