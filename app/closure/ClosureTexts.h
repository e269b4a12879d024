#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

#include "ClosureCheck.h"
#include "QueueModel.h"
#include "Study.h"
#include "DecimalSeparator.h"
#include "FieldTable.h"
#include "ResultsClipboard.h"

namespace zorvanta {

/// The check's settings read from its fields; an empty limit field applies no limit (0). The
/// study keeps the same value.
using ClosureSettings = StudySiteAndLimits;

/// The lane closure check's form: the site (lanes, metres per vehicle), the limits and the value
/// of time. It opens with a study's defaults: 2 lanes, 7.5 m per vehicle, at most 3200 m and 20
/// minutes.
const FieldTable<ClosureSettings>& ClosureFields();

/// The texts of the check's fields, as typed, in the form's order.
using ClosureFieldTexts = FieldTexts;

ClosureFieldTexts DefaultClosureFieldTexts(DecimalSeparator decimalSeparator);

/// The fields that show these settings: a limit not applied is an empty field.
ClosureFieldTexts ClosureFieldTextsOf(const ClosureSettings& settings, DecimalSeparator decimalSeparator);

/// Reads the fields, numbers in the program's separator. Throws ConversionError with a
/// message naming the field for a text that is not a number, lanes that are not a whole number
/// of at least 1, or metres per vehicle not above 0.
ClosureSettings ReadClosureSettings(const ClosureFieldTexts& texts, DecimalSeparator decimalSeparator);
/// The same for fields that show `shown`: in its units, a field still showing its value keeping it.
ClosureSettings ReadClosureSettings(const ClosureFieldTexts& texts, const ClosureSettings& shown,
                                    DecimalSeparator decimalSeparator);

/// The field texts of a guide's limits, in the units' round numbers: whole metres, or the
/// guide's miles; minutes and hours.
ClosureFieldTexts TwoMilesTwentyMinutesGuide(const ClosureFieldTexts& current, UnitSystem units,
                                             DecimalSeparator decimalSeparator);
ClosureFieldTexts MileAndHalfGuide(const ClosureFieldTexts& current, UnitSystem units, DecimalSeparator decimalSeparator);

/// The smallest changes of the inputs that meet the limits (ClosureCheck.h).
struct ClosureAnswers {
    std::int32_t Duration;
    std::int32_t Capacity;
    std::int32_t PeakFlow;
};
ClosureAnswers SolveClosure(const QueueInputs& inputs, const ClosureSettings& settings);

/// A measure of the check with its unit, or, when it has no end, that the queue never clears.
QString ClosureMeasureText(double value, const QString& unit, DecimalSeparator decimalSeparator);

/// A measure as shown, rounded to `decimals` places, and in full (ClosureMeasureText); both say
/// so when the queue never clears.
struct ClosureMeasureTexts {
    ClosureMeasureTexts(QString shown, QString exact, ResultData data = {})
        : Shown(std::move(shown)), Exact(std::move(exact)), Data(std::move(data))
    {
    }
    /// A value shown in full.
    ClosureMeasureTexts(const QString& whole) : Shown(whole), Exact(whole) {}

    QString Shown;
    QString Exact;
    ResultData Data;  ///< the number as shown and its unit; none for words
};
ClosureMeasureTexts RoundedMeasureTexts(double value, int decimals, const QString& unit,
                                        DecimalSeparator decimalSeparator);

/// A queue's length for reading: whole metres, or miles to two places with whole feet beside
/// them ("1.86 mi (9843 ft)"), the full values kept; its data the metres or the miles.
ClosureMeasureTexts QueueLengthTexts(double metres, UnitSystem units, DecimalSeparator decimalSeparator);

/// A row shown rounded, its full value kept where rounding changed it, its data for Copy.
ResultRow MeasureRow(const QString& label, const ClosureMeasureTexts& texts);

/// The time the queue is longer than the long-queue length as h:mm, "not applied" without that rule.
ResultRow OverLongQueueRow(const ClosureLimits& limits, double hoursOverLongQueue, DecimalSeparator decimalSeparator);

/// A verdict per limit ("meets", "exceeds" or "not applied") and the overall one, in words.
QList<ResultRow> VerdictRows(const ClosureLimits& limits, double queueMetres, double waitMinutes,
                             double hoursOverLongQueue, bool passes);

/// The check's results as label and value rows: the queue's regime, its measures, a verdict per
/// applied limit and overall in words, and the road-user delay cost when a value of time is given.
QList<ResultRow> ClosureResultRows(const QueueInputs& inputs, const QueueResults& results,
                                   const ClosureSettings& settings, DecimalSeparator decimalSeparator);

/// The three answers as rows; an answer at the end of its range says so in words.
QList<ResultRow> ClosureAnswerRows(const QueueInputs& inputs, const ClosureSettings& settings,
                                   const ClosureAnswers& answers);
/// The same as sentences, "Label: answer".
QStringList ClosureAnswerSentences(const QueueInputs& inputs, const ClosureSettings& settings,
                                   const ClosureAnswers& answers);

/// True when an answer is a real bound, not the end of its range, so it is worth using.
bool IsDurationBound(std::int32_t duration);
bool IsCapacityBound(std::int32_t capacity);
bool IsPeakFlowBound(std::int32_t peakFlow);

}  // namespace zorvanta
