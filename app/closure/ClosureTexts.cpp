#include "ClosureTexts.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "MeasureText.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

constexpr double kMetresPerMile = 1609.344;
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

QString Real(double value, DecimalSeparator separator)
{
    return QString::fromStdString(RealNumberText(value, separator));
}

QString Whole(std::int64_t value)
{
    return QString::fromStdString(WholeNumberText(value));
}

[[noreturn]] void RejectField(const QString& field, const QString& text, const char* why)
{
    throw ConversionError((field + QStringLiteral(": '") + text + QStringLiteral("' ") +
                           QString::fromLatin1(why)).toStdString());
}

/// A field's number; nothing for an empty field where `optional`.
std::optional<double> ReadNumber(const QString& field, const QString& text, DecimalSeparator separator, bool optional)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && optional)
        return std::nullopt;
    const QByteArray bytes = trimmed.toUtf8();
    const std::optional<double> value =
        ParseDecimalNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                           separator.Utf8());
    if (!value)
        RejectField(field, text, "is not a number");
    return value;
}

/// A limit field: empty applies no limit.
double ReadLimit(const QString& field, const QString& text, DecimalSeparator separator)
{
    return ReadNumber(field, text, separator, true).value_or(0.0);
}

QString Fixed(double value, int decimals, DecimalSeparator separator)
{
    return QString::fromStdString(FixedNumberText(value, decimals, separator));
}


/// The queue's regime in words; a queue that clears says when, as h:mm, the hour in full kept.
ResultRow QueueRow(const QueueInputs& inputs, const QueueResults& results, DecimalSeparator separator)
{
    const QString label = QStringLiteral("Queue");
    if (inputs.Duration <= 0)
        return {label, QStringLiteral("a peak of no hours: no queue forms")};
    if (inputs.PeakFlow <= inputs.Capacity)
        return {label, QStringLiteral("no queue forms: the capacity is at or above the peak flow")};
    if (inputs.Capacity <= inputs.NormalFlow)
        return {label, QStringLiteral("the queue never clears: the capacity is at or below the normal flow")};
    if (inputs.Capacity <= 0)
        return {label, QStringLiteral("the queue never clears: the road serves no vehicles")};
    const QString clears = QStringLiteral("clears at hour ");
    return {label, clears + QString::fromStdString(HoursMinutesText(results.EndTime)),
            clears + Real(results.EndTime, separator)};
}

/// Why every value of a range passes, judged at its far end.
QString WhyAnyPasses(const QueueInputs& atEnd, const ClosureSettings& settings)
{
    const ClosureCheck check = CheckClosure(atEnd, settings.Site, settings.Limits);
    if (check.LongestQueueVehicles == 0.0)
        return atEnd.Duration <= 0 ? QStringLiteral(": a peak of no hours forms no queue")
                                   : QStringLiteral(": no queue forms");
    const ClosureLimits& limits = settings.Limits;
    if (!IsLimitApplied(limits.MaxQueueMetres) && !IsLimitApplied(limits.MaxWaitMinutes) &&
        !IsLongQueueRuleApplied(limits))
        return QStringLiteral(": no limit is applied");
    return QString();
}

ClosureFieldTexts WithLimits(ClosureFieldTexts texts, double maxQueue, double maxWait, double longQueue,
                             double longHours, DecimalSeparator separator)
{
    const auto text = [separator](double value) { return value > 0.0 ? Real(value, separator) : QString(); };
    texts.MaxQueueMetres = text(maxQueue);
    texts.MaxWaitMinutes = text(maxWait);
    texts.LongQueueMetres = text(longQueue);
    texts.LongQueueHours = text(longHours);
    return texts;
}

}  // namespace

QString ClosureMeasureText(double value, const QString& unit, DecimalSeparator separator)
{
    if (std::isinf(value))
        return QStringLiteral("no end: the queue never clears");
    return unit.isEmpty() ? Real(value, separator) : Real(value, separator) + QLatin1Char(' ') + unit;
}

ClosureMeasureTexts RoundedMeasureTexts(double value, int decimals, const QString& unit, DecimalSeparator separator)
{
    const QString exact = ClosureMeasureText(value, unit, separator);
    if (std::isinf(value))
        return {exact, exact};
    const QString shown = Fixed(value, decimals, separator);
    return {unit.isEmpty() ? shown : shown + QLatin1Char(' ') + unit, exact};
}

ResultRow MeasureRow(const QString& label, const ClosureMeasureTexts& texts)
{
    return {label, texts.Shown, texts.Shown == texts.Exact ? QString() : texts.Exact};
}

