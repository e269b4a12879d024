#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

#include "ClosureTexts.h"
#include "DayPlan.h"
#include "DesignDay.h"
#include "DecimalSeparator.h"
#include "FieldTable.h"
#include "ResultsClipboard.h"

namespace zorvanta {

/// The day plan's closure form: start, duration, the capacities open and through the closure,
/// and the capacity drop of a standing queue. It opens with a study's defaults: a night closure
/// of one of two lanes, 21:00 for 8 hours, 3600 vehicles an hour open and 1500 through the lane
/// left, the work zone's 13.4 % drop.
const FieldTable<StudyDayClosure>& DayClosureFields();

/// The texts of the closure's fields, as typed, in the form's order: start ("21:00", or
/// "Wed 21:00" in a week), duration ("8:00" or "8"), the capacities [veh/h] and
/// the drop [%].
using DayClosureFieldTexts = FieldTexts;

DayClosureFieldTexts DefaultDayClosureFieldTexts(DecimalSeparator decimalSeparator);

/// Reads the fields; throws ConversionError naming the field for a text that is not a clock
/// time, a duration of at most 168 hours, a whole capacity, or a drop from 0 to 50 %.
DayClosure ReadDayClosure(const DayClosureFieldTexts& texts, DecimalSeparator decimalSeparator);

/// The fields that show a study's closure, and the closure the fields hold as the study keeps it
/// (the drop in percent as typed); the latter throws as ReadDayClosure does.
DayClosureFieldTexts DayClosureFieldTextsOf(const StudyDayClosure& closure, DecimalSeparator decimalSeparator);
StudyDayClosure ReadStudyDayClosure(const DayClosureFieldTexts& texts, DecimalSeparator decimalSeparator);

/// A minute of the profile as the Start field takes it: "21:00", or "Wed 07:30" in a week.
QString StartFieldText(std::int32_t minute);

/// The check in words, as the lane closure check writes its own: when the queue clears (clock
/// time, "+1 day" past midnight, the day's name in a week), its measures rounded for reading with the full values kept, a
/// verdict per applied limit, overall, and the road-user delay cost when a value of time is given.
QList<ResultRow> DayResultRows(const DayCheck& check, bool week, const ClosureSettings& settings,
                               DecimalSeparator decimalSeparator);

/// The closure on each counted day of a station's design day: "The closure passes on 35 of 38
/// counted days", then each failing date with its longest queue and wait. None without days.
QList<ResultRow> CountedDayRows(const std::vector<DayVerdict>& verdicts, UnitSystem units,
                                DecimalSeparator decimalSeparator);

/// A choice among a file's count columns: one of them, or the sum of all ("NB + SB").
struct CountColumnChoice {
    QString Label;
    std::vector<std::size_t> Columns;
};
std::vector<CountColumnChoice> CountColumnChoices(const std::vector<std::string>& columns);

/// Start minutes, in steps of `stepMinutes`, as clock ranges: "21:00 to 23:30; 02:00", in a
/// week "Mon 21:00 to Tue 02:00".
QString StartRangesText(const std::vector<std::int32_t>& starts, std::int32_t stepMinutes, bool week);

/// The site and limits in one line, as the day plan shows the lane closure check's setting.
QString SiteAndLimitsText(const ClosureSettings& settings, DecimalSeparator decimalSeparator);

}  // namespace zorvanta
