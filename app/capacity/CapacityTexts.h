#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "DecimalSeparator.h"
#include "FieldTable.h"
#include "Study.h"

namespace zorvanta {

/// The two ways of estimating a work zone's capacity, as the study keeps them.
using CapacityMethod = EstimateMethod;

/// The capacity form's number fields, in the HCM's units (passenger cars per hour per lane):
/// lanes normally and open, trucks and their equivalent, the capacity without the work zone, and
/// each method's own, the lateral clearance in m or ft as `units` give it (kept in feet). It
/// opens with a study's defaults: 3 lanes to 2, 10 % trucks counted as 2 cars, 2300 pc/h/ln
/// without the work zone, medium work, no clearance, the 13.4 % drop.
const FieldTable<StudyCapacityEstimate>& CapacityFields(UnitSystem units);

/// The capacity form as the user left it: the method, the number fields' texts as typed in the
/// form's order, and the work zone method's three conditions.
struct CapacityFormTexts {
    CapacityMethod Method = CapacityMethod::WorkZone7th;
    FieldTexts Fields;
    bool ConesOrDrums = true;
    bool Rural = false;
    bool Night = false;
    UnitSystem Units = UnitSystem::Metric;  ///< of the lateral clearance's text

    /// The text of a field by its stem (Corsie_aperte, Franco, ...).
    QString& operator[](const QString& stem);
};

CapacityFormTexts DefaultCapacityFormTexts(DecimalSeparator decimalSeparator);

/// The form that shows a study's estimate inputs in these units, and the inputs a form holds: a
/// field whose text its rule refuses keeps the value it had in `before`.
CapacityFormTexts CapacityFormTextsOf(const StudyCapacityEstimate& inputs, UnitSystem units,
                                      DecimalSeparator decimalSeparator);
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
