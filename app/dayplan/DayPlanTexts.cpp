#include "DayPlanTexts.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "CountsText.h"
#include "MeasureText.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Utf8(const QString& text) { return text.trimmed().toStdString(); }

/// A field of minutes written and read as `text` and `parse` do.
template <typename Get, typename Write, typename Parse>
FormField<StudyDayClosure> MinutesField(QString stem, QString caption, QString name, QString unit, Get get,
                                        Write write, Parse parse, const char* expected)
{
    FormField<StudyDayClosure> field{std::move(stem), std::move(caption), name, std::move(unit), {}, {}, {}};
    field.Show = [get, write](const StudyDayClosure& closure, DecimalSeparator) { return write(get(closure)); };
    field.Read = [get, parse, name, expected](StudyDayClosure& closure, const QString& text, DecimalSeparator) {
        const std::optional<std::int32_t> minutes = parse(Utf8(text));
        if (!minutes)
            RefuseField(name, text, QString::fromLatin1(expected));
        get(closure) = *minutes;
    };
    return field;
}

}  // namespace

const FieldTable<StudyDayClosure>& DayClosureFields()
{
    using Closure = StudyDayClosure;
    static const FieldTable<Closure> table{
        MinutesField(QStringLiteral("Inizio"), QStringLiteral("Inizio Start"), QStringLiteral("Start"),
                     QStringLiteral("[hh:mm]"), [](auto& closure) -> auto& { return closure.StartMinute; },
                     &StartFieldText, &ParseClockMinutes,
                     "is not a clock time (hh:mm, or Tue 07:30 in a week)"),
        MinutesField(QStringLiteral("Durata"), QStringLiteral("Durata Duration"), QStringLiteral("Duration"),
                     QStringLiteral("[h:mm]"), [](auto& closure) -> auto& { return closure.DurationMinutes; },
                     [](std::int32_t minutes) { return Text(DurationText(minutes)); }, &ParseDurationMinutes,
                     "is not a duration of at most 168 hours (h:mm)"),
        NumberField<Closure>(QStringLiteral("Capacita_aperta"), QStringLiteral("Capacita' aperta Open capacity"),
                             QStringLiteral("Open capacity"), QStringLiteral("[v/h]"),
                             [](auto& closure) -> auto& { return closure.OpenCapacity; }, rules::kCapacity),
        NumberField<Closure>(QStringLiteral("Capacita_chiusura"),
                             QStringLiteral("Capacita' in chiusura Closure capacity"),
                             QStringLiteral("Closure capacity"), QStringLiteral("[v/h]"),
                             [](auto& closure) -> auto& { return closure.ClosureCapacity; }, rules::kCapacity),
        NumberField<Closure>(QStringLiteral("Calo_capacita"), QStringLiteral("Calo di capacita' Capacity drop"),
                             QStringLiteral("Capacity drop"), QStringLiteral("[%]"),
                             [](auto& closure) -> auto& { return closure.DropPercent; }, rules::kDropPercent),
    };
    return table;
}

DayClosureFieldTexts DefaultDayClosureFieldTexts(DecimalSeparator decimalSeparator)
{
    return DayClosureFieldTextsOf(StudyDayClosure{}, decimalSeparator);
}

DayClosureFieldTexts DayClosureFieldTextsOf(const StudyDayClosure& closure, DecimalSeparator decimalSeparator)
{
    return FieldTextsOf(DayClosureFields(), closure, decimalSeparator);
}

StudyDayClosure ReadStudyDayClosure(const DayClosureFieldTexts& texts, DecimalSeparator decimalSeparator)
{
    return ReadFieldTexts(DayClosureFields(), texts, StudyDayClosure{}, decimalSeparator);
}

DayClosure ReadDayClosure(const DayClosureFieldTexts& texts, DecimalSeparator decimalSeparator)
{
    const StudyDayClosure closure = ReadStudyDayClosure(texts, decimalSeparator);
    return {closure.StartMinute, closure.DurationMinutes, closure.OpenCapacity, closure.ClosureCapacity,
            closure.DropPercent / 100.0};
}

QString StartFieldText(std::int32_t minute)
{
    return Text(ProfileTimeText(minute, minute >= kMinutesPerDay));
}

