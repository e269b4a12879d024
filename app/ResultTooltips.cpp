/*
 * Builds each result row's explanation from the row's meaning sentence and the regime sentence.
 * For rows marked as telling the waits, it adds the computed waits in the ordinary peak regime
 * only. Tooltips put the shown value text in front of these explanations.
 */
#include "ResultTooltips.h"

#include <cmath>

#include "QueueRegime.h"
#include "QueueWaits.h"
#include "ResultRows.h"
#include "ReadingText.h"

namespace zorvanta {

namespace {

// The waits behind the total delay of a real queue.
QString WaitsOfTheQueue(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator separator)
{
    const QueueWaits waits = ComputeWaits(inputs, results);
    QString text;
    // A NaN longest wait leaves out its line, and no delayed vehicles leaves out the average line,
    // so the result can be empty.
    if (!std::isnan(waits.LongestWait))
        text += QStringLiteral("\nLongest single wait: %1, for the vehicle entering at the peak's end.")
                    .arg(QString::fromStdString(WaitText(waits.LongestWait, separator)));
    if (waits.VehiclesDelayed > 0.0)
        text += QStringLiteral("\nAverage wait per vehicle delayed: %1 over %2 vehicles.")
                    .arg(QString::fromStdString(WaitText(waits.AverageWait, separator)),
                         QString::fromStdString(VehiclesText(waits.VehiclesDelayed, separator)));
    return text;
}

}  // namespace

QStringList ResultValueExplanations(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator decimalSeparator)
{
    const QueueRegime regime = ClassifyRegime(inputs);
    const QString sentence = QString::fromStdString(RegimeSentence(regime));
    QStringList explanations;
    for (const ResultRowDefinition& row : kResultRows) {
        QString explanation = QString::fromStdString(ResultMeaningSentence(row));
        // Waits are computed once per marked row, and only in the ordinary peak regime.
        if (row.TellsTheWaits && regime == QueueRegime::OrdinaryPeak)
            explanation += WaitsOfTheQueue(inputs, results, decimalSeparator);
        // An empty regime sentence adds nothing, not even a line break.
        if (!sentence.isEmpty())
            explanation += QLatin1Char('\n') + sentence;
        explanations << explanation;
    }
    return explanations;
}

QStringList ResultValueTooltips(const QueueInputs& inputs, const QueueResults& results, const QStringList& texts,
                                DecimalSeparator decimalSeparator)
{
    QStringList tooltips = ResultValueExplanations(inputs, results, decimalSeparator);
    for (int row = 0; row < tooltips.size(); ++row)
        tooltips[row] = ValueTooltip(texts.value(row), tooltips[row]);
    return tooltips;
}

QString ValueTooltip(const QString& text, const QString& explanation)
{
    // With no explanation the tooltip is just the value text, with no trailing line break.
    return explanation.isEmpty() ? text : text + QLatin1Char('\n') + explanation;
}

}  // namespace zorvanta
