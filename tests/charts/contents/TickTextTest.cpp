/*
 * Tests of the axis-label text functions. The parameterised rows give TickTexts a list of tick
 * values, their step and a decimal separator, and pin one label per tick: plain decimals, the
 * separator in place of the point, rounding noise shown as 0, and scientific notation with one
 * power of ten shared by all ticks of an axis. A further test shows that the process's numeric
 * locale changes no label. The clock tests check ClockTickStep's step for a span of hours and
 * ClockTickText's clock, day and weekday labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TickText.h"

namespace zorvanta {
namespace {

// One table row. Name becomes the test's name, Ticks, Step and Separator are the arguments to
// TickTexts, and Texts holds the expected label for each tick, in order.
struct TickRow {
    const char* Name;
    std::vector<double> Ticks;
    double Step;
    char Separator;
    std::vector<std::string> Texts;
};

class TickTextTest : public testing::TestWithParam<TickRow> {};

TEST_P(TickTextTest, WritesEveryTickInOneNotation)
{
    // The whole vectors are compared, so the number and the order of the labels must match as well
    // as their text.
    EXPECT_EQ(TickTexts(GetParam().Ticks, GetParam().Step, GetParam().Separator), GetParam().Texts);
}

// The last argument names each instance after its row's Name, so every Name must be unique and a
// valid test identifier.
INSTANTIATE_TEST_SUITE_P(
    Axes, TickTextTest,
    testing::Values(
        TickRow{"WholeHours", {0, 2, 4, 12}, 2, '.', {"0", "2", "4", "12"}},
        TickRow{"HalvesKeepTheirTenths", {0, 2.5, 5, 7.5}, 2.5, ',', {"0", "2,5", "5", "7,5"}},
        TickRow{"Negative", {-1500, -1000, -500, 0}, 500, '.', {"-1500", "-1000", "-500", "0"}},
        TickRow{"RoundingNoiseAtZero", {5.551115123125783e-17, 0.1, 0.2}, 0.1, '.', {"0", "0.1", "0.2"}},
        TickRow{"SmallestFixed", {0.0001, 0.0002}, 0.0001, ',', {"0,0001", "0,0002"}},
        TickRow{"BelowFixed", {1e-5, 2e-5}, 1e-5, '.', {"1·10⁻⁵", "2·10⁻⁵"}},
        TickRow{"Largest", {0, 2.5e9, 5e9}, 2.5e9, ',', {"0", "2,5·10⁹", "5·10⁹"}},
        TickRow{"OnePowerForAllTicks", {5e5, 1e6, 1.5e6}, 5e5, '.', {"0.5·10⁶", "1·10⁶", "1.5·10⁶"}},
        // A deep zoom far from 0 keeps the digits down to the step, so neighbours differ.
        TickRow{"DeepZoomFarOut", {1038580000.002, 1038580000.004, 1038580000.006}, 0.002, ',',
                {"1,038580000002·10⁹", "1,038580000004·10⁹", "1,038580000006·10⁹"}},
        TickRow{"HugeValues", {4.611686014132420e18, 4.611686014132421e18}, 1e3, '.',
                {"4.61168601413242·10¹⁸", "4.611686014132421·10¹⁸"}}),
    [](const testing::TestParamInfo<TickRow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zorvanta

#include "CommaLocale.h"

namespace zorvanta {
namespace {

// The C library's numeric locale (a plug-in or a host may set it) changes no label.
TEST(TickTextLocale, LabelsDoNotFollowTheProcessLocale)
{
    // A lambda, so that the very same three calls run once in the C locale and once in the comma
    // locale.
    const auto labels = [] {
        return std::vector<std::vector<std::string>>{TickTexts({0, 2.5, 5, 7.5}, 2.5, '.'),
                                                     TickTexts({0, 2.5e9, 5e9}, 2.5e9, ','),
                                                     TickTexts({0.00015, 0.0002}, 0.00005, '.')};
    };
    const auto inC = labels();
    EXPECT_EQ(inC[0], (std::vector<std::string>{"0", "2.5", "5", "7.5"}));
    ASSERT_TRUE(test::UseCommaNumericLocale())
        << "no German locale: scripts/install-deps.sh makes de_DE.UTF-8";
    const auto inGerman = labels();
    // The default locale comes back right after the second round of calls, before the comparison,
    // so later tests run in it.
    test::UseDefaultNumericLocale();
    EXPECT_EQ(inGerman, inC);
}

TEST(ClockTicks, HoursFromMidnightReadAsClockTimes)
{
    // The same second argument each time: the step grows with the span, from a quarter hour for 1
    // hour up to a whole day for 168 hours.
    EXPECT_EQ(ClockTickStep(24, 7), 4.0);
    EXPECT_EQ(ClockTickStep(8, 7), 2.0);
    EXPECT_EQ(ClockTickStep(1, 7), 0.25);
    EXPECT_EQ(ClockTickStep(168, 7), 24.0);
    // Each case is an hour from midnight, a tick step, the week flag and the expected text. Hours
    // wrap every 24 (24 reads 00:00, -1 reads 23:00). In week mode hour 0 is Monday, so 103 = 4·24
    // + 7 reads "Fri 07:00" and 168 + 6 wraps back to "Mon 06:00". A whole-day step in week mode
    // drops the time ("Wed"), and outside it reads "Day 1".
    const struct {
        double Hour;
        double Step;
        bool Week;
        const char* Text;
    } cases[] = {
        {22, 2, false, "22:00"},  {24, 2, false, "00:00"}, {26, 2, false, "02:00"},   {6.5, 0.5, false, "06:30"},
        {0, 24, false, "Day 1"},  {-1, 1, false, "23:00"}, {103, 1, true, "Fri 07:00"}, {48, 24, true, "Wed"},
        {24, 6, true, "Tue 00:00"}, {168 + 6, 6, true, "Mon 06:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockTickText(c.Hour, c.Step, c.Week), c.Text) << c.Hour;
}

}  // namespace
}  // namespace zorvanta
