#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClosureCheck.h"
#include "DayPlan.h"

namespace zorvanta {

/// Why the table cannot be made: a file, the line in it (0: the file as a whole) and what is
/// wrong.
struct TableError {
    std::string File;
    std::int64_t Line = 0;
    std::string Message;

    std::string What() const;
};

/// One closure case at one station and direction, as a row of the stations file gives it.
struct StationCase {
    std::string Station;
    std::int32_t Direction = 0;
    std::string Case;
    ClosureSite Site{};
    ClosureLimits Limits{};
    std::int32_t OpenCapacity = 0;
    std::int32_t ClosureCapacity = 0;
    double CapacityDrop = 0;  ///< as a fraction, 0 to 0.5
    std::optional<double> NeededMinutes;
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    /// The row's cells by their column's name, as written, for the map layer's properties.
    std::vector<std::pair<std::string, std::string>> Cells;
    std::int64_t Line = 0;
};

/// Reads a stations file: a header naming the columns in any order (station, direction, case,
/// lanes, open_capacity, closure_capacity, capacity_drop, metres_per_vehicle, max_queue_m,
/// max_wait_min, long_queue_m, long_queue_h; optional needed_min, latitude, longitude), then a
/// row per case. An empty limit is not applied. The capacity drop is a fraction up to 0.5 or a
/// percentage ("13.4", "13.4%"). Throws TableError naming the line of a missing column or a bad
/// value.
std::vector<StationCase> ReadStationCases(std::string_view text, const std::string& fileName);

}  // namespace zorvanta
