// The closure table: its options, its stations file refused by line, and its rows, each the
// model's LongestPassingDayClosure on the design day of the case's station, in the table's order.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ClosureTable.h"
#include "DesignDay.h"
#include "StationCases.h"
#include "TableOptions.h"

namespace zorvanta {
namespace {

const char* const kHeader = "station,direction,case,lanes,open_capacity,closure_capacity,capacity_drop,"
                            "metres_per_vehicle,max_queue_m,max_wait_min,long_queue_m,long_queue_h";

TEST(TableOptions, ReadsTheCommandLine)
{
    const TableOptions options = ParseTableOptions(
        {"--output", "t.csv", "--geojson=t.geojson", "--day-types", "Mon-Fri,sat-sun,fri-mon", "--design", "p85",
         "-j", "2", "stations.csv", "a.txt", "b.csv"});
    EXPECT_EQ(options.Output, "t.csv");
    EXPECT_EQ(options.GeoJson, "t.geojson");
    EXPECT_EQ(options.DayTypes, (std::vector<DayType>{{"mon-fri", 0b0111110}, {"sat-sun", 0b1000001},
                                                      {"fri-mon", 0b1100011}}));
    EXPECT_EQ(options.Percentile, 85);
    EXPECT_EQ(options.Jobs, 2u);
    EXPECT_EQ(options.Stations, "stations.csv");
    EXPECT_EQ(options.Counts, (std::vector<std::string>{"a.txt", "b.csv"}));
    EXPECT_EQ(ParseTableOptions({"s.csv", "c.txt"}).DayTypes.size(), 4u) << "mon-thu, fri, sat, sun";
    EXPECT_TRUE(ParseTableOptions({"--help"}).Help);
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"s.csv"}, {"--design", "p0", "s.csv", "c"}, {"--design", "median", "s.csv", "c"},
          {"--jobs", "0", "s.csv", "c"}, {"--day-types", "mon-thu,,sun", "s.csv", "c"},
          {"--day-types", "weekday", "s.csv", "c"}, {"--output"}, {"--frobnicate", "s.csv", "c"}})
        EXPECT_THROW(ParseTableOptions(wrong), std::invalid_argument) << wrong.front();
}

TEST(StationCases, ReadByColumnNameAndRefusedByLine)
{
    const std::vector<StationCase> cases = ReadStationCases(
        "case,station,direction,lanes,open_capacity,closure_capacity,capacity_drop,metres_per_vehicle,max_queue_m,"
        "max_wait_min,long_queue_m,long_queue_h,needed_min\r\n"
        "\"one, of two\",000101,1,1,3600,1800,13.4%,7.5,2414,,1207,2,360\r\n"
        "two,000101,5,2,3600,1800,0.1,7.5,,20,,,\r\n",
        "s.csv");
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].Case, "one, of two");
    EXPECT_EQ(cases[0].Station, "000101");
    EXPECT_DOUBLE_EQ(cases[0].CapacityDrop, 0.134);
    EXPECT_EQ(cases[0].Limits.MaxWaitMinutes, 0.0) << "an empty limit is not applied";
    EXPECT_EQ(cases[0].NeededMinutes, 360.0);
    EXPECT_DOUBLE_EQ(cases[1].CapacityDrop, 0.1);
    EXPECT_FALSE(cases[1].NeededMinutes.has_value());

    const std::string row = "\n000101,1,a,1,3600,1800,0.1,7.5,3200,20,,";
    const struct {
        std::string Text;
        const char* What;
    } wrong[] = {
        {"station,direction\n", "s.csv:1: no column case in the header"},
        {kHeader + std::string("\n000101,1,a,1,3600,1800,0.1,7.5,3200,20,,\n000101,x,a,1,3600,1800,0.1,7.5,3200,20,,"),
         "s.csv:3: direction: 'x' is not a number"},
        {kHeader + std::string("\n000101,1,a,1,3600,4000,0.1,7.5,3200,20,,"),
         "s.csv:2: closure_capacity: '4000' is not a whole number from 0 to 3600"},
        {kHeader + std::string("\n000101,1,a,1,3600,1800,0.7,7.5,3200,20,,"),
         "s.csv:2: capacity_drop: '0.7' is not a fraction from 0 to 0.5 or a percentage from 1 to 50"},
        {kHeader + std::string("\n000101,1,a,1,3600,1800,0.1,7.5,3200"), "s.csv:2: 9 cells where the header has 12"},
        {"", "s.csv: the file is empty: a header and a row per closure case are needed"},
    };
    for (const auto& c : wrong) {
        try {
            ReadStationCases(c.Text, "s.csv");
            ADD_FAILURE() << c.What;
        } catch (const TableError& error) {
            EXPECT_EQ(error.What(), c.What);
        }
    }
}

