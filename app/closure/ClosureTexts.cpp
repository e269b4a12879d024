/*
 * Turns the lane closure check's numbers into labelled text rows for the window, the report and
 * Copy, and defines the check's form fields. ClosureFields is the single field table;
 * ClosureFieldTextsOf, ReadClosureSettings and the two guides all index texts by its order and
 * look fields up by its names. ClosureResultRows runs CheckClosure once and builds its rows
 * through MeasureRow, where a value rounded for reading keeps its full text in Exact and its
 * number and unit in Data. SolveClosure finds the three answers. ClosureAnswerRows words them,
 * turning an answer at the end of its range into an explanation instead of a number.
 */
#include "ClosureTexts.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "MeasureText.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

// Sentinels for an answer at the end of its range: the highest duration or peak flow, and the
// lowest capacity. IsDurationBound and its siblings compare against them, and ClosureAnswerRows
// puts them into the inputs to judge that far end.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Full-precision text of a double in the chosen separator; this is the exact half that is kept
// beside rounded values.
QString Real(double value, DecimalSeparator separator)
{
    return QString::fromStdString(RealNumberText(value, separator));
}

QString Whole(std::int64_t value)
{
    return QString::fromStdString(WholeNumberText(value));
}

// Rounds to a set number of decimals; this gives the shown half of a measure, while Real gives the
// exact half.
QString Fixed(double value, int decimals, DecimalSeparator separator)
{
    return QString::fromStdString(FixedNumberText(value, decimals, separator));
}


/// The queue's regime in words; a queue that clears says when, as h:mm, the hour in full kept.
ResultRow QueueRow(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator separator)
{
    // The branches are tested in this order, so a zero-hour peak wins over every flow comparison.
    // A peak that the capacity absorbs reports no queue even where the capacity is also at or
    // below the normal flow.
    const QString label = QStringLiteral("Queue");
    if (inputs.Duration <= 0)
        return {label, QStringLiteral("a peak of no hours: no queue forms")};
    if (inputs.PeakFlow <= inputs.Capacity)
        return {label, QStringLiteral("no queue forms: the capacity is at or above the peak flow")};
    if (inputs.Capacity <= inputs.NormalFlow)
        return {label, QStringLiteral("the queue never clears: the capacity is at or below the normal flow")};
    if (inputs.Capacity <= 0)
        return {label, QStringLiteral("the queue never clears: the road serves no vehicles")};
    // Only a queue that clears has an end time to show. The row gives it as h:mm, keeps the
    // decimal hours as its exact value, and its data add the same moment in whole minutes: an end
    // time of 2.5 h gives 150.
    const QString clears = QStringLiteral("clears at hour ");
    const QString hours = QString::fromStdString(HoursMinutesText(results.EndTime));
    return {label, clears + hours, clears + Real(results.EndTime, separator),
            {hours, QStringLiteral("h:mm"), Fixed(results.EndTime * 60.0, 0, separator),
             QStringLiteral("Queue clears at hour")}};
}

/// Why every value of a range passes, judged at its far end.
QString WhyAnyPasses(const QueueInputs& atEnd, const ClosureSettings& settings)
{
    // The check runs on inputs whose varied value was moved to its sentinel. A zero longest queue
    // there means no queue forms at all, and the zero-duration case gets its own words.
    const ClosureCheck check = CheckClosure(atEnd, settings.Site, settings.Limits);
    if (check.LongestQueueVehicles == 0.0)
        return atEnd.Duration <= 0 ? QStringLiteral(": a peak of no hours forms no queue")
                                   : QStringLiteral(": no queue forms");
    const ClosureLimits& limits = settings.Limits;
    // A queue forms but no limit of any kind is applied, so nothing can fail.
    if (!IsLimitApplied(limits.MaxQueueMetres) && !IsLimitApplied(limits.MaxWaitMinutes) &&
        !IsLongQueueRuleApplied(limits))
        return QStringLiteral(": no limit is applied");
    // An empty reason leaves the caller's words standing alone.
    return QString();
}

