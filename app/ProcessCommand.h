#pragma once

#include <QString>
#include <QStringList>

#include "ChartContents.h"
#include "ChartReadouts.h"
#include "DecimalSeparator.h"
#include "QueueModel.h"

namespace zorvanta {

/// The four inputs of a Process as the user typed them.
struct ProcessTexts {
    QString NormalFlow;
    QString PeakFlow;
    QString Capacity;
    QString Duration;
};

/// Everything a Process shows, computed before anything on screen changes.
struct ProcessOutcome {
    QueueInputs Inputs;
    QueueResults Results;
    QStringList ValueTexts;    ///< the value column, in row order
    QStringList Explanations;  ///< each value's meaning, unit and, for no real queue, why
    ChartContents CumulativeChart;
    ReadoutSource CumulativeReadout;
    QString CumulativeDescription;  ///< for screen readers
    ChartContents EnteringChart;
    ReadoutSource EnteringReadout;
    QString EnteringDescription;
};

/// Process as a plain function: reads the four texts in field order, computes the queue and
/// everything the window then shows. Throws ConversionError for the first text that is not a
/// whole number of 32 bits, so that nothing at all changes.
ProcessOutcome RunProcess(const ProcessTexts& texts, DecimalSeparator decimalSeparator);

}  // namespace zorvanta
