// Numbers as an engineer writes them: rounded to a fixed number of places, hours as h:mm.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MeasureText.h"

namespace zorvanta {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(MeasureText, FixedPlacesRoundToNearestAndCarry)
{
    const struct {
        double Value;
        int Decimals;
        DecimalSeparator Separator;
        std::string Expected;
    } cases[] = {
        {7500.0, 0, '.', "7500"},
        {4.66028394178001, 2, ',', "4,66"},
        {6937.5, 0, '.', "6938"},       // the exact half goes to the even neighbour
        {6936.5, 0, '.', "6936"},
        {9.996, 2, '.', "10.00"},        // the carry reaches a new digit
        {120.0, 1, '.', "120.0"},
        {-0.04, 1, '.', "0.0"},          // rounds to zero: no sign
        {-2.25, 1, '.', "-2.2"},
        {85.75, 1, DecimalSeparator::FromUtf8("\u066B"), "85\u066B8"},
        {1e20, 0, '.', "1" + std::string(20, '0')},  // the exact value: no exponent
        {kInfinity, 0, '.', "INF"},
        {-kInfinity, 2, '.', "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), 1, '.', "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected.substr(0, 20));
        EXPECT_EQ(FixedNumberText(c.Value, c.Decimals, c.Separator), c.Expected);
    }
}

TEST(MeasureText, HoursAsHoursAndMinutes)
{
    const struct {
        double Hours;
        const char* Expected;
    } cases[] = {
        {1.5, "1:30"},       {0.0, "0:00"},          {1.0 / 12.0, "0:05"},
        {2.99999, "3:00"},   {26.0, "26:00"},        {5.26136363636364, "5:16"},
        {-0.5, "-0:30"},     {-0.001, "0:00"},       {kInfinity, "INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(HoursMinutesText(c.Hours), c.Expected);
    }
}

}  // namespace
}  // namespace zorvanta
