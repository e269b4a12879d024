#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ClosureCheck.h"
#include "DayPlan.h"
#include "QueueModel.h"
#include "Units.h"

namespace zorvanta {

/// The lane closure check's setting: where the queue stands, the agency's limits, what an
/// hour of a vehicle's delay costs, and the units its lengths are shown in (kept in metres).
struct StudySiteAndLimits {
    ClosureSite Site{2, 7.5};
    ClosureLimits Limits{3200, 20, 0, 0};      ///< 0 (or less): not applied
    std::optional<double> ValueOfTime;         ///< per vehicle-hour, in the user's currency
    UnitSystem Units = UnitSystem::Metric;

    bool operator==(const StudySiteAndLimits&) const = default;
};

/// A Process kept to compare with others: its name, its four inputs and the lane closure
/// check's setting when it had one. Its results follow from the inputs.
struct StudyScenario {
    std::string Name;  ///< UTF-8
    QueueInputs Inputs{};
    std::optional<StudySiteAndLimits> SiteAndLimits;

    bool operator==(const StudyScenario&) const = default;
};

/// The Highway Capacity Manual's two methods of a work zone's capacity.
enum class EstimateMethod { WorkZone7th, ShortTerm2010 };

/// The capacity estimate's method and inputs, in the HCM's units.
struct StudyCapacityEstimate {
    EstimateMethod Method = EstimateMethod::WorkZone7th;
    std::int32_t LanesNormal = 3;
    std::int32_t LanesOpen = 2;
    double TruckPercent = 10;
    double TruckEquivalent = 2;              ///< passenger cars per truck
    double CapacityWithoutWorkZone = 2300;   ///< [pc/h/ln]
    double WorkIntensity = 0;                ///< 2010 method [pc/h/ln]
    double RampAdjustment = 0;               ///< 2010 method [pc/h/ln]
    bool ConesOrDrums = true;
    bool Rural = false;
    bool Night = false;
    double LateralClearanceFeet = 0;
    double DropPercent = 13.4;

    bool operator==(const StudyCapacityEstimate&) const = default;
};

/// The day plan's closure as its fields give it: the drop in percent, as typed.
struct StudyDayClosure {
    std::int32_t StartMinute = 21 * 60;     ///< from midnight of the first day, 0 to 10079
    std::int32_t DurationMinutes = 8 * 60;  ///< 0 to 10080
    std::int32_t OpenCapacity = 3600;       ///< 0 to 1000000 [vehicles per hour]
    std::int32_t ClosureCapacity = 1500;    ///< 0 to 1000000 [vehicles per hour]
    double DropPercent = 13.4;              ///< 0 to 50

    bool operator==(const StudyDayClosure&) const = default;
};

/// Everything an engineer's closure study holds: the main window's four inputs, the lane
/// closure check's site and limits, the kept scenarios, the day plan's counts and closure, and
/// the capacity estimate's inputs. What opening a study file gives and saving one writes.
struct Study {
    QueueInputs Inputs{800, 2000, 1000, 2};
    StudySiteAndLimits SiteAndLimits;
    std::vector<StudyScenario> Scenarios;  ///< at most kMaxStudyScenarios, in the order kept
    DayDemand Counts{60, {}};              ///< no counts yet when empty
    std::string CountsSource;              ///< what the counts are when a station's design day; UTF-8, else empty
    StudyDayClosure DayPlanClosure;
    StudyCapacityEstimate CapacityEstimate;

    bool operator==(const Study&) const = default;
};

/// As many scenarios as the scenarios window keeps.
inline constexpr std::size_t kMaxStudyScenarios = 8;

}  // namespace zorvanta
