#include "StudyFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "NumberText.h"
#include "StudyRules.h"

namespace zorvanta {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kFormatName = "zorvanta-study";
constexpr std::int32_t kMaxCount = 1000000;
/// Deeper than any study's layout, shallow enough for any reader's stack.
constexpr int kDeepestNesting = 32;

[[noreturn]] void Refuse(const std::string& field, const std::string& why)
{
    throw ConversionError(field + ": " + why);
}

std::string Shown(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// The fields of one JSON object of the study, each read by its field's rules; a missing field
/// or a null one keeps the value it was given.
class ObjectReader {
public:
    ObjectReader(const Json& object, std::string path) : object_(object), path_(std::move(path))
    {
        if (!object_.is_object())
            Refuse(path_, "is not an object");
    }

    const Json* Find(const char* name) const
    {
        const auto found = object_.find(name);
        return found == object_.end() || found->is_null() ? nullptr : &*found;
    }
    std::string Path(const char* name) const { return path_.empty() ? name : path_ + "." + name; }

    /// A whole number from `low` to `high`.
    void Whole(const char* name, std::int32_t& value, std::int64_t low, std::int64_t high, const char* what) const
    {
        if (const Json* found = Find(name))
            value = WholeValue(*found, Path(name), low, high, what);
    }
    /// A whole number by its field's rule.
    void Whole(const char* name, std::int32_t& value, const ValueRule& rule) const
    {
        Whole(name, value, static_cast<std::int64_t>(rule.Low), static_cast<std::int64_t>(rule.High), rule.Expected);
    }
    /// A number by its field's rule.
    void Real(const char* name, double& value, const ValueRule& rule) const
    {
        if (const Json* found = Find(name))
            value = RealValue(*found, Path(name), rule);
    }
    void Flag(const char* name, bool& value) const
    {
        if (const Json* found = Find(name)) {
            if (!found->is_boolean())
                Refuse(Path(name), Shown(*found) + " is not true or false");
            value = found->get<bool>();
        }
    }
    /// A limit: null applies none (0), else any finite number, as its field takes.
    void Limit(const char* name, double& value) const
    {
        if (!object_.contains(name))
            return;
        const Json* found = Find(name);
        value = found == nullptr ? 0.0 : RealValue(*found, Path(name), rules::kAnyNumber);
    }

    static std::int32_t WholeValue(const Json& value, const std::string& path, std::int64_t low, std::int64_t high,
                                   const char* what)
    {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(high) && static_cast<std::int64_t>(number) >= low)
                return static_cast<std::int32_t>(number);
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number >= low && number <= high)
                return static_cast<std::int32_t>(number);
        } else if (value.is_number_float()) {
            const double number = value.get<double>();
            if (number == std::floor(number) && number >= static_cast<double>(low) && number <= static_cast<double>(high))
                return static_cast<std::int32_t>(number);
        }
        Refuse(path, Shown(value) + " is not " + what);
    }

    static double RealValue(const Json& value, const std::string& path, const ValueRule& rule)
    {
        if (value.is_number() && rule.Accepts(value.get<double>()))
            return value.get<double>();
        Refuse(path, Shown(value) + " is not " + rule.Expected);
    }

private:
    const Json& object_;
    std::string path_;
};

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

QueueInputs ReadInputs(const Json& json, const std::string& path, QueueInputs inputs)
{
    const ObjectReader reader(json, path);
    const char* whole = "a whole number from -2147483648 to 2147483647";
    reader.Whole("normal_flow", inputs.NormalFlow, kMin32, kMax32, whole);
    reader.Whole("peak_flow", inputs.PeakFlow, kMin32, kMax32, whole);
    reader.Whole("capacity", inputs.Capacity, kMin32, kMax32, whole);
    reader.Whole("duration_hours", inputs.Duration, kMin32, kMax32, whole);
    return inputs;
}

