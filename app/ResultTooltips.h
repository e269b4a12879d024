#pragma once

#include <QStringList>

#include "DecimalSeparator.h"
#include "QueueModel.h"

namespace zorvanta {

/// The tooltips of the nine value cells after a Process, in row order: each starts with the
/// cell's full text, then its meaning and unit, and, for inputs that give no real queue, the
/// sentence saying why. The Total delay tooltip of an ordinary peak also gives the longest single
/// wait and the average wait per vehicle delayed.
QStringList ResultValueTooltips(const QueueInputs& inputs, const QueueResults& results, const QStringList& texts,
                                DecimalSeparator decimalSeparator);

/// The same without the cell's text: what each value means, its unit and the regime sentence.
/// A screen reader reads it as the cell's description.
QStringList ResultValueExplanations(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator decimalSeparator);

/// A value cell's tooltip: its full text, then its explanation on the lines below.
QString ValueTooltip(const QString& text, const QString& explanation);

}  // namespace zorvanta
