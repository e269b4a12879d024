// The lane closure check: its measures and verdict in each regime and for each limit, and the
// three inverses, exact on named cases and, over random inputs, passing where their neighbour fails.
#include "ClosureCheck.h"
#include "QueueCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace zorvanta {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

constexpr double kLargestQueue = static_cast<double>(std::int64_t{kMax32} * (kMax32 - 1));

constexpr ClosureSite kTwoLanes{2, 7.5};
constexpr ClosureLimits kNoLimits{0, 0, 0, 0};
// The "2 miles and 20 minutes" guide, in metres.
constexpr ClosureLimits kQueueAndWait{3200, 20, 0, 0};

struct CheckRow {
    const char* name;
    QueueInputs in;
    ClosureSite site;
    ClosureLimits limits;
    ClosureCheck expected;
};

const std::vector<CheckRow> kCheckRows = {
    // Q = 2000 vehicles: 2000 x 7.5 / 2 m, 2000 / 1000 x 60 min.
    {"DefaultsExceedBoth", cases::kDefaults, kTwoLanes, kQueueAndWait, {2000, 7500, 120, 0, false}},
    {"MeasuresEqualToTheirLimitsPass", cases::kDefaults, kTwoLanes, {7500, 120, 0, 0}, {2000, 7500, 120, 0, true}},
    // 25 vehicles served at 3 an hour wait 500 minutes, which 25 / 3 x 60 rounds to 500.00000000000006.
    {"WaitEqualToItsLimitWhateverTheRounding", {0, 28, 3, 1}, {1, 7.5}, {0, 500, 0, 0}, {25, 187.5, 25.0 / 3 * 60, 0, true}},
    {"QueueJustOverItsLimit", cases::kDefaults, kTwoLanes, {7499.999, 0, 0, 0}, {2000, 7500, 120, 0, false}},
    {"WaitJustOverItsLimit", cases::kDefaults, kTwoLanes, {0, 119.999, 0, 0}, {2000, 7500, 120, 0, false}},
    {"NoLimitAppliedPasses", cases::kDefaults, kTwoLanes, kNoLimits, {2000, 7500, 120, 0, true}},
    {"NonFiniteOrNegativeLimitsAreNotApplied", cases::kDefaults, kTwoLanes, {kInf, kNaN, -5, 10},
     {2000, 7500, 120, 0, true}},
    // One lane, 750 m = 100 vehicles: over it for 1900 / 1000 + 1900 / 200 hours.
    {"LongQueueRuleMet", cases::kDefaults, {1, 7.5}, {0, 0, 750, 11.4}, {2000, 15000, 120, 1.9 + 9.5, true}},
    {"LongQueueRuleExceeded", cases::kDefaults, {1, 7.5}, {0, 0, 750, 11}, {2000, 15000, 120, 1.9 + 9.5, false}},
    {"QueueNeverLongerThanTheLongLength", cases::kDefaults, {1, 7.5}, {0, 0, 20000, 1}, {2000, 15000, 120, 0, true}},
    {"LongQueueRuleNeedsBothValues", cases::kDefaults, {1, 7.5}, {0, 0, 750, 0}, {2000, 15000, 120, 0, true}},
    {"NoQueuePeakBelowCapacity", {800, 900, 1000, 2}, kTwoLanes, kQueueAndWait, {0, 0, 0, 0, true}},
    {"NoQueuePeakEqualToCapacity", {800, 1000, 1000, 2}, kTwoLanes, kQueueAndWait, {0, 0, 0, 0, true}},
    {"NoQueueZeroDuration", {800, 2000, 1000, 0}, kTwoLanes, kQueueAndWait, {0, 0, 0, 0, true}},
    {"NoQueueNegativeDuration", {800, 2000, 1000, -3}, kTwoLanes, kQueueAndWait, {0, 0, 0, 0, true}},
    {"NeverClearsFailsAnyLimit", {1200, 2000, 1000, 2}, kTwoLanes, {0, 20, 0, 0}, {kInf, kInf, kInf, 0, false}},
    {"NeverClearsPassesWithoutLimits", {1200, 2000, 1000, 2}, kTwoLanes, kNoLimits, {kInf, kInf, kInf, 0, true}},
    {"NeverClearsLongForever", cases::kInfiniteEndTime, kTwoLanes, {0, 0, 750, 2}, {kInf, kInf, kInf, kInf, false}},
    {"NeverClearsWithoutCapacity", {-500, 2000, 0, 2}, kTwoLanes, kQueueAndWait, {kInf, kInf, kInf, 0, false}},
    // The largest queue that clears: 2^31 - 1 hours of 2^31 - 2 vehicles an hour more than served.
    {"LargestQueueExact", {kMin32, kMax32, 1, kMax32}, {1, 1}, kNoLimits,
     {kLargestQueue, kLargestQueue, kLargestQueue * 60, 0, true}},
};

class CheckClosureTable : public testing::TestWithParam<CheckRow> {};

TEST_P(CheckClosureTable, GivesMeasuresAndVerdict)
{
    const CheckRow& row = GetParam();
    const ClosureCheck check = CheckClosure(row.in, row.site, row.limits);
    EXPECT_EQ(check.LongestQueueVehicles, row.expected.LongestQueueVehicles);
    EXPECT_EQ(check.LongestQueueMetres, row.expected.LongestQueueMetres);
    EXPECT_EQ(check.HoursOverLongQueue, row.expected.HoursOverLongQueue);
    EXPECT_EQ(check.LongestWaitMinutes, row.expected.LongestWaitMinutes);
    EXPECT_EQ(check.Passes, row.expected.Passes);
}

