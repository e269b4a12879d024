#include "Units.h"

#include <gtest/gtest.h>

namespace zorvanta {
namespace {

TEST(Units, LengthsForReadingInEachSystem)
{
    const struct {
        double Metres;
        LengthScale Scale;
        UnitSystem Units;
        DecimalSeparator Separator;
        const char* Text;
    } cases[] = {
        {7.5, LengthScale::Short, UnitSystem::Metric, '.', "7.5 m"},
        {3200, LengthScale::Queue, UnitSystem::Metric, ',', "3200 m"},
        {7.5, LengthScale::Short, UnitSystem::UsCustomary, '.', "24.61 ft"},
        {30.48, LengthScale::Short, UnitSystem::UsCustomary, '.', "100 ft"},
        {3218.688, LengthScale::Queue, UnitSystem::UsCustomary, ',', "2 mi"},
        {2414.016, LengthScale::Queue, UnitSystem::UsCustomary, ',', "1,5 mi"},
        {3200, LengthScale::Queue, UnitSystem::UsCustomary, '.', "1.988 mi"},
        {201.168, LengthScale::Queue, UnitSystem::UsCustomary, '.', "0.125 mi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LengthText(c.Metres, c.Scale, c.Units, c.Separator), c.Text) << c.Text;
}

TEST(Units, TheStudyFilesKeys)
{
    for (const UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary})
        EXPECT_EQ(ParseUnitSystemKey(UnitSystemKey(units)), units);
    EXPECT_EQ(UnitSystemKey(UnitSystem::UsCustomary), "us-customary");
    EXPECT_EQ(ParseUnitSystemKey("imperial"), std::nullopt);
}

}  // namespace
}  // namespace zorvanta
