#pragma once

#include "QueueModel.h"

namespace zorvanta {

/// The waits behind the total delay, read off the queueing diagram.
struct QueueWaits {
    /// The longest single wait: that of the vehicle entering at the peak's end [hours];
    /// NaN when the leaving curve never reaches its height.
    double LongestWait;
    /// Vehicles that wait: every one entering after hour 1 and before the queue clears
    /// [vehicles]; 0 or less when there is no queue.
    double VehiclesDelayed;
    /// The total delay shared among the vehicles that wait [hours]; NaN when none does.
    double AverageWait;
};

/// The waits of a Process. Meaningful for an ordinary peak, where a real queue builds and clears.
QueueWaits ComputeWaits(const QueueInputs& inputs, const QueueResults& results);

}  // namespace zorvanta
