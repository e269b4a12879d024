#include "WorkZoneCapacity.h"

#include <algorithm>
#include <cmath>

#include "NumberText.h"

namespace zorvanta {

namespace {

constexpr double kShortTermBasePerLane = 1600.0;  // pc/h/ln

std::optional<std::string> Outside(const char* field, double value, const char* range)
{
    return std::string(field) + ": " + RealNumberText(value) + " is not " + range;
}

/// The rules both methods share: the trucks.
std::optional<std::string> ValidateTrucks(double truckShare, double truckEquivalent)
{
    if (!(truckShare >= 0.0 && truckShare <= 1.0))
        return Outside("Share of trucks", truckShare, "from 0 to 1");
    if (!(truckEquivalent >= 1.0 && std::isfinite(truckEquivalent)))
        return Outside("Truck equivalent", truckEquivalent, "1 or more");
    return std::nullopt;
}

}  // namespace

double HeavyVehicleFactor(double truckShare, double truckEquivalent)
{
    return 1.0 / (1.0 + truckShare * (truckEquivalent - 1.0));
}

double ShortTermWorkZoneCapacity(const ShortTermCapacityInputs& inputs)
{
    const double perLane = (kShortTermBasePerLane + inputs.WorkIntensity - inputs.RampAdjustment) *
                           HeavyVehicleFactor(inputs.TruckShare, inputs.TruckEquivalent);
    return perLane * inputs.LanesOpen;
}

WorkZoneEstimate EstimateWorkZoneCapacity(const WorkZoneLayout& layout)
{
    const double open = layout.LanesOpen;
    const double openShare = open / layout.LanesNormal;
    WorkZoneEstimate estimate{};
    estimate.SeverityIndex = 1.0 / (openShare * open);
    estimate.QueueDischargePerLane = 2093.0 - 154.0 * estimate.SeverityIndex - 194.0 * (layout.ConesOrDrums ? 1 : 0) -
                                     179.0 * (layout.Rural ? 1 : 0) + 9.0 * layout.LateralClearanceFeet -
                                     59.0 * (layout.Night ? 1 : 0);
    estimate.CapacityPerLane =
        std::min(estimate.QueueDischargePerLane / (1.0 - layout.CapacityDrop), layout.CapacityWithoutWorkZone);
    const double vehiclesPerCar = HeavyVehicleFactor(layout.TruckShare, layout.TruckEquivalent);
    estimate.QueueDischarge = estimate.QueueDischargePerLane * vehiclesPerCar * open;
    estimate.Capacity = estimate.CapacityPerLane * vehiclesPerCar * open;
    return estimate;
}

std::optional<std::string> ValidateWorkZone(const ShortTermCapacityInputs& inputs)
{
    if (inputs.LanesOpen < 1)
        return "Lanes open: " + WholeNumberText(inputs.LanesOpen) + " is not 1 or more";
    if (auto trucks = ValidateTrucks(inputs.TruckShare, inputs.TruckEquivalent))
        return trucks;
    if (!(inputs.WorkIntensity >= -160.0 && inputs.WorkIntensity <= 160.0))
        return Outside("Work intensity", inputs.WorkIntensity, "from -160 to 160 pc/h/ln");
    if (!(inputs.RampAdjustment >= 0.0 && inputs.RampAdjustment < kShortTermBasePerLane - 160.0))
        return Outside("Ramp adjustment", inputs.RampAdjustment, "from 0 up to 1440 pc/h/ln");
    return std::nullopt;
}

std::optional<std::string> ValidateWorkZone(const WorkZoneLayout& layout)
{
    if (layout.LanesNormal < 1)
        return "Lanes normally: " + WholeNumberText(layout.LanesNormal) + " is not 1 or more";
    if (layout.LanesOpen < 1 || layout.LanesOpen > layout.LanesNormal)
        return "Lanes open: " + WholeNumberText(layout.LanesOpen) + " is not from 1 to the " +
               WholeNumberText(layout.LanesNormal) + " lanes normally open";
    if (!(layout.LateralClearanceFeet >= 0.0 && layout.LateralClearanceFeet <= 12.0))
        return Outside("Lateral clearance", layout.LateralClearanceFeet, "from 0 to 12 ft");
    if (!(layout.CapacityDrop >= 0.0 && layout.CapacityDrop <= 0.5))
        return Outside("Capacity drop", layout.CapacityDrop, "from 0 to 0.5 (50 %)");
    if (!(layout.CapacityWithoutWorkZone > 0.0 && std::isfinite(layout.CapacityWithoutWorkZone)))
        return Outside("Capacity without the work zone", layout.CapacityWithoutWorkZone, "above 0 pc/h/ln");
    return ValidateTrucks(layout.TruckShare, layout.TruckEquivalent);
}

}  // namespace zorvanta
