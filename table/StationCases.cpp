#include "StationCases.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "NumberText.h"

namespace zorvanta {

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

/// A CSV line's cells, a quoted cell holding commas and doubled quotes.
std::vector<std::string> Cells(std::string_view line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    for (std::string& cell : cells)
        cell = std::string(Trimmed(cell));
    return cells;
}

constexpr const char* kNeeded[] = {"station",      "direction",       "case",         "lanes",
                                   "open_capacity", "closure_capacity", "capacity_drop", "metres_per_vehicle",
                                   "max_queue_m",  "max_wait_min",    "long_queue_m", "long_queue_h"};

}  // namespace

std::string TableError::What() const
{
    return Line > 0 ? File + ":" + WholeNumberText(Line) + ": " + Message : File + ": " + Message;
}

std::vector<StationCase> ReadStationCases(std::string_view text, const std::string& fileName)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<StationCase> cases;
    std::map<std::string, std::size_t> columns;
    std::size_t width = 0;
    std::int64_t number = 0;
    const auto refuse = [&](const std::string& message) { throw TableError{fileName, number, message}; };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (Trimmed(line).empty())
            continue;
        const std::vector<std::string> cells = Cells(line);
        if (columns.empty()) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                std::string name = cells[i];
                for (char& c : name)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (!name.empty() && !columns.emplace(name, i).second)
                    refuse("the column " + name + " is named twice");
            }
            for (const char* needed : kNeeded)
                if (!columns.contains(needed))
                    refuse(std::string("no column ") + needed + " in the header");
            width = cells.size();
            continue;
        }
        if (cells.size() != width)
            refuse(WholeNumberText(static_cast<std::int64_t>(cells.size())) + " cells where the header has " +
                   WholeNumberText(static_cast<std::int64_t>(width)));
        const auto cell = [&](const char* name) -> const std::string& { return cells[columns.at(name)]; };
        const auto real = [&](const char* name, bool optional) -> std::optional<double> {
            const std::string& value = cell(name);
            if (value.empty()) {
                if (!optional)
                    refuse(std::string(name) + " is empty");
                return std::nullopt;
            }
            const std::optional<double> read = ParseDecimalNumber(value, ".");
            if (!read || !std::isfinite(*read))
                refuse(std::string(name) + ": '" + value + "' is not a number");
            return read;
        };
        const auto whole = [&](const char* name, double low, double high) {
            const double value = *real(name, false);
            if (value != std::floor(value) || value < low || value > high)
                refuse(std::string(name) + ": '" + cell(name) + "' is not a whole number from " +
                       WholeNumberText(static_cast<std::int64_t>(low)) + " to " +
                       WholeNumberText(static_cast<std::int64_t>(high)));
            return static_cast<std::int32_t>(value);
        };
        StationCase row;
        row.Line = number;
        row.Station = cell("station");
        if (row.Station.empty())
            refuse("station is empty");
        row.Direction = whole("direction", 0, 9);
        row.Case = cell("case");
        row.Site.Lanes = whole("lanes", 1, 100);
        row.Site.MetresPerVehicle = *real("metres_per_vehicle", false);
        if (!(row.Site.MetresPerVehicle > 0))
            refuse("metres_per_vehicle: '" + cell("metres_per_vehicle") + "' is not above 0");
        row.OpenCapacity = whole("open_capacity", 1, 1000000);
        row.ClosureCapacity = whole("closure_capacity", 0, row.OpenCapacity);
        std::string drop = cell("capacity_drop");
        const bool percent = !drop.empty() && drop.back() == '%';
        if (percent)
            drop.pop_back();
        const std::optional<double> dropValue = ParseDecimalNumber(std::string(Trimmed(drop)), ".");
        if (!dropValue || !(*dropValue >= 0 && *dropValue <= 50) || (!percent && *dropValue > 0.5 && *dropValue < 1))
            refuse("capacity_drop: '" + cell("capacity_drop") +
                   "' is not a fraction from 0 to 0.5 or a percentage from 1 to 50");
        row.CapacityDrop = percent || *dropValue >= 1 ? *dropValue / 100 : *dropValue;
        row.Limits.MaxQueueMetres = real("max_queue_m", true).value_or(0);
        row.Limits.MaxWaitMinutes = real("max_wait_min", true).value_or(0);
        row.Limits.LongQueueMetres = real("long_queue_m", true).value_or(0);
        row.Limits.LongQueueHours = real("long_queue_h", true).value_or(0);
        if (columns.contains("needed_min"))
            row.NeededMinutes = real("needed_min", true);
        if (columns.contains("latitude"))
            row.Latitude = real("latitude", true);
        if (columns.contains("longitude"))
            row.Longitude = real("longitude", true);
        if (row.Latitude.has_value() != row.Longitude.has_value() ||
            (row.Latitude && (std::fabs(*row.Latitude) > 90 || std::fabs(*row.Longitude) > 180)))
            refuse("latitude and longitude: not a point (both, from -90 to 90 and -180 to 180)");
        std::vector<std::pair<std::size_t, std::string>> ordered;
        for (const auto& [name, index] : columns)
            ordered.emplace_back(index, name);
        std::sort(ordered.begin(), ordered.end());
        for (const auto& [index, name] : ordered)
            row.Cells.emplace_back(name, cells[index]);
        cases.push_back(std::move(row));
    }
    if (columns.empty())
        throw TableError{fileName, 0, "the file is empty: a header and a row per closure case are needed"};
    return cases;
}

}  // namespace zorvanta
