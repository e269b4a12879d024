#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorvanta {

/// Capacity through a work zone from its layout, by the Highway Capacity Manual's two methods.
/// Flows per lane are in passenger cars per hour per lane (pc/h/ln) until converted to vehicles
/// per hour through the open lanes with the heavy-vehicle factor.

/// The heavy-vehicle factor 1 / (1 + P_T (E_T - 1)): `truckShare` P_T from 0 to 1, `truckEquivalent`
/// E_T the passenger cars one truck counts as (2.0 by default, 1.5 on level ground).
double HeavyVehicleFactor(double truckShare, double truckEquivalent);

/// The 2010 edition's short-term work zone.
struct ShortTermCapacityInputs {
    std::int32_t LanesOpen;  ///< lanes open through the work zone, at least 1
    double TruckShare;       ///< 0 to 1
    double TruckEquivalent;  ///< at least 1
    double WorkIntensity;    ///< -160 to +160 [pc/h/ln]; heavier work lowers it
    double RampAdjustment;   ///< 0 when no ramp lies within the closure [pc/h/ln]
};

/// (1600 + I - R) x f_HV per open lane, times the open lanes [vehicles per hour].
double ShortTermWorkZoneCapacity(const ShortTermCapacityInputs& inputs);

/// The 6th and 7th editions' work zone.
struct WorkZoneLayout {
    std::int32_t LanesNormal;         ///< lanes without the work zone
    std::int32_t LanesOpen;           ///< lanes open through it, 1 to LanesNormal
    bool ConesOrDrums;                ///< cones, drums or barrels (f_Br 1); a concrete barrier (0) otherwise
    bool Rural;                       ///< a rural area (f_AT 1); urban otherwise
    bool Night;                       ///< at night (f_DN 1)
    double LateralClearanceFeet;      ///< 0 to 12 [ft]
    double CapacityDrop;              ///< alpha, 0 to 0.5 (0.134 by default in work zones)
    double CapacityWithoutWorkZone;   ///< the road's own capacity [pc/h/ln]
    double TruckShare;                ///< 0 to 1
    double TruckEquivalent;           ///< at least 1
};

struct WorkZoneEstimate {
    double SeverityIndex;          ///< LCSI = 1 / (OR x N_open), OR = N_open / N_normal
    double QueueDischargePerLane;  ///< QDR [pc/h/ln]
    double CapacityPerLane;        ///< pre-breakdown capacity QDR / (1 - alpha), at most the road's own [pc/h/ln]
    double QueueDischarge;         ///< QDR x f_HV x N_open [vehicles per hour]
    double Capacity;               ///< CapacityPerLane x f_HV x N_open [vehicles per hour]
};

/// QDR = 2093 - 154 LCSI - 194 f_Br - 179 f_AT + 9 f_LAT - 59 f_DN, and what follows from it.
WorkZoneEstimate EstimateWorkZoneCapacity(const WorkZoneLayout& layout);

/// The first rule the inputs break, as a message naming the field; nothing when they are valid.
std::optional<std::string> ValidateWorkZone(const ShortTermCapacityInputs& inputs);
std::optional<std::string> ValidateWorkZone(const WorkZoneLayout& layout);

}  // namespace zorvanta
