/*
 * Both lists walk kResultRows, so labels and value texts always share one order and one count, the
 * row order the table uses.
 */
#include "ResultTexts.h"

#include "ResultRows.h"

namespace zorvanta {

QStringList ResultRowLabels()
{
    QStringList labels;
    for (const ResultRowDefinition& row : kResultRows)
        labels << QString::fromLatin1(row.Label.data(), static_cast<qsizetype>(row.Label.size()));
    return labels;
}

QStringList ResultValueTexts(const QueueResults& results, DecimalSeparator decimalSeparator)
{
    QStringList texts;
    for (const ResultRowDefinition& row : kResultRows)
        texts << QString::fromStdString(ResultValueText(row, results, decimalSeparator));
    return texts;
}

}  // namespace zorvanta