/// A guide's limits in the fields, its lengths in miles: round numbers of the fields' unit, whole
/// metres or the guide's own miles.
ClosureFieldTexts WithLimits(ClosureFieldTexts texts, UnitSystem units, double maxQueueMiles, double maxWait,
                             double longQueueMiles, double longHours, DecimalSeparator separator)
{
    // Converts the guide's miles to metres, the unit the settings store. In metric units the
    // result is rounded so the field shows whole metres, turning 3218.688 into 3219. In other
    // units it stays exact, so the field, converted back, shows the guide's own miles.
    const auto metres = [units](double miles) {
        return units == UnitSystem::Metric ? std::round(miles * kMetresPerMile) : miles * kMetresPerMile;
    };
    // Default settings carry the chosen units and the guide's limits; a zero limit comes out as an
    // empty field, which applies no limit.
    ClosureSettings limits;
    limits.Units = units;
    limits.Limits = {metres(maxQueueMiles), maxWait, metres(longQueueMiles), longHours};
    const ClosureFieldTexts shown = ClosureFieldTextsOf(limits, separator);
    // Only the four limit fields are copied over, so lanes, vehicle spacing and value of time keep
    // what the user typed. These stems must match the names given in ClosureFields, because
    // FieldIndex finds each field by its name.
    for (const char* stem : {"Coda_massima", "Attesa_massima", "Coda_lunga", "Ore_coda_lunga"}) {
        const qsizetype field = FieldIndex(ClosureFields(), QString::fromLatin1(stem));
        texts[field] = shown[field];
    }
    return texts;
}

}  // namespace

QString ClosureMeasureText(double value, const QString& unit, DecimalSeparator separator)
{
    // Either infinity becomes words with no unit. An empty unit adds no trailing space.
    if (std::isinf(value))
        return QStringLiteral("no end: the queue never clears");
    return unit.isEmpty() ? Real(value, separator) : Real(value, separator) + QLatin1Char(' ') + unit;
}

ClosureMeasureTexts RoundedMeasureTexts(double value, int decimals, const QString& unit, DecimalSeparator separator)
{
    const QString exact = ClosureMeasureText(value, unit, separator);
    // A never-ending value has no rounded form, so the shown and exact texts are the same words
    // and Data stays empty.
    if (std::isinf(value))
        return {exact, exact};
    // Data holds the rounded number and its unit, matching what is shown rather than the exact
    // value.
    const QString shown = Fixed(value, decimals, separator);
    return {unit.isEmpty() ? shown : shown + QLatin1Char(' ') + unit, exact, {shown, unit}};
}

ClosureMeasureTexts QueueLengthTexts(double metres, UnitSystem units, DecimalSeparator separator)
{
    // Metric lengths, and infinite ones in any units, take whole metres; an infinite length then
    // reads as words.
    if (units == UnitSystem::Metric || std::isinf(metres))
        return RoundedMeasureTexts(metres, 0, QStringLiteral("m"), separator);
    // Miles and feet are both formatted from the same metres. Data comes from the miles alone, so
    // Copy gets one number and one unit, not the combined text.
    const ClosureMeasureTexts miles = RoundedMeasureTexts(metres / kMetresPerMile, 2, QStringLiteral("mi"), separator);
    const ClosureMeasureTexts feet = RoundedMeasureTexts(metres / kMetresPerFoot, 0, QStringLiteral("ft"), separator);
    return {miles.Shown + QStringLiteral(" (") + feet.Shown + QLatin1Char(')'),
            miles.Exact + QStringLiteral(" (") + feet.Exact + QLatin1Char(')'), miles.Data};
}

ResultRow MeasureRow(const QString& label, const ClosureMeasureTexts& texts)
{
    // The exact text is left empty when rounding changed nothing, as for the vehicle count, so the
    // same value is not repeated.
    return {label, texts.Shown, texts.Shown == texts.Exact ? QString() : texts.Exact, texts.Data};
}

ResultRow OverLongQueueRow(const ClosureLimits& limits, double hours, DecimalSeparator separator)
{
    const QString label = QStringLiteral("Time over the long queue length");
    // The rule counts as applied only per IsLongQueueRuleApplied; without it no hours are reported
    // at all.
    if (!IsLongQueueRuleApplied(limits))
        return {label, QStringLiteral("not applied")};
    const QString exact = ClosureMeasureText(hours, QStringLiteral("h"), separator);
    // Infinite hours give only the words, with no rounded text or data.
    if (std::isinf(hours))
        return {label, exact};
    // Shown as h:mm followed by " h"; its data carry the same h:mm text and name the format as
    // their unit.
    const QString shown = QString::fromStdString(HoursMinutesText(hours));
    return MeasureRow(label, {shown + QStringLiteral(" h"), exact, {shown, QStringLiteral("h:mm")}});
}