INSTANTIATE_TEST_SUITE_P(Regimes, CheckClosureTable, testing::ValuesIn(kCheckRows),
                         [](const auto& info) { return info.param.name; });

struct InverseRow {
    const char* name;
    QueueInputs in;
    ClosureLimits limits;
    std::int32_t duration, capacity, peakFlow;
};

// Worked by hand: for (800, 2000, C, 2) the wait 120 (2000 - C) / C <= 20 gives C >= 1714.3;
// for (800, P, 1000, 2) the wait 0.12 (P - 1000) <= 20 gives P <= 1166.7; for a peak of 1100
// the wait 6 d <= 20 gives d <= 3.3 (the queue's 375 d <= 3200 allows 8) and 120 (1100 - C) / C
// <= 20 gives C >= 942.9. A capacity at or below the normal flow never clears a queue.
const std::vector<InverseRow> kInverseRows = {
    {"DefaultsByWait", cases::kDefaults, kQueueAndWait, 0, 1715, 1166},
    // 25 an hour more than 3 served for d hours wait 500 d <= 1000 minutes: d = 2 exactly, though
    // 50 / 3 x 60 is 1000.0000000000001 in doubles; (P - 3) / 3 x 60 <= 1000 gives P = 53 exactly
    // the same way, and (28 - C) / C x 60 <= 1000 gives C >= 1.6.
    {"WaitEqualToItsLimitWhateverTheRounding", {0, 28, 3, 1}, {0, 1000, 0, 0}, 2, 2, 53},
    {"SmallerPeak", {800, 1100, 1000, 2}, kQueueAndWait, 3, 943, 1166},
    {"NoLimitsEverythingPasses", cases::kDefaults, kNoLimits, kMax32, kMin32, kMax32},
    {"CapacityBelowNormalFlow", {1200, 2000, 1000, 2}, kQueueAndWait, 0, 1715, 1000},
    {"CapacityNeedsToBeatTheNormalFlow", {1800, 2000, 1000, 2}, kQueueAndWait, 0, 1801, 1000},
};

class ClosureInverses : public testing::TestWithParam<InverseRow> {};

TEST_P(ClosureInverses, GiveTheExactBound)
{
    const InverseRow& row = GetParam();
    EXPECT_EQ(LongestPassingDuration(row.in, kTwoLanes, row.limits), row.duration);
    EXPECT_EQ(LowestPassingCapacity(row.in, kTwoLanes, row.limits), row.capacity);
    EXPECT_EQ(HighestPassingPeakFlow(row.in, kTwoLanes, row.limits), row.peakFlow);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosureInverses, testing::ValuesIn(kInverseRows),
                         [](const auto& info) { return info.param.name; });

bool Passes(QueueInputs in, const ClosureSite& site, const ClosureLimits& limits)
{
    return CheckClosure(in, site, limits).Passes;
}

TEST(ClosureInverses, AnswerPassesAndItsNeighbourFailsOverRandomInputs)
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<std::int32_t> any(kMin32, kMax32);
    std::uniform_int_distribution<std::int32_t> flow(-100, 6000);
    std::uniform_real_distribution<double> limit(-100.0, 20000.0);
    for (int i = 0; i < 4000; ++i) {
        // Half ordinary traffic, half anything a field can hold.
        const bool ordinary = i % 2 == 0;
        const QueueInputs in{ordinary ? flow(random) : any(random), ordinary ? flow(random) : any(random),
                             ordinary ? flow(random) : any(random), ordinary ? flow(random) % 30 : any(random)};
        const ClosureSite site{1 + static_cast<std::int32_t>(random() % 4), 5.0 + (random() % 100) / 10.0};
        const ClosureLimits limits{limit(random), limit(random) / 100.0, limit(random) / 4.0, limit(random) / 1000.0};
        SCOPED_TRACE(testing::Message() << "inputs " << in.NormalFlow << ", " << in.PeakFlow << ", " << in.Capacity
                                        << ", " << in.Duration);

        QueueInputs probe = in;
        probe.Duration = LongestPassingDuration(in, site, limits);
        ASSERT_GE(probe.Duration, 0);
        ASSERT_TRUE(Passes(probe, site, limits));
        if (probe.Duration < kMax32) {
            ++probe.Duration;
            ASSERT_FALSE(Passes(probe, site, limits));
        }

        probe = in;
        probe.Capacity = LowestPassingCapacity(in, site, limits);
        ASSERT_TRUE(Passes(probe, site, limits));
        if (probe.Capacity > kMin32) {
            --probe.Capacity;
            ASSERT_FALSE(Passes(probe, site, limits));
        }

        probe = in;
        probe.PeakFlow = HighestPassingPeakFlow(in, site, limits);
        ASSERT_TRUE(Passes(probe, site, limits));
        if (probe.PeakFlow < kMax32) {
            ++probe.PeakFlow;
            ASSERT_FALSE(Passes(probe, site, limits));
        }
    }
}

}  // namespace
}  // namespace zorvanta