StationDay Day(const std::string& station, int direction, int day, std::int32_t evening)
{
    std::vector<std::int32_t> counts(24, 600);
    for (int hour = 17; hour < 20; ++hour)
        counts[std::size_t(hour)] = evening;
    // March 2016: the 1st a Tuesday.
    return {station, direction, 0, {2016, 3, day}, 60, counts, 0};
}

TEST(ClosureTable, EachRowIsTheModelsLongestClosureOnTheDesignDay)
{
    const std::vector<StationCase> cases = ReadStationCases(
        kHeader + std::string(",latitude,longitude,needed_min\n"
                              "B,1,one,1,2000,1000,0.1,7.5,800,,,,45.5,9.2,240\n"
                              "A,1,one,1,2000,1000,0,7.5,800,,,,,,\n"
                              "C,1,none,1,2000,1000,0,7.5,800,,,,,,\n"),
        "s.csv");
    // A: Tue to Thu, evenings of 1100, 1300, 1500; Saturday 900. B: a Sunday only.
    const std::vector<StationDay> days{Day("A", 1, 1, 1100), Day("A", 1, 2, 1300), Day("A", 1, 3, 1500),
                                       Day("A", 1, 5, 900), Day("B", 1, 6, 1200)};
    std::atomic<std::size_t> done = 0;
    const std::vector<DayType> types = ParseDayTypes("mon-thu,sat");
    const ClosureTable table = MakeClosureTable(cases, days, types, 0, 2, done);
    EXPECT_EQ(done, 3u);
    ASSERT_EQ(table.Cases.size(), 3u);
    EXPECT_EQ(table.Cases[0].Case->Station, "A") << "sorted by station";
    ASSERT_EQ(table.Cases[0].DayTypes.size(), 2u);
    EXPECT_EQ(table.Cases[0].DayTypes[0].Days, 3);
    EXPECT_TRUE(table.Cases[1].DayTypes.empty()) << "B has no weekday and no Saturday";
    EXPECT_EQ(table.Warnings.size(), 3u) << "B twice, C once";

    // Every start of the Mon-Thu design day (the mean: evenings of 1300), from the model.
    DesignDayRule rule;
    rule.Weekdays = types[0].Weekdays;
    const DesignDay design = std::get<DesignDay>(MakeDesignDay(days, "A", 1, rule));
    const StationCase& a = *table.Cases[0].Case;
    for (std::int32_t hour = 0; hour < 24; ++hour)
        EXPECT_EQ(table.Cases[0].DayTypes[0].LongestMinutes[std::size_t(hour)],
                  LongestPassingDayClosure(design.Demand, {hour * 60, 0, 2000, 1000, 0.0}, a.Site, a.Limits))
            << hour;

    const std::string csv = ClosureTableCsv(table);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "station,direction,case,day_type,days,start,longest_closure_min");
    EXPECT_NE(csv.find("\nA,1,one,mon-thu,3,17:00,"), std::string::npos);
    EXPECT_NE(csv.find("\nA,1,one,sat,1,23:00,"), std::string::npos);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2 * 24);

    const nlohmann::json layer = nlohmann::json::parse(ClosureTableGeoJson(table));
    EXPECT_EQ(layer["type"], "FeatureCollection");
    ASSERT_EQ(layer["features"].size(), 3u);
    EXPECT_TRUE(layer["features"][0]["geometry"].is_null()) << "A has no coordinates";
    EXPECT_EQ(layer["features"][1]["geometry"]["coordinates"], nlohmann::json::array({9.2, 45.5}));
    EXPECT_EQ(layer["features"][1]["properties"]["station"], "B");
    EXPECT_EQ(layer["features"][1]["properties"]["open_capacity"], 2000);
    EXPECT_EQ(layer["features"][0]["properties"]["mon-thu"]["17:00"],
              table.Cases[0].DayTypes[0].LongestMinutes[17]) << "without needed_min: every start's longest closure";
}

}  // namespace
}  // namespace zorvanta
