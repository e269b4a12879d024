// libFuzzer target for ReadCounts, the reader of count files and pastes: outside text.
// The first input byte chooses the decimal separator ('.' or ','), the rest is the text.
//
// Properties checked on every input:
//   - it returns or throws ConversionError, nothing else, and never crashes;
//   - what it returns is a valid day or week: an interval of 5 to 60 minutes whose counts
//     cover 1440 or 10080 minutes, each count from 0 to 1,000,000;
//   - the counts written out (WriteCounts) read back the same.
#include "CountsText.h"
#include "NumberText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* property)
{
    std::fprintf(stderr, "PROPERTY FAILED: %s\n", property);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    using namespace zorvanta;
    const DecimalSeparator separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    DayDemand demand;
    try {
        demand = ReadCounts(text, separator);
    } catch (const ConversionError&) {
        return 0;
    }
    const ClosureSite site{1, 7.5};
    const DayClosure closure{0, 0, 1, 0, 0.0};
    if (ValidateDay(demand, closure, site).has_value())
        Fail("the counts read are not a valid day or week");
    const DayDemand back = ReadCounts(WriteCounts(demand, separator), separator);
    if (back.IntervalMinutes != demand.IntervalMinutes || back.Counts != demand.Counts)
        Fail("the counts written out do not read back the same");
    return 0;
}
