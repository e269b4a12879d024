#include "ClosureTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <tuple>

#include <nlohmann/json.hpp>

#include "DesignDay.h"
#include "NumberText.h"
#include "ParallelFor.h"

namespace zorvanta {

namespace {

std::string Clock(std::int32_t minute)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", int(minute / 60), int(minute % 60));
    return text;
}

/// A CSV cell: quoted where it holds a comma, a quote or a line end.
std::string CsvCell(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

/// The closures of one case from its station's days.
CaseClosures CaseTable(const StationCase& station, std::span<const StationDay> days,
                       const std::vector<DayType>& dayTypes, std::int32_t percentile, std::vector<std::string>& warnings)
{
    CaseClosures closures{&station, {}};
    const std::string where = "station " + station.Station + ", direction " + WholeNumberText(station.Direction) +
                              (station.Case.empty() ? std::string() : ", case " + station.Case);
    if (days.empty()) {
        warnings.push_back(where + ": left out, the counts have no day of that station and direction");
        return closures;
    }
    for (const DayType& type : dayTypes) {
        DesignDayRule rule;
        rule.Weekdays = type.Weekdays;
        rule.SkipRestricted = true;
        rule.Percentile = percentile;
        const auto design = MakeDesignDay(days, station.Station, station.Direction, rule);
        if (const auto* why = std::get_if<std::string>(&design)) {
            warnings.push_back(where + ", " + type.Name + ": left out, " + *why);
            continue;
        }
        const DesignDay& made = std::get<DesignDay>(design);
        DayTypeClosures result{type.Name, static_cast<std::int64_t>(made.DaysUsed.size()), made.Demand.IntervalMinutes, {}};
        const DayClosure first{0, 0, station.OpenCapacity, station.ClosureCapacity, station.CapacityDrop};
        if (const std::optional<std::string> error = ValidateDay(made.Demand, first, station.Site)) {
            warnings.push_back(where + ", " + type.Name + ": left out, " + *error);
            continue;
        }
        for (std::int32_t start = 0; start < kMinutesPerDay; start += made.Demand.IntervalMinutes) {
            const DayClosure closure{start, 0, station.OpenCapacity, station.ClosureCapacity, station.CapacityDrop};
            result.LongestMinutes.push_back(LongestPassingDayClosure(made.Demand, closure, station.Site, station.Limits));
        }
        closures.DayTypes.push_back(std::move(result));
    }
    return closures;
}

}  // namespace

ClosureTable MakeClosureTable(const std::vector<StationCase>& cases, const std::vector<StationDay>& days,
                              const std::vector<DayType>& dayTypes, std::int32_t percentile, unsigned jobs,
                              std::atomic<std::size_t>& done)
{
    std::vector<const StationCase*> order;
    for (const StationCase& station : cases)
        order.push_back(&station);
    std::stable_sort(order.begin(), order.end(), [](const StationCase* a, const StationCase* b) {
        return std::tie(a->Station, a->Direction, a->Case) < std::tie(b->Station, b->Direction, b->Case);
    });
    ClosureTable table;
    table.Cases.resize(order.size());
    std::vector<std::vector<std::string>> warnings(order.size());
    ForEachOnThreads(order.size(), jobs, [&](std::size_t i) {
        const StationCase& station = *order[i];
        // The days are sorted by station and direction: the station's are one run of them.
        const auto first = std::lower_bound(days.begin(), days.end(), station, [](const StationDay& day, const StationCase& c) {
            return std::tie(day.Station, day.Direction) < std::tie(c.Station, c.Direction);
        });
        const auto last = std::upper_bound(first, days.end(), station, [](const StationCase& c, const StationDay& day) {
            return std::tie(c.Station, c.Direction) < std::tie(day.Station, day.Direction);
        });
        table.Cases[i] = CaseTable(station, std::span<const StationDay>(first, last), dayTypes, percentile, warnings[i]);
        ++done;
    });
    for (const std::vector<std::string>& caseWarnings : warnings)
        table.Warnings.insert(table.Warnings.end(), caseWarnings.begin(), caseWarnings.end());
    return table;
}

std::string ClosureTableCsv(const ClosureTable& table, unsigned jobs)
{
    // Each case's rows are written on their own, side by side, then joined in order.
    std::vector<std::string> rows(table.Cases.size());
    ForEachOnThreads(table.Cases.size(), jobs, [&](std::size_t c) {
        const CaseClosures& closures = table.Cases[c];
        const StationCase& station = *closures.Case;
        const std::string prefix = CsvCell(station.Station) + "," + WholeNumberText(station.Direction) + "," +
                                   CsvCell(station.Case) + ",";
        for (const DayTypeClosures& type : closures.DayTypes)
            for (std::size_t i = 0; i < type.LongestMinutes.size(); ++i)
                rows[c] += prefix + CsvCell(type.DayType) + "," + WholeNumberText(type.Days) + "," +
                           Clock(static_cast<std::int32_t>(i) * type.IntervalMinutes) + "," +
                           WholeNumberText(type.LongestMinutes[i]) + "\n";
    });
    std::string csv = "station,direction,case,day_type,days,start,longest_closure_min\n";
    std::size_t size = csv.size();
    for (const std::string& caseRows : rows)
        size += caseRows.size();
    csv.reserve(size);
    for (const std::string& caseRows : rows)
        csv += caseRows;
    return csv;
}

std::string ClosureTableGeoJson(const ClosureTable& table)
{
    using Json = nlohmann::ordered_json;
    Json features = Json::array();
    for (const CaseClosures& closures : table.Cases) {
        const StationCase& station = *closures.Case;
        Json properties = Json::object();
        for (const auto& [name, cell] : station.Cells) {
            // Numbers as numbers, the station's and the case's names as written.
            double value = 0.0;
            bool isNumber = false;
            if (name != "station" && name != "case") {
                if (const std::optional<double> parsed = ParseDecimalNumber(cell, ".")) {
                    value = parsed.value();
                    isNumber = true;
                }
            }
            if (cell.empty())
                properties[name] = nullptr;
            else if (!isNumber)
                properties[name] = cell;
            else if (value == std::floor(value) && std::fabs(value) < 9.0e15)
                properties[name] = static_cast<std::int64_t>(value);
            else
                properties[name] = value;
        }
        for (const DayTypeClosures& type : closures.DayTypes) {
            Json starts = station.NeededMinutes ? Json::array() : Json::object();
            for (std::size_t i = 0; i < type.LongestMinutes.size(); ++i) {
                const std::string start = Clock(static_cast<std::int32_t>(i) * type.IntervalMinutes);
                if (!station.NeededMinutes)
                    starts[start] = type.LongestMinutes[i];
                else if (type.LongestMinutes[i] >= *station.NeededMinutes)
                    starts.push_back(start);
            }
            properties[type.DayType] = std::move(starts);
            properties[type.DayType + "_days"] = type.Days;
        }
        Json feature = {{"type", "Feature"}, {"geometry", nullptr}, {"properties", std::move(properties)}};
        if (station.Latitude && station.Longitude)
            feature["geometry"] = {{"type", "Point"}, {"coordinates", {*station.Longitude, *station.Latitude}}};
        features.push_back(std::move(feature));
    }
    const Json collection = {{"type", "FeatureCollection"}, {"features", std::move(features)}};
    return collection.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace zorvanta
