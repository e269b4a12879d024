#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "DecimalSeparator.h"
#include "Study.h"

namespace zorvanta {

/// The two ways of estimating a work zone's capacity.
enum class CapacityMethod { ShortTerm2010, WorkZone7th };

/// The capacity form's fields, as the user typed them. Units follow the HCM: passenger cars
/// per hour per lane, feet.
struct CapacityFormTexts {
    CapacityMethod Method = CapacityMethod::WorkZone7th;
    QString LanesNormal;
    QString LanesOpen;
    QString TruckPercent;             ///< share of trucks [%]
    QString TruckEquivalent;          ///< passenger cars per truck
    QString CapacityWithoutWorkZone;  ///< [pc/h/ln]
    QString WorkIntensity;            ///< short-term only [pc/h/ln]
    QString RampAdjustment;           ///< short-term only [pc/h/ln]
    bool ConesOrDrums = true;         ///< work zone only
    bool Rural = false;               ///< work zone only
    bool Night = false;               ///< work zone only
    QString LateralClearanceFeet;     ///< work zone only [ft]
    QString DropPercent;              ///< work zone only: alpha [%]
};

/// The form as it opens: 3 lanes to 2, 10 % trucks counted as 2 cars, 2300 pc/h/ln without the
/// work zone, medium work, drums, urban, day, no clearance, the 13.4 % drop.
CapacityFormTexts DefaultCapacityFormTexts(DecimalSeparator decimalSeparator);

/// The form that shows a study's estimate inputs, and the inputs a form holds: a field whose
/// text its rule refuses keeps the value it had in `before`.
CapacityFormTexts CapacityFormTextsOf(const StudyCapacityEstimate& inputs, DecimalSeparator decimalSeparator);
StudyCapacityEstimate ReadCapacityInputs(const CapacityFormTexts& texts, const StudyCapacityEstimate& before,
                                         DecimalSeparator decimalSeparator);

/// What an estimate fills in, with each step's number in words. A queueing model whose standing
/// queue leaves at its capacity times (1 - drop) discharges at QueueDischarge with
/// ClosureCapacity and DropPercent: the newer method gives a pre-breakdown capacity and its drop,
/// the 2010 one a rate measured in queued conditions, a discharge rate already, taken with no drop.
struct CapacityProposal {
    QString Method;                    ///< the method's name, as the HCM gives it
    std::int32_t OpenCapacity;         ///< every lane open [vehicles per hour]
    std::int32_t ClosureCapacity;      ///< through the lanes left open, with DropPercent [vehicles per hour]
    double DropPercent;                ///< the capacity drop that goes with it [%]
    std::int32_t QueueDischarge;       ///< the rate a standing queue leaves the work zone at [vehicles per hour]
    std::optional<std::int32_t> PreBreakdownCapacity;  ///< by the newer method only [vehicles per hour]
    QStringList Steps;
    QString Summary;  ///< which number is which, in a sentence for the form and the windows that use it
};

/// Reads the form and estimates; throws ConversionError naming the field for a text that is not
/// a number or a value out of its range.
CapacityProposal EstimateCapacity(const CapacityFormTexts& texts, DecimalSeparator decimalSeparator);

}  // namespace zorvanta
