#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DecimalSeparator.h"
#include "ChartContents.h"
#include "QueueModel.h"

namespace zorvanta {

/// A point of a series the read-out marks, in axis coordinates.
struct ReadoutMarker {
    double X;             ///< [hours]
    double Y;             ///< [vehicles] or [vehicles per hour]
    std::uint32_t Color;  ///< ARGB, the series' colour
};

/// What the hover read-out shows at one time, as a plain value.
struct HoverReadout {
    double Time;                         ///< where the cursor stands [hours]
    std::vector<ReadoutMarker> Markers;
    std::vector<std::string> Lines;      ///< the label's lines, UTF-8
};

/// Tells what the read-out shows at a time [hours], where a bar is drawn `barWidth` hours wide,
/// numbers written with the decimal separator; nothing where the chart gives no reading.
using ReadoutSource =
    std::function<std::optional<HoverReadout>(double time, double barWidth, DecimalSeparator decimalSeparator)>;

/// The cumulative chart at `time`: a marker on each curve and the time, vehicles entered and
/// left, the queue and the wait of a vehicle entering then. Nothing where the curves give no
/// heights (see ReadDiagramAt); the wait is left out where it has none.
std::optional<HoverReadout> CumulativeReadout(const QueueInputs& inputs, const QueueResults& results, double time,
                                              DecimalSeparator decimalSeparator);

/// The entering chart at `time`: the bar drawn there, as the chart draws it `barWidth` hours wide
/// (a normal-flow bar just left of its hour, a peak bar just right of it, later bars over earlier
/// ones and peak bars over normal ones), with its hour and flow; "no bar" where none is drawn;
/// and the capacity. Nothing when the chart holds no bars or line.
std::optional<HoverReadout> EnteringReadout(const ChartContents& entering, double time, double barWidth,
                                            DecimalSeparator decimalSeparator);

/// The read-out sources of the two charts after a Process.
ReadoutSource CumulativeReadoutSource(const QueueInputs& inputs, const QueueResults& results);
ReadoutSource EnteringReadoutSource(const ChartContents& entering);

}  // namespace zorvanta
