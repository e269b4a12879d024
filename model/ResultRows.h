#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "DecimalSeparator.h"
#include "QueueModel.h"

namespace zorvanta {

/// One row of the results: what the table, its tooltips, its copy and its screen-reader
/// descriptions all say about one of the nine results.
struct ResultRowDefinition {
    std::string_view Label;    ///< as the table shows it
    std::string_view Meaning;  ///< what the value is, one phrase without its unit
    std::string_view Unit;     ///< in words: "vehicles", "hours", "vehicle-hours"
    /// The value: a whole number of vehicles or a real number.
    std::variant<std::int64_t QueueResults::*, double QueueResults::*> Value;
    bool TellsTheWaits = false;  ///< the row whose explanation also gives the waits behind it
};

/// The nine rows in table order.
inline constexpr std::array<ResultRowDefinition, 9> kResultRows{{
    {"Vehicles Max", "Vehicles entered by the end of the peak", "vehicles", &QueueResults::VehiclesMax},
    {"Vehicles Min", "Vehicles served by the end of the peak", "vehicles", &QueueResults::VehiclesMin},
    {"Vehicles in queue", "Queue at the end of the peak: vehicles entered and not yet served", "vehicles",
     &QueueResults::VehiclesInQueue},
    {"Start Time", "Start of the peak, always hour 1", "hours", &QueueResults::StartTime},
    {"Peak time", "End of the peak, when the queue is longest", "hours", &QueueResults::PeakTime},
    {"End Time", "When the queue has cleared and both curves meet", "hours", &QueueResults::EndTime},
    {"Area 1", "Delay while the queue grows: the area between the curves up to the peak time", "vehicle-hours",
     &QueueResults::Area1},
    {"Area 2", "Delay while the queue clears: the area between the curves after the peak time", "vehicle-hours",
     &QueueResults::Area2},
    {"Total delay", "Total delay, Area 1 plus Area 2", "vehicle-hours", &QueueResults::TotalDelay, true},
}};

/// A row's value as the table writes it: vehicle counts as whole numbers, times and delays as
/// real-number texts with the given decimal separator.
std::string ResultValueText(const ResultRowDefinition& row, const QueueResults& results,
                            DecimalSeparator decimalSeparator);

/// What a row's value means, with its unit: "<Meaning>, in <Unit>."
std::string ResultMeaningSentence(const ResultRowDefinition& row);

}  // namespace zorvanta
