#pragma once

#include <string>
#include <vector>

#include "DecimalSeparator.h"

namespace zorvanta {

/// The labels of an axis's ticks, `step` apart [axis units], as UTF-8 texts in one notation
/// whatever the locale: plain decimals from 0.0001 up to below 10^6, else a mantissa times a
/// power of ten written with superscript digits ("2.5·10⁹"), all ticks with the same power.
/// Each label keeps the digits down to the step's last significant digit, so neighbouring
/// ticks never read alike at any zoom; trailing zeros after the separator are dropped.
std::vector<std::string> TickTexts(const std::vector<double>& ticks, double step, DecimalSeparator decimalSeparator);

/// For an axis of hours from midnight of the first day: the step between its ticks that gives
/// at most `most` of them over `spanHours`, a quarter of an hour to a day and over.
double ClockTickStep(double spanHours, int most);

/// A tick of such an axis as a clock time: "22:00", "00:00" past midnight, "06:30"; on a step
/// of a day or more, the day it starts ("Day 3"). On a week's axis, which starts on a Monday,
/// the day by its name: "Wed 06:30", "Wed".
std::string ClockTickText(double hour, double step, bool week);

}  // namespace zorvanta
