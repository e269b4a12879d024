// The scenarios kept side by side, without a window: their names and limit, and the table of
// their values with every difference from the first scenario marked.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ResultTexts.h"
#include "Scenarios.h"

namespace zorvanta {
namespace {

QueueInputs Inputs(std::int32_t duration) { return {800, 2000, 1000, duration}; }

const Scenario& KeepDuration(ScenarioSet& set, std::int32_t duration)
{
    return set.Keep(Inputs(duration), ComputeQueue(Inputs(duration)), std::nullopt);
}

QStringList Names(const ScenarioSet& set)
{
    QStringList names;
    for (const Scenario& scenario : set.Scenarios())
        names << scenario.Name;
    return names;
}

TEST(ScenarioSet, NamesAfterTheFirstFreeLetterAndKeepsAtMostEight)
{
    ScenarioSet set;
    for (int duration = 1; duration <= kMaxScenarios; ++duration)
        KeepDuration(set, duration);
    EXPECT_EQ(Names(set), QStringList({"A", "B", "C", "D", "E", "F", "G", "H"}));
    try {
        KeepDuration(set, 9);
        ADD_FAILURE() << "a ninth scenario was kept";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "At most 8 scenarios are kept: remove one before keeping another");
    }
    EXPECT_EQ(set.Scenarios().size(), kMaxScenarios) << "nothing kept";

    // A removed scenario's letter, colour and dash go to the next one kept.
    set.Remove(2);
    set.Remove(-1);
    set.Remove(99);
    EXPECT_EQ(KeepDuration(set, 9).Style, 2);
    EXPECT_EQ(Names(set), QStringList({"A", "B", "D", "E", "F", "G", "H", "C"}));

    set.Rename(0, "  Two   lanes\tclosed ");
    set.Rename(1, "   ");
    EXPECT_EQ(Names(set).mid(0, 2), QStringList({"Two lanes closed", "B"})) << "a blank name gives back the letter";
    set.Clear();
    EXPECT_EQ(KeepDuration(set, 1).Name, "A");
}

TEST(ScenarioRows, WriteValuesAsTheMainWindowAndMarkWhatDiffersFromTheFirst)
{
    ScenarioSet set;
    KeepDuration(set, 2);
    KeepDuration(set, 3);
    const QList<ScenarioRow> rows = ScenarioRows(set.Scenarios(), UnitSystem::Metric, ',');
    ASSERT_EQ(rows.size(), 4 + 9) << "no closure rows when no scenario was checked";
    EXPECT_EQ(rows[0].Label, "Flow at standard conditions [v/h]");
    EXPECT_EQ(rows[3].Values, QStringList({"2", "3"}));
    EXPECT_EQ(rows[3].Differs, QList<bool>({false, true}));
    EXPECT_EQ(rows[0].Differs, QList<bool>({false, false}));
    EXPECT_EQ(MarkedValue(rows[3], 1), QString::fromUtf8("\u2260 3"));
    EXPECT_EQ(MarkedValue(rows[3], 0), "2");

    const QStringList labels = ResultRowLabels();
    for (int column = 0; column < 2; ++column) {
        const QStringList texts = ResultValueTexts(set.Scenarios()[column].Results, ',');
        for (int result = 0; result < 9; ++result) {
            EXPECT_EQ(rows[4 + result].Label, labels[result]);
            EXPECT_EQ(rows[4 + result].Values[column], texts[result]) << labels[result].toStdString();
        }
    }
    // Start Time is hour 1 in both, the end of the peak is not.
    EXPECT_FALSE(rows[4 + 3].Differs[1]);
    EXPECT_TRUE(rows[4 + 4].Differs[1]);
}

TEST(ScenarioRows, GiveTheClosureCheckWhereAScenarioHasIt)
{
    ClosureSettings settings{{2, 7.5}, {3200, 20, 0, 0}, std::nullopt};
    ScenarioSet set;
    set.Keep(Inputs(2), ComputeQueue(Inputs(2)), settings);
    KeepDuration(set, 2);
    const QList<ScenarioRow> rows = ScenarioRows(set.Scenarios(), UnitSystem::Metric, '.');
    ASSERT_EQ(rows.size(), 4 + 9 + 3);
    const ScenarioRow& longestWait = rows[4 + 9 + 1];
    EXPECT_EQ(longestWait.Label, "Closure: longest wait");
    EXPECT_EQ(longestWait.Values, QStringList({"120.0 min", "not checked"}));
    EXPECT_EQ(longestWait.Exact, QStringList({"120 min", "not checked"}));
    EXPECT_EQ(rows[4 + 9].Values, QStringList({"7500 m", "not checked"})) << "2000 vehicles in 2 lanes";
    EXPECT_EQ(rows.back().Label, "Closure: limits");
    EXPECT_EQ(rows.back().Values.front(), "exceeds");
}

// Lengths show in whole metres, also where the queue ends on a half metre; the tooltip keeps it.
TEST(ScenarioRows, QueueLengthIsWholeMetresAndExactInFull)
{
    // 105 vehicles an hour over capacity for 2 hours: 210 vehicles of 6.25 m in one lane.
    const QueueInputs inputs{800, 1105, 1000, 2};
    ScenarioSet set;
    set.Keep(inputs, ComputeQueue(inputs), ClosureSettings{{1, 6.25}, {0, 0, 0, 0}, std::nullopt});
    const QList<ScenarioRow> rows = ScenarioRows(set.Scenarios(), UnitSystem::Metric, ',');
    const ScenarioRow& length = rows[4 + 9];
    ASSERT_EQ(length.Label, "Closure: longest queue");
    EXPECT_EQ(length.Values, QStringList{"1312 m"});
    EXPECT_EQ(length.Exact, QStringList{"1312,5 m"});
    EXPECT_EQ(length.Data, QStringList{"1312"}) << "Copy's number as shown";
    EXPECT_EQ(length.Unit, "m");
    EXPECT_EQ(rows[4 + 9 + 1].Values, QStringList{"12,6 min"}) << "210 vehicles served at 1000 an hour";
}

}  // namespace
}  // namespace zorvanta