QList<ResultRow> VerdictRows(const ClosureLimits& limits, double queueMetres, double waitMinutes,
                             double hoursOverLongQueue, bool passes)
{
    // A limit that is not applied is never reported as met or exceeded, whatever the measured
    // value.
    const auto verdict = [](bool applied, bool meets) {
        return !applied ? QStringLiteral("not applied") : meets ? QStringLiteral("meets") : QStringLiteral("exceeds");
    };
    // The four rows come in a fixed order. Each limit is judged by MeetsLimit on the unrounded
    // measures, and the overall row is always treated as applied, so it reads "meets the limits"
    // or "exceeds the limits".
    return {{QStringLiteral("Queue length limit"),
             verdict(IsLimitApplied(limits.MaxQueueMetres), MeetsLimit(queueMetres, limits.MaxQueueMetres))},
            {QStringLiteral("Wait limit"),
             verdict(IsLimitApplied(limits.MaxWaitMinutes), MeetsLimit(waitMinutes, limits.MaxWaitMinutes))},
            {QStringLiteral("Long queue rule"),
             verdict(IsLongQueueRuleApplied(limits), MeetsLimit(hoursOverLongQueue, limits.LongQueueHours))},
            {QStringLiteral("Overall"), verdict(true, passes) + QStringLiteral(" the limits")}};
}

const FieldTable<ClosureSettings>& ClosureFields()
{
    using Settings = ClosureSettings;
    // The length fields get the settings' unit system through this accessor, while the settings
    // members they edit hold metres.
    const auto units = [](const Settings& settings) { return settings.Units; };
    // Built once on first call and then shared. Its order is the index order of every
    // ClosureFieldTexts, and its first arguments are the names WithLimits looks up. Only lanes and
    // vehicle spacing carry rules::* checks; value of time is optional, and ClosureResultRows adds
    // a cost row only when it is set.
    static const FieldTable<Settings> table{
        NumberField<Settings>(QStringLiteral("Corsie"), QStringLiteral("Corsie in coda Lanes holding the queue"),
                              QStringLiteral("Lanes"), QStringLiteral("[lanes]"),
                              [](auto& settings) -> auto& { return settings.Site.Lanes; }, rules::kLanes),
        LengthField<Settings>(QStringLiteral("Metri_veicolo"), QStringLiteral("Spazio per veicolo Vehicle spacing"),
                              QStringLiteral("Vehicle spacing"), LengthScale::Short,
                              [](auto& settings) -> auto& { return settings.Site.MetresPerVehicle; }, units,
                              rules::kMetresPerVehicle),
        LengthLimitField<Settings>(QStringLiteral("Coda_massima"), QStringLiteral("Coda massima Longest queue allowed"),
                                   QStringLiteral("Longest queue allowed"), LengthScale::Queue,
                                   [](auto& settings) -> auto& { return settings.Limits.MaxQueueMetres; }, units),
        LimitField<Settings>(QStringLiteral("Attesa_massima"), QStringLiteral("Attesa massima Longest wait allowed"),
                             QStringLiteral("Longest wait allowed"), QStringLiteral("[min]"),
                             [](auto& settings) -> auto& { return settings.Limits.MaxWaitMinutes; }),
        LengthLimitField<Settings>(QStringLiteral("Coda_lunga"), QStringLiteral("Coda lunga Long queue length"),
                                   QStringLiteral("Long queue length"), LengthScale::Queue,
                                   [](auto& settings) -> auto& { return settings.Limits.LongQueueMetres; }, units),
        LimitField<Settings>(QStringLiteral("Ore_coda_lunga"),
                             QStringLiteral("Ore oltre la coda lunga Hours allowed over the long queue length"),
                             QStringLiteral("Hours allowed over the long queue length"), QStringLiteral("[h]"),
                             [](auto& settings) -> auto& { return settings.Limits.LongQueueHours; }),
        OptionalNumberField<Settings>(QStringLiteral("Valore_tempo"), QStringLiteral("Valore del tempo Value of time"),
                                      QStringLiteral("Value of time"), QStringLiteral("[per veh-h]"),
                                      [](auto& settings) -> auto& { return settings.ValueOfTime; }),
    };
    return table;
}

