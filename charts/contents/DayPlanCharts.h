#pragma once

#include <optional>
#include <vector>

#include "ChartContents.h"
#include "ChartReadouts.h"
#include "DayPlan.h"
#include "DecimalSeparator.h"
#include "Units.h"

namespace zorvanta {

/// The day plan's charts, their time axis in hours from midnight of the first day; the read-outs
/// speak clock times ("07:15", "06:15 +1 day"), on a week with the day ("Tue 07:15").

/// The demand over the profile as touching bars [vehicles per hour], the open capacity across
/// it, the closure capacity over the closure, and the closure shaded (wrapped past the end of the
/// profile to its start, as the day repeats).
ChartContents DayDemandChart(const DayDemand& demand, const DayClosure& closure,
                             const std::vector<DayDemand>& countedDays = {});
std::optional<HoverReadout> DayDemandReadout(const DayDemand& demand, const DayClosure& closure, double hour);

/// The closure's cumulative arriving and leaving curves (DayClosureCurves).
ChartContents DayCurvesChart(const std::vector<DayCurvePoint>& curves, bool week);
std::optional<HoverReadout> DayCurvesReadout(const std::vector<DayCurvePoint>& curves, bool week, double hour,
                                             DecimalSeparator decimalSeparator);

/// The queue's length [metres, or feet in US customary units] over the closure, with the longest
/// queue allowed and the long-queue length as lines where those limits are applied.
ChartContents DayQueueChart(const std::vector<DayCurvePoint>& curves, bool week, const ClosureSite& site,
                            const ClosureLimits& limits, UnitSystem units);
std::optional<HoverReadout> DayQueueReadout(const std::vector<DayCurvePoint>& curves, bool week,
                                            const ClosureSite& site, UnitSystem units, double hour);

/// The closure map: from each start, the longest closure that meets the limits [hours], with the
/// closure's own start and duration marked, and a week's days told apart.
ChartContents ClosureMapChart(const ClosureWindows& windows, const DayClosure& closure);
std::optional<HoverReadout> ClosureMapReadout(const ClosureWindows& windows, double hour);

}  // namespace zorvanta
