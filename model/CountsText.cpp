#include "CountsText.h"

#include <cmath>
#include <vector>

#include "MeasureText.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

constexpr std::int32_t kMaxCount = 1000000;
constexpr std::int32_t kIntervals[] = {5, 10, 15, 20, 30, 60};

std::string Whole(std::int64_t value) { return WholeNumberText(value); }

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '"'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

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

}  // namespace

std::vector<std::int32_t> ReadCountValues(std::string_view text, DecimalSeparator decimalSeparator)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    const bool commaSeparates = decimalSeparator.Utf8() != ",";

    std::vector<std::int32_t> counts;
    bool firstLine = true;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (Trimmed(line).empty())
            continue;
        const std::vector<std::string_view> fields = Fields(line, commaSeparates);
        if (fields.size() > 2)
            Reject(lineNumber, Whole(static_cast<std::int64_t>(fields.size())) +
                                   " values where a count, or a time and a count, are expected");
        const std::string_view field = fields.back();
        const std::optional<double> value = ParseDecimalNumber(field, decimalSeparator.Utf8());
        const bool header = firstLine;
        firstLine = false;
        if (!value) {
            // The first line may name the columns.
            if (header)
                continue;
            Reject(lineNumber, Quoted(field) + " is not a number");
        }
        if (*value != std::floor(*value))
            Reject(lineNumber, Quoted(field) + " is not a whole number of vehicles");
        if (*value < 0 || *value > kMaxCount)
            Reject(lineNumber, Quoted(field) + " is not a count from 0 to 1000000 vehicles");
        counts.push_back(static_cast<std::int32_t>(*value));
    }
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

DayDemand ReadCounts(std::string_view text, DecimalSeparator decimalSeparator)
{
    DayDemand demand{0, ReadCountValues(text, decimalSeparator)};
    const auto count = static_cast<std::int64_t>(demand.Counts.size());
    if (const std::optional<std::int32_t> interval = IntervalForCount(demand.Counts.size())) {
        demand.IntervalMinutes = *interval;
        return demand;
    }
    throw ConversionError(Whole(count) + (count == 1 ? " count covers" : " counts cover") +
                          " neither a day nor a week: a day takes 24, 48, 72, 96, 144 or 288 counts "
                          "(60 to 5 minutes each), a week 168, 336, 504, 672, 1008 or 2016");
}

std::string WriteCounts(const DayDemand& demand, DecimalSeparator decimalSeparator)
{
    const bool week = ProfileMinutes(demand) > kMinutesPerDay;
    const std::string separator = decimalSeparator.Utf8() == "," ? ";" : ",";
    std::string text = "Time" + separator + "Count\n";
    for (std::size_t i = 0; i < demand.Counts.size(); ++i) {
        const std::int64_t minute = static_cast<std::int64_t>(i) * demand.IntervalMinutes;
        const std::int64_t day = minute / kMinutesPerDay;
        const std::int64_t ofDay = minute % kMinutesPerDay;
        const std::string hours = Whole(ofDay / 60);
        const std::string minutes = Whole(ofDay % 60);
        if (week)
            text += "Day " + Whole(day + 1) + " ";
        text += (hours.size() < 2 ? "0" : "") + hours + ":" + (minutes.size() < 2 ? "0" : "") + minutes + separator +
                Whole(demand.Counts[i]) + "\n";
    }
    return text;
}

namespace {

/// Digits only, as a number below 100000; nothing for anything else.
std::optional<std::int32_t> SmallWhole(std::string_view text)
{
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

/// "h:mm" as minutes, the hours up to `maxHours`.
std::optional<std::int32_t> HoursAndMinutes(std::string_view text, std::int32_t maxHours)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.size() - colon - 1 != 2)
        return std::nullopt;
    const std::optional<std::int32_t> hours = SmallWhole(text.substr(0, colon));
    const std::optional<std::int32_t> minutes = SmallWhole(text.substr(colon + 1));
    if (!hours || !minutes || *hours > maxHours || *minutes > 59)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

}  // namespace

std::optional<std::int32_t> ParseClockMinutes(std::string_view text)
{
    text = Trimmed(text);
    std::int32_t day = 0;
    if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
        const std::optional<std::int32_t> dayNumber = SmallWhole(text.substr(0, blank));
        if (!dayNumber || *dayNumber < 1 || *dayNumber > 7)
            return std::nullopt;
        day = *dayNumber - 1;
        text = Trimmed(text.substr(blank + 1));
    }
    const std::optional<std::int32_t> minutes = HoursAndMinutes(text, 23);
    if (!minutes)
        return std::nullopt;
    return day * kMinutesPerDay + *minutes;
}

std::optional<std::int32_t> ParseDurationMinutes(std::string_view text)
{
    text = Trimmed(text);
    std::optional<std::int32_t> minutes = HoursAndMinutes(text, kMinutesPerWeek / 60);
    if (const std::optional<std::int32_t> hours = SmallWhole(text); !minutes && hours && *hours <= kMinutesPerWeek / 60)
        minutes = *hours * 60;
    if (!minutes || *minutes > kMinutesPerWeek)
        return std::nullopt;
    return minutes;
}

std::string ClockTimeText(double minute)
{
    if (!std::isfinite(minute))
        return RealNumberText(minute);
    const double whole = std::round(minute);
    const double days = std::floor(whole / kMinutesPerDay);
    const std::string clock = HoursMinutesText((whole - days * kMinutesPerDay) / 60.0);
    std::string text = (clock.size() < 5 ? "0" : "") + clock;
    if (days != 0.0)
        text += (days > 0 ? " +" : " ") + FixedNumberText(days, 0) + (std::fabs(days) == 1.0 ? " day" : " days");
    return text;
}

std::string DurationText(double minutes)
{
    return HoursMinutesText(minutes / 60.0);
}

}  // namespace zorvanta
