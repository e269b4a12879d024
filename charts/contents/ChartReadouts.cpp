#include "ChartReadouts.h"

#include <cmath>
#include <limits>

#include "ChartBuilders.h"
#include "ChartGeometry.h"
#include "ReadingText.h"

namespace zorvanta {

namespace {

struct DrawnBar {
    double X = 0.0;
    double Height = 0.0;
    int BarSeries = -1;  ///< 0: the normal flow (left of X), 1: the peak flow (right of X)
};

// The topmost bar of a run drawn over `time`: bars stand at whole steps from FirstX, each covering
// [X - width, X) left of its hour or [X, X + width) right of it, and a later bar covers an earlier one.
std::optional<double> CoveringBarX(const BarRun& run, double time, double width, bool rightOfX)
{
    // Hours X whose bar covers time lie in (lower, upper]: rightmost first.
    const double lower = rightOfX ? time - width : time;
    const double upper = rightOfX ? time : time + width;
    const double last = run.LastX - run.FirstX;
    double steps = std::floor(upper - run.FirstX);
    if (!(steps >= 0.0))
        return std::nullopt;
    steps = steps > last ? last : steps;
    const double x = run.FirstX + steps;
    if (!(x > lower))
        return std::nullopt;
    // Right of its hour a bar covers its own hour; left of it, it stops just before.
    if (!rightOfX && x == time)
        return std::nullopt;
    return x;
}

std::string Hours(double hours, DecimalSeparator separator) { return ShortNumberText(hours, 4, separator); }

}  // namespace

std::optional<HoverReadout> CumulativeReadout(const QueueInputs& inputs, const QueueResults& results, double time,
                                              DecimalSeparator decimalSeparator)
{
    const DiagramReading reading = ReadDiagramAt(inputs, results, time);
    if (std::isnan(reading.Entered) || std::isnan(reading.Left))
        return std::nullopt;
    HoverReadout readout{time, {{time, reading.Left, kBlue}, {time, reading.Entered, kGreen}}, {}};
    const std::string clock = ClockText(time);
    readout.Lines.push_back("Time " + Hours(time, decimalSeparator) + " h" + (clock.empty() ? "" : " (" + clock + ")"));
    readout.Lines.push_back("Entered " + VehiclesText(reading.Entered, decimalSeparator) + " vehicles");
    readout.Lines.push_back("Left " + VehiclesText(reading.Left, decimalSeparator) + " vehicles");
    readout.Lines.push_back("Queue " + VehiclesText(reading.Queue, decimalSeparator) + " vehicles");
    if (!std::isnan(reading.Delay))
        readout.Lines.push_back("Wait " + WaitText(reading.Delay, decimalSeparator));
    return readout;
}

std::optional<HoverReadout> EnteringReadout(const ChartContents& entering, double time, double barWidth,
                                            DecimalSeparator decimalSeparator)
{
    if (std::isnan(time))
        return std::nullopt;
    DrawnBar nearest;
    bool hasBars = false;
    std::optional<ChartPoint> capacityStart;
    std::optional<ChartPoint> capacityEnd;
    int barSeries = 0;
    for (const ChartSeries& series : entering.Series) {
        if (series.Kind == SeriesKind::Bar) {
            // Series and runs are drawn in order, so the last bar found over the time is on top.
            for (const BarRun& run : series.Bars) {
                hasBars = true;
                if (const std::optional<double> x = CoveringBarX(run, time, barWidth, barSeries == 1))
                    nearest = {*x, run.Height, barSeries};
            }
            ++barSeries;
        } else if (!capacityStart && !series.Points.empty()) {
            capacityStart = DrawnLinePoint(series.Points.front());
            capacityEnd = DrawnLinePoint(series.Points.back());
        }
    }
    if (!hasBars && !capacityStart)
        return std::nullopt;

    HoverReadout readout{time, {}, {}};
    if (nearest.BarSeries >= 0) {
        readout.Lines.push_back("Hour " + Hours(nearest.X, decimalSeparator));
        readout.Lines.push_back((nearest.BarSeries == 0 ? "Normal flow " : "Peak flow ")
                                + VehiclesText(nearest.Height, decimalSeparator) + " v/h");
        readout.Markers.push_back({nearest.X, nearest.Height, nearest.BarSeries == 0 ? kBlue : kRed});
    } else {
        readout.Lines.push_back("Time " + Hours(time, decimalSeparator) + " h, no bar");
    }
    if (capacityStart) {
        readout.Lines.push_back("Capacity " + VehiclesText(capacityStart->Y, decimalSeparator) + " v/h");
        const double first = capacityStart->X;
        const double last = capacityEnd ? capacityEnd->X : first;
        if (time >= std::fmin(first, last) && time <= std::fmax(first, last))
            readout.Markers.push_back({time, capacityStart->Y, kGreen});
    }
    return readout;
}

ReadoutSource CumulativeReadoutSource(const QueueInputs& inputs, const QueueResults& results)
{
    return [inputs, results](double time, double, DecimalSeparator separator) {
        return CumulativeReadout(inputs, results, time, separator);
    };
}

ReadoutSource EnteringReadoutSource(const ChartContents& entering)
{
    return [entering](double time, double barWidth, DecimalSeparator separator) {
        return EnteringReadout(entering, time, barWidth, separator);
    };
}

}  // namespace zorvanta
