#include "DesignDay.h"

#include <algorithm>
#include <map>

#include "NumberText.h"

namespace zorvanta {

namespace {

/// A date's counts at the station and direction: its all-lanes record, or its lanes summed.
struct CountedDay {
    CountDate Date;
    std::int32_t IntervalMinutes = 0;
    std::vector<std::int64_t> Counts;  ///< kMissingCount where any lane is missing
    bool Restricted = false;
};

std::vector<CountedDay> DaysOf(std::span<const StationDay> days, std::string_view station, std::int32_t direction)
{
    std::map<CountDate, std::vector<const StationDay*>> byDate;
    for (const StationDay& day : days)
        if (day.Station == station && day.Direction == direction)
            byDate[day.Date].push_back(&day);
    std::vector<CountedDay> counted;
    for (const auto& [date, records] : byDate) {
        const auto all = std::find_if(records.begin(), records.end(), [](const StationDay* day) { return day->Lane == 0; });
        std::vector<const StationDay*> summed = all != records.end() ? std::vector{*all} : records;
        CountedDay day{date, summed.front()->IntervalMinutes,
                       std::vector<std::int64_t>(summed.front()->Counts.size(), 0), false};
        for (const StationDay* lane : summed) {
            day.Restricted = day.Restricted || lane->Restriction != 0;
            // Lanes counted at other intervals cannot be added: the date is not wholly counted.
            if (lane->IntervalMinutes != day.IntervalMinutes || lane->Counts.size() != day.Counts.size()) {
                std::fill(day.Counts.begin(), day.Counts.end(), kMissingCount);
                break;
            }
            for (std::size_t i = 0; i < day.Counts.size(); ++i)
                day.Counts[i] = lane->Counts[i] == kMissingCount || day.Counts[i] == kMissingCount
                                    ? kMissingCount
                                    : day.Counts[i] + lane->Counts[i];
        }
        counted.push_back(std::move(day));
    }
    return counted;
}

bool Matches(const CountedDay& day, const DesignDayRule& rule)
{
    return (rule.Weekdays >> DayOfWeek(day.Date) & 1U) != 0 && (rule.Months >> (day.Date.Month - 1) & 1U) != 0 &&
           !(rule.SkipRestricted && day.Restricted) &&
           std::find(rule.SkippedDates.begin(), rule.SkippedDates.end(), day.Date) == rule.SkippedDates.end();
}

bool WhollyCounted(const CountedDay& day)
{
    return std::find(day.Counts.begin(), day.Counts.end(), kMissingCount) == day.Counts.end();
}

/// The mean or the percentile of whole counts, rounded half up, in whole numbers throughout.
std::int32_t DesignValue(std::vector<std::int64_t> values, std::int32_t percentile)
{
    const auto n = static_cast<std::int64_t>(values.size());
    if (percentile == 0) {
        std::int64_t sum = 0;
        for (const std::int64_t value : values)
            sum += value;
        return static_cast<std::int32_t>((2 * sum + n) / (2 * n));
    }
    std::sort(values.begin(), values.end());
    // The rank p (n - 1) / 100, its whole part and its hundredths.
    const std::int64_t rank = percentile * (n - 1);
    const std::int64_t low = rank / 100;
    const std::int64_t hundredths = rank % 100;
    const std::int64_t high = std::min(low + 1, n - 1);
    const std::int64_t timesHundred =
        100 * values[std::size_t(low)] + hundredths * (values[std::size_t(high)] - values[std::size_t(low)]);
    return static_cast<std::int32_t>((timesHundred + 50) / 100);
}

std::string Where(std::string_view station, std::int32_t direction)
{
    return "station " + std::string(station) + ", direction " + WholeNumberText(direction);
}

}  // namespace

std::variant<DesignDay, std::string> MakeDesignDay(const std::vector<StationDay>& days, std::string_view station,
                                                   std::int32_t direction, const DesignDayRule& rule)
{
    return MakeDesignDay(std::span<const StationDay>(days), station, direction, rule);
}

std::variant<DesignDay, std::string> MakeDesignDay(std::span<const StationDay> days, std::string_view station,
                                                   std::int32_t direction, const DesignDayRule& rule)
{
    if (rule.Percentile < 0 || rule.Percentile > 100)
        return "the percentile " + WholeNumberText(rule.Percentile) + " is not from 1 to 100 (0 for the mean)";
    const std::vector<CountedDay> counted = DaysOf(days, station, direction);
    if (counted.empty())
        return "no counts of " + Where(station, direction);
    std::vector<const CountedDay*> used;
    std::int64_t matching = 0;
    for (const CountedDay& day : counted)
        if (Matches(day, rule)) {
            ++matching;
            if (WhollyCounted(day))
                used.push_back(&day);
        }
    if (matching == 0)
        return "none of the " + WholeNumberText(static_cast<std::int64_t>(counted.size())) + " counted days of " +
               Where(station, direction) + " is of the weekdays and months asked, unrestricted and not skipped";
    if (used.empty())
        return "none of the " + WholeNumberText(matching) + " days of " + Where(station, direction) +
               " asked for has every interval counted";
    const std::int32_t interval = used.front()->IntervalMinutes;
    for (const CountedDay* day : used)
        if (day->IntervalMinutes != interval)
            return "the days of " + Where(station, direction) + " are counted at different intervals (" +
                   WholeNumberText(interval) + " and " + WholeNumberText(day->IntervalMinutes) + " minutes)";

    DesignDay design{{interval, std::vector<std::int32_t>(used.front()->Counts.size())}, {}};
    std::vector<std::int64_t> values(used.size());
    for (std::size_t i = 0; i < design.Demand.Counts.size(); ++i) {
        for (std::size_t d = 0; d < used.size(); ++d)
            values[d] = used[d]->Counts[i];
        design.Demand.Counts[i] = DesignValue(values, rule.Percentile);
    }
    for (const CountedDay* day : used)
        design.DaysUsed.push_back(day->Date);
    return design;
}

std::vector<DayDemand> CountsOfDays(const std::vector<StationDay>& days, std::string_view station,
                                    std::int32_t direction, const std::vector<CountDate>& dates)
{
    std::vector<DayDemand> counts;
    const std::vector<CountedDay> counted = DaysOf(days, station, direction);
    for (const CountDate& date : dates)
        for (const CountedDay& day : counted)
            if (day.Date == date) {
                DayDemand demand{day.IntervalMinutes, {}};
                for (const std::int64_t count : day.Counts)
                    demand.Counts.push_back(static_cast<std::int32_t>(std::clamp<std::int64_t>(count, -1, 1000000000)));
                counts.push_back(std::move(demand));
            }
    return counts;
}

std::vector<std::pair<std::string, std::int32_t>> StationDirections(const std::vector<StationDay>& days)
{
    std::vector<std::pair<std::string, std::int32_t>> found;
    for (const StationDay& day : days)
        if (found.empty() || found.back().first != day.Station || found.back().second != day.Direction)
            if (std::find(found.begin(), found.end(), std::pair{day.Station, day.Direction}) == found.end())
                found.emplace_back(day.Station, day.Direction);
    return found;
}

std::variant<std::vector<CountDate>, std::string> ParseDateList(std::string_view text)
{
    std::vector<CountDate> dates;
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';'; };
    std::size_t at = 0;
    while (at < text.size()) {
        if (separator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !separator(text[end]))
            ++end;
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const auto number = [&](std::size_t from, std::size_t length) -> std::int32_t {
            std::int32_t value = 0;
            for (const char c : word.substr(from, length)) {
                if (c < '0' || c > '9')
                    return -1;
                value = value * 10 + (c - '0');
            }
            return value;
        };
        const CountDate date{number(0, 4), number(5, 2), number(8, 2)};
        if (word.size() != 10 || word[4] != '-' || word[7] != '-' || !IsValidDate(date)) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely about the concatenation's copy.
            std::string why(1, '\'');
            why.append(word.substr(0, 40));
            why.append("' is not a date (YYYY-MM-DD)");
            return why;
        }
        dates.push_back(date);
    }
    return dates;
}

