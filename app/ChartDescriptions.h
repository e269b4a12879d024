#pragma once

#include <QString>

#include "DecimalSeparator.h"
#include "QueueModel.h"

namespace zorvanta {

/// What a screen reader says a chart shows before the first Process.
QString EmptyChartDescription();

/// The lower chart in a sentence or two: when the queue starts, when it is longest and with how
/// many vehicles, and when it clears (or that it never does).
QString CumulativeChartDescription(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator decimalSeparator);

/// The upper chart in a sentence or two: the normal and peak flows, the peak hours, the capacity.
QString EnteringChartDescription(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator decimalSeparator);

}  // namespace zorvanta