ClosureFieldTexts DefaultClosureFieldTexts(DecimalSeparator decimalSeparator)
{
    // Fields filled from default-constructed settings, so the form starts with the study's
    // defaults.
    return ClosureFieldTextsOf(ClosureSettings{}, decimalSeparator);
}

ClosureFieldTexts ClosureFieldTextsOf(const ClosureSettings& settings, DecimalSeparator decimalSeparator)
{
    return FieldTextsOf(ClosureFields(), settings, decimalSeparator);
}

ClosureSettings ReadClosureSettings(const ClosureFieldTexts& texts, DecimalSeparator decimalSeparator)
{
    // ReadFieldTexts starts from default settings here, and from `shown` in the overload below.
    return ReadFieldTexts(ClosureFields(), texts, ClosureSettings{}, decimalSeparator);
}

ClosureSettings ReadClosureSettings(const ClosureFieldTexts& texts, const ClosureSettings& shown,
                                    DecimalSeparator decimalSeparator)
{
    return ReadFieldTexts(ClosureFields(), texts, shown, decimalSeparator);
}

ClosureFieldTexts TwoMilesTwentyMinutesGuide(const ClosureFieldTexts& current, UnitSystem units,
                                             DecimalSeparator decimalSeparator)
{
    // Two miles of queue and 20 minutes of wait; the two zeros turn the long-queue rule off.
    return WithLimits(current, units, 2, 20, 0, 0, decimalSeparator);
}

ClosureFieldTexts MileAndHalfGuide(const ClosureFieldTexts& current, UnitSystem units, DecimalSeparator decimalSeparator)
{
    // A 1.5-mile queue limit, plus a 0.75-mile long queue allowed for 2 hours; the zero turns the
    // wait limit off.
    return WithLimits(current, units, 1.5, 0, 0.75, 2, decimalSeparator);
}

ClosureAnswers SolveClosure(const QueueInputs& inputs, const ClosureSettings& settings)
{
    // Three separate searches on the same inputs and limits, each for one input's extreme that
    // still meets them; their order sets the members of ClosureAnswers.
    return {LongestPassingDuration(inputs, settings.Site, settings.Limits),
            LowestPassingCapacity(inputs, settings.Site, settings.Limits),
            HighestPassingPeakFlow(inputs, settings.Site, settings.Limits)};
}

QList<ResultRow> ClosureResultRows(const QueueInputs& inputs, const QueueResults& results,
                                   const ClosureSettings& settings, DecimalSeparator separator)
{
    const ClosureLimits& limits = settings.Limits;
    // The check runs once and every measure and verdict is read from it, so all rows describe the
    // same result.
    const ClosureCheck check = CheckClosure(inputs, settings.Site, limits);

    // Whole metres, miles to two places, minutes to one, hours as h:mm: the full values stay in
    // each row's Exact.
    const double metres = check.LongestQueueMetres;
    const double wait = check.LongestWaitMinutes;
    QList<ResultRow> rows;
    rows.push_back(QueueRow(inputs, results, separator));
    // The vehicle count is not rounded, so its shown and exact texts match and MeasureRow stores
    // no separate exact text. Its data are dropped when the count is infinite.
    rows.push_back(MeasureRow(QStringLiteral("Longest queue"),
                              {ClosureMeasureText(check.LongestQueueVehicles, QStringLiteral("vehicles"), separator),
                               ClosureMeasureText(check.LongestQueueVehicles, QStringLiteral("vehicles"), separator),
                               std::isinf(check.LongestQueueVehicles)
                                   ? ResultData{}
                                   : ResultData{Real(check.LongestQueueVehicles, separator), QStringLiteral("vehicles")}}));
    // An infinite length gets a plain row of words with no exact text or data.
    if (std::isinf(metres)) {
        rows.push_back({QStringLiteral("Queue length"), ClosureMeasureText(metres, QStringLiteral("m"), separator)});
    } else if (settings.Units != UnitSystem::Metric) {
        // Non-metric lengths read as miles with feet beside them.
        rows.push_back(MeasureRow(QStringLiteral("Queue length"), QueueLengthTexts(metres, settings.Units, separator)));
    } else {
        // Metric lengths read as whole metres with miles to two places beside them, and the data
        // keep the metres. QueueLengthTexts would give metres alone for metric units.
        const ClosureMeasureTexts inMetres = RoundedMeasureTexts(metres, 0, QStringLiteral("m"), separator);
        const ClosureMeasureTexts inMiles = RoundedMeasureTexts(metres / kMetresPerMile, 2, QStringLiteral("mi"), separator);
        rows.push_back(MeasureRow(QStringLiteral("Queue length"),
                                  {inMetres.Shown + QStringLiteral(" (") + inMiles.Shown + QLatin1Char(')'),
                                   inMetres.Exact + QStringLiteral(" (") + inMiles.Exact + QLatin1Char(')'), inMetres.Data}));
    }
    rows.push_back(MeasureRow(QStringLiteral("Longest wait"), RoundedMeasureTexts(wait, 1, QStringLiteral("min"), separator)));
    rows.push_back(OverLongQueueRow(limits, check.HoursOverLongQueue, separator));
    // The verdicts use the check's unrounded values, not the rounded texts above.
    rows += VerdictRows(limits, check.LongestQueueMetres, check.LongestWaitMinutes, check.HoursOverLongQueue, check.Passes);
    if (settings.ValueOfTime) {
        // The cost is TotalDelay times the value of time, rounded to a whole number and shown with
        // no unit.
        const double cost = results.TotalDelay * *settings.ValueOfTime;
        rows.push_back(MeasureRow(QStringLiteral("Road-user delay cost"), RoundedMeasureTexts(cost, 0, QString(), separator)));
    }
    return rows;
}

