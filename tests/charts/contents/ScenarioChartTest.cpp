// The overlay chart of the scenarios: two curves each, in the scenario's own colour and dash,
// the same points as the cumulative chart, and a read-out naming every scenario.
#include <gtest/gtest.h>

#include <set>

#include "ChartBuilders.h"
#include "ScenarioChart.h"

namespace zorvanta {
namespace {

ScenarioCurves Curves(const char* name, int style, std::int32_t duration)
{
    const QueueInputs inputs{800, 2000, 1000, duration};
    return {name, style, inputs, ComputeQueue(inputs)};
}

TEST(ScenarioChartContents, DrawsEachScenariosCurvesAsTheCumulativeChartInItsOwnStyle)
{
    const std::vector<ScenarioCurves> scenarios{Curves("A", 0, 2), Curves("Night", 1, 3), Curves("C", 2, 1)};
    const ChartContents contents = ScenarioChartContents(scenarios);
    EXPECT_TRUE(contents.LegendVisible);
    EXPECT_EQ(contents.Title, "");
    ASSERT_EQ(contents.Series.size(), 6u);
    std::set<std::pair<std::uint32_t, LineDash>> styles;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const ChartSeries& leaving = contents.Series[2 * i];
        const ChartSeries& entering = contents.Series[2 * i + 1];
        EXPECT_EQ(leaving.Title, scenarios[i].Name + " Uscenti");
        EXPECT_EQ(entering.Title, scenarios[i].Name + " Entranti");
        EXPECT_EQ(leaving.Color, entering.Color);
        EXPECT_EQ(leaving.Dash, entering.Dash);
        EXPECT_LT(leaving.LineWidth, entering.LineWidth) << "the curves of one scenario stay apart";
        styles.insert({leaving.Color, leaving.Dash});

        // The same points as the main window's lower chart of that Process.
        const ChartContents single = CumulativeChartContents(scenarios[i].Inputs, scenarios[i].Results);
        for (int curve = 0; curve < 2; ++curve) {
            const auto& expected = single.Series[static_cast<std::size_t>(curve)].Points;
            const auto& actual = contents.Series[2 * i + static_cast<std::size_t>(curve)].Points;
            ASSERT_EQ(actual.size(), expected.size());
            for (std::size_t p = 0; p < actual.size(); ++p)
                EXPECT_TRUE(actual[p].X == expected[p].X && actual[p].Y == expected[p].Y) << "point " << p;
        }
    }
    EXPECT_EQ(styles.size(), scenarios.size()) << "every scenario has its own colour and dash";
    EXPECT_FALSE(ScenarioChartContents({}).LegendVisible);
}

TEST(ScenarioChartStyles, EightColoursAllDifferent)
{
    std::set<std::uint32_t> colours;
    for (int style = 0; style < kMaxScenarios; ++style)
        colours.insert(ScenarioColor(style));
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(kMaxScenarios));
}

TEST(ScenarioReadout, NamesEveryScenarioWithAHeightThere)
{
    const std::vector<ScenarioCurves> scenarios{Curves("A", 0, 2), Curves("B", 1, 30)};
    const std::optional<HoverReadout> readout = ScenarioReadout(scenarios, 3.0, ',');
    ASSERT_TRUE(readout.has_value());
    ASSERT_EQ(readout->Lines.size(), 3u);
    EXPECT_EQ(readout->Lines[0], "Time 3 h (3:00)");
    EXPECT_EQ(readout->Lines[1], "A: entered 4800, left 2800, queue 2000");
    EXPECT_EQ(readout->Lines[2], "B: entered 4800, left 2800, queue 2000");
    EXPECT_EQ(readout->Markers.size(), 4u);
    // Past A's end only B has curves; before time 0 none has.
    const std::optional<HoverReadout> late = ScenarioReadout(scenarios, 20.0, ',');
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->Lines.size(), 2u);
    EXPECT_FALSE(ScenarioReadout(scenarios, -1.0, ',').has_value());
}

// Each scenario's markers sit on its own two curves, at a time between whole hours.
TEST(ScenarioReadout, MarkersSitOnEachScenariosCurvesAtAFractionOfAnHour)
{
    const QueueInputs other{500, 1500, 1000, 3};
    const std::vector<ScenarioCurves> scenarios{Curves("A", 0, 2), {"B", 5, other, ComputeQueue(other)}};
    const std::optional<HoverReadout> readout = ScenarioReadout(scenarios, 1.25, '.');
    ASSERT_TRUE(readout.has_value());
    EXPECT_EQ(readout->Time, 1.25);
    ASSERT_EQ(readout->Lines.size(), 3u);
    EXPECT_EQ(readout->Lines[0], "Time 1.25 h (1:15)");
    EXPECT_EQ(readout->Lines[1], "A: entered 1300, left 1050, queue 250");
    EXPECT_EQ(readout->Lines[2], "B: entered 875, left 750, queue 125");
    // A quarter hour into the peak: A enters 800 + 2000/4 and leaves 800 + 1000/4; B enters
    // 500 + 1500/4 and leaves 500 + 1000/4; each pair in its scenario's colour.
    std::multiset<std::pair<std::uint32_t, double>> heights;
    for (const ReadoutMarker& marker : readout->Markers) {
        EXPECT_EQ(marker.X, 1.25);
        heights.insert({marker.Color, marker.Y});
    }
    const std::multiset<std::pair<std::uint32_t, double>> expected{
        {ScenarioColor(0), 1300.0}, {ScenarioColor(0), 1050.0}, {ScenarioColor(5), 875.0}, {ScenarioColor(5), 750.0}};
    EXPECT_EQ(heights, expected);
}

}  // namespace
}  // namespace zorvanta
