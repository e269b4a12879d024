// The order a curve stores its points in, which the chart draws and the read-out reads.
#include "DiagramCurves.h"
#include "QueueCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zorvanta {
namespace {

// Infinite and NaN times check where the order puts points at and beyond the ends of the real
// line.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN == NaN is false, so a plain comparison would fail every row that stores a NaN time; matching
// NaNs count as equal here, and all other values must match exactly.
bool SamePoints(const std::vector<DiagramPoint>& actual, const std::vector<DiagramPoint>& expected)
{
    const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    if (actual.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!same(actual[i].Time, expected[i].Time) || !same(actual[i].Vehicles, expected[i].Vehicles))
            return false;
    return true;
}

// Each row adds its points one by one to an empty curve. Per the rows, a new point goes after the
// last stored point whose time is earlier or equal, and before the first point if there is none. A
// NaN time compares as neither, so an added NaN point lands first and a stored NaN point stays
// behind every later one.
TEST(InsertInTimeOrder, PlacesAfterTheLastPointOfEarlierOrEqualTime)
{
    const struct {
        const char* Name;
        std::vector<DiagramPoint> Added;
        std::vector<DiagramPoint> Stored;
    } rows[] = {
        {"ascending", {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
        {"an earlier time moves before", {{0, 0}, {3, 3}, {2, 2}}, {{0, 0}, {2, 2}, {3, 3}}},
        {"equal times keep the order added", {{1, 10}, {1, 20}, {0, 0}, {1, 30}}, {{0, 0}, {1, 10}, {1, 20}, {1, 30}}},
        {"a NaN time is never after anything", {{0, 0}, {1, 1}, {kNaN, 5}}, {{kNaN, 5}, {0, 0}, {1, 1}}},
        {"a stored NaN time is never before anything", {{kNaN, 5}, {2, 2}, {1, 1}}, {{1, 1}, {2, 2}, {kNaN, 5}}},
        {"minus infinity goes first", {{0, 0}, {-kInf, 1}}, {{-kInf, 1}, {0, 0}}},
        {"plus infinity goes last", {{kInf, 1}, {0, 0}}, {{0, 0}, {kInf, 1}}},
    };
    for (const auto& row : rows) {
        std::vector<DiagramPoint> curve;
        for (const DiagramPoint& point : row.Added)
            InsertInTimeOrder(curve, point);
        EXPECT_TRUE(SamePoints(curve, row.Stored)) << row.Name;
    }
}

// The points give the rates: entering 800 in hour 1 and 4000 more by hour 3, leaving 2300 over
// those two hours (1150/h). The 1700 queued at hour 3 clears at 350/h, so the end time is 3 +
// 1700/350 = 55/7.
TEST(CumulativeCurves, GrowApartThroughThePeakAndMeetWhereTheQueueClears)
{
    const QueueInputs inputs = cases::kFractionalEndTime;
    const QueueResults results = ComputeQueue(inputs);
    const DiagramCurves curves = CumulativeCurves(inputs, results);
    // An assertion rather than an expectation, because `end` below is built from this end time.
    ASSERT_NEAR(results.EndTime, 55.0 / 7.0, 1e-12);
    // Both curves end at the same point: 4800 + 800·34/7 and 3100 + 1150·34/7 are both about
    // 8685.7.
    const DiagramPoint end{results.EndTime, 4800 + 800 * (results.EndTime - 3)};
    EXPECT_TRUE(SamePoints(curves.Entering, {{0, 0}, {1, 800}, {3, 4800}, end}));
    EXPECT_TRUE(SamePoints(curves.Leaving, {{0, 0}, {1, 800}, {3, 3100}, end}));
}

TEST(CumulativeCurves, StoreAPeakBeforeHourOneFirst)
{
    // A negative duration ends the peak before hour 1, and the queue clears earlier still.
    const QueueInputs inputs{800, 2000, 1150, -2};
    // A duration of −2 puts the peak time at −1 and the end time near −5.86, so points added at 0,
    // 1, −1 and the end time must be sorted back into order.
    const DiagramCurves curves = CumulativeCurves(inputs, ComputeQueue(inputs));
    for (const auto* curve : {&curves.Entering, &curves.Leaving}) {
        ASSERT_EQ(curve->size(), 4u);
        for (std::size_t i = 1; i < curve->size(); ++i)
            EXPECT_LE((*curve)[i - 1].Time, (*curve)[i].Time) << "point " << i;
        // Hour 1 is the latest of the four times, so it must come last.
        EXPECT_EQ(curve->back().Time, 1.0);
    }
}

}  // namespace
}  // namespace zorvanta
