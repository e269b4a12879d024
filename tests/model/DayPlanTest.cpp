// A lane closure in a day of counts: the queue's regimes measured exactly on the curves, each
// limit at its edge, the longest passing closure found by bisection, and the closure windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "DayPlan.h"

namespace zorvanta {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr ClosureLimits kNoLimits{0, 0, 0, 0};
const ClosureSite kSite{1, 7.5};

/// A day of hourly counts, the same every hour.
DayDemand FlatDay(std::int32_t perHour) { return {60, std::vector<std::int32_t>(24, perHour)}; }

struct RegimeCase {
    const char* Name;
    DayDemand Demand;
    DayClosure Closure;
    double LongestQueueVehicles;
    double LongestWaitMinutes;
    double TotalDelayVehicleHours;
    double ClearedAtMinute;
};

TEST(DayClosure, RegimesMeasuredOnTheCurves)
{
    DayDemand evening = FlatDay(1000);
    evening.Counts[23] = 3000;  // the last hour of the day is busy, and the next day starts quiet
    const std::vector<RegimeCase> cases = {
        {"no queue: the lanes left open carry the flow", FlatDay(1000), {600, 120, 2000, 1200, 0.0}, 0, 0, 0, 720},
        // 200 an hour more than the closure lets through for 2 hours: 400 vehicles, gone 24
        // minutes after the lanes reopen; the vehicle arriving at 11:36 waits longest, 24 min.
        {"a queue carried over several intervals", FlatDay(1000), {600, 120, 2000, 800, 0.0}, 400, 24, 480, 744},
        {"a queue crossing midnight", FlatDay(1000), {1380, 120, 2000, 800, 0.0}, 400, 24, 480, 1524},
        // Nothing passes for an hour: the first vehicle waits the whole hour.
        {"a full closure", FlatDay(1000), {600, 60, 2000, 0, 0.0}, 1000, 60, 1000, 720},
        // 23:00 to 01:00 at 1000 an hour: the busy hour builds 2000, which stands through the
        // quiet first hour of the next day and drains once all lanes open.
        {"the day repeats past its last interval", evening, {1380, 120, 2000, 1000, 0.0}, 2000, 90, 5000, 1620},
        // Without a drop the open road drains 100 an hour: 200 vehicles in 2 hours.
        {"no capacity drop", FlatDay(1000), {600, 60, 1100, 800, 0.0}, 200, 12, 300, 780},
        {"a queue that never clears", FlatDay(1000), {600, 60, 900, 800, 0.0}, kInfinity, kInfinity, kInfinity,
         kInfinity},
        // A standing queue leaves at 80 % of 1100, below the 1000 arriving: it never clears.
        {"a capacity drop keeps the queue", FlatDay(1000), {600, 60, 1100, 800, 0.2}, kInfinity, kInfinity,
         kInfinity, kInfinity},
        {"a closure of no minutes measures nothing", FlatDay(5000), {600, 0, 2000, 0, 0.5}, 0, 0, 0, 600},
    };
    for (const RegimeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(ValidateDay(c.Demand, c.Closure, kSite), std::nullopt);
        const DayCheck check = CheckDayClosure(c.Demand, c.Closure, kSite, kNoLimits);
        // Exact up to the rounding of the sums: infinities exactly.
        const auto expectClose = [](double actual, double expected, const char* what) {
            if (std::isinf(expected))
                EXPECT_EQ(actual, expected) << what;
            else
                EXPECT_NEAR(actual, expected, 1e-12 * (1.0 + expected)) << what;
        };
        expectClose(check.LongestQueueVehicles, c.LongestQueueVehicles, "longest queue");
        expectClose(check.LongestQueueMetres, c.LongestQueueVehicles * 7.5, "its metres");
        expectClose(check.LongestWaitMinutes, c.LongestWaitMinutes, "longest wait");
        expectClose(check.TotalDelayVehicleHours, c.TotalDelayVehicleHours, "total delay");
        expectClose(check.ClearedAtMinute, c.ClearedAtMinute, "cleared at");
        EXPECT_EQ(check.HoursOverLongQueue, 0.0) << "no long-queue rule applied";
        EXPECT_TRUE(check.Passes) << "no limit applied";
    }
}

TEST(DayClosure, CurvesStartAtTheClosureAndMeetWhereTheQueueClears)
{
    const std::vector<DayCurvePoint> curves = DayClosureCurves(FlatDay(1000), {600, 120, 2000, 800, 0.0});
    ASSERT_GE(curves.size(), 3u);
    EXPECT_EQ(curves.front().Minute, 600);
    EXPECT_EQ(curves.front().Arrived, 0);
    EXPECT_DOUBLE_EQ(curves.back().Minute, 744);
    EXPECT_DOUBLE_EQ(curves.back().Arrived, curves.back().Departed);
    for (std::size_t i = 1; i < curves.size(); ++i) {
        EXPECT_GE(curves[i].Minute, curves[i - 1].Minute);
        EXPECT_LE(curves[i].Departed, curves[i].Arrived + 1e-9);
    }
}

/// The measures read off the curves the closure's queue is followed along, the slow way: the
/// queue at each breakpoint, the area step by step, and the wait as the longest horizontal
/// distance between the curves at every height either bends at, vehicles just below and just
/// above it.
DayCheck MeasuredOnTheCurves(const std::vector<DayCurvePoint>& curves, const ClosureSite& site, double longQueueMetres)
{
    DayCheck check{};
    const double metresPerVehicle = site.MetresPerVehicle / site.Lanes;
    const auto reached = [&](double level, bool arrived, bool beyond) {
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const double height = arrived ? curves[i].Arrived : curves[i].Departed;
            if (beyond ? height > level : height >= level) {
                if (i == 0)
                    return curves[0].Minute;
                const double before = arrived ? curves[i - 1].Arrived : curves[i - 1].Departed;
                if (beyond)  // the last minute at the level: where the step that leaves it begins
                    return before == level ? curves[i - 1].Minute : curves[i - 1].Minute +
                        (level - before) / (height - before) * (curves[i].Minute - curves[i - 1].Minute);
                return curves[i - 1].Minute + (level - before) / (height - before) * (curves[i].Minute - curves[i - 1].Minute);
            }
        }
        return curves.back().Minute;
    };
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const double queue = curves[i].Arrived - curves[i].Departed;
        check.LongestQueueVehicles = std::max(check.LongestQueueVehicles, queue);
        for (const double level : {curves[i].Arrived, curves[i].Departed}) {
            check.LongestWaitMinutes = std::max({check.LongestWaitMinutes, reached(level, false, false) - reached(level, true, false),
                                                 reached(level, false, true) - reached(level, true, true)});
        }
        if (i == 0)
            continue;
        const double before = curves[i - 1].Arrived - curves[i - 1].Departed;
        const double step = curves[i].Minute - curves[i - 1].Minute;
        check.TotalDelayVehicleHours += (before + queue) / 2 * step / 60;
        const double above0 = before * metresPerVehicle - longQueueMetres;
        const double above1 = queue * metresPerVehicle - longQueueMetres;
        if (above0 > 0 && above1 > 0)
            check.HoursOverLongQueue += step / 60;
        else if (above0 > 0 || above1 > 0)
            check.HoursOverLongQueue += step * std::max(above0, above1) / std::fabs(above1 - above0) / 60;
    }
    check.LongestQueueMetres = check.LongestQueueVehicles * metresPerVehicle;
    check.ClearedAtMinute = curves.back().Minute;
    return check;
}

