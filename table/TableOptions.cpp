#include "TableOptions.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zorvanta {

namespace {

constexpr const char* kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

int DayIndex(const std::string& name)
{
    for (int day = 0; day < 7; ++day)
        if (name == kDays[day])
            return day;
    throw std::invalid_argument("'" + name + "' is not a day of the week (mon, tue, wed, thu, fri, sat, sun)");
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<DayType> ParseDayTypes(const std::string& text)
{
    std::vector<DayType> types;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string group = Lower(text.substr(start, comma - start));
        start = comma + 1;
        if (group.empty())
            throw std::invalid_argument("--day-types: an empty group in '" + text + "'");
        const std::size_t dash = group.find('-');
        const int first = DayIndex(group.substr(0, dash));
        const int last = dash == std::string::npos ? first : DayIndex(group.substr(dash + 1));
        std::uint8_t weekdays = 0;
        for (int day = first;; day = (day + 1) % 7) {
            weekdays = static_cast<std::uint8_t>(weekdays | 1U << day);
            if (day == last)
                break;
        }
        if (std::any_of(types.begin(), types.end(), [&](const DayType& type) { return type.Name == group; }))
            throw std::invalid_argument("--day-types: '" + group + "' is given twice");
        types.push_back({group, weekdays});
    }
    return types;
}

TableOptions ParseTableOptions(const std::vector<std::string>& arguments)
{
    TableOptions options;
    options.DayTypes = ParseDayTypes("mon-thu,fri,sat,sun");
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string name = argument;
        std::optional<std::string> value;
        if (argument.rfind("--", 0) == 0 && argument.find('=') != std::string::npos) {
            name = argument.substr(0, argument.find('='));
            value = argument.substr(argument.find('=') + 1);
        }
        const auto take = [&]() -> std::string {
            if (value)
                return *value;
            if (i + 1 >= arguments.size())
                throw std::invalid_argument(name + " needs a value");
            return arguments[++i];
        };
        if (name == "--help" || name == "-h") {
            options.Help = true;
        } else if (name == "--version") {
            options.Version = true;
        } else if (name == "--output" || name == "-o") {
            options.Output = take();
        } else if (name == "--geojson") {
            options.GeoJson = take();
        } else if (name == "--day-types") {
            options.DayTypes = ParseDayTypes(take());
        } else if (name == "--design") {
            const std::string design = Lower(take());
            if (design == "mean") {
                options.Percentile = 0;
            } else {
                const std::string digits = design.size() > 1 && design[0] == 'p' ? design.substr(1) : std::string();
                const bool number = !digits.empty() && digits.size() <= 3 &&
                                    std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
                const int percentile = number ? std::stoi(digits) : 0;
                if (percentile < 1 || percentile > 100)
                    throw std::invalid_argument("--design: '" + design + "' is not mean or a percentile p1 to p100");
                options.Percentile = percentile;
            }
        } else if (name == "--jobs" || name == "-j") {
            const std::string jobs = take();
            const bool number = !jobs.empty() && jobs.size() <= 4 &&
                                std::all_of(jobs.begin(), jobs.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!number || std::stoi(jobs) < 1)
                throw std::invalid_argument("--jobs: '" + jobs + "' is not a number of threads from 1 up");
            options.Jobs = static_cast<unsigned>(std::stoi(jobs));
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw std::invalid_argument("unknown option " + argument);
        } else {
            files.push_back(argument);
        }
    }
    if (options.Help || options.Version)
        return options;
    if (files.size() < 2)
        throw std::invalid_argument("a stations file and at least one counts file are needed");
    options.Stations = files.front();
    options.Counts.assign(files.begin() + 1, files.end());
    return options;
}

std::string TableUsage()
{
    return "Usage: zorvanta-table [--output FILE] [--geojson FILE] [--day-types LIST] [--design mean|pNN]\n"
           "                      [--jobs N] STATIONS.csv COUNTS...\n"
           "\n"
           "Builds the permitted-closure table of every closure case in STATIONS.csv: for each case,\n"
           "day type and start (every interval of the counts, from 00:00), the longest lane closure\n"
           "that meets the case's limits on the design day of its station's counts.\n"
           "\n"
           "  STATIONS.csv       a header and a row per closure case: station, direction, case, lanes,\n"
           "                     open_capacity, closure_capacity, capacity_drop, metres_per_vehicle,\n"
           "                     max_queue_m, max_wait_min, long_queue_m, long_queue_h (an empty limit\n"
           "                     is not applied), and optionally needed_min, latitude, longitude\n"
           "  COUNTS...          count-station files: TMG hourly volume records (fixed width or\n"
           "                     pipe-separated), PeMS station files, or CSV of date, time and count\n"
           "  -o, --output FILE  write the CSV table to FILE (safely: all or nothing); else to\n"
           "                     standard output\n"
           "  --geojson FILE     also write a GeoJSON layer: a point per case with its permitted starts\n"
           "  --day-types LIST   groups of weekdays, default mon-thu,fri,sat,sun\n"
           "  --design mean|pNN  the design day: the mean of the days (default) or a percentile\n"
           "  -j, --jobs N       threads, default every core\n"
           "  -h, --help         this text\n"
           "  --version          the program's version\n"
           "\n"
           "Exit status: 0 on success (a station without a qualifying day is warned of and left out),\n"
           "2 on a bad argument or file, naming the file and line; nothing is written then.\n";
}

}  // namespace zorvanta