StudySiteAndLimits ReadSiteAndLimits(const Json& json, const std::string& path, StudySiteAndLimits settings)
{
    const ObjectReader reader(json, path);
    reader.Whole("lanes", settings.Site.Lanes, rules::kLanes);
    reader.Real("metres_per_vehicle", settings.Site.MetresPerVehicle, rules::kMetresPerVehicle);
    reader.Limit("max_queue_metres", settings.Limits.MaxQueueMetres);
    reader.Limit("max_wait_minutes", settings.Limits.MaxWaitMinutes);
    reader.Limit("long_queue_metres", settings.Limits.LongQueueMetres);
    reader.Limit("long_queue_hours", settings.Limits.LongQueueHours);
    if (const Json* value = reader.Find("value_of_time"))
        settings.ValueOfTime =
            ObjectReader::RealValue(*value, reader.Path("value_of_time"), rules::kAnyNumber);
    else if (json.contains("value_of_time"))
        settings.ValueOfTime.reset();
    if (const Json* units = reader.Find("units")) {
        const std::optional<UnitSystem> system =
            units->is_string() ? ParseUnitSystemKey(units->get<std::string>()) : std::nullopt;
        if (!system)
            Refuse(reader.Path("units"), Shown(*units) + " is not \"metric\" or \"us-customary\"");
        settings.Units = *system;
    }
    return settings;
}

std::vector<StudyScenario> ReadScenarios(const Json& json)
{
    if (!json.is_array())
        Refuse("scenarios", "is not a list");
    if (json.size() > kMaxStudyScenarios)
        Refuse("scenarios", "hold " + WholeNumberText(static_cast<std::int64_t>(json.size())) + ", more than the " +
                                WholeNumberText(kMaxStudyScenarios) + " a study keeps");
    std::vector<StudyScenario> scenarios;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string path = "scenarios[" + WholeNumberText(static_cast<std::int64_t>(i)) + "]";
        const ObjectReader reader(json[i], path);
        StudyScenario scenario;
        if (const Json* name = reader.Find("name")) {
            if (!name->is_string())
                Refuse(reader.Path("name"), Shown(*name) + " is not a text");
            scenario.Name = name->get<std::string>();
        }
        if (const Json* inputs = reader.Find("inputs"))
            scenario.Inputs = ReadInputs(*inputs, reader.Path("inputs"), scenario.Inputs);
        else
            Refuse(reader.Path("inputs"), "is missing");
        if (const Json* settings = reader.Find("site_and_limits"))
            scenario.SiteAndLimits = ReadSiteAndLimits(*settings, reader.Path("site_and_limits"), {});
        scenarios.push_back(std::move(scenario));
    }
    return scenarios;
}

void ReadDayPlan(const Json& json, Study& study)
{
    const ObjectReader reader(json, "day_plan");
    DayDemand counts{60, {}};
    reader.Whole("interval_minutes", counts.IntervalMinutes, 5, 60, "5, 10, 15, 20, 30 or 60 minutes");
    const std::int32_t interval = counts.IntervalMinutes;
    constexpr std::int32_t kIntervals[] = {5, 10, 15, 20, 30, 60};
    if (std::find(std::begin(kIntervals), std::end(kIntervals), interval) == std::end(kIntervals))
        Refuse(reader.Path("interval_minutes"), WholeNumberText(interval) + " is not 5, 10, 15, 20, 30 or 60 minutes");
    if (const Json* values = reader.Find("counts")) {
        if (!values->is_array())
            Refuse(reader.Path("counts"), "is not a list");
        const std::size_t size = values->size();
        if (size != 0 && size * static_cast<std::size_t>(interval) != kMinutesPerDay &&
            size * static_cast<std::size_t>(interval) != kMinutesPerWeek)
            Refuse(reader.Path("counts"), "hold " + WholeNumberText(static_cast<std::int64_t>(size)) + " values of " +
                                              WholeNumberText(interval) + " minutes, neither a day nor a week");
        counts.Counts.reserve(size);
        for (std::size_t i = 0; i < size; ++i)
            counts.Counts.push_back(ObjectReader::WholeValue((*values)[i],
                                                             reader.Path("counts") + "[" +
                                                                 WholeNumberText(static_cast<std::int64_t>(i)) + "]",
                                                             0, kMaxCount, "a whole number of vehicles from 0 to 1000000"));
    }
    study.Counts = std::move(counts);
    study.CountsSource.clear();
    if (const Json* source = reader.Find("counts_source")) {
        if (!source->is_string())
            Refuse(reader.Path("counts_source"), Shown(*source) + " is not a text");
        study.CountsSource = source->get<std::string>();
    }
    if (const Json* closure = reader.Find("closure")) {
        const ObjectReader fields(*closure, reader.Path("closure"));
        StudyDayClosure& day = study.DayPlanClosure;
        fields.Whole("start_minute", day.StartMinute, 0, kMinutesPerWeek - 1, "a minute of the week from 0 to 10079");
        fields.Whole("duration_minutes", day.DurationMinutes, 0, kMinutesPerWeek, "from 0 to 10080 minutes");
        fields.Whole("open_capacity", day.OpenCapacity, rules::kCapacity);
        fields.Whole("closure_capacity", day.ClosureCapacity, rules::kCapacity);
        fields.Real("capacity_drop_percent", day.DropPercent, rules::kDropPercent);
    }
    // With counts the closure is checked at once: it must make a plan, as the day plan's Check says.
    if (!study.Counts.Counts.empty()) {
        const StudyDayClosure& day = study.DayPlanClosure;
        const DayClosure closure{day.StartMinute, day.DurationMinutes, day.OpenCapacity, day.ClosureCapacity,
                                 day.DropPercent / 100.0};
        if (const std::optional<std::string> error = ValidateDay(study.Counts, closure, study.SiteAndLimits.Site))
            Refuse("day_plan", *error);
    }
}

