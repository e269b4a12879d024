// Count-station files in each layout an agency publishes: the TMG's fixed-width hourly records
// (2001 and 2013 guides), the 2022 guide's pipe-separated ones, PeMS station files and a CSV of
// date, time and count; malformed files refused at their line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "StationCounts.h"

namespace zorvanta {
namespace {

/// A TMG hourly volume record; a volume of -1 is written blank.
std::string TmgRecord(bool fourDigitYear, const std::string& station, char direction, char lane, int year, int month,
                      int day, char weekday, const std::vector<int>& volumes, char restriction = ' ')
{
    const auto padded = [](int value, int width) {
        char text[16];
        std::snprintf(text, sizeof text, "%0*d", width, value);
        return std::string(text);
    };
    // Appended piece by piece: GCC 12 at -O3 warns falsely about concatenations' copies.
    std::string line = "30601";
    line.append(station);
    line.push_back(direction);
    line.push_back(lane);
    line += fourDigitYear ? padded(year, 4) : padded(year % 100, 2);
    line += padded(month, 2);
    line += padded(day, 2);
    line.push_back(weekday);
    for (std::size_t hour = 0; hour < 24; ++hour) {
        const int volume = hour < volumes.size() ? volumes[hour] : 100;
        line += volume < 0 ? std::string(5, ' ') : padded(volume, 5);
    }
    return line + restriction;
}

std::vector<StationDay> Read(const std::string& text)
{
    auto read = ReadStationCounts(text);
    if (const auto* error = std::get_if<StationCountsError>(&read)) {
        ADD_FAILURE() << "line " << error->Line << ": " << error->Message;
        return {};
    }
    return std::get<std::vector<StationDay>>(read);
}

std::vector<std::int32_t> Hours(std::int32_t each) { return std::vector<std::int32_t>(24, each); }

TEST(StationCounts, TmgFixedWidthRecordsOfBothGuides)
{
    // Two stations out of order, a station description between them, CRLF line ends.
    const std::string text = "S06000101 a station description of another length\r\n" +
                             TmgRecord(false, "000200", '5', '0', 2016, 3, 2, '4', {}) + "\r\n" +
                             TmgRecord(false, "000101", '1', '0', 2016, 3, 1, '3', {-1, 7, 12345}, '2') + "\r\n";
    ASSERT_EQ(TmgRecord(false, "000101", '1', '0', 2016, 3, 1, '3', {}).size(), 141u);
    const std::vector<StationDay> days = Read(text);
    ASSERT_EQ(days.size(), 2u);
    std::vector<std::int32_t> first = Hours(100);
    first[0] = kMissingCount;
    first[1] = 7;
    first[2] = 12345;
    EXPECT_EQ(days[0], (StationDay{"000101", 1, 0, {2016, 3, 1}, 60, first, 2}))
        << "leading zeros kept, a blank hour missing";
    EXPECT_EQ(days[1], (StationDay{"000200", 5, 0, {2016, 3, 2}, 60, Hours(100), 0})) << "a blank restriction is 0";

    // The 2013 and 2016 guides: a four-digit year, 143 characters; blanks in the station trimmed.
    const std::string record = TmgRecord(true, "  4711", '3', '2', 2023, 7, 4, '3', {});
    ASSERT_EQ(record.size(), 143u);
    const std::vector<StationDay> later = Read(record + "\n" + TmgRecord(true, "  4711", '3', '1', 2023, 7, 4, ' ', {}));
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].Station, "4711");
    EXPECT_EQ(later[0].Lane, 1) << "sorted by lane; a blank day of the week is not checked";
    EXPECT_EQ(later[1].Date, (CountDate{2023, 7, 4}));
}

TEST(StationCounts, PipeSeparatedRecordsByTheirHeaderOrInTheGuidesOrder)
{
    std::string header = "Day_of_Week|Record_Type|Station_Id|State_Code|F_System|Travel_Dir|Travel_Lane|Year_Record|"
                         "Month_Record|Day_Record";
    std::string hours;
    for (int hour = 0; hour < 24; ++hour)
        header += "|Hour_" + std::string(hour < 10 ? "0" : "") + std::to_string(hour);
    for (int hour = 0; hour < 24; ++hour)
    {
        hours.push_back('|');
        if (hour != 5)
            hours.append(std::to_string(hour * 10));
    }
    header += "|Restrictions|Time_Increment";
    const std::string text = header + "\n3|3|000101|06|1|1|0|2016|3|1" + hours + "||60\n" +
                             "1|S|000101|06|1|1|0|2016|3|6" + hours + "||60\n" + "S|000101|a station's own fields\n";
    const std::vector<StationDay> days = Read(text);
    ASSERT_EQ(days.size(), 1u) << "a station record skipped";
    EXPECT_EQ(days[0].Station, "000101");
    EXPECT_EQ(days[0].Date, (CountDate{2016, 3, 1})) << "a month without its leading zero";
    EXPECT_EQ(days[0].Counts[5], kMissingCount);
    EXPECT_EQ(days[0].Counts[23], 230);

    const std::vector<StationDay> bare = Read("S|06|000101|a description\n3|06|1|000101|5|2|2016|03|08" + hours + "|1\n");
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].Direction, 5);
    EXPECT_EQ(bare[0].Lane, 2);
    EXPECT_EQ(bare[0].Restriction, 1);
}

