#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvanta {

/// An interval with no count: a blank volume, or no row for it.
inline constexpr std::int32_t kMissingCount = -1;

struct CountDate {
    std::int32_t Year;
    std::int32_t Month;  ///< 1 to 12
    std::int32_t Day;    ///< 1 to 31

    auto operator<=>(const CountDate&) const = default;
};

/// One day of counts at a count station, in one direction and lane.
struct StationDay {
    std::string Station;           ///< as written, leading zeros kept, blanks trimmed
    std::int32_t Direction;        ///< the TMG code: 1 N, 2 NE, 3 E, 4 SE, 5 S, 6 SW, 7 W, 8 NW, 9 N-S combined, 0 E-W combined
    std::int32_t Lane;             ///< 0: all lanes combined
    CountDate Date;
    std::int32_t IntervalMinutes;  ///< 5, 15 or 60
    std::vector<std::int32_t> Counts;  ///< 1440 / IntervalMinutes values from midnight; kMissingCount where none
    std::int32_t Restriction;      ///< the TMG code; 0 = none, and for formats without one

    bool operator==(const StationDay&) const = default;
};

/// Why a file was refused, and where.
struct StationCountsError {
    std::int64_t Line;  ///< 1-based
    std::string Message;

    bool operator==(const StationCountsError&) const = default;
};

/// Reads a file of count-station days, its format recognised by its content:
/// - the FHWA Traffic Monitoring Guide's hourly volume records (type 3), 141 characters (2001
///   guide, two-digit year) or 143 (2013 and 2016 guides, four-digit year), a day per line;
/// - the 2022 guide's pipe-separated records, their columns by a header line's names or, without
///   one, in the guide's order;
/// - Caltrans PeMS station files, 5-minute or hourly, comma-separated without a header;
/// - a CSV whose header names `date`, `time`, `count` and optionally `station` and `direction`.
/// Other record types are skipped. The days come sorted by station, direction, lane and date.
std::variant<std::vector<StationDay>, StationCountsError> ReadStationCounts(std::string_view text);
/// The same on up to `threads` threads (a large fixed-width file is read in parts at once); the
/// one above uses every core.
std::variant<std::vector<StationDay>, StationCountsError> ReadStationCounts(std::string_view text, unsigned threads);

/// True for a date of the Gregorian calendar.
bool IsValidDate(const CountDate& date);
/// 0 for Sunday to 6 for Saturday.
std::int32_t DayOfWeek(const CountDate& date);
/// Days from 1970-01-01 (negative before it).
std::int64_t DaysSinceEpoch(const CountDate& date);

}  // namespace zorvanta
