// Design days from counted days, worked by hand: the mean and PERCENTILE.INC rounded half up,
// lanes summed, days left out by weekday, month, restriction and date; and each day's verdict.
#include <gtest/gtest.h>

#include "DesignDay.h"

namespace zorvanta {
namespace {

StationDay Day(int day, std::int32_t each, std::int32_t lane = 0, std::int32_t restriction = 0)
{
    // March 2016: the 1st a Tuesday.
    return {"000101", 1, lane, {2016, 3, day}, 60, std::vector<std::int32_t>(24, each), restriction};
}

DesignDay Made(const std::vector<StationDay>& days, const DesignDayRule& rule)
{
    auto made = MakeDesignDay(days, "000101", 1, rule);
    if (const auto* why = std::get_if<std::string>(&made)) {
        ADD_FAILURE() << *why;
        return {};
    }
    return std::get<DesignDay>(made);
}

TEST(DesignDay, MeanAndPercentileRoundedHalfUp)
{
    // Tue 1, Wed 2, Thu 3, Tue 8: 10, 11, 20, 40.
    const std::vector<StationDay> days{Day(1, 10), Day(2, 11), Day(3, 20), Day(8, 40)};
    EXPECT_EQ(Made(days, {}).Demand.Counts[0], 20) << "81 / 4 = 20.25";
    EXPECT_EQ(Made({Day(1, 10), Day(2, 11)}, {}).Demand.Counts[0], 11) << "10.5 rounds up";
    DesignDayRule rule;
    rule.Percentile = 85;
    // Rank 0.85 x 3 = 2.55: 20 + 0.55 x 20 = 31.
    EXPECT_EQ(Made(days, rule).Demand.Counts[0], 31);
    rule.Percentile = 50;
    EXPECT_EQ(Made(days, rule).Demand.Counts[0], 16) << "rank 1.5: 11 + 0.5 x 9 = 15.5, rounded up";
    rule.Percentile = 100;
    EXPECT_EQ(Made(days, rule).Demand.Counts[0], 40);
    const DesignDay made = Made(days, {});
    EXPECT_EQ(made.DaysUsed, (std::vector<CountDate>{{2016, 3, 1}, {2016, 3, 2}, {2016, 3, 3}, {2016, 3, 8}}));
    EXPECT_EQ(made.Demand.IntervalMinutes, 60);
}

TEST(DesignDay, DaysLeftOutByTheRuleAndLanesSummed)
{
    StationDay gap = Day(3, 500);
    gap.Counts[7] = kMissingCount;
    // The 2nd has two lanes and no all-lanes record; the 8th a lane with a gap.
    StationDay laneGap = Day(8, 5, 2);
    laneGap.Counts[0] = kMissingCount;
    const std::vector<StationDay> days{Day(1, 10),     Day(2, 6, 1),       Day(2, 7, 2), gap, Day(4, 1000),
                                       Day(5, 1000),   Day(9, 99, 0, 3),   Day(8, 5, 1), laneGap,
                                       Day(10, 16)};
    DesignDayRule rule;
    rule.Weekdays = 0b0011100;  // Tue to Thu
    rule.SkippedDates = {{2016, 3, 10}};
    const DesignDay made = Made(days, rule);
    EXPECT_EQ(made.DaysUsed, (std::vector<CountDate>{{2016, 3, 1}, {2016, 3, 2}}))
        << "the 3rd and the 8th have a gap, the 9th a restriction, the 10th is skipped";
    EXPECT_EQ(made.Demand.Counts[5], 12) << "(10 + 6 + 7) / 2 = 11.5";

    rule.SkipRestricted = false;
    EXPECT_EQ(Made(days, rule).DaysUsed.size(), 3u);

    rule.Months = 1 << 3;  // April only
    const auto none = MakeDesignDay(days, "000101", 1, rule);
    ASSERT_TRUE(std::holds_alternative<std::string>(none));
    EXPECT_NE(std::get<std::string>(none).find("none of the"), std::string::npos);
    EXPECT_TRUE(std::holds_alternative<std::string>(MakeDesignDay(days, "000101", 5, {})));
}

TEST(DesignDay, EachDayCheckedAsItsOwnDay)
{
    // A closure to 1000 veh/h from 21:00 for 2 h: a day of 900 an hour forms no queue, one of
    // 1200 a queue of 400 vehicles at 23:00.
    const std::vector<StationDay> days{Day(1, 900), Day(2, 1200)};
    const DayClosure closure{2 * 1440 + 21 * 60, 120, 3000, 1000, 0.0};
    const ClosureSite site{1, 7.5};
    const ClosureLimits limits{2000, 0, 0, 0};
    const std::vector<DayVerdict> verdicts = CheckEachDay(days, "000101", 1, {}, closure, site, limits);
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[0].Date, (CountDate{2016, 3, 1}));
    EXPECT_TRUE(verdicts[0].Check.Passes);
    EXPECT_EQ(verdicts[0].Check.LongestQueueVehicles, 0.0);
    EXPECT_FALSE(verdicts[1].Check.Passes) << "400 vehicles take 3000 m";
    EXPECT_DOUBLE_EQ(verdicts[1].Check.LongestQueueVehicles, 400.0);
}

TEST(DesignDay, DescribedInALine)
{
    const std::vector<StationDay> days{Day(1, 10), Day(2, 11), Day(3, 20), Day(8, 40)};
    DesignDayRule rule;
    rule.Weekdays = 0b0011100;
    rule.Percentile = 85;
    EXPECT_EQ(DesignDayDescription("000101", 1, rule, Made(days, rule)),
              "Station 000101 N: the 85th percentile of 4 Tue-Thu days, Mar 2016");
    rule.Weekdays = 0b1000011;
    rule.Percentile = 0;
    DesignDay weekend{{60, {}}, {{2015, 12, 5}, {2016, 1, 3}}};
    EXPECT_EQ(DesignDayDescription("17", 0, rule, weekend), "Station 17 E-W: the mean of 2 Mon, Sat-Sun days, Dec 2015-Jan 2016");
    rule.Weekdays = 0x7F;
    rule.Percentile = 92;
    EXPECT_EQ(DesignDayDescription("17", 9, rule, weekend), "Station 17 N-S: the 92nd percentile of 2 days, Dec 2015-Jan 2016");
    EXPECT_EQ(CountsOfDays(days, "000101", 1, {{2016, 3, 8}, {2016, 3, 1}}).front().Counts[0], 40);
}

TEST(DesignDay, SkippedDatesTypedOrPasted)
{
    const auto dates = ParseDateList("2016-12-25, 2016-12-26;\n2017-01-01\t");
    ASSERT_TRUE(std::holds_alternative<std::vector<CountDate>>(dates));
    EXPECT_EQ(std::get<std::vector<CountDate>>(dates),
              (std::vector<CountDate>{{2016, 12, 25}, {2016, 12, 26}, {2017, 1, 1}}));
    EXPECT_EQ(std::get<std::string>(ParseDateList("2016-12-25 25/12/2016")), "'25/12/2016' is not a date (YYYY-MM-DD)");
    EXPECT_EQ(std::get<std::string>(ParseDateList("2015-02-29")), "'2015-02-29' is not a date (YYYY-MM-DD)");
    EXPECT_TRUE(std::get<std::vector<CountDate>>(ParseDateList("  ")).empty());
}

}  // namespace
}  // namespace zorvanta
