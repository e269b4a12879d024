#include "DayPlanTexts.h"

#include <cmath>
#include <string>

#include "CountsText.h"
#include "MeasureText.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Utf8(const QString& text) { return text.trimmed().toStdString(); }

[[noreturn]] void RejectField(const char* field, const QString& text, const char* why)
{
    throw ConversionError(std::string(field) + ": '" + text.toStdString() + "' " + why);
}

std::int32_t ReadCapacity(const char* field, const QString& text, DecimalSeparator separator)
{
    const std::optional<double> value = ParseDecimalNumber(Utf8(text), separator.Utf8());
    if (!value || *value != std::floor(*value) || *value < 0 || *value > 1000000)
        RejectField(field, text, "is not a whole number of vehicles per hour from 0 to 1000000");
    return static_cast<std::int32_t>(*value);
}

}  // namespace

DayClosureFieldTexts DefaultDayClosureFieldTexts(DecimalSeparator decimalSeparator)
{
    return {QStringLiteral("21:00"), QStringLiteral("8:00"), QStringLiteral("3600"), QStringLiteral("1500"),
            Text(FixedNumberText(13.4, 1, decimalSeparator))};
}

DayClosure ReadDayClosure(const DayClosureFieldTexts& texts, DecimalSeparator decimalSeparator)
{
    DayClosure closure{};
    const std::optional<std::int32_t> start = ParseClockMinutes(Utf8(texts.Start));
    if (!start)
        RejectField("Start", texts.Start, "is not a clock time (hh:mm, or the day of the week before it)");
    closure.StartMinute = *start;
    const std::optional<std::int32_t> duration = ParseDurationMinutes(Utf8(texts.Duration));
    if (!duration)
        RejectField("Duration", texts.Duration, "is not a duration of at most 168 hours (h:mm)");
    closure.DurationMinutes = *duration;
    closure.OpenCapacity = ReadCapacity("Open capacity", texts.OpenCapacity, decimalSeparator);
    closure.ClosureCapacity = ReadCapacity("Closure capacity", texts.ClosureCapacity, decimalSeparator);
    const std::optional<double> drop = ParseDecimalNumber(Utf8(texts.DropPercent), decimalSeparator.Utf8());
    if (!drop || !(*drop >= 0.0 && *drop <= 50.0))
        RejectField("Capacity drop", texts.DropPercent, "is not a percentage from 0 to 50");
    closure.DischargeDrop = *drop / 100.0;
    return closure;
}

QString StartFieldText(std::int32_t minute)
{
    const QString clock = Text(ClockTimeText(minute % kMinutesPerDay));
    return minute >= kMinutesPerDay ? QString::number(minute / kMinutesPerDay + 1) + QLatin1Char(' ') + clock : clock;
}

DayClosureFieldTexts DayClosureFieldTextsOf(const StudyDayClosure& closure, DecimalSeparator decimalSeparator)
{
    return {StartFieldText(closure.StartMinute), Text(DurationText(closure.DurationMinutes)),
            QString::number(closure.OpenCapacity), QString::number(closure.ClosureCapacity),
            Text(RealNumberText(closure.DropPercent, decimalSeparator))};
}

StudyDayClosure ReadStudyDayClosure(const DayClosureFieldTexts& texts, DecimalSeparator decimalSeparator)
{
    const DayClosure closure = ReadDayClosure(texts, decimalSeparator);
    // The drop as typed: its hundredth would not give the same percent back.
    return {closure.StartMinute, closure.DurationMinutes, closure.OpenCapacity, closure.ClosureCapacity,
            *ParseDecimalNumber(Utf8(texts.DropPercent), decimalSeparator.Utf8())};
}

QList<ResultRow> DayResultRows(const DayCheck& check, const ClosureSettings& settings, DecimalSeparator separator)
{
    const ClosureLimits& limits = settings.Limits;
    QList<ResultRow> rows;
    if (std::isinf(check.ClearedAtMinute))
        rows.push_back({QStringLiteral("Queue"), QStringLiteral("never clears within two weeks of the start")});
    else if (check.LongestQueueVehicles == 0.0)
        rows.push_back({QStringLiteral("Queue"), QStringLiteral("no queue forms")});
    else
        rows.push_back({QStringLiteral("Queue"), QStringLiteral("clears at ") + Text(ClockTimeText(check.ClearedAtMinute)),
                        QStringLiteral("clears at minute ") + Text(RealNumberText(check.ClearedAtMinute, separator))});
    rows.push_back(MeasureRow(QStringLiteral("Longest queue"),
                              RoundedMeasureTexts(check.LongestQueueVehicles, 0, QStringLiteral("vehicles"), separator)));
    rows.push_back(MeasureRow(QStringLiteral("Queue length"),
                              RoundedMeasureTexts(check.LongestQueueMetres, 0, QStringLiteral("m"), separator)));
    rows.push_back(MeasureRow(QStringLiteral("Longest wait"),
                              RoundedMeasureTexts(check.LongestWaitMinutes, 1, QStringLiteral("min"), separator)));
    rows.push_back(MeasureRow(QStringLiteral("Total delay"),
                              RoundedMeasureTexts(check.TotalDelayVehicleHours, 1, QStringLiteral("veh-h"), separator)));
    rows.push_back(OverLongQueueRow(limits, check.HoursOverLongQueue, separator));
    rows += VerdictRows(limits, check.LongestQueueMetres, check.LongestWaitMinutes, check.HoursOverLongQueue, check.Passes);
    if (settings.ValueOfTime)
        rows.push_back(MeasureRow(QStringLiteral("Road-user delay cost"),
                                  RoundedMeasureTexts(check.TotalDelayVehicleHours * *settings.ValueOfTime, 0, QString(), separator)));
    return rows;
}

QString StartRangesText(const std::vector<std::int32_t>& starts, std::int32_t stepMinutes)
{
    QStringList ranges;
    for (std::size_t first = 0; first < starts.size();) {
        std::size_t last = first;
        while (last + 1 < starts.size() && starts[last + 1] == starts[last] + stepMinutes)
            ++last;
        QString range = Text(ClockTimeText(starts[first]));
        if (last > first)
            range += QStringLiteral(" to ") + Text(ClockTimeText(starts[last]));
        ranges << range;
        first = last + 1;
    }
    return ranges.join(QStringLiteral("; "));
}

QString SiteAndLimitsText(const ClosureSettings& settings, DecimalSeparator separator)
{
    const ClosureLimits& limits = settings.Limits;
    const auto real = [separator](double value) { return Text(RealNumberText(value, separator)); };
    QStringList parts{QString::number(settings.Site.Lanes) + QStringLiteral(" lanes holding the queue"),
                      real(settings.Site.MetresPerVehicle) + QStringLiteral(" m per vehicle")};
    parts << (IsLimitApplied(limits.MaxQueueMetres) ? QStringLiteral("queue at most ") + real(limits.MaxQueueMetres) + QStringLiteral(" m")
                                                   : QStringLiteral("no queue length limit"));
    parts << (IsLimitApplied(limits.MaxWaitMinutes) ? QStringLiteral("wait at most ") + real(limits.MaxWaitMinutes) + QStringLiteral(" min")
                                                   : QStringLiteral("no wait limit"));
    if (IsLongQueueRuleApplied(limits))
        parts << QStringLiteral("longer than ") + real(limits.LongQueueMetres) + QStringLiteral(" m for at most ") +
                     real(limits.LongQueueHours) + QStringLiteral(" h");
    return parts.join(QStringLiteral(", "));
}

}  // namespace zorvanta
