#include "CapacityTexts.h"

#include <cmath>
#include <string>

#include "MeasureText.h"
#include "NumberText.h"
#include "WorkZoneCapacity.h"

namespace zorvanta {

namespace {

constexpr double kMetresPerFoot = 0.3048;

double ReadNumber(const char* field, const QString& text, DecimalSeparator separator)
{
    const std::string typed = text.trimmed().toStdString();
    const std::optional<double> value = ParseDecimalNumber(typed, separator.Utf8());
    if (!value)
        throw ConversionError(std::string(field) + ": '" + text.toStdString() + "' is not a number");
    return *value;
}

std::int32_t ReadLanes(const char* field, const QString& text, DecimalSeparator separator)
{
    const double lanes = ReadNumber(field, text, separator);
    if (!(lanes >= 1.0 && lanes <= 20.0 && lanes == std::floor(lanes)))
        throw ConversionError(std::string(field) + ": '" + text.toStdString() + "' is not a whole number of lanes from 1 to 20");
    return static_cast<std::int32_t>(lanes);
}

/// A percentage from 0 to `most`, refused in the user's own terms.
double ReadPercent(const char* field, const QString& text, double most, DecimalSeparator separator)
{
    const double percent = ReadNumber(field, text, separator);
    if (!(percent >= 0.0 && percent <= most))
        throw ConversionError(std::string(field) + ": '" + text.toStdString() + "' is not from 0 to " +
                              WholeNumberText(static_cast<std::int64_t>(most)) + " %");
    return percent;
}

void Check(const std::optional<std::string>& error)
{
    if (error)
        throw ConversionError(*error);
}

std::int32_t VehiclesPerHour(double value) { return static_cast<std::int32_t>(std::lround(value)); }

}  // namespace

CapacityFormTexts DefaultCapacityFormTexts(DecimalSeparator separator)
{
    CapacityFormTexts texts;
    texts.LanesNormal = QStringLiteral("3");
    texts.LanesOpen = QStringLiteral("2");
    texts.TruckPercent = QStringLiteral("10");
    texts.TruckEquivalent = QStringLiteral("2");
    texts.CapacityWithoutWorkZone = QStringLiteral("2300");
    texts.WorkIntensity = QStringLiteral("0");
    texts.RampAdjustment = QStringLiteral("0");
    texts.LateralClearanceFeet = QStringLiteral("0");
    texts.DropPercent = QString::fromStdString(FixedNumberText(13.4, 1, separator));
    return texts;
}

CapacityFormTexts CapacityFormTextsOf(const StudyCapacityEstimate& inputs, DecimalSeparator separator)
{
    const auto real = [separator](double value) { return QString::fromStdString(RealNumberText(value, separator)); };
    CapacityFormTexts texts;
    texts.Method =
        inputs.Method == EstimateMethod::ShortTerm2010 ? CapacityMethod::ShortTerm2010 : CapacityMethod::WorkZone7th;
    texts.LanesNormal = QString::number(inputs.LanesNormal);
    texts.LanesOpen = QString::number(inputs.LanesOpen);
    texts.TruckPercent = real(inputs.TruckPercent);
    texts.TruckEquivalent = real(inputs.TruckEquivalent);
    texts.CapacityWithoutWorkZone = real(inputs.CapacityWithoutWorkZone);
    texts.WorkIntensity = real(inputs.WorkIntensity);
    texts.RampAdjustment = real(inputs.RampAdjustment);
    texts.ConesOrDrums = inputs.ConesOrDrums;
    texts.Rural = inputs.Rural;
    texts.Night = inputs.Night;
    texts.LateralClearanceFeet = real(inputs.LateralClearanceFeet);
    texts.DropPercent = real(inputs.DropPercent);
    return texts;
}

StudyCapacityEstimate ReadCapacityInputs(const CapacityFormTexts& texts, const StudyCapacityEstimate& before,
                                         DecimalSeparator separator)
{
    StudyCapacityEstimate inputs = before;
    inputs.Method =
        texts.Method == CapacityMethod::ShortTerm2010 ? EstimateMethod::ShortTerm2010 : EstimateMethod::WorkZone7th;
    // The study's rules, so that what is kept always opens again.
    const auto take = [separator](const QString& text, double& value, auto accepts) {
        const std::optional<double> read = ParseDecimalNumber(text.trimmed().toStdString(), separator.Utf8());
        if (read && accepts(*read))
            value = *read;
    };
    const auto from = [](double low, double high) { return [low, high](double v) { return v >= low && v <= high; }; };
    double lanesNormal = inputs.LanesNormal;
    double lanesOpen = inputs.LanesOpen;
    take(texts.LanesNormal, lanesNormal, from(1, 20));
    take(texts.LanesOpen, lanesOpen, from(1, 20));
    if (lanesNormal == std::floor(lanesNormal) && lanesOpen == std::floor(lanesOpen) && lanesOpen <= lanesNormal) {
        inputs.LanesNormal = static_cast<std::int32_t>(lanesNormal);
        inputs.LanesOpen = static_cast<std::int32_t>(lanesOpen);
    }
    take(texts.TruckPercent, inputs.TruckPercent, from(0, 100));
    take(texts.TruckEquivalent, inputs.TruckEquivalent, [](double v) { return v >= 1 && std::isfinite(v); });
    take(texts.CapacityWithoutWorkZone, inputs.CapacityWithoutWorkZone, [](double v) { return v > 0 && v <= 5000; });
    take(texts.WorkIntensity, inputs.WorkIntensity, from(-160, 160));
    take(texts.RampAdjustment, inputs.RampAdjustment, [](double v) { return v >= 0 && v < 1440; });
    inputs.ConesOrDrums = texts.ConesOrDrums;
    inputs.Rural = texts.Rural;
    inputs.Night = texts.Night;
    take(texts.LateralClearanceFeet, inputs.LateralClearanceFeet, from(0, 12));
    take(texts.DropPercent, inputs.DropPercent, from(0, 50));
    return inputs;
}

CapacityProposal EstimateCapacity(const CapacityFormTexts& texts, DecimalSeparator separator)
{
    const auto number = [separator](double value, int decimals) {
        return QString::fromStdString(FixedNumberText(value, decimals, separator));
    };
    const std::int32_t lanesNormal = ReadLanes("Lanes normally", texts.LanesNormal, separator);
    const std::int32_t lanesOpen = ReadLanes("Lanes open", texts.LanesOpen, separator);
    const double truckShare = ReadPercent("Share of trucks", texts.TruckPercent, 100.0, separator) / 100.0;
    const double truckEquivalent = ReadNumber("Truck equivalent", texts.TruckEquivalent, separator);
    const double withoutWorkZone = ReadNumber("Capacity without the work zone", texts.CapacityWithoutWorkZone, separator);
    if (!(withoutWorkZone > 0.0 && withoutWorkZone <= 5000.0))
        throw ConversionError("Capacity without the work zone: '" + texts.CapacityWithoutWorkZone.toStdString() +
                              "' is not from above 0 to 5000 pc/h/ln");
    if (lanesOpen > lanesNormal)
        throw ConversionError("Lanes open: " + WholeNumberText(lanesOpen) + " is not from 1 to the " +
                              WholeNumberText(lanesNormal) + " lanes normally open");

    CapacityProposal proposal{};
    const double heavy = HeavyVehicleFactor(truckShare, truckEquivalent);
    const QString heavyStep = QStringLiteral("Heavy-vehicle factor f_HV = 1 / (1 + %1 x (%2 - 1)) = %3")
                                  .arg(number(truckShare, 3), number(truckEquivalent, 2), number(heavy, 3));
    if (texts.Method == CapacityMethod::ShortTerm2010) {
        const ShortTermCapacityInputs inputs{lanesOpen, truckShare, truckEquivalent,
                                             ReadNumber("Work intensity", texts.WorkIntensity, separator),
                                             ReadNumber("Ramp adjustment", texts.RampAdjustment, separator)};
        Check(ValidateWorkZone(inputs));
        const double capacity = ShortTermWorkZoneCapacity(inputs);
        proposal.Method = QStringLiteral("HCM 2010 short-term work zone");
        // Measured in queued conditions: the rate the queue leaves at, with no drop on top.
        proposal.QueueDischarge = VehiclesPerHour(capacity);
        proposal.ClosureCapacity = proposal.QueueDischarge;
        proposal.DropPercent = 0.0;
        proposal.Steps << heavyStep
                       << QStringLiteral("Per open lane: (1600 + %1 - %2) pc/h/ln x %3 = %4 veh/h")
                              .arg(number(inputs.WorkIntensity, 0), number(inputs.RampAdjustment, 0), number(heavy, 3),
                                   number(capacity / lanesOpen, 0))
                       << QStringLiteral("Through %1 open lanes: queue discharge %2 veh/h")
                              .arg(lanesOpen)
                              .arg(proposal.QueueDischarge);
    } else {
        const WorkZoneLayout layout{lanesNormal,
                                    lanesOpen,
                                    texts.ConesOrDrums,
                                    texts.Rural,
                                    texts.Night,
                                    ReadNumber("Lateral clearance", texts.LateralClearanceFeet, separator),
                                    ReadPercent("Capacity drop", texts.DropPercent, 50.0, separator) / 100.0,
                                    withoutWorkZone,
                                    truckShare,
                                    truckEquivalent};
        Check(ValidateWorkZone(layout));
        const WorkZoneEstimate estimate = EstimateWorkZoneCapacity(layout);
        proposal.Method = QStringLiteral("HCM 6th/7th edition work zone");
        proposal.ClosureCapacity = VehiclesPerHour(estimate.Capacity);
        proposal.PreBreakdownCapacity = proposal.ClosureCapacity;
        proposal.QueueDischarge = VehiclesPerHour(estimate.QueueDischarge);
        proposal.DropPercent = layout.CapacityDrop * 100.0;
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
    const double open = withoutWorkZone * heavy * lanesNormal;
    proposal.OpenCapacity = VehiclesPerHour(open);
    proposal.Steps << QStringLiteral("Every lane open: %1 pc/h/ln x %2 x %3 lanes = %4 veh/h")
                          .arg(number(withoutWorkZone, 0), number(heavy, 3))
                          .arg(lanesNormal)
                          .arg(proposal.OpenCapacity);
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
    proposal.Steps << proposal.Summary;
    return proposal;
}


}  // namespace zorvanta