QList<ResultRow> ClosureAnswerRows(const QueueInputs& inputs, const ClosureSettings& settings,
                                   const ClosureAnswers& answers)
{
    // A bound as a number and its unit; the end of a range in words, with why any value passes.
    const auto answer = [&](const QString& label, bool bound, std::int32_t value, const QString& unit,
                            const QString& any, QueueInputs atEnd) -> ResultRow {
        // The reason is judged on `atEnd`, which the caller builds with the varied input set to
        // its sentinel.
        if (!bound)
            return {label, any + WhyAnyPasses(atEnd, settings)};
        // A whole number needs no exact text; the data repeat the number and the unit for Copy.
        return {label, Whole(value) + QLatin1Char(' ') + unit, {}, {Whole(value), unit}};
    };
    // Each copy of the inputs moves only one input, to the same sentinel its Is...Bound function
    // tests, so the far-end check sees the case the solver reported.
    QueueInputs duration = inputs;
    duration.Duration = kMax32;
    QueueInputs capacity = inputs;
    capacity.Capacity = kMin32;
    QueueInputs peakFlow = inputs;
    peakFlow.PeakFlow = kMax32;
    return {answer(QStringLiteral("Longest closure that meets the limits"), IsDurationBound(answers.Duration),
                   answers.Duration, QStringLiteral("h"), QStringLiteral("any duration"), duration),
            answer(QStringLiteral("Lowest capacity that meets them"), IsCapacityBound(answers.Capacity),
                   answers.Capacity, QStringLiteral("veh/h"), QStringLiteral("any capacity"), capacity),
            answer(QStringLiteral("Highest peak flow that meets them"), IsPeakFlowBound(answers.PeakFlow),
                   answers.PeakFlow, QStringLiteral("veh/h"), QStringLiteral("any peak flow"), peakFlow)};
}

QStringList ClosureAnswerSentences(const QueueInputs& inputs, const ClosureSettings& settings,
                                   const ClosureAnswers& answers)
{
    QStringList sentences;
    // Labels and values come straight from ClosureAnswerRows, in the same order, which the window
    // relies on for its three answer labels.
    for (const ResultRow& row : ClosureAnswerRows(inputs, settings, answers))
        sentences << row.Label + QStringLiteral(": ") + row.Value;
    return sentences;
}

// An answer equal to its sentinel is the end of its range. For capacity that end is the lowest
// value; for the other two it is the highest.
bool IsDurationBound(std::int32_t duration) { return duration != kMax32; }
bool IsCapacityBound(std::int32_t capacity) { return capacity != kMin32; }
bool IsPeakFlowBound(std::int32_t peakFlow) { return peakFlow != kMax32; }

}  // namespace zorvanta
