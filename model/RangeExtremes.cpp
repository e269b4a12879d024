#include "RangeExtremes.h"

#include <algorithm>
#include <bit>

namespace zorvanta {

RangeExtremes::RangeExtremes(std::vector<double> values)
{
    if (values.empty())
        return;
    levels_.push_back({values, std::move(values)});
    for (std::size_t run = 2; run <= levels_.front().Largest.size(); run *= 2) {
        const Level& half = levels_.back();
        Level level;
        const std::size_t count = half.Largest.size() - run / 2;
        level.Largest.resize(count);
        level.Smallest.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            level.Largest[i] = std::max(half.Largest[i], half.Largest[i + run / 2]);
            level.Smallest[i] = std::min(half.Smallest[i], half.Smallest[i + run / 2]);
        }
        levels_.push_back(std::move(level));
    }
}

double RangeExtremes::Max(std::size_t first, std::size_t last) const
{
    // Two runs of the largest power of two that fits cover the range, overlapping.
    const std::size_t level = static_cast<std::size_t>(std::bit_width(last - first + 1)) - 1;
    const std::vector<double>& largest = levels_[level].Largest;
    return std::max(largest[first], largest[last + 1 - (std::size_t{1} << level)]);
}

std::optional<std::size_t> RangeExtremes::FirstAtMost(std::size_t from, double level) const
{
    // Skips the longest runs wholly above the level, then ever shorter ones.
    std::size_t place = from;
    for (std::size_t i = levels_.size(); i-- > 0;) {
        const std::vector<double>& smallest = levels_[i].Smallest;
        if (place < smallest.size() && smallest[place] > level)
            place += std::size_t{1} << i;
    }
    if (place >= Size())
        return std::nullopt;
    return place;
}

}  // namespace zorvanta
