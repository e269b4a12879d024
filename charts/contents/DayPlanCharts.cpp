/*
 * Builds the day plan's four charts and the hover read-out of each: the demand profile with its
 * capacities and closure, the cumulative arriving and leaving curves, the queue length, and the
 * closure map. Each chart function turns the plan's data into a ChartContents whose series are
 * listed in a fixed order. Each read-out function reads the same data at one hour and returns
 * markers and text lines, or nothing outside the data. Local helpers turn per-interval values into
 * filled step outlines or plain step lines, and find the interval or the interpolated curve point
 * under an hour; minutes in the inputs become hours on the x axis by dividing by 60.
 */
#include "DayPlanCharts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CountsText.h"
#include "MeasureText.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

constexpr std::uint32_t kDemandBlue = 0xFF4A7DC4;
constexpr std::uint32_t kClosureShade = 0x40FF8C00;  // a quarter-opaque orange
constexpr std::uint32_t kOrange = 0xFFD55E00;
constexpr std::uint32_t kDayLine = 0xFF808080;
constexpr std::uint32_t kCountedGrey = 0xFFA8A8A8;

// Zero decimals, for flows in veh/h and queue lengths where a fraction would only be noise.
std::string Whole(double value) { return FixedNumberText(value, 0); }

/// A time of the counts in the one notation of the program ("07:15", "Tue 07:15").
std::string Clock(double hour, bool week) { return ProfileTimeText(hour * 60.0, week); }

// A profile longer than kMinutesPerDay minutes counts as a week, which switches the axis and the
// read-out times to weekday notation.
bool IsWeek(const DayDemand& demand) { return ProfileMinutes(demand) > kMinutesPerDay; }

bool IsWeekMap(const ClosureWindows& windows)
{
    // The map spans its number of starts times its step. A span of exactly kMinutesPerDay is still
    // one day, since the test is strict.
    return static_cast<double>(windows.LongestPassingMinutes.size()) * windows.StepMinutes > kMinutesPerDay;
}

// Fill is left at its default, so a plain line stays unfilled; Band and Steps set Fill afterwards
// to fill their closed outlines.
ChartSeries Line(const std::string& title, std::uint32_t color, std::vector<ChartPoint> points,
                 LineDash dash = LineDash::Solid, int width = 1)
{
    ChartSeries series;
    series.Title = title;
    series.Color = color;
    series.LineWidth = width;
    series.Points = std::move(points);
    series.Dash = dash;
    return series;
}

/// A filled band from `from` to `to` hours, `height` high.
ChartSeries Band(const std::string& title, std::uint32_t fill, double from, double to, double height)
{
    // The outline ends on its first point, so the fill covers the whole rectangle.
    ChartSeries band = Line(title, fill, {{from, 0}, {from, height}, {to, height}, {to, 0}, {from, 0}});
    band.Fill = fill;
    return band;
}

/// Per-interval values as touching bars: a closed outline of steps along the axis.
ChartSeries Steps(const std::string& title, std::uint32_t color, double stepHours, const std::vector<double>& heights)
{
    // The outline starts and ends on the axis so that its fill closes. Heights {10, 20} with a 0.5
    // h step give (0,0), (0,10), (0.5,10), (0.5,20), (1,20), (1,0), (0,0).
    std::vector<ChartPoint> outline{{0.0, 0.0}};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double left = static_cast<double>(i) * stepHours;
        outline.push_back({left, heights[i]});
        outline.push_back({left + stepHours, heights[i]});
    }
    outline.push_back({static_cast<double>(heights.size()) * stepHours, 0.0});
    outline.push_back({0.0, 0.0});
    ChartSeries steps = Line(title, color, std::move(outline));
    steps.Fill = color;
    return steps;
}