std::string DirectionName(std::int32_t direction)
{
    static const char* const kNames[] = {"E-W", "N", "NE", "E", "SE", "S", "SW", "W", "NW", "N-S"};
    return direction >= 0 && direction <= 9 ? kNames[direction] : "direction " + WholeNumberText(direction);
}

namespace {

constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// The weekdays of a rule as runs from Monday, and a blank: "Tue-Thu ", "Mon, Wed ", "Sat-Sun ";
/// nothing for every day.
std::string WeekdaysText(std::uint8_t weekdays)
{
    if ((weekdays & 0x7F) == 0x7F)
        return "";
    std::string text;
    // Monday first: 1, 2, ..., 6, 0.
    const int order[] = {1, 2, 3, 4, 5, 6, 0};
    for (int i = 0; i < 7;) {
        if ((weekdays >> order[i] & 1U) == 0) {
            ++i;
            continue;
        }
        int last = i;
        while (last + 1 < 7 && (weekdays >> order[last + 1] & 1U) != 0)
            ++last;
        text += (text.empty() ? "" : ", ") + std::string(kDayNames[order[i]]);
        if (last > i)
            text += std::string("-") + kDayNames[order[last]];
        i = last + 1;
    }
    return text + " ";
}

std::string MonthText(const CountDate& date) { return kMonthNames[date.Month - 1]; }

}  // namespace

