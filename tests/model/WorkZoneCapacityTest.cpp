// Work-zone capacity by the HCM's two methods: the manual's own checks, and each field's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "WorkZoneCapacity.h"

namespace zorvanta {
namespace {

TEST(WorkZoneCapacity, TheManualsChecks)
{
    EXPECT_DOUBLE_EQ(HeavyVehicleFactor(0.0, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(HeavyVehicleFactor(0.1, 2.0), 1.0 / 1.1);
    EXPECT_DOUBLE_EQ(HeavyVehicleFactor(1.0, 1.5), 1.0 / 1.5);

    // 2010 short-term: 29 % trucks, E_T 2, heavy work (I -160), no ramp: 1116 veh/h per lane.
    const ShortTermCapacityInputs shortTerm{1, 0.29, 2.0, -160.0, 0.0};
    EXPECT_NEAR(ShortTermWorkZoneCapacity(shortTerm), 1116.28, 0.01);
    EXPECT_NEAR(ShortTermWorkZoneCapacity({2, 0.29, 2.0, -160.0, 0.0}), 2 * 1116.28, 0.02);

    // 6th/7th editions: 3 to 2 lanes, drums, urban, day, no clearance, alpha 13.1 %, 2300 pc/h/ln.
    const WorkZoneLayout layout{3, 2, true, false, false, 0.0, 0.131, 2300.0, 0.0, 2.0};
    const WorkZoneEstimate estimate = EstimateWorkZoneCapacity(layout);
    EXPECT_DOUBLE_EQ(estimate.SeverityIndex, 0.75);
    EXPECT_DOUBLE_EQ(estimate.QueueDischargePerLane, 1783.5);
    EXPECT_NEAR(estimate.CapacityPerLane / 2300.0, 0.892, 0.0005) << "the capacity adjustment";
    EXPECT_DOUBLE_EQ(estimate.QueueDischarge, 2 * 1783.5);
    EXPECT_DOUBLE_EQ(estimate.Capacity, 2 * estimate.CapacityPerLane);
    EXPECT_DOUBLE_EQ(EstimateWorkZoneCapacity({2, 1, true, false, false, 0.0, 0.0, 2300.0, 0.0, 2.0}).SeverityIndex, 2.0);

    // Every factor at its other value, trucks converted, and the road's own capacity as a cap.
    const WorkZoneEstimate rural = EstimateWorkZoneCapacity({2, 1, false, true, true, 12.0, 0.5, 2000.0, 0.2, 2.0});
    EXPECT_DOUBLE_EQ(rural.QueueDischargePerLane, 2093.0 - 308.0 - 179.0 + 108.0 - 59.0);
    EXPECT_DOUBLE_EQ(rural.CapacityPerLane, 2000.0) << "1655 / 0.5 is above the road's own 2000";
    EXPECT_DOUBLE_EQ(rural.Capacity, 2000.0 / 1.2);
}

TEST(WorkZoneCapacity, EachFieldsEdgesAreNamed)
{
    const ShortTermCapacityInputs shortTerm{1, 0.1, 2.0, 0.0, 0.0};
    const WorkZoneLayout layout{3, 2, true, false, false, 0.0, 0.134, 2300.0, 0.1, 2.0};
    ASSERT_EQ(ValidateWorkZone(shortTerm), std::nullopt);
    ASSERT_EQ(ValidateWorkZone(layout), std::nullopt);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* Starts;
        ShortTermCapacityInputs Inputs;
    } shortTermCases[] = {
        {"Lanes open:", {0, 0.1, 2.0, 0.0, 0.0}},
        {"Share of trucks:", {1, -0.01, 2.0, 0.0, 0.0}},
        {"Share of trucks:", {1, 1.01, 2.0, 0.0, 0.0}},
        {"Share of trucks:", {1, nan, 2.0, 0.0, 0.0}},
        {"Truck equivalent:", {1, 0.1, 0.99, 0.0, 0.0}},
        {"Work intensity:", {1, 0.1, 2.0, -160.5, 0.0}},
        {"Work intensity:", {1, 0.1, 2.0, 160.5, 0.0}},
        {"Ramp adjustment:", {1, 0.1, 2.0, 0.0, -1.0}},
    };
    for (const auto& c : shortTermCases) {
        const std::optional<std::string> error = ValidateWorkZone(c.Inputs);
        ASSERT_TRUE(error.has_value()) << c.Starts;
        EXPECT_EQ(error->rfind(c.Starts, 0), 0u) << *error;
    }
    for (const ShortTermCapacityInputs& edge : {ShortTermCapacityInputs{1, 0.0, 1.0, -160.0, 0.0},
                                                ShortTermCapacityInputs{1, 1.0, 1.0, 160.0, 0.0}})
        EXPECT_EQ(ValidateWorkZone(edge), std::nullopt);

    const struct {
        const char* Starts;
        WorkZoneLayout Layout;
    } layoutCases[] = {
        {"Lanes normally:", {0, 0, true, false, false, 0.0, 0.134, 2300.0, 0.1, 2.0}},
        {"Lanes open:", {3, 0, true, false, false, 0.0, 0.134, 2300.0, 0.1, 2.0}},
        {"Lanes open:", {3, 4, true, false, false, 0.0, 0.134, 2300.0, 0.1, 2.0}},
        {"Lateral clearance:", {3, 2, true, false, false, -0.1, 0.134, 2300.0, 0.1, 2.0}},
        {"Lateral clearance:", {3, 2, true, false, false, 12.1, 0.134, 2300.0, 0.1, 2.0}},
        {"Capacity drop:", {3, 2, true, false, false, 0.0, 0.51, 2300.0, 0.1, 2.0}},
        {"Capacity drop:", {3, 2, true, false, false, 0.0, -0.01, 2300.0, 0.1, 2.0}},
        {"Capacity without the work zone:", {3, 2, true, false, false, 0.0, 0.134, 0.0, 0.1, 2.0}},
        {"Share of trucks:", {3, 2, true, false, false, 0.0, 0.134, 2300.0, 2.0, 2.0}},
        {"Truck equivalent:", {3, 2, true, false, false, 0.0, 0.134, 2300.0, 0.1, 0.5}},
    };
    for (const auto& c : layoutCases) {
        const std::optional<std::string> error = ValidateWorkZone(c.Layout);
        ASSERT_TRUE(error.has_value()) << c.Starts;
        EXPECT_EQ(error->rfind(c.Starts, 0), 0u) << *error;
    }
    for (const WorkZoneLayout& edge : {WorkZoneLayout{1, 1, false, true, true, 12.0, 0.5, 1.0, 1.0, 1.0},
                                       WorkZoneLayout{3, 3, true, false, false, 0.0, 0.0, 2300.0, 0.0, 1.0}})
        EXPECT_EQ(ValidateWorkZone(edge), std::nullopt);
}

}  // namespace
}  // namespace zorvanta