/// Per-interval values as a thin stepped line, unfilled.
ChartSeries StepLine(const std::string& title, std::uint32_t color, double stepHours, const std::vector<double>& heights)
{
    // Unlike Steps, there is no drop to the axis: each interval adds its two top corners, and
    // neighbouring intervals meet at a shared x, which draws the risers.
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double left = static_cast<double>(i) * stepHours;
        points.push_back({left, heights[i]});
        points.push_back({left + stepHours, heights[i]});
    }
    return Line(title, color, std::move(points));
}

/// The index of the interval `hour` falls in, or nothing outside [0, count * step).
std::optional<std::size_t> IntervalAt(double hour, double stepHours, std::size_t count)
{
    // The negated test also turns away NaN, and a zero or negative step would divide by zero
    // below.
    if (!(hour >= 0.0) || stepHours <= 0.0)
        return std::nullopt;
    // For hour 7.3 and a 0.25 h step: 29.2 floors to interval 29.
    const double index = std::floor(hour / stepHours);
    if (index >= static_cast<double>(count))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

/// The curves' heights at `minute`, straight between breakpoints; nothing outside them.
std::optional<DayCurvePoint> CurvesAt(const std::vector<DayCurvePoint>& curves, double minute)
{
    // NaN minutes and minutes outside the first and last breakpoints give nothing. Past this test
    // the minute is at least the first breakpoint's, so upper_bound never returns begin and after
    // - 1 stays valid.
    if (curves.empty() || !(minute >= curves.front().Minute) || minute > curves.back().Minute)
        return std::nullopt;
    const auto after = std::upper_bound(curves.begin(), curves.end(), minute,
                                        [](double at, const DayCurvePoint& point) { return at < point.Minute; });
    // Only the exact last minute reaches the end, and it reads the last breakpoint as it is.
    if (after == curves.end())
        return curves.back();
    const DayCurvePoint& before = *(after - 1);
    const double span = after->Minute - before.Minute;
    // Two breakpoints at the same minute have no span; share 0 then takes the earlier one. For
    // breakpoints at minutes 60 and 90 with 100 and 160 arrived, minute 70 gives share 1/3 and 120
    // arrived.
    const double share = span > 0.0 ? (minute - before.Minute) / span : 0.0;
    return DayCurvePoint{minute, before.Arrived + (after->Arrived - before.Arrived) * share,
                         before.Departed + (after->Departed - before.Departed) * share};
}

}  // namespace

