/*
 * Overlays several scenarios' cumulative curves on one chart and reads them at a hovered time. A
 * scenario's Style, wrapped into 0 to kMaxScenarios - 1, picks a colour from an eight-entry table
 * and a dash from a five-entry table. The chart recomputes each scenario's curves from its inputs
 * and results with CumulativeCurves. The read-out asks ReadDiagramAt for each scenario and skips
 * the ones with no reading there. ScenarioReadoutSource moves the scenarios into its lambda, so
 * the source holds them itself.
 */
#include "ScenarioChart.h"

#include <array>
#include <cmath>

#include "DiagramCurves.h"
#include "ReadingText.h"

namespace zorvanta {

namespace {

// Okabe and Ito's colours, which stay apart for the common colour blindnesses, with black and,
// for their yellow that vanishes on white, a wine red.
constexpr std::array<std::uint32_t, kMaxScenarios> kScenarioColors = {
    0xFF0072B2, 0xFFD55E00, 0xFF009E73, 0xFFCC79A7, 0xFF56B4E9, 0xFFE69F00, 0xFF000000, 0xFF882255,
};
// There are five dashes against eight colours, so styles 0 and 5 share Solid but differ in colour.
constexpr std::array<LineDash, 5> kScenarioDashes = {
    LineDash::Solid, LineDash::Dash, LineDash::Dot, LineDash::DashDot, LineDash::DashDotDot,
};

ChartSeries CurveSeries(const std::string& title, const ScenarioCurves& scenario, int width,
                        const std::vector<DiagramPoint>& curve)
{
    ChartSeries series;
    series.Title = title;
    series.Color = ScenarioColor(scenario.Style);
    series.LineWidth = width;
    series.Dash = ScenarioDash(scenario.Style);
    for (const DiagramPoint& point : curve)
        series.Points.push_back({point.Time, point.Vehicles});
    return series;
}

int WrappedStyle(int style)
{
    // In C++, -1 % 8 is -1; adding kMaxScenarios and taking the remainder again gives 7, so
    // negative styles land in range too.
    return ((style % kMaxScenarios) + kMaxScenarios) % kMaxScenarios;
}

}  // namespace

std::uint32_t ScenarioColor(int style)
{
    return kScenarioColors[static_cast<std::size_t>(WrappedStyle(style))];
}

LineDash ScenarioDash(int style)
{
    return kScenarioDashes[static_cast<std::size_t>(WrappedStyle(style)) % kScenarioDashes.size()];
}

ChartContents ScenarioChartContents(const std::vector<ScenarioCurves>& scenarios)
{
    ChartContents contents{"", kBlack, !scenarios.empty(), {}};
    for (const ScenarioCurves& scenario : scenarios) {
        // The curves are recomputed on every call; nothing is cached.
        const DiagramCurves curves = CumulativeCurves(scenario.Inputs, scenario.Results);
        contents.Series.push_back(CurveSeries(scenario.Name + " Uscenti", scenario, 1, curves.Leaving));
        contents.Series.push_back(CurveSeries(scenario.Name + " Entranti", scenario, 2, curves.Entering));
    }
    return contents;
}

std::optional<HoverReadout> ScenarioReadout(const std::vector<ScenarioCurves>& scenarios, double time,
                                            DecimalSeparator decimalSeparator)
{
    HoverReadout readout{time, {}, {}};
    for (const ScenarioCurves& scenario : scenarios) {
        const DiagramReading reading = ReadDiagramAt(scenario.Inputs, scenario.Results, time);
        // A NaN reading means the curves give no height at this time, so the scenario adds no
        // marker and no line.
        if (std::isnan(reading.Entered) || std::isnan(reading.Left))
            continue;
        const std::uint32_t color = ScenarioColor(scenario.Style);
        // Both of a scenario's markers take its colour: the leaving one first, then the entering
        // one.
        readout.Markers.push_back({time, reading.Left, color});
        readout.Markers.push_back({time, reading.Entered, color});
        readout.Lines.push_back(scenario.Name + ": entered " + VehiclesText(reading.Entered, decimalSeparator) +
                                ", left " + VehiclesText(reading.Left, decimalSeparator) + ", queue " +
                                VehiclesText(reading.Queue, decimalSeparator));
    }
    // Nothing is returned when no scenario has a reading, so the time line is never shown alone.
    if (readout.Lines.empty())
        return std::nullopt;
    const std::string clock = ClockText(time);
    // The time line goes first, added only once a reading is known to exist; the clock text is
    // appended in parentheses only when ClockText returns one.
    readout.Lines.insert(readout.Lines.begin(), "Time " + ShortNumberText(time, 4, decimalSeparator) + " h" +
                                                    (clock.empty() ? "" : " (" + clock + ")"));
    return readout;
}

ReadoutSource ScenarioReadoutSource(std::vector<ScenarioCurves> scenarios)
{
    // The bar width is ignored, since this chart draws no bars.
    return [scenarios = std::move(scenarios)](double time, double, DecimalSeparator separator) {
        return ScenarioReadout(scenarios, time, separator);
    };
}

}  // namespace zorvanta
