// Process as a plain function: everything the window shows, from the four texts, or the first
// rejected text and nothing else.
#include <gtest/gtest.h>

#include "NumberText.h"
#include "ProcessCommand.h"

namespace zorvanta {
namespace {

TEST(RunProcess, ComputesEverythingTheWindowShows)
{
    const ProcessOutcome outcome = RunProcess({"800", " 2000", "$3E8", "2"}, ',');
    EXPECT_EQ(outcome.Inputs.Capacity, 1000) << "hexadecimal after $";
    EXPECT_EQ(outcome.ValueTexts,
              QStringList({"4800", "2800", "2000", "1", "3", "13", "2000", "10000", "12000"}));
    EXPECT_EQ(outcome.Explanations.size(), 9);
    EXPECT_EQ(outcome.CumulativeChart.Series.size(), 2u);
    EXPECT_EQ(outcome.EnteringChart.Title, "Veicoli in ingresso");
    // The entering read-out reads the very bars that the chart will draw.
    ASSERT_TRUE(outcome.EnteringReadout);
    EXPECT_TRUE(outcome.EnteringReadout(1.2, 0.3, ',').has_value());
    EXPECT_FALSE(outcome.CumulativeDescription.isEmpty());
}

TEST(RunProcess, RejectsTheFirstTextThatIsNoWholeNumber)
{
    try {
        RunProcess({"800", "2000", "abc", "xyz"}, '.');
        ADD_FAILURE() << "no rejection";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Message(), "'abc' is not a valid integer value");
    }
}

}  // namespace
}  // namespace zorvanta
