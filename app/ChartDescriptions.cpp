/*
 * Builds the sentences a screen reader gives for the two charts, from one Process's inputs and
 * results. Each number goes through the shared number-text helpers, so real values use the
 * caller's decimal separator. The cumulative description picks its sentence by the regime
 * ClassifyRegime assigns to the inputs. The entering description only checks whether the peak
 * lasts any hours.
 */
#include "ChartDescriptions.h"

#include "NumberText.h"
#include "QueueRegime.h"

namespace zorvanta {

namespace {

// Turns RealNumberText's std::string into a QString, using the given separator.
QString Real(double value, DecimalSeparator separator)
{
    return QString::fromStdString(RealNumberText(value, separator));
}

// Whole numbers take no separator, so this needs only the value.
QString Whole(std::int64_t value)
{
    return QString::fromStdString(WholeNumberText(value));
}

}  // namespace

QString EmptyChartDescription()
{
    return QStringLiteral("Empty chart: run Process to draw it.");
}

QString CumulativeChartDescription(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator separator)
{
    const QString curves = QStringLiteral("Vehicles entered and left against time in hours. ");
    // Each QueueRegime has a case. NoQueue breaks out to the final return, which also serves any
    // value not listed.
    switch (ClassifyRegime(inputs)) {
    case QueueRegime::OrdinaryPeak:
        return curves + QStringLiteral("The queue starts at hour 1, is longest at hour %1 with %2 vehicles, "
                                       "and clears at hour %3.")
                            .arg(Real(results.PeakTime, separator), Whole(results.VehiclesInQueue),
                                 Real(results.EndTime, separator));
    case QueueRegime::NeverClears:
    case QueueRegime::NoClearingCapacity:
        // Both regimes share this text. The growing-queue sentence is used only with peak hours
        // and a peak flow above capacity, e.g. Duration 2, PeakFlow 2000, Capacity 1000. Duration
        // 0 instead falls through to the "No real queue" sentence.
        if (inputs.Duration > 0 && inputs.PeakFlow > inputs.Capacity)
            return curves + QStringLiteral("The queue starts at hour 1, has %1 vehicles at hour %2 when the peak "
                                           "ends, and never clears: the capacity is not above the normal flow.")
                                .arg(Whole(results.VehiclesInQueue), Real(results.PeakTime, separator));
        return curves + QStringLiteral("No real queue: the capacity is not above the normal flow.");
    case QueueRegime::NoPeakHours:
        return curves + QStringLiteral("No queue forms: the peak lasts no hours.");
    case QueueRegime::NoQueue:
        break;
    }
    return curves + QStringLiteral("No queue forms: the capacity is at or above the peak flow.");
}

QString EnteringChartDescription(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator separator)
{
    // Starts with a space so it can be appended to either sentence below.
    const QString capacity = QStringLiteral(" The capacity is %1 vehicles per hour.").arg(Whole(inputs.Capacity));
    // Zero or negative hours leave out the peak flow and PeakTime, since there is no peak to
    // bound.
    if (inputs.Duration <= 0)
        return QStringLiteral("Entering vehicles per hour as bars: %1 at the normal flow, no peak hours.")
                   .arg(Whole(inputs.NormalFlow)) + capacity;
    return QStringLiteral("Entering vehicles per hour as bars: %1 at the normal flow, %2 during the peak from "
                          "hour 1 to hour %3.")
               .arg(Whole(inputs.NormalFlow), Whole(inputs.PeakFlow), Real(results.PeakTime, separator)) +
           capacity;
}

}  // namespace zorvanta
