#include "CountsText.h"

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