void ReadCapacityEstimate(const Json& json, StudyCapacityEstimate& estimate)
{
    const ObjectReader reader(json, "capacity_estimate");
    if (const Json* method = reader.Find("method")) {
        if (*method == "work-zone-hcm7")
            estimate.Method = EstimateMethod::WorkZone7th;
        else if (*method == "short-term-hcm2010")
            estimate.Method = EstimateMethod::ShortTerm2010;
        else
            Refuse(reader.Path("method"), Shown(*method) + " is not \"work-zone-hcm7\" or \"short-term-hcm2010\"");
    }
    reader.Whole("lanes_normal", estimate.LanesNormal, rules::kEstimateLanes);
    reader.Whole("lanes_open", estimate.LanesOpen, rules::kEstimateLanes);
    if (estimate.LanesOpen > estimate.LanesNormal)
        Refuse(reader.Path("lanes_open"), WholeNumberText(estimate.LanesOpen) + " is more than the " +
                                              WholeNumberText(estimate.LanesNormal) + " lanes normally open");
    reader.Real("truck_percent", estimate.TruckPercent, rules::kTruckPercent);
    reader.Real("truck_equivalent", estimate.TruckEquivalent, rules::kTruckEquivalent);
    reader.Real("capacity_without_work_zone", estimate.CapacityWithoutWorkZone, rules::kCapacityWithoutWorkZone);
    reader.Real("work_intensity", estimate.WorkIntensity, rules::kWorkIntensity);
    reader.Real("ramp_adjustment", estimate.RampAdjustment, rules::kRampAdjustment);
    reader.Flag("cones_or_drums", estimate.ConesOrDrums);
    reader.Flag("rural", estimate.Rural);
    reader.Flag("night", estimate.Night);
    reader.Real("lateral_clearance_feet", estimate.LateralClearanceFeet, rules::kLateralClearanceFeet);
    reader.Real("drop_percent", estimate.DropPercent, rules::kDropPercent);
}

/// The line and column of a byte of the text, both from 1.
std::string Place(std::string_view text, std::size_t byte)
{
    byte = std::min(byte, text.size());
    const std::string_view before = text.substr(0, byte);
    const auto line = static_cast<std::int64_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const auto column = static_cast<std::int64_t>(lineStart == std::string_view::npos ? byte + 1 : byte - lineStart);
    return "line " + WholeNumberText(line) + ", column " + WholeNumberText(column);
}

/// Refuses a text nested deeper than any study, before a parser's stack meets it.
void CheckNesting(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting)
                throw ConversionError("Not a study file: nested deeper than " + WholeNumberText(kDeepestNesting) +
                                      " levels at " + Place(text, i));
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

OrderedJson InputsJson(const QueueInputs& inputs)
{
    return {{"normal_flow", inputs.NormalFlow},
            {"peak_flow", inputs.PeakFlow},
            {"capacity", inputs.Capacity},
            {"duration_hours", inputs.Duration}};
}

OrderedJson LimitJson(double limit) { return limit == 0.0 ? OrderedJson(nullptr) : OrderedJson(limit); }

OrderedJson SiteAndLimitsJson(const StudySiteAndLimits& settings)
{
    return {{"lanes", settings.Site.Lanes},
            {"metres_per_vehicle", settings.Site.MetresPerVehicle},
            {"max_queue_metres", LimitJson(settings.Limits.MaxQueueMetres)},
            {"max_wait_minutes", LimitJson(settings.Limits.MaxWaitMinutes)},
            {"long_queue_metres", LimitJson(settings.Limits.LongQueueMetres)},
            {"long_queue_hours", LimitJson(settings.Limits.LongQueueHours)},
            {"value_of_time", settings.ValueOfTime ? OrderedJson(*settings.ValueOfTime) : OrderedJson(nullptr)},
            {"units", UnitSystemKey(settings.Units)}};
}

}  // namespace

