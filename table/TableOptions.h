#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvanta {

/// A group of weekdays the table is made for: its name as given ("mon-thu") and its days
/// (bit 0 Sunday to bit 6 Saturday).
struct DayType {
    std::string Name;
    std::uint8_t Weekdays;

    bool operator==(const DayType&) const = default;
};

/// What the command line asks for.
struct TableOptions {
    std::optional<std::string> Output;   ///< the CSV's file; standard output without
    std::optional<std::string> GeoJson;  ///< the map layer's file
    std::vector<DayType> DayTypes;       ///< in the order given
    std::int32_t Percentile = 0;         ///< 0: the mean
    unsigned Jobs = 0;                   ///< 0: every core
    std::string Stations;
    std::vector<std::string> Counts;
    bool Help = false;
    bool Version = false;
};

/// Reads the arguments after the program's name; throws std::invalid_argument saying what is
/// wrong, for the usage message.
TableOptions ParseTableOptions(const std::vector<std::string>& arguments);

/// "mon-thu,fri,sat,sun": groups of weekday names (mon to sun) and ranges of them, which may
/// run past Sunday ("fri-mon"); throws std::invalid_argument for anything else.
std::vector<DayType> ParseDayTypes(const std::string& text);

/// The usage text of --help.
std::string TableUsage();

}  // namespace zorvanta