// The check measures the queue from the counts without following it to the end: over random
// days, closures and drops it finds what the followed curves show.
TEST(DayClosure, MeasuresAgreeWithTheFollowedCurves)
{
    std::mt19937 random(1213);
    const std::int32_t intervals[] = {10, 15, 20, 30, 60};
    const auto uniform = [&random](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    int queued = 0;
    for (int trial = 0; trial < 300; ++trial) {
        DayDemand demand{intervals[uniform(0, 4)], {}};
        const std::int32_t perHour = uniform(100, 3000);
        for (std::int32_t minute = 0; minute < kMinutesPerDay; minute += demand.IntervalMinutes)
            demand.Counts.push_back(uniform(0, 1) * uniform(0, perHour) * demand.IntervalMinutes / 60);
        const std::int32_t open = uniform(perHour / 2, 4000);
        const DayClosure closure{uniform(0, kMinutesPerDay - 1), uniform(0, 600), open, uniform(0, open),
                                 uniform(0, 4) * 0.05};
        const ClosureSite site{uniform(1, 3), 7.5};
        const ClosureLimits limits{0, 0, uniform(100, 2000) * 1.0, 1};
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_EQ(ValidateDay(demand, closure, site), std::nullopt);
        const DayCheck check = CheckDayClosure(demand, closure, site, limits);
        const std::vector<DayCurvePoint> curves = DayClosureCurves(demand, closure);
        if (std::isinf(check.ClearedAtMinute)) {
            EXPECT_GT(curves.back().Minute - closure.StartMinute, kDayAnalysisMinutes - 1) << "it never clears";
            continue;
        }
        const DayCheck expected = MeasuredOnTheCurves(curves, site, limits.LongQueueMetres);
        queued += expected.LongestQueueVehicles > 0;
        const auto near = [](double actual, double wanted) { return std::fabs(actual - wanted) <= 1e-9 * (1 + std::fabs(wanted)); };
        EXPECT_PRED2(near, check.LongestQueueVehicles, expected.LongestQueueVehicles);
        EXPECT_PRED2(near, check.LongestQueueMetres, expected.LongestQueueMetres);
        EXPECT_PRED2(near, check.LongestWaitMinutes, expected.LongestWaitMinutes);
        EXPECT_PRED2(near, check.TotalDelayVehicleHours, expected.TotalDelayVehicleHours);
        EXPECT_PRED2(near, check.HoursOverLongQueue, expected.HoursOverLongQueue);
        EXPECT_PRED2(near, check.ClearedAtMinute, expected.ClearedAtMinute);
    }
    EXPECT_GT(queued, 100) << "most closures build a queue";
}

// Each limit met at exact equality, exceeded one step below: 400 vehicles (3000 m), a 24-minute
// wait, and 1.2 hours above 1500 m.
TEST(DayClosure, EachLimitMeetsAtItsMeasureAndFailsBelowIt)
{
    const DayDemand demand = FlatDay(1000);
    const DayClosure closure{600, 120, 2000, 800, 0.0};
    const ClosureLimits atEdge{3000, 24, 1500, 1.2};
    const DayCheck check = CheckDayClosure(demand, closure, kSite, atEdge);
    EXPECT_DOUBLE_EQ(check.HoursOverLongQueue, 1.2);
    ClosureLimits exact{check.LongestQueueMetres, check.LongestWaitMinutes, 1500, check.HoursOverLongQueue};
    EXPECT_TRUE(CheckDayClosure(demand, closure, kSite, exact).Passes);
    for (double ClosureLimits::*limit :
         {&ClosureLimits::MaxQueueMetres, &ClosureLimits::MaxWaitMinutes, &ClosureLimits::LongQueueHours}) {
        // A millionth is far past the rounding a limit allows and far below any real difference.
        ClosureLimits tighter = exact;
        tighter.*limit = exact.*limit * (1.0 - 1e-6);
        EXPECT_FALSE(CheckDayClosure(demand, closure, kSite, tighter).Passes);
    }
    // A queue that never clears fails any limit, and passes only when none is applied.
    const DayClosure endless{600, 60, 900, 800, 0.0};
    EXPECT_FALSE(CheckDayClosure(demand, endless, kSite, {1e9, 0, 0, 0}).Passes);
    const DayCheck withRule = CheckDayClosure(demand, endless, kSite, {0, 0, 1e9, 1e9});
    EXPECT_EQ(withRule.HoursOverLongQueue, kInfinity);
    EXPECT_FALSE(withRule.Passes);
}

struct AtLimitCase {
    const char* Name;
    DayDemand Demand;
    DayClosure Closure;  ///< its duration takes the measure exactly to the limit
    ClosureSite Site;
    ClosureLimits Limits;
};

/// Counts of `perHour` vehicles an hour in intervals of `interval` minutes.
DayDemand FlatDayIn(std::int32_t interval, std::int32_t perHour)
{
    return {interval, std::vector<std::int32_t>(static_cast<std::size_t>(kMinutesPerDay / interval),
                                                perHour * interval / 60)};
}

TEST(DayClosure, AMeasureEqualToItsLimitByHandMeetsItAndOneMinuteMoreDoesNot)
{
    const std::vector<AtLimitCase> cases = {
        // 1000 arrive, 800 leave: the vehicle arriving 80 minutes in leaves at 1:40, as the lanes
        // reopen: it waits 0.2 x 100 = 20 minutes.
        {"wait, hourly counts", FlatDayIn(60, 1000), {1380, 100, 3600, 800, 0.0}, {1, 7.5}, {0, 20, 0, 0}},
        // 200 an hour for 1:40 is 333 1/3 vehicles, 7.5 m each in two lanes: 1250 m.
        {"queue length, hourly counts", FlatDayIn(60, 1000), {1380, 100, 3600, 800, 0.0}, {2, 7.5}, {1250, 0, 0, 0}},
        // 600 an hour for an hour, cleared at 600 an hour: above 300 vehicles (2250 m) from 0:30 to 1:30.
        {"long queue, hourly counts", FlatDayIn(60, 1000), {600, 60, 1600, 400, 0.0}, {1, 7.5}, {0, 0, 2250, 1}},
        // 900 an hour through the closure, 810 with a 10 % drop, against 1000 arriving: the vehicle
        // arriving at 0.81 of the closure leaves as it ends, after 0.19 x 100 = 19 minutes.
        {"wait, 15-minute counts and a drop", FlatDayIn(15, 1000), {420, 100, 2000, 900, 0.1}, {1, 6}, {0, 19, 0, 0}},
        // 190 an hour for 1:40 is 316 2/3 vehicles, 6 m each: 1900 m.
        {"queue length, 15-minute counts and a drop", FlatDayIn(15, 1000), {420, 100, 2000, 900, 0.1}, {1, 6},
         {1900, 0, 0, 0}},
        // For 2 hours the queue grows by 190 an hour to 380, then falls by 800 an hour (1800
        // leave): above 190 (1140 m) from 1:00 to 2:14.25, 1.2375 hours.
        {"long queue, 15-minute counts and a drop", FlatDayIn(15, 1000), {420, 120, 2000, 900, 0.1}, {1, 6},
         {0, 0, 1140, 1.2375}},
    };
    for (const AtLimitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(ValidateDay(c.Demand, c.Closure, c.Site), std::nullopt);
        EXPECT_TRUE(CheckDayClosure(c.Demand, c.Closure, c.Site, c.Limits).Passes);
        DayClosure longer = c.Closure;
        ++longer.DurationMinutes;
        EXPECT_FALSE(CheckDayClosure(c.Demand, longer, c.Site, c.Limits).Passes);
        EXPECT_EQ(LongestPassingDayClosure(c.Demand, c.Closure, c.Site, c.Limits), c.Closure.DurationMinutes);
        const ClosureWindows windows(c.Demand, c.Closure, c.Site, c.Limits);
        const auto step = static_cast<std::size_t>(c.Closure.StartMinute / windows.StepMinutes);
        EXPECT_EQ(windows.LongestPassingMinutes.at(step), c.Closure.DurationMinutes);
        EXPECT_NE(std::find(windows.PermittedStarts.begin(), windows.PermittedStarts.end(), c.Closure.StartMinute),
                  windows.PermittedStarts.end());
    }
}

TEST(DayClosure, ValidationNamesTheFirstFieldOutOfRange)
{
    const DayDemand day = FlatDay(1000);
    const DayClosure closure{600, 120, 2000, 800, 0.1};
    struct Case {
        const char* Starts;
        DayDemand Demand;
        DayClosure Closure;
        ClosureSite Site;
    };
    DayDemand negative = day;
    negative.Counts[7] = -1;
    DayDemand tooMany = day;
    tooMany.Counts[3] = 1000001;
    const std::vector<Case> cases = {
        {"Interval:", {7, std::vector<std::int32_t>(24, 0)}, closure, kSite},
        {"Counts: 23 values", {60, std::vector<std::int32_t>(23, 0)}, closure, kSite},
        {"Counts: 25 values", {60, std::vector<std::int32_t>(25, 0)}, closure, kSite},
        {"Count 8: -1", negative, closure, kSite},
        {"Count 4: 1000001", tooMany, closure, kSite},
        {"Start:", day, {1440, 120, 2000, 800, 0.1}, kSite},
        {"Start:", day, {-1, 120, 2000, 800, 0.1}, kSite},
        {"Duration:", day, {600, 10081, 2000, 800, 0.1}, kSite},
        {"Open capacity:", day, {600, 120, 0, 0, 0.1}, kSite},
        {"Closure capacity:", day, {600, 120, 2000, 2001, 0.1}, kSite},
        {"Capacity drop:", day, {600, 120, 2000, 800, 0.51}, kSite},
        {"Capacity drop:", day, {600, 120, 2000, 800, std::nan("")}, kSite},
        {"Lanes:", day, closure, {0, 7.5}},
        {"Metres per vehicle:", day, closure, {1, kInfinity}},
        {"Metres per vehicle:", day, closure, {1, 0.0}},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> error = ValidateDay(c.Demand, c.Closure, c.Site);
        ASSERT_TRUE(error.has_value()) << c.Starts;
        EXPECT_EQ(error->rfind(c.Starts, 0), 0u) << *error;
    }
    EXPECT_EQ(ValidateDay({15, std::vector<std::int32_t>(672, 1000000)}, {10079, 10080, 1, 0, 0.5}, kSite),
              std::nullopt)
        << "a week of 15-minute counts at its edges";
}

// The longest passing duration passes and one minute more fails, over many random days.
TEST(DayClosure, LongestPassingDurationIsExactToTheMinute)
{
    std::mt19937 random(20261213);
    const std::int32_t intervals[] = {5, 10, 15, 20, 30, 60};
    const auto uniform = [&random](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    int bounded = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        DayDemand demand{intervals[uniform(0, 5)], {}};
        const std::int32_t perHour = uniform(100, 3000);
        for (std::int32_t minute = 0; minute < kMinutesPerDay; minute += demand.IntervalMinutes)
            demand.Counts.push_back(uniform(0, perHour) * demand.IntervalMinutes / 60);
        const std::int32_t open = uniform(1, 4000);
        DayClosure closure{uniform(0, kMinutesPerDay - 1), 0, open, uniform(0, open),
                           uniform(0, 20) / 100.0};
        const ClosureSite site{uniform(1, 3), uniform(50, 90) / 10.0};
        const ClosureLimits limits{uniform(0, 1) * uniform(100, 5000) * 1.0, uniform(0, 1) * uniform(5, 60) * 1.0,
                                   uniform(0, 1) * uniform(100, 3000) * 1.0, uniform(1, 4) * 0.5};
        ASSERT_EQ(ValidateDay(demand, closure, site), std::nullopt);
        const std::int32_t longest = LongestPassingDayClosure(demand, closure, site, limits);
        ASSERT_GE(longest, 0);
        ASSERT_LE(longest, kMinutesPerWeek);
        closure.DurationMinutes = longest;
        EXPECT_TRUE(CheckDayClosure(demand, closure, site, limits).Passes) << "trial " << trial;
        if (longest < kMinutesPerWeek) {
            ++bounded;
            closure.DurationMinutes = longest + 1;
            EXPECT_FALSE(CheckDayClosure(demand, closure, site, limits).Passes) << "trial " << trial;
        }
    }
    EXPECT_GT(bounded, 200) << "the random days bind the limits often enough to test something";
}

TEST(ClosureWindows, EveryStartsLongestClosureAndTheLeastDelayStart)
{
    // A quiet night, a busy day: 400 an hour from 22:00 to 06:00, 1800 otherwise.
    DayDemand day = FlatDay(1800);
    for (int hour : {22, 23, 0, 1, 2, 3, 4, 5})
        day.Counts[static_cast<std::size_t>(hour)] = 400;
    const DayClosure closure{0, 240, 2000, 1000, 0.0};
    const ClosureLimits limits{1000, 0, 0, 0};  // at most 1000 m: 133 vehicles in one lane
    const ClosureWindows windows(day, closure, kSite, limits);
    ASSERT_EQ(windows.StepMinutes, 60);
    ASSERT_EQ(windows.LongestPassingMinutes.size(), 24u);
    for (std::size_t hour = 0; hour < 24; ++hour) {
        DayClosure from = closure;
        from.StartMinute = static_cast<std::int32_t>(hour * 60);
        EXPECT_EQ(windows.LongestPassingMinutes[hour], LongestPassingDayClosure(day, from, kSite, limits)) << hour;
    }
    // Four hours fit from 22:00 to 02:00 starts: the night carries them with no queue.
    EXPECT_EQ(windows.PermittedStarts, (std::vector<std::int32_t>{0, 60, 120, 1320, 1380}));
    ASSERT_TRUE(windows.LeastDelayStart.has_value());
    EXPECT_EQ(*windows.LeastDelayStart, 0) << "no delay anywhere: the earliest start";
    EXPECT_EQ(windows.LeastDelayVehicleHours, 0.0);
    EXPECT_GE(windows.LongestPassingMinutes[12], 0);
    EXPECT_LT(windows.LongestPassingMinutes[12], 60) << "at noon the queue passes 1000 m within the hour";
}

}  // namespace
}  // namespace zorvanta