ResultRow OverLongQueueRow(const ClosureLimits& limits, double hours, DecimalSeparator separator)
{
    const QString label = QStringLiteral("Time over the long queue length");
    if (!IsLongQueueRuleApplied(limits))
        return {label, QStringLiteral("not applied")};
    const QString exact = ClosureMeasureText(hours, QStringLiteral("h"), separator);
    if (std::isinf(hours))
        return {label, exact};
    return MeasureRow(label, {QString::fromStdString(HoursMinutesText(hours)) + QStringLiteral(" h"), exact});
}

QList<ResultRow> VerdictRows(const ClosureLimits& limits, double queueMetres, double waitMinutes,
                             double hoursOverLongQueue, bool passes)
{
    const auto verdict = [](bool applied, bool meets) {
        return !applied ? QStringLiteral("not applied") : meets ? QStringLiteral("meets") : QStringLiteral("exceeds");
    };
    return {{QStringLiteral("Queue length limit"),
             verdict(IsLimitApplied(limits.MaxQueueMetres), MeetsLimit(queueMetres, limits.MaxQueueMetres))},
            {QStringLiteral("Wait limit"),
             verdict(IsLimitApplied(limits.MaxWaitMinutes), MeetsLimit(waitMinutes, limits.MaxWaitMinutes))},
            {QStringLiteral("Long queue rule"),
             verdict(IsLongQueueRuleApplied(limits), MeetsLimit(hoursOverLongQueue, limits.LongQueueHours))},
            {QStringLiteral("Overall"), verdict(true, passes) + QStringLiteral(" the limits")}};
}

ClosureFieldTexts DefaultClosureFieldTexts(DecimalSeparator decimalSeparator)
{
    return {QStringLiteral("2"), Real(7.5, decimalSeparator), QStringLiteral("3200"), QStringLiteral("20"), QString(),
            QString(), QString()};
}

ClosureFieldTexts ClosureFieldTextsOf(const ClosureSettings& settings, DecimalSeparator decimalSeparator)
{
    ClosureFieldTexts texts{QString::number(settings.Site.Lanes), Real(settings.Site.MetresPerVehicle, decimalSeparator),
                            {}, {}, {}, {}, {}};
    texts = WithLimits(texts, settings.Limits.MaxQueueMetres, settings.Limits.MaxWaitMinutes,
                       settings.Limits.LongQueueMetres, settings.Limits.LongQueueHours, decimalSeparator);
    if (settings.ValueOfTime)
        texts.ValueOfTime = Real(*settings.ValueOfTime, decimalSeparator);
    return texts;
}

ClosureSettings ReadClosureSettings(const ClosureFieldTexts& texts, DecimalSeparator decimalSeparator)
{
    ClosureSettings settings{};
    const QString lanesField = QStringLiteral("Lanes");
    const double lanes = *ReadNumber(lanesField, texts.Lanes, decimalSeparator, false);
    if (!(lanes >= 1.0 && lanes <= kMax32 && lanes == std::floor(lanes)))
        RejectField(lanesField, texts.Lanes, "is not a whole number of lanes from 1 up");
    settings.Site.Lanes = static_cast<std::int32_t>(lanes);

    const QString metresField = QStringLiteral("Metres per vehicle");
    settings.Site.MetresPerVehicle = *ReadNumber(metresField, texts.MetresPerVehicle, decimalSeparator, false);
    if (!(settings.Site.MetresPerVehicle > 0.0))
        RejectField(metresField, texts.MetresPerVehicle, "is not above 0");

    settings.Limits.MaxQueueMetres =
        ReadLimit(QStringLiteral("Longest queue allowed"), texts.MaxQueueMetres, decimalSeparator);
    settings.Limits.MaxWaitMinutes =
        ReadLimit(QStringLiteral("Longest wait allowed"), texts.MaxWaitMinutes, decimalSeparator);
    settings.Limits.LongQueueMetres =
        ReadLimit(QStringLiteral("Long queue length"), texts.LongQueueMetres, decimalSeparator);
    settings.Limits.LongQueueHours =
        ReadLimit(QStringLiteral("Hours allowed over the long queue length"), texts.LongQueueHours, decimalSeparator);
    settings.ValueOfTime = ReadNumber(QStringLiteral("Value of time"), texts.ValueOfTime, decimalSeparator, true);
    return settings;
}

ClosureFieldTexts TwoMilesTwentyMinutesGuide(const ClosureFieldTexts& current, DecimalSeparator decimalSeparator)
{
    return WithLimits(current, 2 * kMetresPerMile, 20, 0, 0, decimalSeparator);
}

