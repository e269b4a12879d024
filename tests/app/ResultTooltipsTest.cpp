// The value cells' tooltips as a plain function: full text first, meaning and unit, the regime's
// sentence for inputs that give no real queue, and the waits behind the total delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueueRegime.h"
#include "ResultTexts.h"
#include "ResultTooltips.h"
#include "QueueCases.h"

namespace zorvanta {
namespace {

// Builds the tooltips from the very results and texts that ResultValueTexts gives the cells, so
// each tooltip can be checked against the cell text it explains; the separator reaches both.
QStringList TooltipsFor(QueueInputs in, DecimalSeparator separator = '.')
{
    const QueueResults results = ComputeQueue(in);
    return ResultValueTooltips(in, results, ResultValueTexts(results, separator), separator);
}

TEST(ResultValueTooltips, StartWithTheFullTextThenGiveMeaningAndUnit)
{
    const QueueInputs in = cases::kFractionalEndTime;
    const QStringList texts = ResultValueTexts(ComputeQueue(in), ',');
    const QStringList tips = TooltipsFor(in, ',');
    // Nine value cells: by the units table, three counts in vehicles, three times in hours and
    // three delays in vehicle-hours.
    ASSERT_EQ(tips.size(), 9);
    const char* units[] = {"in vehicles.", "in vehicles.", "in vehicles.", "in hours.", "in hours.", "in hours.",
                           "in vehicle-hours.", "in vehicle-hours.", "in vehicle-hours."};
    for (int row = 0; row < 9; ++row) {
        EXPECT_TRUE(tips[row].startsWith(texts[row] + "\n")) << tips[row].toStdString();
        // section('\n', 1, 1) takes the second line alone, the meaning, which must close with its
        // row's unit.
        EXPECT_TRUE(tips[row].section('\n', 1, 1).endsWith(units[row])) << tips[row].toStdString();
    }
    // The full text keeps every digit the cell rounds away, here fourteen decimals after the
    // comma.
    EXPECT_TRUE(tips[5].startsWith("7,85714285714286\n"));
}

TEST(ResultValueTooltips, TotalDelayOfARealQueueGivesTheLongestAndTheAverageWait)
{
    // The defaults: the vehicle entering at hour 3 waits 2000 / 1000 h; 12000 vehicles share 12000 vehicle-hours.
    const QString defaults = TooltipsFor(cases::kDefaults).at(8);
    EXPECT_TRUE(defaults.contains("Longest single wait: 2 h, for the vehicle entering at the peak's end."))
        << defaults.toStdString();
    EXPECT_TRUE(defaults.contains("Average wait per vehicle delayed: 1 h over 12000 vehicles."))
        << defaults.toStdString();
    // A queue of 1700 served at 1150/h: 1.478 h at most; 5828.57 vehicle-hours over 1150 * 6.857 vehicles.
    const QString comma = TooltipsFor(cases::kFractionalEndTime, ',').at(8);
    EXPECT_TRUE(comma.contains("Longest single wait: 1,478 h")) << comma.toStdString();
    // 5828.57 vehicle-hours / 7886 vehicles = 0.739 h, and 0.739 x 60 = 44.3, written with the
    // comma.
    EXPECT_TRUE(comma.contains("Average wait per vehicle delayed: 44,3 min over 7886 vehicles."))
        << comma.toStdString();
    // Only the last cell, index 8, carries the waits; the one before it names none.
    EXPECT_FALSE(TooltipsFor(cases::kDefaults).at(7).contains("wait"));
}

// One input set per regime that forms no real queue, with the name the test takes.
struct RegimeRow {
    const char* name;
    QueueInputs in;
    QueueRegime regime;
};

class RegimeTooltips : public testing::TestWithParam<RegimeRow> {};

TEST_P(RegimeTooltips, EveryValueCellCarriesTheRegimeSentence)
{
    const QString sentence = QString::fromStdString(RegimeSentence(GetParam().regime));
    ASSERT_FALSE(sentence.isEmpty());
    // Every one of the nine cells, not only the delay ones, must end with the regime's sentence as
    // its last line.
    const QStringList tips = TooltipsFor(GetParam().in);
    for (const QString& tip : tips)
        EXPECT_TRUE(tip.endsWith("\n" + sentence)) << tip.toStdString();
    EXPECT_FALSE(tips.at(8).contains("Longest single wait")) << "no real queue, no waits";
}

// The rows' names become the test names; the inputs run normal flow, peak flow, capacity, peak
// hours, so 1000 above 900 forms no queue and 1200 above 1000 never clears.
INSTANTIATE_TEST_SUITE_P(
    NoRealQueue, RegimeTooltips,
    testing::Values(RegimeRow{"CapacityAbovePeakFlow", {800, 900, 1000, 2}, QueueRegime::NoQueue},
                    RegimeRow{"CapacityBelowNormalFlow", {1200, 2000, 1000, 2}, QueueRegime::NeverClears},
                    RegimeRow{"CapacityEqualToNormalFlow", cases::kInfiniteEndTime, QueueRegime::NoClearingCapacity},
                    RegimeRow{"NoPeakHours", {800, 2000, 1000, 0}, QueueRegime::NoPeakHours}),
    [](const testing::TestParamInfo<RegimeRow>& info) { return std::string(info.param.name); });

TEST(ResultValueTooltips, AnOrdinaryPeakHasNoRegimeSentence)
{
    // The defaults form a queue that clears, so no cell may carry either regime phrase.
    for (const QString& tip : TooltipsFor(cases::kDefaults))
        EXPECT_FALSE(tip.contains("no queue forms") || tip.contains("never clears")) << tip.toStdString();
}

}  // namespace
}  // namespace zorvanta