ChartContents DayDemandChart(const DayDemand& demand, const DayClosure& closure,
                             const std::vector<DayDemand>& countedDays)
{
    // A legend only over something drawn: an empty chart shows no empty box.
    ChartContents contents{"Domanda - Demand", kBlack, !demand.Counts.empty(), {}};
    contents.LegendBelow = true;
    contents.XClockHours = true;
    contents.XClockWeek = IsWeek(demand);
    contents.XLabel = "Ora - Hour";
    contents.YLabel = "Veicoli/h";
    if (demand.Counts.empty())
        return contents;
    // Counts per interval become flows per hour: 120 vehicles in a 15-minute interval, a step of
    // 0.25 h, give 480 veh/h.
    const double step = demand.IntervalMinutes / 60.0;
    const double profile = static_cast<double>(demand.Counts.size()) * step;
    std::vector<double> flows;
    for (const std::int32_t count : demand.Counts)
        flows.push_back(count / step);
    // The days a design day was made of, thin and grey beneath it.
    std::vector<ChartSeries> counted;
    // The closure bands are drawn this high, so they span the tallest demand bar, the open
    // capacity and any counted day. max_element is safe here because empty counts returned above.
    double tallest = std::max(*std::max_element(flows.begin(), flows.end()), double(closure.OpenCapacity));
    for (std::size_t day = 0; day < countedDays.size(); ++day) {
        const double dayStep = countedDays[day].IntervalMinutes / 60.0;
        std::vector<double> dayFlows;
        for (const std::int32_t count : countedDays[day].Counts)
            dayFlows.push_back(count / dayStep);
        if (!dayFlows.empty())
            tallest = std::max(tallest, *std::max_element(dayFlows.begin(), dayFlows.end()));
        // Only the first counted day carries a title, so the legend holds one entry for them all.
        // Each day uses its own interval length.
        counted.push_back(StepLine(day == 0 ? "Giorni contati - Counted days" : "", kCountedGrey, dayStep, dayFlows));
    }
    // The closure, wrapped to the profile's start where it runs past its end (the day repeats).
    const double start = closure.StartMinute / 60.0;
    const double end = start + closure.DurationMinutes / 60.0;
    // With a 24 h profile, a start at 22 h and 240 minutes, end is 26 h. The first band covers 22
    // to 24, and the loop adds one band from 0 to 2. A closure longer than a whole profile adds
    // one full band for each lap.
    if (closure.DurationMinutes > 0) {
        contents.Series.push_back(Band("Chiusura - Closure", kClosureShade, start, std::min(end, profile), tallest));
        for (double from = profile; from < end; from += profile)
            contents.Series.push_back(Band("", kClosureShade, 0.0, std::min(end - from, profile), tallest));
    }
    // The series list runs: closure bands, counted days, demand bars, open capacity, then closure
    // capacity.
    contents.Series.insert(contents.Series.end(), counted.begin(), counted.end());
    contents.Series.push_back(Steps("Domanda - Demand", kDemandBlue, step, flows));
    contents.Series.push_back(Line("Aperta - Open capacity", kGreen,
                                   {{0.0, double(closure.OpenCapacity)}, {profile, double(closure.OpenCapacity)}}));
    if (closure.DurationMinutes > 0) {
        // The closure capacity is drawn as a dashed line two pixels wide, wrapped over the same
        // spans as the bands.
        const double capacity = closure.ClosureCapacity;
        contents.Series.push_back(Line("In chiusura - Closure capacity", kRed, {{start, capacity}, {std::min(end, profile), capacity}},
                                       LineDash::Dash, 2));
        for (double from = profile; from < end; from += profile)
            contents.Series.push_back(Line("", kRed, {{0.0, capacity}, {std::min(end - from, profile), capacity}},
                                           LineDash::Dash, 2));
    }
    return contents;
}

std::optional<HoverReadout> DayDemandReadout(const DayDemand& demand, const DayClosure& closure, double hour)
{
    const double step = demand.IntervalMinutes / 60.0;
    // Nothing for hours before 0 or past the last interval.
    const std::optional<std::size_t> index = IntervalAt(hour, step, demand.Counts.size());
    if (!index)
        return std::nullopt;
    const double flow = demand.Counts[*index] / step;
    // The interval's start in minutes, for the "from to" line.
    const double from = static_cast<double>(*index) * demand.IntervalMinutes;
    const double minutes = static_cast<double>(demand.Counts.size()) * demand.IntervalMinutes;
    // Minutes since the closure start, wrapped into the profile. The profile length is added
    // before fmod so the argument stays non-negative when the hour lies before the start. With a
    // 1440-minute profile, a start at 1320 and hour 1: 60 - 1320 + 1440 = 180, which is under a
    // 240-minute duration, so the hour is closed.
    const double intoClosure = std::fmod(hour * 60.0 - closure.StartMinute + minutes, minutes);
    // A closure longer than the whole profile covers every hour.
    const bool closed = intoClosure < closure.DurationMinutes ||
                        (closure.DurationMinutes > minutes && closure.DurationMinutes > 0);
    HoverReadout readout{hour, {{hour, flow, kDemandBlue}}, {}};
    const bool week = IsWeek(demand);
    readout.Lines.push_back(ProfileTimeText(from, week) + " to " + ProfileTimeText(from + demand.IntervalMinutes, week) + ": " +
                            WholeNumberText(demand.Counts[*index]) + " vehicles");
    // Inside the closure, the capacity shown is the closure capacity, with "(closed)" after it.
    readout.Lines.push_back("Demand " + Whole(flow) + " veh/h, capacity " +
                            WholeNumberText(closed ? closure.ClosureCapacity : closure.OpenCapacity) + " veh/h" +
                            (closed ? " (closed)" : ""));
    return readout;
}

