// The day plan's charts as plain values: the demand as touching bars in vehicles per hour with
// the closure shaded and wrapped past midnight, the curves and the queue on clock hours, the
// closure map, and read-outs that speak clock times.
#include <gtest/gtest.h>

#include "DayPlanCharts.h"

namespace zorvanta {
namespace {

// Hourly demand: the first value is the minutes each count covers, and here 1000 vehicles arrive
// in every hour.
const DayDemand kDay{60, std::vector<std::int32_t>(24, 1000)};
// A closure from 22:00 lasting four hours, so it ends at 02:00 the next day. The capacity is 2000
// while open and 800 while closed, as the readouts below state.
const DayClosure kPastMidnight{22 * 60, 4 * 60, 2000, 800, 0.0};

TEST(DayDemandChart, BarsInVehiclesPerHourAndTheClosureWrappedPastMidnight)
{
    DayDemand quarters{15, std::vector<std::int32_t>(96, 250)};
    // With 15-minute counts, each count of 250 must be scaled up to 1000 vehicles per hour.
    const ChartContents chart = DayDemandChart(quarters, kPastMidnight);
    EXPECT_EQ(chart.YLabel, "Veicoli/h");
    const auto series = [&](const std::string& title) {
        for (const ChartSeries& s : chart.Series)
            if (s.Title == title)
                return s;
        return ChartSeries{};
    };
    const ChartSeries demand = series("Domanda - Demand");
    ASSERT_FALSE(demand.Points.empty());
    EXPECT_NE(demand.Fill, 0u);
    for (const ChartPoint& point : demand.Points)
        EXPECT_TRUE(point.Y == 0.0 || point.Y == 1000.0) << "250 in 15 minutes is 1000 an hour";
    EXPECT_EQ(demand.Points.back().X, 0.0) << "closed back to its start";
    // 22:00 to 02:00: shaded to midnight, and again from 00:00 to 02:00 with no legend line.
    const ChartSeries closure = series("Chiusura - Closure");
    // This titled shading covers only 22:00 to 24:00. The part after midnight is a separate
    // untitled filled series running from 0 to 2.
    ASSERT_EQ(closure.Points.size(), 5u);
    EXPECT_EQ(closure.Points[0].X, 22.0);
    EXPECT_EQ(closure.Points[2].X, 24.0);
    bool wrapped = false;
    for (const ChartSeries& s : chart.Series)
        wrapped = wrapped || (s.Title.empty() && s.Fill != 0 && s.Points[0].X == 0.0 && s.Points[2].X == 2.0);
    EXPECT_TRUE(wrapped);
}

TEST(DayQueueChart, DrawsTheLimitLinesOfTheLimitsApplied)
{
    const std::vector<DayCurvePoint> curves = DayClosureCurves(kDay, kPastMidnight);
    const ClosureSite site{1, 7.5};
    const auto titles = [&](const ClosureLimits& limits) {
        std::vector<std::string> names;
        for (const ChartSeries& series : DayQueueChart(curves, false, site, limits, UnitSystem::Metric).Series)
            names.push_back(series.Title);
        return names;
    };
    // Each ClosureLimits row turns on one limit. Only the queue limit and the long-queue limit add
    // a line; a wait limit adds none.
    EXPECT_EQ(titles({3200, 0, 0, 0}), (std::vector<std::string>{"Coda - Queue", "Massima - Longest allowed"})) << "the queue limit only";
    EXPECT_EQ(titles({0, 20, 0, 0}), (std::vector<std::string>{"Coda - Queue"})) << "a wait limit draws no line";
    EXPECT_EQ(titles({0, 0, 1600, 2}), (std::vector<std::string>{"Coda - Queue", "Lunga - Long queue"}));
    // An empty chart must hide its legend rather than show an empty box.
    EXPECT_FALSE(DayQueueChart({}, false, site, {3200, 0, 0, 0}, UnitSystem::Metric).LegendVisible) << "no empty legend box";
    EXPECT_FALSE(DayCurvesChart({}, false).LegendVisible);
    EXPECT_FALSE(DayDemandChart(DayDemand{60, {}}, kPastMidnight).LegendVisible);
    EXPECT_TRUE(DayQueueChart(curves, false, site, {3200, 0, 0, 0}, UnitSystem::Metric).LegendVisible);
    // Its line stands at the limit, across the whole queue.
    const ChartSeries limit = DayQueueChart(curves, false, site, {3200, 0, 0, 0}, UnitSystem::Metric).Series[1];
    EXPECT_EQ(limit.Points.front().Y, 3200.0);
    EXPECT_EQ(limit.Points.back().Y, 3200.0);
    // In US customary units the chart reads feet, the limit with it.
    const ChartContents feet = DayQueueChart(curves, false, site, {3200, 0, 0, 0}, UnitSystem::UsCustomary);
    EXPECT_EQ(feet.YLabel, "Piedi - Feet");
    // The limit line is converted along with the axis: 3200 m divided by 0.3048 m per foot.
    EXPECT_DOUBLE_EQ(feet.Series[1].Points.front().Y, 3200.0 / 0.3048);
}

TEST(DayPlanCharts, SeriesNamedInBothLanguagesOnAClockAxisWithTheLegendBelow)
{
    const std::vector<DayCurvePoint> curves = DayClosureCurves(kDay, kPastMidnight);
    const ClosureSite site{1, 7.5};
    for (const ChartContents& chart : {DayDemandChart(kDay, kPastMidnight, {kDay}), DayCurvesChart(curves, false),
                                       DayQueueChart(curves, false, site, {3200, 0, 1600, 2}, UnitSystem::Metric)}) {
        EXPECT_TRUE(chart.XClockHours) << chart.Title;
        EXPECT_TRUE(chart.LegendBelow) << chart.Title << ": the plot keeps the chart's width";
        for (const ChartSeries& series : chart.Series)
            EXPECT_TRUE(series.Title.empty() || series.Title.find(" - ") != std::string::npos) << series.Title;
    }
    EXPECT_TRUE(ClosureMapChart(ClosureWindows(kDay, kPastMidnight, site, {3200, 0, 0, 0}), kPastMidnight).XClockHours);
}

TEST(DayPlanReadouts, SpeakClockTimes)
{
    // Hour 23.5 falls in the count for 23:00 to 24:00, which lies inside the closure, so the
    // capacity shown is the closed 800.
    const std::optional<HoverReadout> demand = DayDemandReadout(kDay, kPastMidnight, 23.5);
    ASSERT_TRUE(demand.has_value());
    EXPECT_EQ(demand->Lines[0], "23:00 to 00:00 +1 day: 1000 vehicles");
    EXPECT_EQ(demand->Lines[1], "Demand 1000 veh/h, capacity 800 veh/h (closed)");
    EXPECT_EQ(DayDemandReadout(kDay, kPastMidnight, 12.0)->Lines[1], "Demand 1000 veh/h, capacity 2000 veh/h");
    EXPECT_EQ(DayDemandReadout(kDay, kPastMidnight, 1.0)->Lines[1], "Demand 1000 veh/h, capacity 800 veh/h (closed)")
        << "the closure wrapped past midnight";
    // 24.5 is past the last hourly count, so there is nothing to read.
    EXPECT_FALSE(DayDemandReadout(kDay, kPastMidnight, 24.5).has_value());

    // 4 hours at 200 over: 800 vehicles, gone 48 minutes after 02:00.
    const std::vector<DayCurvePoint> curves = DayClosureCurves(kDay, kPastMidnight);
    // At midnight, two hours into the closure, 2 × 1000 = 2000 vehicles have arrived and 2 × 800 =
    // 1600 have left, a queue of 400. The comma separator is applied to every number.
    const std::optional<HoverReadout> atMidnight = DayCurvesReadout(curves, false, 24.0, ',');
    ASSERT_TRUE(atMidnight.has_value());
    EXPECT_EQ(atMidnight->Lines[0], "Time 00:00 +1 day");
    EXPECT_EQ(atMidnight->Lines[1], "Arrived 2000,0, left 1600,0");
    EXPECT_EQ(atMidnight->Lines[2], "Queue 400,0 vehicles");
    EXPECT_EQ(atMidnight->Markers.size(), 2u);
    // 800 vehicles × 7.5 m / 2 lanes gives 3000 m, and 3000 / 0.3048 rounds to 9843 ft.
    EXPECT_EQ(DayQueueReadout(curves, false, {2, 7.5}, UnitSystem::Metric, 26.0)->Lines[1], "Queue 3000 m") << "800 vehicles in 2 lanes";
    EXPECT_EQ(DayQueueReadout(curves, false, {2, 7.5}, UnitSystem::UsCustomary, 26.0)->Lines[1], "Queue 9843 ft");
    // After 02:00 the queue of 800 drains at 2000 - 1000 = 1000 an hour, so it is gone by 02:48,
    // hour 26.8, and hour 27 lies beyond it.
    EXPECT_FALSE(DayCurvesReadout(curves, false, 27.0, '.').has_value()) << "past 02:48 the analysis has ended";

    // A queue limit of 3000 m with 2 lanes of 7.5 m allows 800 vehicles, the same queue as above.
    const ClosureWindows windows(kDay, kPastMidnight, {2, 7.5}, {3000, 0, 0, 0});
    const ChartContents map = ClosureMapChart(windows, kPastMidnight);
    // The longest closures, the closure's own duration across the day and its start.
    ASSERT_EQ(map.Series.size(), 3u);
    EXPECT_EQ(map.Series[1].Points.front().Y, kPastMidnight.DurationMinutes / 60.0);
    EXPECT_EQ(map.Series[1].Points.back().X, 24.0);
    EXPECT_EQ(map.Series[2].Points.front().X, kPastMidnight.StartMinute / 60.0);
    EXPECT_TRUE(map.XTicks.empty()) << "a day's hours need no names";
    EXPECT_TRUE(ClosureMapChart(ClosureWindows{}, kPastMidnight).Series.empty()) << "nothing marked on an empty map";
    // Seven copies of the day make a week of 168 hourly counts.
    DayDemand week{60, {}};
    for (int day = 0; day < 7; ++day)
        week.Counts.insert(week.Counts.end(), kDay.Counts.begin(), kDay.Counts.end());
    const ChartContents weekMap = ClosureMapChart(ClosureWindows(week, kPastMidnight, {2, 7.5}, {3000, 0, 0, 0}),
                                                  kPastMidnight);
    ASSERT_EQ(weekMap.XTicks.size(), 7u);
    // The ticks stand 24 hours apart, so the third, "Wed", is at 48.
    EXPECT_EQ(weekMap.XTicks[2].X, 48.0);
    EXPECT_EQ(weekMap.XTicks[2].Label, "Wed");
    EXPECT_TRUE(weekMap.XClockWeek);
    EXPECT_EQ(DayCurvesReadout(curves, true, 24.0, '.')->Lines[0], "Time Tue 00:00") << "a week names the day";
    // 24 × 4 + 7.5 = 103.5 is Friday 07:30, inside the count for 07:00 to 08:00.
    EXPECT_EQ(DayDemandReadout(week, kPastMidnight, 24 * 4 + 7.5)->Lines[0], "Fri 07:00 to Fri 08:00: 1000 vehicles");
    // The six extra series are the lines where days two to seven begin.
    EXPECT_EQ(weekMap.Series.size(), 3u + 6u) << "a line where each day after the first begins";
    const std::optional<HoverReadout> at22 = ClosureMapReadout(windows, 22.5);
    ASSERT_TRUE(at22.has_value());
    EXPECT_EQ(at22->Lines[0], "Start 22:00");
    EXPECT_EQ(at22->Lines[1], "Longest closure 4:00 h") << "3000 m is 800 vehicles: 4 hours at 200 over";
}

}  // namespace
}  // namespace zorvanta