TEST(StationCounts, PemsStationFilesFiveMinuteAndHourly)
{
    std::string fiveMinute;
    for (int minute = 0; minute < 1440; minute += 5) {
        if (minute == 60)
            continue;  // no row: missing
        char time[20];
        std::snprintf(time, sizeof time, "03/01/2016 %02d:%02d:00", minute / 60, minute % 60);
        fiveMinute += std::string(time) + ",400001,4,101,S,ML,.5,10,100," +
                      (minute == 65 ? std::string() : std::to_string(minute / 5)) + ",0.05,65\n";
    }
    const std::vector<StationDay> days = Read(fiveMinute);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].Station, "400001");
    EXPECT_EQ(days[0].Direction, 5);
    EXPECT_EQ(days[0].IntervalMinutes, 5);
    ASSERT_EQ(days[0].Counts.size(), 288u);
    EXPECT_EQ(days[0].Counts[12], kMissingCount) << "no row";
    EXPECT_EQ(days[0].Counts[13], kMissingCount) << "an empty Total Flow";
    EXPECT_EQ(days[0].Counts[287], 287);

    const std::vector<StationDay> hourly =
        Read("03/01/2016 07:00:00,400001,4,101,N,ML,.5,120,100,2380\r\n03/02/2016 07:00:00,400001,4,101,N,ML,.5,120,100,2400\r\n");
    ASSERT_EQ(hourly.size(), 2u);
    EXPECT_EQ(hourly[0].IntervalMinutes, 60) << "every timestamp on the hour";
    EXPECT_EQ(hourly[0].Counts[7], 2380);
    EXPECT_EQ(hourly[0].Counts[8], kMissingCount);
    EXPECT_EQ(hourly[1].Date, (CountDate{2016, 3, 2}));
}

TEST(StationCounts, CsvOfDateTimeAndCount)
{
    const std::vector<StationDay> days =
        Read("\xEF\xBB\xBFStation;Direction;Date;Time;Count\n17;NB;2016-03-01;07:00;120\n17;N;2016-03-01;07:15;\n"
             "17;n;2016-03-01;7:30;\"1,130\"\n");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].Station, "17");
    EXPECT_EQ(days[0].Direction, 1);
    EXPECT_EQ(days[0].IntervalMinutes, 15);
    EXPECT_EQ(days[0].Counts[28], 120);
    EXPECT_EQ(days[0].Counts[29], kMissingCount);
    EXPECT_EQ(days[0].Counts[30], 1130) << "a quoted count with its thousands grouped";
    EXPECT_EQ(days[0].Counts[0], kMissingCount);
}

TEST(StationCounts, MalformedFilesAreRefusedAtTheirLine)
{
    const std::string good = TmgRecord(false, "000101", '1', '0', 2016, 3, 1, '3', {});
    std::string letter = good;
    letter[25] = 'x';
    const struct {
        std::string Text;
        std::int64_t Line;
        const char* Starts;
    } cases[] = {
        {"", 1, "no counts"},
        {good + "\n" + good.substr(0, 140) + "\n", 2, "a volume record of 140 characters"},
        {good + "\n" + letter + "\n", 2, "volume '"},
        {TmgRecord(false, "000101", '1', '0', 2016, 3, 1, '4', {}), 1, "day of the week 4 is not that of 2016-03-01"},
        {TmgRecord(false, "000101", '1', '0', 2015, 2, 29, ' ', {}), 1, "no such date"},
        {good + "\n" + TmgRecord(false, "000102", '1', '0', 2016, 3, 1, '3', {}) + "\n" + good + "\n", 3,
         "a second record of station 000101, direction 1, lane 0 on 2016-03-01"},
        {"3|06|1|000101|5|2|2016|03|08|1|2\n", 1, "11 fields, not 34"},
        {"03/01/2016 07:00:00,400001,4,101,N,ML,.5,120,100,2380\n03/01/2016 07:00:00,400001,4,101,N,ML,.5,120,100,1\n",
         2, "07:00 on 2016-03-01 appears twice"},
        {"03/01/2016 07:00:00,400001,4,101,Q,ML,.5,120,100,2380\n", 1, "direction 'Q'"},
        {"date,time,count\n2016-03-01,07:03,5\n", 2, "the time 07:03 does not start a 5-minute interval"},
        {"date,time,count\n2016-3-1,07:00,5\n", 2, "date '2016-3-1' is not YYYY-MM-DD"},
        {"date,time,count\n2016-03-01,07:00,2,380\n", 2, "4 fields, not the header's 3"},
    };
    for (const auto& c : cases) {
        const auto read = ReadStationCounts(c.Text);
        const auto* error = std::get_if<StationCountsError>(&read);
        ASSERT_NE(error, nullptr) << c.Starts;
        EXPECT_EQ(error->Line, c.Line) << error->Message;
        EXPECT_EQ(error->Message.rfind(c.Starts, 0), 0u) << error->Message;
    }
}

TEST(StationCounts, DatesAndWeekdays)
{
    EXPECT_TRUE(IsValidDate({2016, 2, 29}));
    EXPECT_FALSE(IsValidDate({1900, 2, 29}));
    EXPECT_TRUE(IsValidDate({2000, 2, 29}));
    EXPECT_FALSE(IsValidDate({2016, 4, 31}));
    EXPECT_EQ(DayOfWeek({1970, 1, 1}), 4);
    EXPECT_EQ(DayOfWeek({2016, 3, 6}), 0);
    EXPECT_EQ(DayOfWeek({2000, 2, 29}), 2);
}

}  // namespace
}  // namespace zorvanta