ClosureFieldTexts MileAndHalfGuide(const ClosureFieldTexts& current, DecimalSeparator decimalSeparator)
{
    return WithLimits(current, 1.5 * kMetresPerMile, 0, 0.75 * kMetresPerMile, 2, decimalSeparator);
}

ClosureAnswers SolveClosure(const QueueInputs& inputs, const ClosureSettings& settings)
{
    return {LongestPassingDuration(inputs, settings.Site, settings.Limits),
            LowestPassingCapacity(inputs, settings.Site, settings.Limits),
            HighestPassingPeakFlow(inputs, settings.Site, settings.Limits)};
}

QList<ResultRow> ClosureResultRows(const QueueInputs& inputs, const QueueResults& results,
                                   const ClosureSettings& settings, DecimalSeparator separator)
{
    const ClosureLimits& limits = settings.Limits;
    const ClosureCheck check = CheckClosure(inputs, settings.Site, limits);

    // Whole metres, miles to two places, minutes to one, hours as h:mm: the full values stay in
    // each row's Exact.
    const double metres = check.LongestQueueMetres;
    const double miles = metres / kMetresPerMile;
    const double wait = check.LongestWaitMinutes;
    QList<ResultRow> rows;
    rows.push_back(QueueRow(inputs, results, separator));
    rows.push_back({QStringLiteral("Longest queue"), ClosureMeasureText(check.LongestQueueVehicles, QStringLiteral("vehicles"), separator)});
    if (std::isinf(metres)) {
        rows.push_back({QStringLiteral("Queue length"), ClosureMeasureText(metres, QStringLiteral("m"), separator)});
    } else {
        const ClosureMeasureTexts inMetres = RoundedMeasureTexts(metres, 0, QStringLiteral("m"), separator);
        const ClosureMeasureTexts inMiles = RoundedMeasureTexts(miles, 2, QStringLiteral("mi"), separator);
        rows.push_back(MeasureRow(QStringLiteral("Queue length"),
                                  {inMetres.Shown + QStringLiteral(" (") + inMiles.Shown + QLatin1Char(')'),
                                   inMetres.Exact + QStringLiteral(" (") + inMiles.Exact + QLatin1Char(')')}));
    }
    rows.push_back(MeasureRow(QStringLiteral("Longest wait"), RoundedMeasureTexts(wait, 1, QStringLiteral("min"), separator)));
    rows.push_back(OverLongQueueRow(limits, check.HoursOverLongQueue, separator));
    rows += VerdictRows(limits, check.LongestQueueMetres, check.LongestWaitMinutes, check.HoursOverLongQueue, check.Passes);
    if (settings.ValueOfTime) {
        const double cost = results.TotalDelay * *settings.ValueOfTime;
        rows.push_back(MeasureRow(QStringLiteral("Road-user delay cost"), RoundedMeasureTexts(cost, 0, QString(), separator)));
    }
    return rows;
}

QStringList ClosureAnswerSentences(const QueueInputs& inputs, const ClosureSettings& settings,
                                   const ClosureAnswers& answers)
{
    QueueInputs atEnd = inputs;
    atEnd.Duration = kMax32;
    const QString duration = IsDurationBound(answers.Duration)
                                 ? Whole(answers.Duration) + QStringLiteral(" h")
                                 : QStringLiteral("any duration") + WhyAnyPasses(atEnd, settings);
    atEnd = inputs;
    atEnd.Capacity = kMin32;
    const QString capacity = IsCapacityBound(answers.Capacity)
                                 ? Whole(answers.Capacity) + QStringLiteral(" veh/h")
                                 : QStringLiteral("any capacity") + WhyAnyPasses(atEnd, settings);
    atEnd = inputs;
    atEnd.PeakFlow = kMax32;
    const QString peakFlow = IsPeakFlowBound(answers.PeakFlow)
                                 ? Whole(answers.PeakFlow) + QStringLiteral(" veh/h")
                                 : QStringLiteral("any peak flow") + WhyAnyPasses(atEnd, settings);
    return {QStringLiteral("Longest closure that meets the limits: ") + duration,
            QStringLiteral("Lowest capacity that meets them: ") + capacity,
            QStringLiteral("Highest peak flow that meets them: ") + peakFlow};
}

bool IsDurationBound(std::int32_t duration) { return duration != kMax32; }
bool IsCapacityBound(std::int32_t capacity) { return capacity != kMin32; }
bool IsPeakFlowBound(std::int32_t peakFlow) { return peakFlow != kMax32; }

}  // namespace zorvanta
