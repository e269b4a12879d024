// zorvanta-table: the permitted-closure table of every closure case of an agency's stations,
// from its count-station files, as CSV (and a GeoJSON layer) for a script or a scheduled job.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <variant>

#include "ClosureTable.h"
#include "NumberText.h"
#include "ParallelFor.h"
#include "SafeWrite.h"
#include "StationCases.h"
#include "StationCounts.h"
#include "TableOptions.h"
#include "Terminal.h"

namespace zorvanta {
namespace {

constexpr const char* kProgram = "zorvanta-table";

std::string ReadWholeFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary | std::ios::ate);
    if (!in)
        throw TableError{fileName, 0, "cannot be read (no such file, or no permission)"};
    const std::streamoff size = in.tellg();
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)), '\0');
    in.seekg(0);
    if (size < 0 || !in.read(text.data(), size))
        throw TableError{fileName, 0, "reading failed"};
    return text;
}

/// Every counts file's days, read on up to `jobs` threads, as one sorted list; the first file
/// in the arguments' order that is refused throws, and so do two records of one station,
/// direction, lane and date in two files.
std::vector<StationDay> ReadAllCounts(const std::vector<std::string>& files, unsigned jobs)
{
    std::vector<std::variant<std::vector<StationDay>, TableError>> read(files.size());
    ForEachOnThreads(files.size(), jobs, [&](std::size_t i) {
        try {
            const std::string text = ReadWholeFile(files[i]);
            // Files are read side by side; one large file is read in parts instead.
            auto days = ReadStationCounts(text, files.size() == 1 ? jobs : 1U);
            if (const auto* error = std::get_if<StationCountsError>(&days))
                read[i] = TableError{files[i], error->Line, error->Message};
            else
                read[i] = std::move(std::get<std::vector<StationDay>>(days));
        } catch (const TableError& error) {
            read[i] = error;
        }
    });
    for (const auto& result : read)
        if (const auto* error = std::get_if<TableError>(&result))
            throw *error;
    if (files.size() == 1)
        return std::move(std::get<std::vector<StationDay>>(read.front()));

    std::vector<std::pair<StationDay, std::size_t>> all;
    for (std::size_t file = 0; file < read.size(); ++file)
        for (StationDay& day : std::get<std::vector<StationDay>>(read[file]))
            all.emplace_back(std::move(day), file);
    const auto key = [](const std::pair<StationDay, std::size_t>& day) {
        return std::tie(day.first.Station, day.first.Direction, day.first.Lane, day.first.Date);
    };
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    std::vector<StationDay> days;
    days.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0 && key(all[i]) == key(all[i - 1])) {
            const StationDay& day = all[i].first;
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", int(day.Date.Year), int(day.Date.Month), int(day.Date.Day));
            throw TableError{files[all[i].second], 0,
                             "a second record of station " + day.Station + ", direction " +
                                 WholeNumberText(day.Direction) + ", lane " + WholeNumberText(day.Lane) + " on " + date +
                                 " (the first is in " + files[all[i - 1].second] + ")"};
        }
        days.push_back(std::move(all[i].first));
    }
    return days;
}

/// Draws a progress bar on standard error until `done` reaches `total` or `finished` is set.
void ShowProgress(const std::atomic<std::size_t>& done, std::size_t total, const std::atomic<bool>& finished)
{
    while (!finished) {
        const std::size_t now = std::min(done.load(), total);
        const std::size_t filled = total == 0 ? 30 : now * 30 / total;
        std::fprintf(stderr, "\r[%s%s] %zu/%zu cases", std::string(filled, '#').c_str(),
                     std::string(30 - filled, ' ').c_str(), now, total);
        std::fflush(stderr);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::fprintf(stderr, "\r%*s\r", 60, "");
}

int Run(const std::vector<std::string>& arguments)
{
    TableOptions options;
    try {
        options = ParseTableOptions(arguments);
    } catch (const std::invalid_argument& error) {
        std::cerr << kProgram << ": " << error.what() << "\nTry '" << kProgram << " --help'.\n";
        return 2;
    }
    if (options.Help) {
        std::cout << TableUsage();
        return 0;
    }
    if (options.Version) {
        std::cout << kProgram << " " << ZORVANTA_PROJECT_VERSION << "\n";
        return 0;
    }
    const unsigned jobs = options.Jobs != 0 ? options.Jobs : std::max(1U, std::thread::hardware_concurrency());
    try {
        const std::vector<StationCase> cases = ReadStationCases(ReadWholeFile(options.Stations), options.Stations);
        const std::vector<StationDay> days = ReadAllCounts(options.Counts, jobs);

        std::atomic<std::size_t> done = 0;
        std::atomic<bool> finished = false;
        std::optional<std::thread> progress;
        if (StandardErrorIsTerminal())
            progress.emplace(ShowProgress, std::cref(done), cases.size(), std::cref(finished));
        const ClosureTable table = MakeClosureTable(cases, days, options.DayTypes, options.Percentile, jobs, done);
        finished = true;
        if (progress)
            progress->join();
        for (const std::string& warning : table.Warnings)
            std::cerr << kProgram << ": warning: " << warning << "\n";

        const std::string csv = ClosureTableCsv(table, jobs);
        if (options.GeoJson)
            WriteWhole(*options.GeoJson, ClosureTableGeoJson(table));
        if (options.Output)
            WriteWhole(*options.Output, csv);
        else
            std::cout << csv << std::flush;
    } catch (const TableError& error) {
        std::cerr << kProgram << ": " << error.What() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace zorvanta

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return zorvanta::Run(std::vector<std::string>(argv + 1, argv + argc));
}
