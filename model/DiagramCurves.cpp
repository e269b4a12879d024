#include "DiagramCurves.h"

#include <initializer_list>

namespace zorvanta {

namespace {

std::vector<DiagramPoint> CurveOf(std::initializer_list<DiagramPoint> added)
{
    std::vector<DiagramPoint> curve;
    curve.reserve(added.size());
    for (const DiagramPoint& point : added)
        InsertInTimeOrder(curve, point);
    return curve;
}

}  // namespace

void InsertInTimeOrder(std::vector<DiagramPoint>& curve, DiagramPoint point)
{
    auto at = curve.end();
    while (at != curve.begin() && !((at - 1)->Time <= point.Time))
        --at;
    curve.insert(at, point);
}

DiagramCurves CumulativeCurves(const QueueInputs& inputs, const QueueResults& results)
{
    const double normalFlow = inputs.NormalFlow;
    const double vehiclesMax = static_cast<double>(results.VehiclesMax);
    const double vehiclesMin = static_cast<double>(results.VehiclesMin);
    // Both curves meet when the queue has cleared.
    const double vehiclesAtEnd = vehiclesMax + normalFlow * (results.EndTime - results.PeakTime);
    return {
        CurveOf({{0.0, 0.0}, {1.0, normalFlow}, {results.PeakTime, vehiclesMax}, {results.EndTime, vehiclesAtEnd}}),
        CurveOf({{0.0, 0.0}, {1.0, normalFlow}, {results.PeakTime, vehiclesMin}, {results.EndTime, vehiclesAtEnd}}),
    };
}

}  // namespace zorvanta
