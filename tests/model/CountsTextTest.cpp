// Counts read from files and pastes: what a spreadsheet or a counter writes is read, anything
// else is refused naming the line and the value; what is written reads back the same.
#include <gtest/gtest.h>

#include <cstdio>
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

/// `count` rows of a time each `interval` minutes from `start`, then the separator and a count
/// from 100 up.
std::string Timed(int count, int interval, int start, const std::string& separator, const std::string& end = "\n")
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int minute = (start + i * interval) % 1440;
        char clock[8];
        std::snprintf(clock, sizeof clock, "%02d:%02d", minute / 60, minute % 60);
        text += clock + separator + std::to_string(100 + i) + end;
    }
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
        {"time and count with a header", "Time,Count\n" + Timed(96, 15, 0, ","), '.', 15, 96},
        {"semicolons and CRLF", "Ora;Veicoli\r\n" + Timed(24, 60, 0, ";", "\r\n"), ',', 60, 24},
        {"tabs, as a spreadsheet copies", Timed(288, 5, 0, "\t"), '.', 5, 288},
        {"a byte order mark before the header", "\xEF\xBB\xBFtime,count\n" + Lines(48, "x,"), '.', 30, 48},
        {"a week of 15 minutes", Lines(672), '.', 15, 672},
        {"blank lines anywhere", "\n\n" + Lines(12) + "\n   \n" + Lines(12), '.', 60, 24},
        {"a header after blank lines", "\n\nTime,Count\n" + Timed(24, 60, 0, ","), '.', 60, 24},
        {"a header after blank lines, counts alone", "\r\n\r\nCount\r\n" + Lines(24, "", "\r\n"), '.', 60, 24},
        {"labels before the counts, not times: in order", Lines(24, "\"morning\",\"", "\"\n"), '.', 60, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const DayDemand demand = ReadCounts(c.Text, c.Separator);
        EXPECT_EQ(demand.IntervalMinutes, c.Interval);
        ASSERT_EQ(demand.Counts.size(), c.Size);
        EXPECT_EQ(demand.Counts.front(), 100);
    }
    // A whole count written with the decimal comma of the user's locale.
    const DayDemand comma = ReadCounts("120,0\n" + Lines(23), ',');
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
        {"an empty file", "", '.', "No counts: the text holds no row of counts"},
        {"a header only", "Time,Count\n", '.', "No counts: the text holds no row of counts"},
        {"23 values for a day of hours", Lines(23), '.', "23 counts cover neither a day nor a week"},
        {"25 values", Lines(25), '.', "25 counts cover neither a day nor a week"},
        {"text in a count", Lines(3) + "lots\n" + Lines(20), '.', "Line 4: 'lots' is not a number"},
        {"a negative count", Lines(5) + "-3\n" + Lines(18), '.', "Line 6: '-3' is not a count from 0 to 1000000 vehicles"},
        {"a count over a million", "1000001\n" + Lines(23), '.', "Line 1: '1000001' is not a count from 0 to 1000000 vehicles"},
        {"a fraction", Lines(2) + "12.5\n", '.', "Line 3: '12.5' is not a whole number of vehicles"},
        {"a decimal comma in the user's locale", Lines(2) + "12,5\n", ',', "Line 3: '12,5' is not a whole number of vehicles"},
        {"a decimal point in a comma locale", Lines(2) + "12.5\n", ',', "Line 3: '12.5' is not a number"},
        {"a row of another shape", Lines(2) + "07:00;12\n", ',', "Line 3: 2 values where 1 are expected, as on line 1"},
        {"a missing interval", Timed(95, 15, 0, ","), '.', "No count for 23:45: a day of 15-minute counts needs one"},
        {"a repeated time", Timed(24, 60, 0, ",") + "07:00,5\n", '.', "Line 25: 07:00 appears twice (also on line 8)"},
        {"a week's missing interval, by its day", "Tue 00:00,5\nWed 07:00,5\n", '.', "No count for Mon 00:00: a week of"},
        {"a time off the intervals", Timed(23, 60, 0, ",") + "07:03,5\n", '.', "Line 24: 07:03 does not start an interval"},
        {"a row without its time", Timed(23, 60, 0, ",") + "later,5\n", '.', "Line 24: 'later' is not a time"},
        {"times over more than a week", "2016-03-01 07:00,5\n2016-03-09 07:00,5\n", '.', "Line 1: the times span more than a week"},
        {"an impossible date", "2015-02-29 07:00,5\n", '.', "Line 1: no such date: 2015-2-29"},
        {"two count columns for one", "Time,NB,SB\n" + Timed(24, 60, 0, ",1,"), '.',
         "2 columns of counts (NB, SB): one is needed"},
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

