/*
 * Turns the capacity form's texts into a study's estimate inputs and into a worked capacity
 * estimate, and turns inputs back into texts. A field table, built once for each unit system,
 * describes every number field. CapacityFormTextsOf shows inputs through that table.
 * ReadCapacityInputs reads the texts back and keeps earlier values where a rule refuses a field.
 * EstimateCapacity reads strictly, validates, runs one of the two HCM methods and writes each step
 * as a line of text. The method and the three conditions sit outside the field table and are
 * merged in by WithConditions before any reading.
 */
#include "CapacityTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "MeasureText.h"
#include "NumberText.h"
#include "WorkZoneCapacity.h"

namespace zorvanta {

namespace {


// Used as a row's Applies predicate, so the work intensity and ramp rows belong to the 2010 method
// only.
bool ShortTerm(const StudyCapacityEstimate& inputs) { return inputs.Method == EstimateMethod::ShortTerm2010; }
// Any method value other than ShortTerm2010 counts as the work zone method, and with it the
// clearance and drop rows.
bool WorkZone(const StudyCapacityEstimate& inputs) { return !ShortTerm(inputs); }

/// The method's conditions, which the number fields leave as they are.
StudyCapacityEstimate WithConditions(StudyCapacityEstimate inputs, const CapacityFormTexts& texts)
{
    // The field table reads numbers only, so the method and the three check boxes are copied here.
    // The number fields then overwrite their own members and leave everything else as it was in
    // inputs.
    inputs.Method = texts.Method;
    inputs.ConesOrDrums = texts.ConesOrDrums;
    inputs.Rural = texts.Rural;
    inputs.Night = texts.Night;
    return inputs;
}

// Turns a validation message into the same exception the dialog already catches, so a refused
// layout is shown like a refused field.
void Check(const std::optional<std::string>& error)
{
    if (error)
        throw ConversionError(*error);
}

// Rounds to the nearest whole number, halves away from zero: 1799.5 gives 1800.
std::int32_t VehiclesPerHour(double value) { return static_cast<std::int32_t>(std::lround(value)); }

/// The HCM's 0 to 12 ft, in metres.
constexpr ValueRule kLateralClearanceMetres{.Low = 0, .High = 12 * kMetresPerFoot, .Expected = "from 0 m to 12 ft"};

/// The lateral clearance typed in metres, kept in the HCM's feet.
FormField<StudyCapacityEstimate> ClearanceInMetres()
{
    // The stem "Franco" is the same one the feet row uses, so lookups by stem (operator[], the
    // dialog's Edit) find the clearance in either unit system.
    FormField<StudyCapacityEstimate> field{QStringLiteral("Franco"), QStringLiteral("Franco laterale Lateral clearance"),
                                           QStringLiteral("Lateral clearance"), QStringLiteral("[m]"), {}, {}, &WorkZone};
    // Stored feet are shown as metres: 10 ft times kMetresPerFoot gives 3.048 m, formatted as a
    // short length.
    field.Show = [](const StudyCapacityEstimate& inputs, DecimalSeparator separator) {
        return QString::fromStdString(
            LengthNumberText(inputs.LateralClearanceFeet * kMetresPerFoot, LengthScale::Short, UnitSystem::Metric, separator));
    };
    // The text is checked against the metre range and then stored in feet, so the study only ever
    // holds feet.
    field.Read = [](StudyCapacityEstimate& inputs, const QString& text, DecimalSeparator separator) {
        const double metres =
            ReadFieldNumber(QStringLiteral("Lateral clearance"), text, kLateralClearanceMetres, separator);
        // 3.6576 m may come back a hair above 12 ft, which the study would refuse.
        inputs.LateralClearanceFeet = std::min(metres / kMetresPerFoot, 12.0);
    };
    return field;
}

// Field texts are positional, and FieldIndex maps a stem to its row, so this row order is the
// order of CapacityFormTexts::Fields in both unit systems.
FieldTable<StudyCapacityEstimate> MakeCapacityFields(UnitSystem units)
{
    using Inputs = StudyCapacityEstimate;
    // A null applies keeps whatever Applies NumberField gave the row; the first five rows are
    // built this way.
    const auto field = [](const char* stem, const char* caption, const char* name, const char* unit, auto get,
                          const ValueRule& rule, bool (*applies)(const Inputs&)) {
        FormField<Inputs> row = NumberField<Inputs>(QString::fromLatin1(stem), QString::fromLatin1(caption),
                                                    QString::fromLatin1(name), QString::fromLatin1(unit), get, rule);
        if (applies != nullptr)
            row.Applies = applies;
        return row;
    };
    FieldTable<Inputs> table{
        field("Corsie_normali", "Corsie normali Lanes normally", "Lanes normally", "[lanes]",
              [](auto& inputs) -> auto& { return inputs.LanesNormal; }, rules::kEstimateLanes, nullptr),
        field("Corsie_aperte", "Corsie aperte Lanes open", "Lanes open", "[lanes]",
              [](auto& inputs) -> auto& { return inputs.LanesOpen; }, rules::kEstimateLanes, nullptr),
        field("Mezzi_pesanti", "Mezzi pesanti Trucks", "Share of trucks", "[%]",
              [](auto& inputs) -> auto& { return inputs.TruckPercent; }, rules::kTruckPercent, nullptr),
        field("Equivalente", "Equivalente Passenger cars per truck", "Truck equivalent", "[pc]",
              [](auto& inputs) -> auto& { return inputs.TruckEquivalent; }, rules::kTruckEquivalent, nullptr),
        field("Capacita_base", "Capacita' senza cantiere Capacity without the work zone",
              "Capacity without the work zone", "[pc/h/ln]",
              [](auto& inputs) -> auto& { return inputs.CapacityWithoutWorkZone; }, rules::kCapacityWithoutWorkZone,
              nullptr),
        field("Intensita", "Intensita' dei lavori Work intensity", "Work intensity", "[pc/h/ln]",
              [](auto& inputs) -> auto& { return inputs.WorkIntensity; }, rules::kWorkIntensity, &ShortTerm),
        field("Rampa", "Rampa Ramp adjustment", "Ramp adjustment", "[pc/h/ln]",
              [](auto& inputs) -> auto& { return inputs.RampAdjustment; }, rules::kRampAdjustment, &ShortTerm),
        units == UnitSystem::Metric ? ClearanceInMetres()
                                    : field("Franco", "Franco laterale Lateral clearance", "Lateral clearance", "[ft]",
                                            [](auto& inputs) -> auto& { return inputs.LateralClearanceFeet; },
                                            rules::kLateralClearanceFeet, &WorkZone),
        field("Calo_capacita", "Calo di capacita' Capacity drop", "Capacity drop", "[%]",
              [](auto& inputs) -> auto& { return inputs.DropPercent; }, rules::kDropPercent, &WorkZone),
    };
    return table;
}

}  // namespace

// Both tables are built on first use as function-local statics and returned by reference, so a
// stem's position is the same on every call.
const FieldTable<StudyCapacityEstimate>& CapacityFields(UnitSystem units)
{
    static const FieldTable<StudyCapacityEstimate> metric = MakeCapacityFields(UnitSystem::Metric);
    static const FieldTable<StudyCapacityEstimate> customary = MakeCapacityFields(UnitSystem::UsCustomary);
    return units == UnitSystem::Metric ? metric : customary;
}

// The stem is looked up in the table for this form's own Units.
QString& CapacityFormTexts::operator[](const QString& stem)
{
    return Fields[FieldIndex(CapacityFields(Units), stem)];
}

// The numbers come from a default-constructed StudyCapacityEstimate and are shown in metres.
CapacityFormTexts DefaultCapacityFormTexts(DecimalSeparator separator)
{
    return CapacityFormTextsOf(StudyCapacityEstimate{}, UnitSystem::Metric, separator);
}

// The method and the conditions are copied as they are; only the number fields go through the
// table's Show.
CapacityFormTexts CapacityFormTextsOf(const StudyCapacityEstimate& inputs, UnitSystem units, DecimalSeparator separator)
{
    return {inputs.Method, FieldTextsOf(CapacityFields(units), inputs, separator), inputs.ConesOrDrums, inputs.Rural,
            inputs.Night, units};
}

// A refused field keeps its value from before. If the read leaves more lanes open than lanes
// normally, both lane counts return to before's pair together. Example: before is 3 to 2, and 2
// normally with 3 open is typed, so the result is 3 and 2 again.
StudyCapacityEstimate ReadCapacityInputs(const CapacityFormTexts& texts, const StudyCapacityEstimate& before,
                                         DecimalSeparator separator)
{
    // The study's rules, so that what is kept always opens again.
    StudyCapacityEstimate inputs =
        ReadAcceptedFieldTexts(CapacityFields(texts.Units), texts.Fields, WithConditions(before, texts), separator);
    if (inputs.LanesOpen > inputs.LanesNormal) {
        inputs.LanesNormal = before.LanesNormal;
        inputs.LanesOpen = before.LanesOpen;
    }
    return inputs;
}

// Reads from default inputs with ReadFieldTexts rather than from earlier values, so any refused
// field throws instead of being replaced.
CapacityProposal EstimateCapacity(const CapacityFormTexts& texts, DecimalSeparator separator)
{
    const auto number = [separator](double value, int decimals) {
        return QString::fromStdString(FixedNumberText(value, decimals, separator));
    };
    const StudyCapacityEstimate inputs =
        ReadFieldTexts(CapacityFields(texts.Units), texts.Fields, WithConditions({}, texts), separator);
    const std::int32_t lanesNormal = inputs.LanesNormal;
    const std::int32_t lanesOpen = inputs.LanesOpen;
    const double truckShare = inputs.TruckPercent / 100.0;
    const double truckEquivalent = inputs.TruckEquivalent;
    const double withoutWorkZone = inputs.CapacityWithoutWorkZone;
    // The same lane rule as ReadCapacityInputs, but here it throws instead of reverting.
    if (lanesOpen > lanesNormal)
        throw ConversionError("Lanes open: " + WholeNumberText(lanesOpen) + " is not from 1 to the " +
                              WholeNumberText(lanesNormal) + " lanes normally open");

    CapacityProposal proposal{};
    // For 10 % trucks counted as 2 cars: 1 / (1 + 0.1 x (2 - 1)) = 0.909.
    const double heavy = HeavyVehicleFactor(truckShare, truckEquivalent);
    const QString heavyStep = QStringLiteral("Heavy-vehicle factor f_HV = 1 / (1 + %1 x (%2 - 1)) = %3")
                                  .arg(number(truckShare, 3), number(truckEquivalent, 2), number(heavy, 3));
    // The 2010 result is already a discharge rate, so ClosureCapacity equals it, the drop is 0 and
    // PreBreakdownCapacity stays empty, which picks the summary's second sentence.
    if (ShortTerm(inputs)) {
        const ShortTermCapacityInputs shortTerm{lanesOpen, truckShare, truckEquivalent, inputs.WorkIntensity,
                                                inputs.RampAdjustment};
        Check(ValidateWorkZone(shortTerm));
        const double capacity = ShortTermWorkZoneCapacity(shortTerm);
        proposal.Method = QStringLiteral("HCM 2010 short-term work zone");
        // Measured in queued conditions: the rate the queue leaves at, with no drop on top.
        proposal.QueueDischarge = VehiclesPerHour(capacity);
        proposal.ClosureCapacity = proposal.QueueDischarge;
        proposal.DropPercent = 0.0;
        // The sign is written apart from the absolute value, so an intensity of -160 reads "1600 -
        // 160" rather than "1600 + -160". The per-lane figure is the total capacity divided by the
        // open lanes.
        proposal.Steps << heavyStep
                       << QStringLiteral("Per open lane: (1600 %1 %2 - %3) pc/h/ln x %4 = %5 veh/h")
                              .arg(shortTerm.WorkIntensity < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                                   number(std::fabs(shortTerm.WorkIntensity), 0), number(shortTerm.RampAdjustment, 0),
                                   number(heavy, 3),
                                   number(capacity / lanesOpen, 0))
                       << QStringLiteral("Through %1 open lanes: queue discharge %2 veh/h")
                              .arg(lanesOpen)
                              .arg(proposal.QueueDischarge);
    } else {
        // The braces fill WorkZoneLayout in the order of its members. The drop becomes a fraction
        // here: 13.4 % becomes 0.134.
        const WorkZoneLayout layout{lanesNormal,
                                    lanesOpen,
                                    inputs.ConesOrDrums,
                                    inputs.Rural,
                                    inputs.Night,
                                    inputs.LateralClearanceFeet,
                                    inputs.DropPercent / 100.0,
                                    withoutWorkZone,
                                    truckShare,
                                    truckEquivalent};
        Check(ValidateWorkZone(layout));
        const WorkZoneEstimate estimate = EstimateWorkZoneCapacity(layout);
        proposal.Method = QStringLiteral("HCM 6th/7th edition work zone");
        // The rounded capacity is both the closure capacity and the pre-breakdown capacity, and
        // setting the latter picks the summary's first sentence.
        proposal.ClosureCapacity = VehiclesPerHour(estimate.Capacity);
        proposal.PreBreakdownCapacity = proposal.ClosureCapacity;
        proposal.QueueDischarge = VehiclesPerHour(estimate.QueueDischarge);
        proposal.DropPercent = layout.CapacityDrop * 100.0;
        // Booleans are printed as 1 and 0, the values the queue discharge formula's cone, rural
        // and night terms take.
        const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        proposal.Steps
            << QStringLiteral("Open share OR = %1 / %2 = %3; severity LCSI = 1 / (OR x %1) = %4")
                   .arg(lanesOpen)
                   .arg(lanesNormal)
                   .arg(number(double(lanesOpen) / lanesNormal, 3), number(estimate.SeverityIndex, 3))
            << QStringLiteral("Queue discharge QDR = 2093 - 154 x %1 - 194 x %2 - 179 x %3 + 9 x %4 ft (%5 m) - 59 x %6 "
                              "= %7 pc/h/ln")
                   .arg(number(estimate.SeverityIndex, 3), flag(layout.ConesOrDrums), flag(layout.Rural),
                        number(layout.LateralClearanceFeet, 1), number(layout.LateralClearanceFeet * kMetresPerFoot, 2),
                        flag(layout.Night), number(estimate.QueueDischargePerLane, 1))
            << QStringLiteral("Capacity = QDR / (1 - %1) = %2 pc/h/ln, at most %3: adjustment %4")
                   .arg(number(layout.CapacityDrop, 3), number(estimate.CapacityPerLane, 0), number(withoutWorkZone, 0),
                        number(estimate.CapacityPerLane / withoutWorkZone, 3))
            << heavyStep
            << QStringLiteral("Through %1 open lanes: queue discharge %2 veh/h, capacity %3 veh/h")
                   .arg(lanesOpen)
                   .arg(VehiclesPerHour(estimate.QueueDischarge))
                   .arg(proposal.ClosureCapacity);
    }
    // Counts every lane normally open, whichever method ran. For 2300 pc/h/ln, a factor of 0.909
    // and 3 lanes: about 6272.7, shown as 6273 veh/h.
    const double open = withoutWorkZone * heavy * lanesNormal;
    proposal.OpenCapacity = VehiclesPerHour(open);
    proposal.Steps << QStringLiteral("Every lane open: %1 pc/h/ln x %2 x %3 lanes = %4 veh/h")
                          .arg(number(withoutWorkZone, 0), number(heavy, 3))
                          .arg(lanesNormal)
                          .arg(proposal.OpenCapacity);
    // Which sentence is used depends only on whether PreBreakdownCapacity was set, which follows
    // from the method branch above.
    proposal.Summary =
        proposal.PreBreakdownCapacity
            ? QStringLiteral("%1: pre-breakdown capacity %2 veh/h; a standing queue leaves at the queue discharge "
                             "rate, %3 veh/h, %4 % less.")
                  .arg(proposal.Method)
                  .arg(*proposal.PreBreakdownCapacity)
                  .arg(proposal.QueueDischarge)
                  .arg(number(proposal.DropPercent, 1))
            : QStringLiteral("%1: queue discharge rate %2 veh/h, measured in queued conditions; the method gives no "
                             "pre-breakdown capacity.")
                  .arg(proposal.Method)
                  .arg(proposal.QueueDischarge);
    // The summary is appended last, so the dialog's steps end with the sentence that says which
    // number is which.
    proposal.Steps << proposal.Summary;
    return proposal;
}


}  // namespace zorvanta
