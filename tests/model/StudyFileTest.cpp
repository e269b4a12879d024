// The study file: written and read back equal over random studies, whatever the C library's
// decimal point; defaults for what is missing, unknown fields ignored; a newer major version,
// malformed JSON and every value its field refuses turned away with the place named.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "CommaLocale.h"
#include "NumberText.h"
#include "StudyFile.h"

namespace zorvanta {
namespace {

std::string Refusal(const std::string& text)
{
    try {
        ReadStudy(text);
    } catch (const ConversionError& error) {
        return error.Message();
    }
    return "(read)";
}

std::string File(const std::string& body)
{
    return R"({"format": "zorvanta-study", "version": 1)" + (body.empty() ? "" : ", " + body) + "}";
}

Study RandomStudy(std::mt19937& random)
{
    const auto whole = [&random](std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(low, high)(random));
    };
    const auto real = [&random](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    const auto settings = [&] {
        StudySiteAndLimits s;
        s.Site = {whole(1, 6), real(0.1, 20)};
        s.Limits = {whole(0, 1) * real(1, 9000), whole(0, 1) * real(1, 120), whole(0, 1) * real(-5, 3000), real(-1, 5)};
        if (whole(0, 1) != 0)
            s.ValueOfTime = real(-100, 100);
        s.Units = whole(0, 1) != 0 ? UnitSystem::UsCustomary : UnitSystem::Metric;
        return s;
    };
    const auto inputs = [&] {
        return QueueInputs{whole(INT32_MIN, INT32_MAX), whole(INT32_MIN, INT32_MAX), whole(INT32_MIN, INT32_MAX),
                           whole(INT32_MIN, INT32_MAX)};
    };
    Study study;
    study.Inputs = inputs();
    study.SiteAndLimits = settings();
    for (int i = whole(0, 8); i > 0; --i)
        study.Scenarios.push_back({std::string("Scenario \xC3\xA8 ") + std::to_string(i), inputs(),
                                   whole(0, 1) != 0 ? std::optional(settings()) : std::nullopt});
    const std::int32_t intervals[] = {5, 10, 15, 20, 30, 60};
    study.Counts.IntervalMinutes = intervals[whole(0, 5)];
    const std::int32_t profile = whole(0, 2) == 0 ? 0 : whole(0, 1) == 0 ? kMinutesPerDay : kMinutesPerWeek;
    for (std::int32_t minute = 0; minute < profile; minute += study.Counts.IntervalMinutes)
        study.Counts.Counts.push_back(whole(0, 1000000));
    if (profile == kMinutesPerDay && whole(0, 1) != 0)
        study.CountsSource = "Station 000101 N: the 85th percentile of " + std::to_string(whole(1, 365)) + " Tue-Thu days";
    // With counts the closure must make a plan: a start within them, no more through than open.
    const std::int32_t open = whole(1, 1000000);
    study.DayPlanClosure = {whole(0, (profile == 0 ? kMinutesPerWeek : profile) - 1), whole(0, 10080), open,
                            whole(0, open), real(0, 50)};
    StudyCapacityEstimate& e = study.CapacityEstimate;
    e.Method = whole(0, 1) != 0 ? EstimateMethod::ShortTerm2010 : EstimateMethod::WorkZone7th;
    e.LanesNormal = whole(1, 20);
    e.LanesOpen = whole(1, e.LanesNormal);
    e.TruckPercent = real(0, 100);
    e.TruckEquivalent = real(1, 4);
    e.CapacityWithoutWorkZone = real(1, 5000);
    e.WorkIntensity = real(-160, 160);
    e.RampAdjustment = real(0, 1439);
    e.ConesOrDrums = whole(0, 1) != 0;
    e.Rural = whole(0, 1) != 0;
    e.Night = whole(0, 1) != 0;
    e.LateralClearanceFeet = real(0, 12);
    e.DropPercent = real(0, 50);
    return study;
}

TEST(StudyFile, ReadsBackWhatItWroteWhateverTheDecimalPoint)
{
    std::mt19937 random(31);
    for (const bool comma : {false, true}) {
        if (comma && !test::UseCommaNumericLocale())
            continue;
        for (int trial = 0; trial < 200; ++trial) {
            const Study study = RandomStudy(random);
            const std::string text = WriteStudy(study);
            EXPECT_TRUE(ReadStudy(text) == study) << "trial " << trial << (comma ? " in a comma locale" : "") << "\n"
                                                  << text.substr(0, 2000);
        }
        test::UseDefaultNumericLocale();
    }
    const std::string text = WriteStudy(Study{});
    EXPECT_NE(text.find("\"metres_per_vehicle\": 7.5,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"long_queue_metres\": null,"), std::string::npos) << "an unapplied limit is null";
}

TEST(StudyFile, TakesDefaultsForWhatIsMissingAndIgnoresWhatItDoesNotKnow)
{
    EXPECT_TRUE(ReadStudy(File("")) == Study{});
    const Study study = ReadStudy(File(R"("inputs": {"capacity": 1200, "colour": "red"}, "made_by": "a newer tool",
        "site_and_limits": {"max_wait_minutes": null, "lanes": 3},
        "day_plan": {"interval_minutes": 60, "counts": [], "closure": {"duration_minutes": 90}})"));
    Study expected;
    expected.Inputs.Capacity = 1200;
    expected.SiteAndLimits.Site.Lanes = 3;
    expected.SiteAndLimits.Limits.MaxWaitMinutes = 0;  // null: not applied
    expected.DayPlanClosure.DurationMinutes = 90;
    EXPECT_TRUE(study == expected);
    // Whole numbers may come written as reals.
    EXPECT_EQ(ReadStudy(File(R"("inputs": {"duration_hours": 3.0})")).Inputs.Duration, 3);
}

TEST(StudyFile, TheDocumentedExampleReads)
{
    std::ifstream file(ZORVANTA_STUDY_EXAMPLE);
    ASSERT_TRUE(file.good()) << ZORVANTA_STUDY_EXAMPLE;
    std::ostringstream text;
    text << file.rdbuf();
    const Study study = ReadStudy(text.str());
    EXPECT_EQ(study.Scenarios.size(), 2u);
    EXPECT_EQ(study.Scenarios[1].Name, "Two lanes, 3 h");
    EXPECT_EQ(study.Counts.Counts.size(), 24u);
    EXPECT_EQ(study.SiteAndLimits.ValueOfTime, 18.5);
    EXPECT_TRUE(ReadStudy(WriteStudy(study)) == study);
}

TEST(StudyFile, RefusesWhatIsNotAStudyOrAValueItsFieldRefuses)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Not a study file: malformed JSON at line 1, column 1"},
        {"{\"format\": \"zorvanta-study\",\n  \"version\": 1,\n  \"inputs\": {\"capacity\": 12,}}",
         "Not a study file: malformed JSON at line 3, column 29"},
        {R"({"format": "counts", "version": 1})", "Not a study file: it does not say \"format\": \"zorvanta-study\""},
        {R"([1, 2])", "Not a study file: it does not say \"format\": \"zorvanta-study\""},
        {R"({"format": "zorvanta-study"})", "version: is missing"},
        {R"({"format": "zorvanta-study", "version": 2})",
         "The study was written by a newer Zorvanta, format version 2: this one reads version 1"},
        {File(R"("inputs": {"capacity": 2147483648})"),
         "inputs.capacity: 2147483648 is not a whole number from -2147483648 to 2147483647"},
        {File(R"("inputs": {"peak_flow": "2000"})"),
         "inputs.peak_flow: \"2000\" is not a whole number from -2147483648 to 2147483647"},
        {File(R"("inputs": {"duration_hours": 1.5})"),
         "inputs.duration_hours: 1.5 is not a whole number from -2147483648 to 2147483647"},
        {File(R"("inputs": 5)"), "inputs: is not an object"},
        {File(R"("site_and_limits": {"lanes": 0})"), "site_and_limits.lanes: 0 is not a whole number of lanes from 1 up"},
        {File(R"("site_and_limits": {"metres_per_vehicle": 0})"), "site_and_limits.metres_per_vehicle: 0 is not above 0"},
        {File(R"("site_and_limits": {"max_queue_metres": "far"})"), "site_and_limits.max_queue_metres: \"far\" is not a number"},
        {File(R"("scenarios": [{"name": 1, "inputs": {}}])"), "scenarios[0].name: 1 is not a text"},
        {File(R"("scenarios": [{"name": "A"}])"), "scenarios[0].inputs: is missing"},
        {File(R"("scenarios": [{"inputs": {}}, {"inputs": {}, "site_and_limits": {"lanes": -2}}])"),
         "scenarios[1].site_and_limits.lanes: -2 is not a whole number of lanes from 1 up"},
        {File(R"("scenarios": [{"inputs":{}},{"inputs":{}},{"inputs":{}},{"inputs":{}},{"inputs":{}},{"inputs":{}},
                 {"inputs":{}},{"inputs":{}},{"inputs":{}}])"), "scenarios: hold 9, more than the 8 a study keeps"},
        {File(R"("day_plan": {"interval_minutes": 12})"), "day_plan.interval_minutes: 12 is not 5, 10, 15, 20, 30 or 60 minutes"},
        {File(R"("day_plan": {"counts": [1, 2, 3]})"), "day_plan.counts: hold 3 values of 60 minutes, neither a day nor a week"},
        {File(R"("day_plan": {"counts": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,-1]})"),
         "day_plan.counts[23]: -1 is not a whole number of vehicles from 0 to 1000000"},
        {File(R"("day_plan": {"closure": {"start_minute": 10080}})"),
         "day_plan.closure.start_minute: 10080 is not a minute of the week from 0 to 10079"},
        {File(R"("day_plan": {"closure": {"capacity_drop_percent": 60}})"),
         "day_plan.closure.capacity_drop_percent: 60 is not a percentage from 0 to 50"},
        {File(R"("day_plan": {"counts": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1], "closure": {"start_minute": 1440}})"),
         "day_plan: Start: Tue 00:00 is not within a day's counts (00:00 to 23:59)"},
        {File(R"("site_and_limits": {"units": "imperial"})"),
         "site_and_limits.units: \"imperial\" is not \"metric\" or \"us-customary\""},
        {File(R"("capacity_estimate": {"method": "guess"})"),
         "capacity_estimate.method: \"guess\" is not \"work-zone-hcm7\" or \"short-term-hcm2010\""},
        {File(R"("capacity_estimate": {"lanes_normal": 2, "lanes_open": 3})"),
         "capacity_estimate.lanes_open: 3 is more than the 2 lanes normally open"},
        {File(R"("capacity_estimate": {"night": 1})"), "capacity_estimate.night: 1 is not true or false"},
        {std::string(40, '[') + std::string(40, ']'), "Not a study file: nested deeper than 32 levels at line 1, column 33"},
        {File(R"("inputs": {"capacity": 1E400})"), "Not a study file: a number too large for any of its fields"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(Refusal(text), message) << text;
    EXPECT_EQ(Refusal(std::string(kLargestStudyFile + 1, ' ')), "Not a study file: larger than 64 MiB");
}

}  // namespace
}  // namespace zorvanta
