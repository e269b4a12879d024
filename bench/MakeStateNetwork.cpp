// Writes a state's network for zorvanta-table's benchmark: STATIONS.csv with one closure case
// per station and direction, and a year of hourly TMG volume records (143 characters) for
// 1000 stations x 2 directions x 365 days, about 105 MB.
// Usage: bench_make_state_network FOLDER [STATIONS]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [STATIONS]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int stations = argc > 2 ? std::atoi(argv[2]) : 1000;
    std::ofstream cases(folder + "/stations.csv", std::ios::binary);
    cases << "station,direction,case,lanes,open_capacity,closure_capacity,capacity_drop,metres_per_vehicle,"
             "max_queue_m,max_wait_min,long_queue_m,long_queue_h,needed_min,latitude,longitude\n";
    std::ofstream counts(folder + "/counts.txt", std::ios::binary);
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A weekday's shape: night, morning peak, midday, evening peak.
    static constexpr int kShape[] = {12, 8, 6, 6, 10, 30, 75, 100, 95, 70, 60, 58,
                                     60, 62, 70, 85, 98, 100, 80, 55, 40, 30, 22, 15};
    char line[160];
    for (int station = 1; station <= stations; ++station) {
        const int peak = 1500 + station * 37 % 1500;  // vehicles per hour at the peak
        for (const char direction : {'1', '5'}) {
            std::snprintf(line, sizeof line, "%06d,%c,one lane of two,1,%d,%d,0.134,7.5,3200,20,,,480,%.4f,%.4f\n",
                          station, direction, 2 * 1800, 1800, 39.0 + station * 0.001, -83.0 - station * 0.001);
            cases << line;
            for (int day = 0; day < 365; ++day) {
                int month = 0;
                int dayOfMonth = day;
                while (dayOfMonth >= kMonthDays[month])
                    dayOfMonth -= kMonthDays[month++];
                const int weekday = day % 7;  // 2023 began on a Sunday
                int at = std::snprintf(line, sizeof line, "339%02d%06d%c02023%02d%02d%d", 1, station, direction,
                                       month + 1, dayOfMonth + 1, weekday + 1);
                for (int hour = 0; hour < 24; ++hour) {
                    const int weekend = weekday == 0 || weekday == 6 ? 75 : 100;
                    const int wobble = 95 + (station * 7 + day * 13 + hour * 29) % 11;
                    at += std::snprintf(line + at, sizeof line - std::size_t(at), "%05d",
                                        peak * kShape[hour] / 100 * weekend / 100 * wobble / 100);
                }
                line[at++] = '0';
                line[at++] = '\n';
                counts.write(line, at);
            }
        }
    }
    return cases && counts ? 0 : 1;
}
