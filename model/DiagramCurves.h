#pragma once

#include <vector>

#include "QueueModel.h"

namespace zorvanta {

/// A point of the queueing diagram.
struct DiagramPoint {
    double Time;      ///< [hours]
    double Vehicles;  ///< cumulative vehicles [vehicles]
};

/// The diagram's two cumulative curves, each in stored order: sorted by time, points of equal
/// time in the order they were added. Points with an infinite or NaN coordinate are kept; a
/// drawing or a reading leaves them out.
struct DiagramCurves {
    std::vector<DiagramPoint> Entering;  ///< the "Entranti" curve
    std::vector<DiagramPoint> Leaving;   ///< the "Uscenti" curve
};

/// Adds a point after the last stored point whose time is <= its own (before all when none is).
/// Keeps equal times in the order added; a NaN time compares false with everything and so goes
/// first, and a stored NaN time is never before anything.
void InsertInTimeOrder(std::vector<DiagramPoint>& curve, DiagramPoint point);

/// The curves of a Process: both start at (0, 0) and reach the normal flow at hour 1; then the
/// entering curve rises to VehiclesMax and the leaving one to VehiclesMin at the peak time, and
/// both meet when the queue has cleared, at EndTime, the normal flow having gone on entering.
DiagramCurves CumulativeCurves(const QueueInputs& inputs, const QueueResults& results);

}  // namespace zorvanta
