/*
 * Turns the four typed texts into a ProcessOutcome without touching the screen. Each text is
 * parsed as a whole number, normal flow first and duration last. The queue is then computed once,
 * and every value text, explanation, chart, read-out and description is derived from those same
 * inputs and results. A text that fails to parse throws before any computation, so the caller
 * shows nothing partial.
 */
#include "ProcessCommand.h"

#include <QByteArray>

#include <string_view>

#include "ChartBuilders.h"
#include "ChartDescriptions.h"
#include "NumberText.h"
#include "ResultTexts.h"
#include "ResultTooltips.h"

namespace zorvanta {

namespace {

std::int32_t ReadWholeNumber(const QString& text)
{
    // The UTF-8 bytes are held in a local so that the string_view stays valid for the whole parse.
    const QByteArray bytes = text.toUtf8();
    return ParseWholeNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

ProcessOutcome RunProcess(const ProcessTexts& texts, DecimalSeparator decimalSeparator)
{
    ProcessOutcome outcome;
    // Field order matters: the first unreadable text, in this order, is the one whose error is
    // thrown.
    outcome.Inputs.NormalFlow = ReadWholeNumber(texts.NormalFlow);
    outcome.Inputs.PeakFlow = ReadWholeNumber(texts.PeakFlow);
    outcome.Inputs.Capacity = ReadWholeNumber(texts.Capacity);
    outcome.Inputs.Duration = ReadWholeNumber(texts.Duration);
    const QueueInputs& inputs = outcome.Inputs;
    outcome.Results = ComputeQueue(inputs);
    const QueueResults& results = outcome.Results;

    outcome.ValueTexts = ResultValueTexts(results, decimalSeparator);
    outcome.Explanations = ResultValueExplanations(inputs, results, decimalSeparator);
    outcome.CumulativeChart = CumulativeChartContents(inputs, results);
    outcome.CumulativeReadout = CumulativeReadoutSource(inputs, results);
    outcome.CumulativeDescription = CumulativeChartDescription(inputs, results, decimalSeparator);
    outcome.EnteringChart = EnteringChartContents(inputs, results);
    // The read-out reads the bars as drawn: from these very contents.
    outcome.EnteringReadout = EnteringReadoutSource(outcome.EnteringChart);
    outcome.EnteringDescription = EnteringChartDescription(inputs, results, decimalSeparator);
    return outcome;
}

}  // namespace zorvanta