std::string WriteStudy(const Study& study)
{
    OrderedJson scenarios = OrderedJson::array();
    for (const StudyScenario& scenario : study.Scenarios)
        scenarios.push_back({{"name", scenario.Name},
                             {"inputs", InputsJson(scenario.Inputs)},
                             {"site_and_limits", scenario.SiteAndLimits ? SiteAndLimitsJson(*scenario.SiteAndLimits)
                                                                        : OrderedJson(nullptr)}});
    const StudyDayClosure& closure = study.DayPlanClosure;
    const StudyCapacityEstimate& estimate = study.CapacityEstimate;
    const OrderedJson file = {
        {"format", kFormatName},
        {"version", kStudyFormatVersion},
        {"inputs", InputsJson(study.Inputs)},
        {"site_and_limits", SiteAndLimitsJson(study.SiteAndLimits)},
        {"scenarios", scenarios},
        {"day_plan",
         {{"interval_minutes", study.Counts.IntervalMinutes},
          {"counts", study.Counts.Counts},
          {"counts_source", study.CountsSource.empty() ? OrderedJson(nullptr) : OrderedJson(study.CountsSource)},
          {"closure",
           {{"start_minute", closure.StartMinute},
            {"duration_minutes", closure.DurationMinutes},
            {"open_capacity", closure.OpenCapacity},
            {"closure_capacity", closure.ClosureCapacity},
            {"capacity_drop_percent", closure.DropPercent}}}}},
        {"capacity_estimate",
         {{"method", estimate.Method == EstimateMethod::ShortTerm2010 ? "short-term-hcm2010" : "work-zone-hcm7"},
          {"lanes_normal", estimate.LanesNormal},
          {"lanes_open", estimate.LanesOpen},
          {"truck_percent", estimate.TruckPercent},
          {"truck_equivalent", estimate.TruckEquivalent},
          {"capacity_without_work_zone", estimate.CapacityWithoutWorkZone},
          {"work_intensity", estimate.WorkIntensity},
          {"ramp_adjustment", estimate.RampAdjustment},
          {"cones_or_drums", estimate.ConesOrDrums},
          {"rural", estimate.Rural},
          {"night", estimate.Night},
          {"lateral_clearance_feet", estimate.LateralClearanceFeet},
          {"drop_percent", estimate.DropPercent}}}};
    // Names come from the user: a byte that is not UTF-8 is written as U+FFFD, never refused.
    return file.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

Study ReadStudy(std::string_view text)
{
    if (text.size() > kLargestStudyFile)
        throw ConversionError("Not a study file: larger than 64 MiB");
    CheckNesting(text);
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw ConversionError("Not a study file: malformed JSON at " + Place(text, error.byte > 0 ? error.byte - 1 : 0));
    } catch (const Json::exception&) {
        // A number past what a double holds: the only other failure of the parse.
        throw ConversionError("Not a study file: a number too large for any of its fields");
    }
    if (!json.is_object() || !json.contains("format") || json["format"] != kFormatName)
        throw ConversionError("Not a study file: it does not say \"format\": \"zorvanta-study\"");
    const ObjectReader top(json, "");
    std::int32_t version = 0;
    top.Whole("version", version, 1, kMax32, "a format version from 1 up");
    if (top.Find("version") == nullptr)
        Refuse("version", "is missing");
    if (version > kStudyFormatVersion)
        throw ConversionError("The study was written by a newer Zorvanta, format version " + WholeNumberText(version) +
                              ": this one reads version " + WholeNumberText(kStudyFormatVersion));

    Study study;
    if (const Json* inputs = top.Find("inputs"))
        study.Inputs = ReadInputs(*inputs, "inputs", study.Inputs);
    if (const Json* settings = top.Find("site_and_limits"))
        study.SiteAndLimits = ReadSiteAndLimits(*settings, "site_and_limits", study.SiteAndLimits);
    if (const Json* scenarios = top.Find("scenarios"))
        study.Scenarios = ReadScenarios(*scenarios);
    if (const Json* dayPlan = top.Find("day_plan"))
        ReadDayPlan(*dayPlan, study);
    if (const Json* estimate = top.Find("capacity_estimate"))
        ReadCapacityEstimate(*estimate, study.CapacityEstimate);
    return study;
}

}  // namespace zorvanta
