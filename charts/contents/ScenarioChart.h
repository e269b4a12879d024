#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChartContents.h"
#include "ChartReadouts.h"
#include "DecimalSeparator.h"
#include "QueueModel.h"

namespace zorvanta {

/// Most scenarios kept side by side; each has a style of its own.
inline constexpr int kMaxScenarios = 8;

/// A scenario as the overlay chart draws it.
struct ScenarioCurves {
    std::string Name;  ///< UTF-8, as the legend and the read-out name it
    int Style;         ///< 0 to kMaxScenarios - 1: its colour and dash
    QueueInputs Inputs;
    QueueResults Results;
};

/// The colour [ARGB] and dash of a scenario's style: eight colours apart on white paper and
/// for common colour blindness, and dashes that tell them apart in grey too.
std::uint32_t ScenarioColor(int style);
LineDash ScenarioDash(int style);

/// Every scenario's two cumulative curves overlaid, in the scenario's colour and dash: per
/// scenario "<name> Uscenti" one pixel wide, then "<name> Entranti" two pixels wide, so the
/// two stay apart where they cross other scenarios. No title, a legend naming each series.
ChartContents ScenarioChartContents(const std::vector<ScenarioCurves>& scenarios);

/// The overlay chart at `time`: a marker on each curve that has a height there, the time, and
/// per such scenario its name, vehicles entered and left and the queue. Nothing where no
/// scenario's curves give heights.
std::optional<HoverReadout> ScenarioReadout(const std::vector<ScenarioCurves>& scenarios, double time,
                                            DecimalSeparator decimalSeparator);
ReadoutSource ScenarioReadoutSource(std::vector<ScenarioCurves> scenarios);

}  // namespace zorvanta
