#include "MeasureText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "NumberText.h"

namespace zorvanta {

std::string FixedNumberText(double value, int decimals, DecimalSeparator decimalSeparator)
{
    if (!std::isfinite(value))
        return RealNumberText(value, decimalSeparator);
    decimals = std::clamp(decimals, 0, 6);
    // Room for the 309 digits of the largest double, its sign, point and decimals.
    char buffer[330];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return RealNumberText(value, decimalSeparator);
    std::string text(buffer, end);
    // A small negative value rounds to zero, and zero has no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text : decimalSeparator.InPlaceOfPoint(text, point);
}

std::string HoursMinutesText(double hours)
{
    if (!std::isfinite(hours))
        return RealNumberText(hours);
    const double minutes = std::round(std::fabs(hours) * 60.0);
    // Beyond 2^53 minutes a whole number of minutes is all a double holds anyway.
    const double wholeHours = std::floor(minutes / 60.0);
    const int restMinutes = static_cast<int>(minutes - wholeHours * 60.0);
    std::string text = FixedNumberText(wholeHours, 0) + (restMinutes < 10 ? ":0" : ":") + std::to_string(restMinutes);
    return (std::signbit(hours) && minutes != 0.0 ? "-" : "") + text;
}

}  // namespace zorvanta
