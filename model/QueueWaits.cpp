#include "QueueWaits.h"

#include <limits>

namespace zorvanta {

QueueWaits ComputeWaits(const QueueInputs& inputs, const QueueResults& results)
{
    const double longest = ReadDiagramAt(inputs, results, results.PeakTime).Delay;
    // Every vehicle entering after hour 1 and before the queue clears waits.
    const double delayed = ReadDiagramAt(inputs, results, results.EndTime).Entered - inputs.NormalFlow;
    const double average = delayed > 0.0 ? results.TotalDelay / delayed : std::numeric_limits<double>::quiet_NaN();
    return {longest, delayed, average};
}

}  // namespace zorvanta