ChartContents DayCurvesChart(const std::vector<DayCurvePoint>& curves, bool week)
{
    ChartContents contents{"Veicoli - Arriving and leaving", kBlack, !curves.empty(), {}};
    contents.LegendBelow = true;
    contents.XClockHours = true;
    contents.XClockWeek = week;
    contents.XLabel = "Ora - Hour";
    std::vector<ChartPoint> arrived;
    std::vector<ChartPoint> departed;
    for (const DayCurvePoint& point : curves) {
        arrived.push_back({point.Minute / 60.0, point.Arrived});
        departed.push_back({point.Minute / 60.0, point.Departed});
    }
    // Leaving is listed before arriving.
    contents.Series.push_back(Line("Uscenti - Leaving", kBlue, std::move(departed)));
    contents.Series.push_back(Line("Entranti - Arriving", kGreen, std::move(arrived)));
    return contents;
}

std::optional<HoverReadout> DayCurvesReadout(const std::vector<DayCurvePoint>& curves, bool week, double hour,
                                             DecimalSeparator decimalSeparator)
{
    // CurvesAt works in minutes.
    const std::optional<DayCurvePoint> at = CurvesAt(curves, hour * 60.0);
    if (!at)
        return std::nullopt;
    // The marker colours match the series: green for arriving, blue for leaving.
    HoverReadout readout{hour, {{hour, at->Arrived, kGreen}, {hour, at->Departed, kBlue}}, {}};
    readout.Lines.push_back("Time " + Clock(hour, week));
    readout.Lines.push_back("Arrived " + FixedNumberText(at->Arrived, 1, decimalSeparator) + ", left " +
                            FixedNumberText(at->Departed, 1, decimalSeparator));
    // The queue is the gap between the two curves at that time.
    readout.Lines.push_back("Queue " + FixedNumberText(at->Arrived - at->Departed, 1, decimalSeparator) + " vehicles");
    return readout;
}

ChartContents DayQueueChart(const std::vector<DayCurvePoint>& curves, bool week, const ClosureSite& site,
                            const ClosureLimits& limits, UnitSystem units)
{
    ChartContents contents{"Coda - Queue", kBlack, !curves.empty(), {}};
    contents.LegendBelow = true;
    contents.XClockHours = true;
    contents.XClockWeek = week;
    contents.XLabel = "Ora - Hour";
    contents.YLabel = units == UnitSystem::Metric ? "Metri" : "Piedi - Feet";
    if (curves.empty())
        return contents;
    // Feet rather than miles: the axis reads whole numbers, as it does in metres.
    const double unit = MetresPerUnit(LengthScale::Short, units);
    // This turns vehicles into queue length: metres per vehicle spread over the lanes, then
    // divided into display units. For example, 40 vehicles at 7.5 m over 2 lanes give 150 m before
    // the unit conversion.
    const double perVehicle = site.MetresPerVehicle / site.Lanes / unit;
    std::vector<ChartPoint> queue;
    for (const DayCurvePoint& point : curves)
        queue.push_back({point.Minute / 60.0, (point.Arrived - point.Departed) * perVehicle});
    const double first = curves.front().Minute / 60.0;
    // The limit lines span at least one hour, so a curve of a single breakpoint still shows them
    // as lines.
    const double last = std::max(curves.back().Minute / 60.0, first + 1.0);
    contents.Series.push_back(Line("Coda - Queue", kBlue, std::move(queue), LineDash::Solid, 2));
    // The limits are held in metres and divided into the same display unit as the queue.
    if (IsLimitApplied(limits.MaxQueueMetres))
        contents.Series.push_back(Line("Massima - Longest allowed", kRed,
                                       {{first, limits.MaxQueueMetres / unit}, {last, limits.MaxQueueMetres / unit}},
                                       LineDash::Dash));
    if (IsLongQueueRuleApplied(limits))
        contents.Series.push_back(Line("Lunga - Long queue", kOrange,
                                       {{first, limits.LongQueueMetres / unit}, {last, limits.LongQueueMetres / unit}},
                                       LineDash::Dot));
    return contents;
}

