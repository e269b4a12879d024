#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace zorvanta {

/// The largest and the smallest of any run of a fixed sequence of values, each in constant
/// time after a build of n log n (sparse tables), and the first value from a place on that is at
/// most a level, in log n.
class RangeExtremes {
public:
    RangeExtremes() = default;
    explicit RangeExtremes(std::vector<double> values);

    std::size_t Size() const { return levels_.empty() ? 0 : levels_.front().Largest.size(); }
    /// The largest of the values from `first` to `last`, both included; first <= last < Size().
    double Max(std::size_t first, std::size_t last) const;
    /// The first place from `from` on whose value is at most `level`; nothing when none is.
    std::optional<std::size_t> FirstAtMost(std::size_t from, double level) const;

private:
    /// The extremes of every run of 2^level values, by its first place.
    struct Level {
        std::vector<double> Largest;
        std::vector<double> Smallest;
    };
    std::vector<Level> levels_;
};

}  // namespace zorvanta
