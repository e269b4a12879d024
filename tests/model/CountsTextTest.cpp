// Counts read from files and pastes: what a spreadsheet or a counter writes is read, anything
// else is refused naming the line and the value; what is written reads back the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountsText.h"
#include "NumberText.h"

namespace zorvanta {
namespace {

std::string Lines(int count, const std::string& prefix = "", const std::string& end = "\n")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += prefix + std::to_string(100 + i) + end;
    return text;
}

TEST(ReadCounts, ReadsWhatSpreadsheetsAndCountersWrite)
{
    const struct {
        const char* Name;
        std::string Text;
        DecimalSeparator Separator;
        std::int32_t Interval;
        std::size_t Size;
    } cases[] = {
        {"a column of a day's hours", Lines(24), '.', 60, 24},
        {"time and count with a header", "Time,Count\n" + Lines(96, "07:15,"), '.', 15, 96},
        {"semicolons and CRLF", "Ora;Veicoli\r\n" + Lines(24, "07:00;", "\r\n"), ',', 60, 24},
        {"tabs, as a spreadsheet copies", Lines(288, "00:05\t"), '.', 5, 288},
        {"a byte order mark before the header", "\xEF\xBB\xBFtime,count\n" + Lines(48, "x,"), '.', 30, 48},
        {"a week of 15 minutes", Lines(672), '.', 15, 672},
        {"blank lines anywhere", "\n\n" + Lines(12) + "\n   \n" + Lines(12), '.', 60, 24},
        {"quoted fields", Lines(24, "\"07:00\",\"", "\"\n"), '.', 60, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const DayDemand demand = ReadCounts(c.Text, c.Separator);
        EXPECT_EQ(demand.IntervalMinutes, c.Interval);
        ASSERT_EQ(demand.Counts.size(), c.Size);
        EXPECT_EQ(demand.Counts.front(), 100);
    }
    // A whole count written with the decimal comma of the user's locale.
    const DayDemand comma = ReadCounts("07:00;120,0\n" + Lines(23), ',');
    EXPECT_EQ(comma.Counts.front(), 120);
}

TEST(ReadCounts, RefusesNamingTheLineAndTheValue)
{
    std::string text23 = Lines(23);
    const struct {
        const char* Name;
        std::string Text;
        DecimalSeparator Separator;
        const char* Message;
    } cases[] = {
        {"an empty file", "", '.', "0 counts cover neither a day nor a week"},
        {"a header only", "Time,Count\n", '.', "0 counts cover neither a day nor a week"},
        {"23 values for a day of hours", Lines(23), '.', "23 counts cover neither a day nor a week"},
        {"25 values", Lines(25), '.', "25 counts cover neither a day nor a week"},
        {"text in a count", Lines(3) + "lots\n" + Lines(20), '.', "Line 4: 'lots' is not a number"},
        {"a negative count", Lines(5) + "-3\n" + Lines(18), '.', "Line 6: '-3' is not a count from 0 to 1000000 vehicles"},
        {"a count over a million", "1000001\n" + Lines(23), '.', "Line 1: '1000001' is not a count from 0 to 1000000 vehicles"},
        {"a fraction", Lines(2) + "12.5\n", '.', "Line 3: '12.5' is not a whole number of vehicles"},
        {"a decimal comma in the user's locale", Lines(2) + "07:00;12,5\n", ',', "Line 3: '12,5' is not a whole number of vehicles"},
        {"a decimal point in a comma locale", Lines(2) + "07:00;12.5\n", ',', "Line 3: '12.5' is not a number"},
        {"three columns", "a;b;c\n", '.', "Line 1: 3 values where a count, or a time and a count, are expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            ReadCounts(c.Text, c.Separator);
            ADD_FAILURE() << "read";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Message().rfind(c.Message, 0), 0u) << error.Message();
        }
    }
}

TEST(WriteCounts, ReadsBackTheSameDayOrWeek)
{
    for (const DayDemand& demand : {DayDemand{60, std::vector<std::int32_t>(24, 7)},
                                    DayDemand{15, std::vector<std::int32_t>(672, 1000000)}}) {
        for (const DecimalSeparator separator : {DecimalSeparator('.'), DecimalSeparator(',')}) {
            const DayDemand back = ReadCounts(WriteCounts(demand, separator), separator);
            EXPECT_EQ(back.IntervalMinutes, demand.IntervalMinutes);
            EXPECT_EQ(back.Counts, demand.Counts);
        }
    }
    EXPECT_EQ(WriteCounts({60, std::vector<std::int32_t>(24, 5)}, '.').substr(0, 29), "Time,Count\n00:00,5\n01:00,5\n02");
    EXPECT_EQ(WriteCounts({60, std::vector<std::int32_t>(24, 5)}, ',').substr(0, 19), "Time;Count\n00:00;5\n");
    EXPECT_NE(WriteCounts({15, std::vector<std::int32_t>(672, 5)}, '.').find("Day 7 23:45,5\n"), std::string::npos);
}

TEST(ClockTime, MinutesFromMidnightOfTheFirstDay)
{
    EXPECT_EQ(ClockTimeText(0), "00:00");
    EXPECT_EQ(ClockTimeText(1290), "21:30");
    EXPECT_EQ(ClockTimeText(1815), "06:15 +1 day");
    EXPECT_EQ(ClockTimeText(2 * 1440 + 375.4), "06:15 +2 days");
    EXPECT_EQ(ClockTimeText(1439.6), "00:00 +1 day");
    EXPECT_EQ(DurationText(270), "4:30");
}

TEST(ClockTime, TypedTimesAndDurations)
{
    EXPECT_EQ(ParseClockMinutes("21:30"), 1290);
    EXPECT_EQ(ParseClockMinutes(" 7:05 "), 425);
    EXPECT_EQ(ParseClockMinutes("3 07:00"), 2 * 1440 + 420);
    for (const char* wrong : {"", "24:00", "7:60", "7:5", "8 07:00", "0 07:00", "x", "07-00", "-1:00"})
        EXPECT_EQ(ParseClockMinutes(wrong), std::nullopt) << wrong;
    EXPECT_EQ(ParseDurationMinutes("4:30"), 270);
    EXPECT_EQ(ParseDurationMinutes("8"), 480);
    EXPECT_EQ(ParseDurationMinutes("168:00"), 10080);
    EXPECT_EQ(ParseDurationMinutes("0:00"), 0);
    for (const char* wrong : {"", "168:01", "169", "4.5", "4:5", "-1"})
        EXPECT_EQ(ParseDurationMinutes(wrong), std::nullopt) << wrong;
}

}  // namespace
}  // namespace zorvanta
