#pragma once

#include <string>

#include "DecimalSeparator.h"

namespace zorvanta {

/// `value` rounded to `decimals` places (0 to 6), to the nearest, written with the separator and
/// without a sign for a value that rounds to zero: "7500", "4.66", "85.7". Non-finite values as
/// RealNumberText writes them ("INF", "-INF", "NAN").
std::string FixedNumberText(double value, int decimals, DecimalSeparator decimalSeparator = '.');

/// Hours as hours and minutes, rounded to the whole minute: "1:30", "0:05", "26:00"; a negative
/// value with a leading "-". Non-finite values as RealNumberText writes them.
std::string HoursMinutesText(double hours);

}  // namespace zorvanta