TEST(ReadCounts, PlacesCountsByTheirTimeStamps)
{
    // A counter's export from 7:00 AM: 07:00 is the count of 07:00, not of midnight.
    std::string counter = "Start Time,Volume\n";
    for (int i = 0; i < 96; ++i) {
        const int minute = (7 * 60 + 15 * i) % 1440;
        const int hour = minute / 60 % 12 == 0 ? 12 : minute / 60 % 12;
        counter += std::to_string(hour) + ":" + (minute % 60 < 10 ? "0" : "") + std::to_string(minute % 60) +
                   (minute < 720 ? " AM," : " PM,") + std::to_string(i) + "\n";
    }
    const DayDemand day = ReadCounts(counter, '.');
    ASSERT_EQ(day.Counts.size(), 96u);
    EXPECT_EQ(day.Counts[28], 0) << "07:00";
    EXPECT_EQ(day.Counts[0], 68) << "midnight, 17 hours after 7 AM";
    EXPECT_EQ(day.Counts[27], 95);

    // Title lines, a date and a time in two columns (day first, as 13/03 says), rows out of
    // order, quoted thousands and a total row.
    std::string titled = "Conteggio veicoli\nVia Roma, 12\nData;Ora;Veicoli\n13/03/2016;01:00;\"2.380\"\n"
                         "13/03/2016;00:00;5\n";
    for (int hour = 2; hour < 24; ++hour)
        titled += "13/03/2016;" + std::to_string(hour) + ":00;7\n";
    titled += "Totale;;9999\n";
    const DayDemand read = ReadCounts(titled, ',');
    EXPECT_EQ(read.IntervalMinutes, 60);
    EXPECT_EQ(read.Counts[0], 5);
    EXPECT_EQ(read.Counts[1], 2380);

    // A week by ISO date-times, its days from the first date; and by weekday names.
    std::string iso;
    std::string named;
    const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int day = 0; day < 7; ++day)
        for (int hour = 0; hour < 24; ++hour) {
            char stamp[40];
            std::snprintf(stamp, sizeof stamp, "2016-03-%02dT%02d:00:00,%d\n", 7 + day, hour, day * 100 + hour);
            iso += stamp;
            std::snprintf(stamp, sizeof stamp, "%s\t%d:00\t%d\n", days[6 - day], hour, (6 - day) * 100 + hour);
            named += stamp;
        }
    const DayDemand week = ReadCounts(iso, '.');
    ASSERT_EQ(week.Counts.size(), 168u);
    EXPECT_EQ(week.Counts[24 + 7], 107) << "Tue 07:00";
    EXPECT_EQ(ReadCounts(named, '.').Counts, week.Counts) << "Monday first, whatever the order";
    // Dates from a Wednesday: the week still starts on the Monday, the next Monday and Tuesday
    // wrapping round to it, so a time keeps its weekday's name.
    std::string fromWednesday;
    for (int day = 0; day < 7; ++day)
        for (int hour = 0; hour < 24; ++hour) {
            char stamp[40];
            std::snprintf(stamp, sizeof stamp, "2016-03-%02dT%02d:00:00,%d\n", 9 + day, hour, ((day + 2) % 7) * 100 + hour);
            fromWednesday += stamp;
        }
    EXPECT_EQ(ReadCounts(fromWednesday, '.').Counts, week.Counts);

    // Two directions: each column by its header's name, or their sum.
    const CountsFile both = ReadCountsFile("Time,NB,SB\n" + Timed(24, 60, 0, ",1,"), '.');
    EXPECT_EQ(both.Columns, (std::vector<std::string>{"NB", "SB"}));
    EXPECT_EQ(CountsOfColumns(both, {0}).Counts[3], 1);
    EXPECT_EQ(CountsOfColumns(both, {0, 1}).Counts[3], 104);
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
    EXPECT_NE(WriteCounts({15, std::vector<std::int32_t>(672, 5)}, '.').find("Sun 23:45,5\n"), std::string::npos);
}

TEST(ClockTime, MinutesFromMidnightOfTheFirstDay)
{
    EXPECT_EQ(ClockTimeText(0), "00:00");
    EXPECT_EQ(ClockTimeText(1290), "21:30");
    EXPECT_EQ(ClockTimeText(1815), "06:15 +1 day");
    EXPECT_EQ(ClockTimeText(2 * 1440 + 375.4), "06:15 +2 days");
    EXPECT_EQ(ClockTimeText(1439.6), "00:00 +1 day");
    EXPECT_EQ(WeekTimeText(0), "Mon 00:00");
    EXPECT_EQ(WeekTimeText(1440 + 450), "Tue 07:30");
    EXPECT_EQ(WeekTimeText(10080 + 180), "Mon 03:00 +1 week") << "cleared past the week's end";
    EXPECT_EQ(ProfileTimeText(1815, false), "06:15 +1 day");
    EXPECT_EQ(ProfileTimeText(1815, true), "Tue 06:15");
    EXPECT_EQ(DurationText(270), "4:30");
    EXPECT_EQ(DurationText(70), "1:10") << "ten minutes keep their zero";
    EXPECT_EQ(DurationText(605), "10:05");
}

TEST(ClockTime, TypedTimesAndDurations)
{
    EXPECT_EQ(ParseClockMinutes("21:30"), 1290);
    EXPECT_EQ(ParseClockMinutes(" 7:05 "), 425);
    EXPECT_EQ(ParseClockMinutes("3 07:00"), 2 * 1440 + 420);
    EXPECT_EQ(ParseClockMinutes("Wed 07:00"), 2 * 1440 + 420);
    EXPECT_EQ(ParseClockMinutes("wednesday 7:00"), 2 * 1440 + 420);
    EXPECT_EQ(ParseClockMinutes("SUN 23:59"), 6 * 1440 + 1439);
    for (const char* wrong : {"", "24:00", "7:60", "7:5", "8 07:00", "0 07:00", "x", "07-00", "-1:00", "We 07:00", "Day 07:00"})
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
