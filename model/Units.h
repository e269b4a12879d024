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

/// A length as a plain number of the scale's unit: metres as they are ("7.5", "3200"), feet
/// to two decimals and miles to three, trailing zeros dropped ("24.61", "2", "1.988"). What a
/// field shows: a field that still shows it keeps the very metres (ReadFieldTexts).
std::string LengthNumberText(double metres, LengthScale scale, UnitSystem units, DecimalSeparator decimalSeparator);

/// The same with the unit's symbol, for reading: "7.5 m", "24.61 ft", "1.988 mi".
std::string LengthText(double metres, LengthScale scale, UnitSystem units, DecimalSeparator decimalSeparator);

/// The system as a study file writes it: "metric" or "us-customary"; nothing for another text.
std::string UnitSystemKey(UnitSystem units);
std::optional<UnitSystem> ParseUnitSystemKey(std::string_view key);

}  // namespace zorvanta
