#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "QueueModel.h"

namespace zorvanta {

/// Colours are 32-bit ARGB, alpha first.
inline constexpr std::uint32_t kBlue = 0xFF0000FF;
inline constexpr std::uint32_t kGreen = 0xFF008000;
inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kBlack = 0xFF000000;

struct ChartPoint {
    double X;  ///< time [hours]
    double Y;  ///< vehicles, or vehicles per hour for the entering chart
};

/// Equal bars at consecutive whole steps: FirstX, FirstX + 1, ..., LastX, all of height Height.
/// A bar series keeps its bars as runs so that any number of them costs constant memory.
struct BarRun {
    double FirstX;
    double LastX;   ///< inclusive; LastX - FirstX is a whole number >= 0
    double Height;
};

enum class SeriesKind { Line, Bar };

/// How a line is drawn: whole, or broken into dashes and dots.
enum class LineDash { Solid, Dash, Dot, DashDot, DashDotDot };

struct ChartSeries {
    SeriesKind Kind = SeriesKind::Line;
    std::string Title;                 ///< UTF-8; shown in the legend
    std::uint32_t Color = kBlack;      ///< ARGB
    int LineWidth = 1;                 ///< pixels, line series only
    std::vector<ChartPoint> Points;    ///< line series: in stored order (sorted by X, stable)
    std::vector<BarRun> Bars;          ///< bar series: runs in ascending X, not overlapping
    LineDash Dash = LineDash::Solid;   ///< line series only
    /// ARGB filling the shape a line series' points outline (closed back to its first point);
    /// 0 fills nothing.
    std::uint32_t Fill = 0;
};

/// A tick of an axis with a label of its own.
struct AxisTick {
    double X;
    std::string Label;  ///< UTF-8
};

/// Everything a chart shows, as a plain value.
struct ChartContents {
    std::string Title;                 ///< empty: no title drawn, its space goes to the plot
    std::uint32_t TitleColor = kBlack;
    bool LegendVisible = false;
    std::vector<ChartSeries> Series;
    std::string XLabel = "Tempo";      ///< UTF-8, the bottom axis's caption
    std::string YLabel = "Veicoli";    ///< UTF-8, the left axis's caption
    /// The bottom axis's ticks, each labelled; empty: numbered ticks, as many as fit.
    std::vector<AxisTick> XTicks{};
    /// Without XTicks: the bottom axis is hours from midnight of the first day, ticked as clock
    /// times (ClockTickText) at any zoom.
    bool XClockHours = false;
    /// With XClockHours, the hours are a week's from Monday: ticks name the day ("Tue 06:00").
    bool XClockWeek = false;
    /// The legend in rows below the plot, the plot keeping the chart's width; else a column at
    /// its right.
    bool LegendBelow = false;
};

}  // namespace zorvanta
