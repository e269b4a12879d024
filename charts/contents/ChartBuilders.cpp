#include "ChartBuilders.h"

#include "ChartGeometry.h"
#include "DiagramCurves.h"

namespace zorvanta {

namespace {

ChartSeries LineSeries(std::string title, std::uint32_t color, const std::vector<DiagramPoint>& curve)
{
    ChartSeries series;
    series.Title = std::move(title);
    series.Color = color;
    series.Points.reserve(curve.size());
    for (const DiagramPoint& point : curve)
        series.Points.push_back({point.Time, point.Vehicles});
    return series;
}

// Series 0 holds the bar at 0.5 and then the bars at firstX..lastX. Stored in ascending X,
// whole hours at or below 0 (only with a negative duration) come before the 0.5 bar.
std::vector<BarRun> NormalFlowBars(double firstX, double lastX, double height)
{
    std::vector<BarRun> runs;
    if (lastX >= firstX && firstX <= 0.0)
        runs.push_back({firstX, lastX < 0.0 ? lastX : 0.0, height});
    runs.push_back({0.5, 0.5, height});
    const double afterHalf = firstX > 1.0 ? firstX : 1.0;
    if (lastX >= afterHalf)
        runs.push_back({afterHalf, lastX, height});
    return runs;
}

}  // namespace

ChartContents InitialCumulativeChartContents() { return {"TChart", kBlue, false, {}}; }
ChartContents InitialEnteringChartContents() { return {"TChart", kBlack, false, {}}; }

ChartContents CumulativeChartContents(const QueueInputs& inputs, const QueueResults& results)
{
    const DiagramCurves curves = CumulativeCurves(inputs, results);
    ChartContents contents{"", kBlue, true, {}};
    contents.Series.push_back(LineSeries("Uscenti", kBlue, curves.Leaving));
    contents.Series.push_back(LineSeries("Entranti", kGreen, curves.Entering));
    return contents;
}

ChartContents EnteringChartContents(const QueueInputs& inputs, const QueueResults& results)
{
    // Rounded times stay doubles: an end time near 9.2E18 hours has no 64-bit integer to land on
    // safely, and every whole double up there is exact anyway.
    const double peakHour = RoundHalfEven(results.PeakTime);
    const double endHour = RoundHalfEven(results.EndTime);

    ChartContents contents{"Veicoli in ingresso", kBlack, false, {}};

    ChartSeries normal;
    normal.Kind = SeriesKind::Bar;
    normal.Color = kBlue;
    normal.Bars = NormalFlowBars(peakHour + 1.0, endHour, inputs.NormalFlow);
    contents.Series.push_back(std::move(normal));

    ChartSeries peak;
    peak.Kind = SeriesKind::Bar;
    peak.Color = kRed;
    if (peakHour - 1.0 >= 1.0)
        peak.Bars.push_back({1.0, peakHour - 1.0, static_cast<double>(inputs.PeakFlow)});
    contents.Series.push_back(std::move(peak));

    // The capacity line runs from hour 0 to the time the queue clears.
    std::vector<DiagramPoint> capacityLine;
    InsertInTimeOrder(capacityLine, {0.0, static_cast<double>(inputs.Capacity)});
    InsertInTimeOrder(capacityLine, {results.EndTime, static_cast<double>(inputs.Capacity)});
    contents.Series.push_back(LineSeries("", kGreen, capacityLine));
    return contents;
}

}  // namespace zorvanta
