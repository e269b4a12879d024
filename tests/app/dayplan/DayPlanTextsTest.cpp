// The day plan's texts without a window: the closure fields read or refused by name, the results
// in words as the lane closure check writes them, and the permitted starts as clock ranges.
#include <gtest/gtest.h>

#include "DayPlanTexts.h"
#include "NumberText.h"

namespace zorvanta {
namespace {

TEST(DayClosureFields, ReadOrRefusedNamingTheField)
{
    // Day 3 is two whole days after day 1, so '3 21:30' is 2 × 1440 + 21 × 60 + 30 = 4170 minutes.
    // '8:15' is 495 minutes. With ',' as the decimal sign, '13,4' percent becomes the fraction
    // 0.134.
    const DayClosure closure = ReadDayClosure({"3 21:30", "8:15", "3600", "1800", "13,4"}, ',');
    EXPECT_EQ(closure.StartMinute, 2 * 1440 + 1290);
    EXPECT_EQ(closure.DurationMinutes, 495);
    EXPECT_EQ(closure.OpenCapacity, 3600);
    EXPECT_EQ(closure.ClosureCapacity, 1800);
    EXPECT_DOUBLE_EQ(closure.DischargeDrop, 0.134);
    const struct {
        DayClosureFieldTexts Texts;
        const char* Message;
    } cases[] = {
        {{"25:00", "8", "3600", "1800", "0"}, "Start: '25:00' is not a clock time"},
        {{"21:00", "169", "3600", "1800", "0"}, "Duration: '169' is not a duration of at most 168 hours"},
        {{"21:00", "8", "36.5", "1800", "0"}, "Open capacity: '36.5' is not a whole number"},
        {{"21:00", "8", "3600", "-1", "0"}, "Closure capacity: '-1' is not a whole number"},
        {{"21:00", "8", "3600", "1800", "51"}, "Capacity drop: '51' is not a percentage from 0 to 50"},
    };
    // Each case has exactly one wrong field and is read with '.' as the decimal sign. It must
    // throw. The message need only begin with the expected text, which names the field first and
    // quotes what was typed.
    for (const auto& c : cases) {
        try {
            ReadDayClosure(c.Texts, '.');
            ADD_FAILURE() << c.Message;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Message().rfind(c.Message, 0), 0u) << error.Message();
        }
    }
}

TEST(DayResultRows, MeasuresInWordsWithTheFullValuesKept)
{
    // The cost row is the total delay times the last setting: 480 veh-h × 12.5 = 6000. Each limit
    // equals the check's own value (3000 m, 24 min, 1.2 h), and all three rows say 'meets', so a
    // measure exactly at its limit passes.
    const ClosureSettings settings{{1, 7.5}, {3000, 24, 1500, 1.2}, 12.5};
    // Minute 1524 is one day of 1440 plus 84, so the queue clears at 01:24 the next day. When the
    // counts are a week it reads Tue 01:24 instead. The 1.2 hours over the long queue length read
    // as 1:12.
    const DayCheck check{400, 3000, 24, 480, 1.2, 1524, true};
    const QList<ResultRow> rows = DayResultRows(check, false, settings, '.');
    QStringList shown;
    for (const ResultRow& row : rows)
        shown << row.Label + ": " + row.Value;
    EXPECT_EQ(shown, QStringList({"Queue: clears at 01:24 +1 day", "Longest queue: 400 vehicles",
                                  "Queue length: 3000 m", "Longest wait: 24.0 min", "Total delay: 480.0 veh-h",
                                  "Time over the long queue length: 1:12 h", "Queue length limit: meets",
                                  "Wait limit: meets", "Long queue rule: meets", "Overall: meets the limits",
                                  "Road-user delay cost: 6000"}));
    EXPECT_EQ(ExactValue(rows[0]), "clears at minute 1524");
    // As data: the number as shown, its unit apart, a time with its minute.
    const QList<ResultRow> week = DayResultRows(check, true, settings, ',');
    EXPECT_EQ(week[0].Value, "clears at Tue 01:24");
    EXPECT_EQ(week[0].Data.Number, "Tue 01:24");
    EXPECT_EQ(week[0].Data.Minutes, "1524");
    EXPECT_EQ(week[3].Data.Number, "24,0");
    EXPECT_EQ(week[3].Data.Unit, "min");
    EXPECT_EQ(week[5].Data.Number, "1:12");
    EXPECT_TRUE(week[6].Data.Number.isEmpty()) << "a verdict is words";
    // Infinite measures, as for a queue that never clears, turn the first row into words instead
    // of a clock time.
    const DayCheck endless{INFINITY, INFINITY, INFINITY, INFINITY, INFINITY, INFINITY, false};
    EXPECT_EQ(DayResultRows(endless, false, settings, '.')[0].Value, "never clears within two weeks of the start");
}

TEST(SiteAndLimits, InOneLine)
{
    // A zero limit reads as no limit, and a zero long-queue length drops that clause entirely. One
    // lane is singular, and 7 m shows without decimals.
    EXPECT_EQ(SiteAndLimitsText({{1, 7.5}, {3200, 0, 0, 0}, std::nullopt}, '.'),
              "1 lane holding the queue, 7.5 m per vehicle, queue at most 3200 m, no wait limit");
    EXPECT_EQ(SiteAndLimitsText({{2, 7}, {0, 20, 1600, 2}, std::nullopt}, ','),
              "2 lanes holding the queue, 7 m per vehicle, no queue length limit, wait at most 20 min, longer than "
              "1600 m for at most 2 h");
}

TEST(StartRanges, ConsecutiveStartsJoinIntoClockRanges)
{
    // Starts one step apart join into a range: 0, 15 and 30 make one, 120 stands alone, and 1320
    // and 1335 join. With days shown, 1380 to 1500 by 60 joins across midnight from Mon to Tue.
    EXPECT_EQ(StartRangesText({0, 15, 30, 120, 1320, 1335}, 15, false), "00:00 to 00:30; 02:00; 22:00 to 22:15");
    EXPECT_EQ(StartRangesText({1380, 1440, 1500}, 60, true), "Mon 23:00 to Tue 01:00");
    EXPECT_EQ(StartRangesText({}, 60, false), "");
}

}  // namespace
}  // namespace zorvanta
