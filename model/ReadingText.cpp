#include "ReadingText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zorvanta {

std::string ShortNumberText(double value, int significantDigits, DecimalSeparator decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    const int digits = significantDigits < 1 ? 1 : (significantDigits > 17 ? 17 : significantDigits);
    // The standard formatter never looks at the C library's locale, unlike printf.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, written.ptr);
    std::string exponent;
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        int power = 0;
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
        // Appended, not "E" + text: GCC 12 at -O3 warns wrongly about the operator's copy.
        exponent = "E";
        exponent += std::to_string(power);
        text.erase(e);
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text = decimalSeparator.InPlaceOfPoint(text, point);
    if (text == "-0")
        text = "0";
    return text + exponent;
}

std::string VehiclesText(double vehicles, DecimalSeparator decimalSeparator)
{
    if (!std::isfinite(vehicles) || std::fabs(vehicles) >= 1e15)
        return ShortNumberText(vehicles, 4, decimalSeparator);
    // Below 10^15 every whole number is a double and fits 17 digits of "%.0f".
    return ShortNumberText(std::nearbyint(vehicles), 17, decimalSeparator);
}

std::string ClockText(double hours)
{
    if (!std::isfinite(hours) || std::fabs(hours) >= 1e6)
        return {};
    const long long minutes = std::llround(std::fabs(hours) * 60.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%lld:%02lld", hours < 0 && minutes != 0 ? "-" : "", minutes / 60,
                  minutes % 60);
    return buffer;
}

std::string WaitText(double hours, DecimalSeparator decimalSeparator)
{
    if (std::isfinite(hours) && std::fabs(hours) < 1.0)
        return ShortNumberText(hours * 60.0, 3, decimalSeparator) + " min";
    return ShortNumberText(hours, 4, decimalSeparator) + " h";
}

}  // namespace zorvanta
