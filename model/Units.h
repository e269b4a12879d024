#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DecimalSeparator.h"

namespace zorvanta {

/// The units lengths are shown and typed in. Every length is kept in metres whatever the
/// system: it is converted only for showing and reading, so a switch back and forth changes no
/// value.
enum class UnitSystem { Metric, UsCustomary };

/// What a length measures: a short one (a vehicle's spacing, in m or ft) or a queue's (in m or mi).
enum class LengthScale { Short, Queue };

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerMile = 1609.344;

/// How many metres one unit of the scale is in the system, and the unit's symbol ("m", "ft", "mi").
double MetresPerUnit(LengthScale scale, UnitSystem units) noexcept;
const char* UnitSymbol(LengthScale scale, UnitSystem units) noexcept;

/// A length for reading, in the scale's unit with its symbol: metres as they are ("7.5 m",
/// "3200 m"), feet and miles to at most two decimals ("24.61 ft", "2 mi", "1.99 mi").
std::string LengthText(double metres, LengthScale scale, UnitSystem units, DecimalSeparator decimalSeparator);

/// The system as a study file writes it: "metric" or "us-customary"; nothing for another text.
std::string UnitSystemKey(UnitSystem units);
std::optional<UnitSystem> ParseUnitSystemKey(std::string_view key);

}  // namespace zorvanta
