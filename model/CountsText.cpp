#include "CountsText.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "MeasureText.h"
#include "NumberText.h"
#include "TextScan.h"

namespace zorvanta {

namespace {

std::string Whole(std::int64_t value) { return WholeNumberText(value); }

std::string_view Trimmed(std::string_view text) { return scan::Trimmed(text, " \t\r\""); }

}  // namespace

std::string WriteCounts(const DayDemand& demand, DecimalSeparator decimalSeparator)
{
    const bool week = ProfileMinutes(demand) > kMinutesPerDay;
    const std::string separator = decimalSeparator.Utf8() == "," ? ";" : ",";
    std::string text = "Time" + separator + "Count\n";
    for (std::size_t i = 0; i < demand.Counts.size(); ++i) {
        const double minute = static_cast<double>(i) * demand.IntervalMinutes;
        text += ProfileTimeText(minute, week) + separator + Whole(demand.Counts[i]) + "\n";
    }
    return text;
}

namespace {

/// Digits only, as a number below 100000; nothing for anything else.
std::optional<std::int32_t> SmallWhole(std::string_view text) { return scan::Digits(text, 5); }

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

/// A day of the week as typed, by its number from 1 or its English name, whole or abbreviated
/// to three letters, in any case: 0 for Monday.
std::optional<std::int32_t> WeekdayOf(std::string_view text)
{
    if (const std::optional<std::int32_t> number = SmallWhole(text))
        return *number >= 1 && *number <= 7 ? std::optional(*number - 1) : std::nullopt;
    static constexpr const char* kNames[7] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    std::string lower(text);
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (std::int32_t day = 0; day < 7; ++day) {
        const std::string_view name = kNames[day];
        if (lower == name || lower == name.substr(0, 3))
            return day;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ParseClockMinutes(std::string_view text)
{
    text = Trimmed(text);
    std::int32_t day = 0;
    if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
        const std::optional<std::int32_t> typedDay = WeekdayOf(text.substr(0, blank));
        if (!typedDay)
            return std::nullopt;
        day = *typedDay;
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

std::string WeekTimeText(double minute)
{
    if (!std::isfinite(minute))
        return RealNumberText(minute);
    const double whole = std::round(minute);
    const double days = std::floor(whole / kMinutesPerDay);
    const double weeks = std::floor(days / 7.0);
    const std::string clock = HoursMinutesText((whole - days * kMinutesPerDay) / 60.0);
    std::string text = std::string(kWeekdayAbbreviations[static_cast<int>(days - weeks * 7.0)]) + " " +
                       (clock.size() < 5 ? "0" : "") + clock;
    if (weeks != 0.0)
        text += (weeks > 0 ? " +" : " ") + FixedNumberText(weeks, 0) + (std::fabs(weeks) == 1.0 ? " week" : " weeks");
    return text;
}

std::string ProfileTimeText(double minute, bool week)
{
    return week ? WeekTimeText(minute) : ClockTimeText(minute);
}

std::string DurationText(double minutes)
{
    return HoursMinutesText(minutes / 60.0);
}

}  // namespace zorvanta
