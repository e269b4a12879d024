// The lane closure check's texts without a window: reading the fields (with the messages that
// name the field), the guides, the result rows and verdicts in words, and the answers' sentences.
#include "ClosureTexts.h"
#include "NumberText.h"
#include "QueueCases.h"

#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>

namespace zorvanta {
namespace {

// Fields in form order: lanes, vehicle spacing, longest queue, longest wait, long queue length,
// its hours, value of time; the last three are left empty.
const ClosureFieldTexts kDefaults{"2", "7.5", "3200", "20", "", "", ""};

// Gives the ConversionError message, or "accepted" when the texts read; other exceptions are not
// caught.
std::string Rejection(const ClosureFieldTexts& texts, DecimalSeparator separator = '.')
{
    try {
        ReadClosureSettings(texts, separator);
    } catch (const ConversionError& error) {
        return error.Message();
    }
    return "accepted";
}

TEST(ClosureSettings, ReadsTheFieldsAndTakesEmptyLimitsAsNone)
{
    // With the comma separator "6,5" reads as 6.5 and "12,5" as 12.5; the empty queue limit reads
    // as 0.
    const ClosureSettings settings = ReadClosureSettings({"3", "6,5", "", "12,5", "800", "1", "15"}, ',');
    EXPECT_EQ(settings.Site.Lanes, 3);
    EXPECT_EQ(settings.Site.MetresPerVehicle, 6.5);
    EXPECT_EQ(settings.Limits.MaxQueueMetres, 0.0);
    EXPECT_EQ(settings.Limits.MaxWaitMinutes, 12.5);
    EXPECT_EQ(settings.Limits.LongQueueMetres, 800.0);
    EXPECT_EQ(settings.Limits.LongQueueHours, 1.0);
    ASSERT_TRUE(settings.ValueOfTime.has_value());
    EXPECT_EQ(*settings.ValueOfTime, 15.0);
    // An empty value of time is no value at all, not 0 like an empty limit.
    EXPECT_FALSE(ReadClosureSettings(kDefaults, '.').ValueOfTime.has_value());
    EXPECT_EQ(DefaultClosureFieldTexts('.'), kDefaults) << "the form opens with a study's defaults";
}

TEST(ClosureSettings, RejectionsNameTheField)
{
    const struct {
        ClosureFieldTexts texts;
        const char* message;
    } rows[] = {
        {{"0", "7.5", "", "", "", "", ""}, "Lanes: '0' is not a whole number of lanes from 1 up"},
        {{"1.5", "7.5", "", "", "", "", ""}, "Lanes: '1.5' is not a whole number of lanes from 1 up"},
        {{"", "7.5", "", "", "", "", ""}, "Lanes: '' is not a number"},
        {{"2", "0", "", "", "", "", ""}, "Vehicle spacing: '0' is not above 0"},
        {{"2", "7,5", "", "", "", "", ""}, "Vehicle spacing: '7,5' is not a number"},
        {{"2", "7.5", "2 mi", "", "", "", ""}, "Longest queue allowed: '2 mi' is not a number"},
        {{"2", "7.5", "", "x", "", "", ""}, "Longest wait allowed: 'x' is not a number"},
        {{"2", "7.5", "", "", "1e3", "", ""}, "Long queue length: '1e3' is not a number"},
        {{"2", "7.5", "", "", "", "-", ""}, "Hours allowed over the long queue length: '-' is not a number"},
        {{"2", "7.5", "", "", "", "", "EUR"}, "Value of time: 'EUR' is not a number"},
    };
    // Rejection reads with the dot, so "7,5" is not a number; "1e3" is refused too, and empty
    // lanes fail as not a number before any range check.
    for (const auto& row : rows)
        EXPECT_EQ(Rejection(row.texts), row.message);
}

TEST(ClosureSettings, GuidesFillTheLimitsInRoundNumbersOfTheUnits)
{
    // Lanes, vehicle spacing, queue, wait, long queue, its hours, value of time.
    const ClosureFieldTexts first = TwoMilesTwentyMinutesGuide({"2", "7", "", "", "", "", "15"}, UnitSystem::Metric, ',');
    EXPECT_EQ(first, QStringList({"2", "7", "3219", "20", "", "", "15"})) << "a guide leaves the site as it is";
    // Built on the first guide's result, it clears the 20 min wait and sets 1.5 mi (2414 m) with a
    // long queue of 0.75 mi (1207 m) allowed for 2 hours.
    const ClosureFieldTexts second = MileAndHalfGuide(first, UnitSystem::Metric, '.');
    EXPECT_EQ(second, QStringList({"2", "7", "2414", "", "1207", "2", "15"}));
    // In US units the same guide fills miles: 1.5 and 0.75.
    EXPECT_EQ(MileAndHalfGuide(first, UnitSystem::UsCustomary, '.'), QStringList({"2", "7", "1.5", "", "0.75", "2", "15"}));
    EXPECT_EQ(TwoMilesTwentyMinutesGuide(first, UnitSystem::UsCustomary, ',')[2], "2");
}

// Lengths are kept in metres and only shown and read in feet and miles: a switch back and forth
// gives back the very values, and a typed length is read in the unit shown.
TEST(ClosureSettings, FeetAndMilesAreShownAndReadWithTheMetresKept)
{
    ClosureSettings metric;
    metric.Site = {2, 7.5};
    metric.Limits = {3200, 20, 1600, 2};
    ClosureSettings us = metric;
    us.Units = UnitSystem::UsCustomary;
    // Shown in US units: 7.5 / 0.3048 = 24.61 ft and 3200 / 1609.344 = 1.988 mi.
    const ClosureFieldTexts shown = ClosureFieldTextsOf(us, '.');
    EXPECT_EQ(shown[1], "24.61");
    EXPECT_EQ(shown[2], "1.988");
    // The rounded texts read back to the kept metres, not to 24.61 ft or 1.988 mi converted again.
    EXPECT_EQ(ReadClosureSettings(shown, us, '.'), us) << "untouched fields keep their metres exactly";
    ClosureFieldTexts typed = shown;
    typed[1] = "25";
    typed[2] = "2";
    const ClosureSettings read = ReadClosureSettings(typed, us, '.');
    // Typed values are converted: 25 x 0.3048 = 7.62 m and 2 x 1609.344 = 3218.688 m; the
    // untouched long queue keeps its 1600.
    EXPECT_DOUBLE_EQ(read.Site.MetresPerVehicle, 7.62);
    EXPECT_DOUBLE_EQ(read.Limits.MaxQueueMetres, 3218.688);
    EXPECT_EQ(read.Limits.LongQueueMetres, 1600.0);
    // 3218.688 m is shown back as a plain 2.
    EXPECT_EQ(ClosureFieldTextsOf(read, '.')[2], "2");
    EXPECT_EQ(ClosureFields()[1].UnitFor(us), "[ft]");
    EXPECT_EQ(ClosureFields()[2].UnitFor(us), "[mi]");
    EXPECT_EQ(ClosureFields()[2].UnitFor(metric), "[m]");
}

// First row with the label; "(no row)" makes a missing row fail with a readable value.
QString Value(const QList<ResultRow>& rows, const QString& label)
{
    for (const ResultRow& row : rows)
        if (row.Label == label)
            return row.Value;
    return QStringLiteral("(no row)");
}

// As Value, but with the row's full unrounded text from ExactValue.
QString Exact(const QList<ResultRow>& rows, const QString& label)
{
    for (const ResultRow& row : rows)
        if (row.Label == label)
            return ExactValue(row);
    return QStringLiteral("(no row)");
}

TEST(ClosureRows, DefaultsExceedBothLimitsInWords)
{
    // Queue and wait limits set, long queue rule left empty, value of time 15.
    ClosureSettings settings = ReadClosureSettings({"2", "7.5", "3200", "20", "", "", "15"}, '.');
    const QueueInputs inputs = cases::kDefaults;
    const QList<ResultRow> rows = ClosureResultRows(inputs, ComputeQueue(inputs), settings, ',');
    // The comma separator shows in every decimal below; the clearing hour is written h:mm.
    EXPECT_EQ(Value(rows, "Queue"), "clears at hour 13:00");
    EXPECT_EQ(Value(rows, "Longest queue"), "2000 vehicles");
    // 2000 vehicles x 7.5 m over 2 lanes = 7500 m, and 7500 / 1609.344 = 4.66 mi.
    EXPECT_EQ(Value(rows, "Queue length"), "7500 m (4,66 mi)");
    EXPECT_EQ(Value(rows, "Longest wait"), "120,0 min");
    EXPECT_EQ(Value(rows, "Time over the long queue length"), "not applied");
    // 7500 m is above the 3200 m limit and 120 min above 20.
    EXPECT_EQ(Value(rows, "Queue length limit"), "exceeds");
    EXPECT_EQ(Value(rows, "Wait limit"), "exceeds");
    EXPECT_EQ(Value(rows, "Long queue rule"), "not applied");
    EXPECT_EQ(Value(rows, "Overall"), "exceeds the limits");
    // The defaults' 12000 vehicle-hours x 15 = 180000.
    EXPECT_EQ(Value(rows, "Road-user delay cost"), "180000");

    // Rounded for reading; in full for the tooltip and the clipboard.
    EXPECT_EQ(Exact(rows, "Queue"), "clears at hour 13");
    EXPECT_EQ(Exact(rows, "Queue length"), "7500 m (4,66028394178001 mi)");
    EXPECT_EQ(Exact(rows, "Longest wait"), "120 min");
    EXPECT_EQ(Exact(rows, "Overall"), "exceeds the limits");
}

// Numbers as an engineer writes them: whole metres, miles to two places, minutes to one, hours
// as h:mm, whole currency units; the full value kept beside each.
TEST(ClosureRows, MeasuresAreRoundedForReadingAndKeptInFull)
{
    // 1 lane of 6.25 m per vehicle: the 1110 vehicles queued as the peak ends stand 6937.5 m.
    ClosureSettings settings = ReadClosureSettings({"1", "6.25", "", "", "3000", "1", "12.345"}, '.');
    // Normal flow 800, peak 2050, capacity 1680 for 3 hours: the queue grows by 2050 - 1680 = 370
    // an hour, 1110 vehicles at the peak's end.
    const QueueInputs inputs{800, 2050, 1680, 3};
    const QList<ResultRow> rows = ClosureResultRows(inputs, ComputeQueue(inputs), settings, '.');
    const struct {
        const char* Label;
        const char* Shown;
        const char* Exact;
    } expected[] = {
        {"Queue", "clears at hour 5:16", "clears at hour 5.26136363636364"},
        {"Queue length", "6938 m (4.31 mi)", "6937.5 m (4.3107626461465 mi)"},
        {"Longest wait", "39.6 min", "39.6428571428571 min"},
        {"Time over the long queue length", "2:25 h", "2.41861179361179 h"},
        {"Road-user delay cost", "29197", "29196.6264204546"},
    };
    // Hour 5.2614 gives 0.2614 x 60 = 15.7 min, shown 5:16; 2.4186 h gives 25.1 min, shown 2:25 h;
    // the wait 1110 / 1680 h = 39.64 min; the cost 29196.63 rounds to 29197.
    for (const auto& row : expected) {
        SCOPED_TRACE(row.Label);
        EXPECT_EQ(Value(rows, row.Label).toStdString(), row.Shown);
        EXPECT_EQ(Exact(rows, row.Label).toStdString(), row.Exact);
    }
}

// A measure equal to its limit meets it, in its own row as in the overall one; a limit a hair
// below the measure is exceeded there alone.
TEST(ClosureRows, EachVerdictRowMeetsAtEqualityAndExceedsBelowIt)
{
    const QueueInputs inputs = cases::kDefaults;
    const ClosureSite site{2, 7.5};
    // The zero queue and wait limits leave those rules unapplied for this first measurement; 3000
    // m for 1 h applies the long-queue rule so its time is measured.
    ClosureLimits limits{0, 0, 3000, 1};  // the long-queue rule applied, so its time is measured
    const ClosureCheck measured = CheckClosure(inputs, site, limits);
    // Each limit set to the very measure it checks, so every verdict sits at equality.
    limits = {measured.LongestQueueMetres, measured.LongestWaitMinutes, 3000, measured.HoursOverLongQueue};
    ASSERT_GT(limits.LongQueueHours, 0.0);
    const struct {
        const char* Row;
        // A pointer to the one limit the loop tightens.
        double ClosureLimits::*Limit;
    } rows[] = {
        {"Queue length limit", &ClosureLimits::MaxQueueMetres},
        {"Wait limit", &ClosureLimits::MaxWaitMinutes},
        {"Long queue rule", &ClosureLimits::LongQueueHours},
    };
    // The three verdict rows followed by the overall one, for the given limits and no value of
    // time.
    const auto verdicts = [&](const ClosureLimits& applied) {
        const ClosureSettings settings{site, applied, std::nullopt};
        const QList<ResultRow> shown = ClosureResultRows(inputs, ComputeQueue(inputs), settings, '.');
        QStringList texts;
        for (const auto& row : rows)
            texts << Value(shown, row.Row);
        return texts << Value(shown, "Overall");
    };
    EXPECT_EQ(verdicts(limits), QStringList({"meets", "meets", "meets", "meets the limits"}));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        // A millionth below: past what a measure's rounding may exceed its limit by.
        ClosureLimits tighter = limits;
        // Only this limit drops a millionth; the others stay at equality.
        tighter.*row.Limit = limits.*row.Limit * (1.0 - 1e-6);
        const QStringList texts = verdicts(tighter);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(texts[i], std::string(rows[i].Row) == row.Row ? "exceeds" : "meets") << rows[i].Row;
        EXPECT_EQ(texts[3], "exceeds the limits");
    }
}

TEST(ClosureRows, RegimesInWords)
{
    const ClosureSettings settings = ReadClosureSettings(kDefaults, '.');
    const struct {
        QueueInputs inputs;
        const char* queue;
        const char* overall;
    } rows[] = {
        {{800, 900, 1000, 2}, "no queue forms: the capacity is at or above the peak flow", "meets the limits"},
        {{800, 2000, 1000, 0}, "a peak of no hours: no queue forms", "meets the limits"},
        {{1200, 2000, 1000, 2}, "the queue never clears: the capacity is at or below the normal flow",
         "exceeds the limits"},
    };
    // Each regime sets the queue row's words; the queue that never clears is the only one to
    // exceed.
    for (const auto& row : rows) {
        const QList<ResultRow> texts = ClosureResultRows(row.inputs, ComputeQueue(row.inputs), settings, '.');
        EXPECT_EQ(Value(texts, "Queue"), row.queue);
        EXPECT_EQ(Value(texts, "Overall"), row.overall);
    }
    const QueueInputs never{1200, 2000, 1000, 2};
    // With no end to the queue the wait gets no number either.
    EXPECT_EQ(Value(ClosureResultRows(never, ComputeQueue(never), settings, '.'), "Longest wait"),
              "no end: the queue never clears");
}

TEST(ClosureAnswers, SentencesWithNumbersOrTheEndOfTheRangeInWords)
{
    const ClosureSettings settings = ReadClosureSettings(kDefaults, '.');
    const QueueInputs inputs = cases::kDefaults;
    const ClosureAnswers answers = SolveClosure(inputs, settings);
    // The defaults exceed both limits already, so the longest closure meeting them is 0 h.
    EXPECT_EQ(ClosureAnswerSentences(inputs, settings, answers),
              (QStringList{"Longest closure that meets the limits: 0 h", "Lowest capacity that meets them: 1715 veh/h",
                           "Highest peak flow that meets them: 1166 veh/h"}));

    const ClosureSettings none = ReadClosureSettings({"2", "7.5", "", "", "", "", ""}, '.');
    const QueueInputs noPeak{800, 2000, 1000, 0};
    // With every limit empty each answer is "any", as nothing can be exceeded.
    EXPECT_EQ(ClosureAnswerSentences(inputs, none, SolveClosure(inputs, none)),
              (QStringList{"Longest closure that meets the limits: any duration: no limit is applied",
                           "Lowest capacity that meets them: any capacity: no limit is applied",
                           "Highest peak flow that meets them: any peak flow: no limit is applied"}));
    // mid(1) leaves out the closure length; the two others give the zero-hour peak as their
    // reason.
    EXPECT_EQ(ClosureAnswerSentences(noPeak, settings, SolveClosure(noPeak, settings)).mid(1),
              (QStringList{"Lowest capacity that meets them: any capacity: a peak of no hours forms no queue",
                           "Highest peak flow that meets them: any peak flow: a peak of no hours forms no queue"}));
}

}  // namespace
}  // namespace zorvanta