std::string DesignDayDescription(std::string_view station, std::int32_t direction, const DesignDayRule& rule,
                                 const DesignDay& design)
{
    const std::int64_t count = static_cast<std::int64_t>(design.DaysUsed.size());
    std::string text = "Station " + std::string(station) + " " + DirectionName(direction) + ": the ";
    if (rule.Percentile == 0)
        text += "mean";
    else {
        const std::int32_t tens = rule.Percentile % 100 / 10;
        const std::int32_t ones = rule.Percentile % 10;
        const char* suffix = tens == 1 || ones > 3 || ones == 0 ? "th" : ones == 1 ? "st" : ones == 2 ? "nd" : "rd";
        text += WholeNumberText(rule.Percentile) + suffix + " percentile";
    }
    text += " of " + WholeNumberText(count) + " " + WeekdaysText(rule.Weekdays) + (count == 1 ? "day" : "days");
    if (count > 0) {
        const CountDate& first = design.DaysUsed.front();
        const CountDate& last = design.DaysUsed.back();
        text += ", ";
        if (first.Year != last.Year)
            text += MonthText(first) + " " + WholeNumberText(first.Year) + "-" + MonthText(last) + " " +
                    WholeNumberText(last.Year);
        else if (first.Month != last.Month)
            text += MonthText(first) + "-" + MonthText(last) + " " + WholeNumberText(first.Year);
        else
            text += MonthText(first) + " " + WholeNumberText(first.Year);
    }
    return text;
}

std::vector<DayVerdict> CheckEachDay(const std::vector<StationDay>& days, std::string_view station,
                                     std::int32_t direction, const DesignDayRule& rule, const DayClosure& closure,
                                     const ClosureSite& site, const ClosureLimits& limits)
{
    const auto design = MakeDesignDay(days, station, direction, rule);
    if (!std::holds_alternative<DesignDay>(design))
        return {};
    const std::vector<CountDate>& used = std::get<DesignDay>(design).DaysUsed;
    DayClosure ofTheDay = closure;
    ofTheDay.StartMinute = closure.StartMinute % kMinutesPerDay;
    std::vector<DayVerdict> verdicts;
    for (const CountedDay& day : DaysOf(days, station, direction)) {
        if (!std::binary_search(used.begin(), used.end(), day.Date))
            continue;
        // A day over the day plan's million vehicles an interval is not one it can check.
        if (std::any_of(day.Counts.begin(), day.Counts.end(), [](std::int64_t count) { return count > 1000000; }))
            continue;
        DayDemand demand{day.IntervalMinutes, std::vector<std::int32_t>(day.Counts.begin(), day.Counts.end())};
        if (!ValidateDay(demand, ofTheDay, site))
            verdicts.push_back({day.Date, CheckDayClosure(demand, ofTheDay, site, limits)});
    }
    return verdicts;
}

}  // namespace zorvanta
