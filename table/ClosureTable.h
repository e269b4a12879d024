#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "StationCases.h"
#include "StationCounts.h"
#include "TableOptions.h"

namespace zorvanta {

/// A case's longest closures on one day type's design day: from each start, every interval of
/// the counts from 00:00.
struct DayTypeClosures {
    std::string DayType;
    std::int64_t Days = 0;  ///< the counted days the design day is made of
    std::int32_t IntervalMinutes = 60;
    std::vector<std::int32_t> LongestMinutes;  ///< per start
};

/// A case and its closures per day type; a day type without a qualifying day is left out.
struct CaseClosures {
    const StationCase* Case = nullptr;
    std::vector<DayTypeClosures> DayTypes;
};

/// The whole table.
struct ClosureTable {
    std::vector<CaseClosures> Cases;   ///< sorted by station, direction and case
    std::vector<std::string> Warnings;  ///< a case and day type without a qualifying day, and why
};

/// For every case and day type, the design day of the case's station and direction (the days
/// of the type, restricted days skipped, the mean or the percentile), and from every start the
/// longest closure that meets the case's limits (LongestPassingDayClosure). `days` sorted as
/// ReadStationCounts gives them. Cases run on `jobs` threads; `done` counts the cases finished.
ClosureTable MakeClosureTable(const std::vector<StationCase>& cases, const std::vector<StationDay>& days,
                              const std::vector<DayType>& dayTypes, std::int32_t percentile, unsigned jobs,
                              std::atomic<std::size_t>& done);

/// The table as CSV: the header station,direction,case,day_type,days,start,longest_closure_min
/// and a row per case, day type and start; written on `jobs` threads.
std::string ClosureTableCsv(const ClosureTable& table, unsigned jobs = 1);

/// The table as a GeoJSON FeatureCollection: a Point per case (no geometry without a latitude
/// and longitude), its properties the case's columns and, per day type, the starts whose longest
/// closure reaches the case's needed_min, or every start's longest closure without one.
std::string ClosureTableGeoJson(const ClosureTable& table);

}  // namespace zorvanta
