// The waits behind the total delay, as the Total delay tooltip tells them.
#include "QueueWaits.h"
#include "QueueCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorvanta {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectSame(double actual, double expected, const char* what)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
    else
        EXPECT_NEAR(actual, expected, 1e-9 * std::fmax(1.0, std::fabs(expected))) << what;
}

TEST(ComputeWaits, TableOfQueues)
{
    const struct {
        const char* Name;
        QueueInputs Inputs;
        double LongestWait;
        double VehiclesDelayed;
        double AverageWait;  // NaN: nobody waits
    } rows[] = {
        // The vehicle entering at hour 3 finds 1700 ahead, served at 1150 per hour. Every vehicle
        // entering from hour 1 until the queue clears at 55/7 waits: 4000 in the peak, then
        // 800 per hour for 34/7 hours; they share 1700 + 1700 * 34/7 / 2 vehicle-hours.
        {"defaults", cases::kFractionalEndTime, 1700.0 / 1150.0, 4000.0 + 800.0 * 34.0 / 7.0,
         (1700.0 + 850.0 * 34.0 / 7.0) / (4000.0 + 800.0 * 34.0 / 7.0)},
        // A peak of no length builds no queue: nobody waits.
        {"zero duration", {800, 2000, 1150, 0}, 0.0, 0.0, kNaN},
        // Capacity equal to the normal flow: the queue never clears, so its waits have no end.
        {"never clears", cases::kInfiniteEndTime, kNaN, kNaN, kNaN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QueueWaits waits = ComputeWaits(row.Inputs, ComputeQueue(row.Inputs));
        ExpectSame(waits.LongestWait, row.LongestWait, "longest wait");
        ExpectSame(waits.VehiclesDelayed, row.VehiclesDelayed, "vehicles delayed");
        ExpectSame(waits.AverageWait, row.AverageWait, "average wait");
    }
}

}  // namespace
}  // namespace zorvanta