std::optional<HoverReadout> DayQueueReadout(const std::vector<DayCurvePoint>& curves, bool week,
                                            const ClosureSite& site, UnitSystem units, double hour)
{
    const std::optional<DayCurvePoint> at = CurvesAt(curves, hour * 60.0);
    if (!at)
        return std::nullopt;
    // The same arithmetic as DayQueueChart, so the marker sits on the drawn line.
    const double length = (at->Arrived - at->Departed) * site.MetresPerVehicle / site.Lanes /
                          MetresPerUnit(LengthScale::Short, units);
    return HoverReadout{hour,
                        {{hour, length, kBlue}},
                        {"Time " + Clock(hour, week),
                         "Queue " + Whole(length) + " " + UnitSymbol(LengthScale::Short, units)}};
}

ChartContents ClosureMapChart(const ClosureWindows& windows, const DayClosure& closure)
{
    // The legend is off, and only the axes are set when there are no starts.
    ChartContents contents{"Chiusure ammesse - Closure map", kBlack, false, {}};
    contents.XClockHours = true;
    contents.XClockWeek = IsWeekMap(windows);
    contents.XLabel = "Inizio - Start";
    contents.YLabel = "Ore - Hours";
    if (windows.LongestPassingMinutes.empty())
        return contents;
    std::vector<double> hours;
    for (const std::int32_t minutes : windows.LongestPassingMinutes)
        hours.push_back(minutes / 60.0);
    contents.Series.push_back(Steps("Chiusura piu' lunga - Longest closure", kGreen, windows.StepMinutes / 60.0, hours));
    const double profileHours = static_cast<double>(hours.size()) * windows.StepMinutes / 60.0;
    const double needed = closure.DurationMinutes / 60.0;
    // The day dividers and the start line reach the taller of the green steps and the
    // needed-duration line.
    const double top = std::max(*std::max_element(hours.begin(), hours.end()), needed);
    // A week's days apart, each named at its start.
    if (profileHours > 24.0) {
        // One tick per day start, named from the seven abbreviations in turn. A 168 h map gives
        // days 0 to 6; day 0 gets no divider, since it sits on the axis.
        for (int day = 0; day * 24.0 < profileHours; ++day) {
            contents.XTicks.push_back({day * 24.0, kWeekdayAbbreviations[day % 7]});
            if (day > 0)
                contents.Series.push_back(
                    Line("Giorno - Day", kDayLine, {{day * 24.0, 0.0}, {day * 24.0, top}}, LineDash::Dot));
        }
    }
    // Where the closure stands: the starts whose green reaches the line let it last that long.
    contents.Series.push_back(Line("Durata richiesta - Needed duration", kOrange, {{0.0, needed}, {profileHours, needed}},
                                   LineDash::Dash, 2));
    const double start = closure.StartMinute / 60.0;
    contents.Series.push_back(Line("Inizio - Start", kBlack, {{start, 0.0}, {start, top}}, LineDash::Solid, 2));
    return contents;
}

std::optional<HoverReadout> ClosureMapReadout(const ClosureWindows& windows, double hour)
{
    const std::optional<std::size_t> index =
        IntervalAt(hour, windows.StepMinutes / 60.0, windows.LongestPassingMinutes.size());
    if (!index)
        return std::nullopt;
    // Zero means no closure from this start meets the limits, and the read-out says so instead of
    // showing a zero duration.
    const std::int32_t longest = windows.LongestPassingMinutes[*index];
    const double start = static_cast<double>(*index) * windows.StepMinutes;
    return HoverReadout{hour,
                        {{hour, longest / 60.0, kGreen}},
                        {"Start " + ProfileTimeText(start, IsWeekMap(windows)),
                         longest == 0 ? std::string("No closure meets the limits")
                                      : "Longest closure " + DurationText(longest) + " h"}};
}

}  // namespace zorvanta