QList<ResultRow> DayResultRows(const DayCheck& check, bool week, const ClosureSettings& settings,
                               DecimalSeparator separator)
{
    const ClosureLimits& limits = settings.Limits;
    QList<ResultRow> rows;
    if (std::isinf(check.ClearedAtMinute))
        rows.push_back({QStringLiteral("Queue"), QStringLiteral("never clears within two weeks of the start")});
    else if (check.LongestQueueVehicles == 0.0)
        rows.push_back({QStringLiteral("Queue"), QStringLiteral("no queue forms")});
    else
    {
        const QString clears = Text(ProfileTimeText(check.ClearedAtMinute, week));
        rows.push_back({QStringLiteral("Queue"), QStringLiteral("clears at ") + clears,
                        QStringLiteral("clears at minute ") + Text(RealNumberText(check.ClearedAtMinute, separator)),
                        {clears, {}, Text(FixedNumberText(check.ClearedAtMinute, 0, separator)),
                         QStringLiteral("Queue clears at")}});
    }
    rows.push_back(MeasureRow(QStringLiteral("Longest queue"),
                              RoundedMeasureTexts(check.LongestQueueVehicles, 0, QStringLiteral("vehicles"), separator)));
    rows.push_back(MeasureRow(QStringLiteral("Queue length"), QueueLengthTexts(check.LongestQueueMetres, settings.Units, separator)));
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

QList<ResultRow> CountedDayRows(const std::vector<DayVerdict>& verdicts, UnitSystem units, DecimalSeparator separator)
{
    if (verdicts.empty())
        return {};
    std::int64_t passing = 0;
    for (const DayVerdict& verdict : verdicts)
        passing += verdict.Check.Passes ? 1 : 0;
    const auto count = static_cast<std::int64_t>(verdicts.size());
    QList<ResultRow> rows{{QStringLiteral("Counted days"),
                           QStringLiteral("The closure passes on %1 of %2 counted %3")
                               .arg(passing)
                               .arg(count)
                               .arg(count == 1 ? QStringLiteral("day") : QStringLiteral("days"))}};
    for (const DayVerdict& verdict : verdicts) {
        if (verdict.Check.Passes)
            continue;
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", int(verdict.Date.Year), int(verdict.Date.Month),
                      int(verdict.Date.Day));
        const ClosureMeasureTexts queue = QueueLengthTexts(verdict.Check.LongestQueueMetres, units, separator);
        const ClosureMeasureTexts wait =
            RoundedMeasureTexts(verdict.Check.LongestWaitMinutes, 1, QStringLiteral("min"), separator);
        rows.push_back({QStringLiteral("Fails on ") + QString::fromLatin1(date),
                        QStringLiteral("queue ") + queue.Shown + QStringLiteral(", wait ") + wait.Shown,
                        QStringLiteral("queue ") + queue.Exact + QStringLiteral(", wait ") + wait.Exact});
    }
    return rows;
}

std::vector<CountColumnChoice> CountColumnChoices(const std::vector<std::string>& columns)
{
    std::vector<CountColumnChoice> choices;
    QStringList names;
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names << Text(columns[i]);
        choices.push_back({names.back(), {i}});
        all.push_back(i);
    }
    choices.push_back({names.join(QStringLiteral(" + ")), all});
    return choices;
}

QString StartRangesText(const std::vector<std::int32_t>& starts, std::int32_t stepMinutes, bool week)
{
    QStringList ranges;
    for (std::size_t first = 0; first < starts.size();) {
        std::size_t last = first;
        while (last + 1 < starts.size() && starts[last + 1] == starts[last] + stepMinutes)
            ++last;
        QString range = Text(ProfileTimeText(starts[first], week));
        if (last > first)
            range += QStringLiteral(" to ") + Text(ProfileTimeText(starts[last], week));
        ranges << range;
        first = last + 1;
    }
    return ranges.join(QStringLiteral("; "));
}

QString SiteAndLimitsText(const ClosureSettings& settings, DecimalSeparator separator)
{
    const ClosureLimits& limits = settings.Limits;
    const auto real = [separator](double value) { return Text(RealNumberText(value, separator)); };
    const auto length = [&](double metres, LengthScale scale) {
        return Text(LengthText(metres, scale, settings.Units, separator));
    };
    QStringList parts{QString::number(settings.Site.Lanes) +
                          (settings.Site.Lanes == 1 ? QStringLiteral(" lane holding the queue")
                                                    : QStringLiteral(" lanes holding the queue")),
                      length(settings.Site.MetresPerVehicle, LengthScale::Short) + QStringLiteral(" per vehicle")};
    parts << (IsLimitApplied(limits.MaxQueueMetres) ? QStringLiteral("queue at most ") + length(limits.MaxQueueMetres, LengthScale::Queue)
                                                   : QStringLiteral("no queue length limit"));
    parts << (IsLimitApplied(limits.MaxWaitMinutes) ? QStringLiteral("wait at most ") + real(limits.MaxWaitMinutes) + QStringLiteral(" min")
                                                   : QStringLiteral("no wait limit"));
    if (IsLongQueueRuleApplied(limits))
        parts << QStringLiteral("longer than ") + length(limits.LongQueueMetres, LengthScale::Queue) +
                     QStringLiteral(" for at most ") + real(limits.LongQueueHours) + QStringLiteral(" h");
    return parts.join(QStringLiteral(", "));
}

}  // namespace zorvanta
