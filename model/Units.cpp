#include "Units.h"

#include "MeasureText.h"
#include "NumberText.h"

namespace zorvanta {

double MetresPerUnit(LengthScale scale, UnitSystem units) noexcept
{
    if (units == UnitSystem::Metric)
        return 1.0;
    return scale == LengthScale::Short ? kMetresPerFoot : kMetresPerMile;
}

const char* UnitSymbol(LengthScale scale, UnitSystem units) noexcept
{
    if (units == UnitSystem::Metric)
        return "m";
    return scale == LengthScale::Short ? "ft" : "mi";
}

std::string LengthNumberText(double metres, LengthScale scale, UnitSystem units, DecimalSeparator decimalSeparator)
{
    const double value = metres / MetresPerUnit(scale, units);
    // Feet and miles come from metres with a long tail of digits: a hundredth of a foot and a
    // thousandth of a mile (1.6 m) read well.
    std::string text = units == UnitSystem::Metric
                           ? RealNumberText(value, decimalSeparator)
                           : FixedNumberText(value, scale == LengthScale::Short ? 2 : 3, decimalSeparator);
    const std::string_view separator = decimalSeparator.Utf8();
    if (units != UnitSystem::Metric && text.find(separator) != std::string::npos) {
        // Trailing zeros go, and the separator with them when nothing follows it.
        while (text.back() == '0')
            text.pop_back();
        if (text.size() >= separator.size() && std::string_view(text).substr(text.size() - separator.size()) == separator)
            text.resize(text.size() - separator.size());
    }
    return text;
}

std::string LengthText(double metres, LengthScale scale, UnitSystem units, DecimalSeparator decimalSeparator)
{
    return LengthNumberText(metres, scale, units, decimalSeparator) + " " + UnitSymbol(scale, units);
}

std::string UnitSystemKey(UnitSystem units)
{
    return units == UnitSystem::Metric ? "metric" : "us-customary";
}

std::optional<UnitSystem> ParseUnitSystemKey(std::string_view key)
{
    if (key == "metric")
        return UnitSystem::Metric;
    if (key == "us-customary")
        return UnitSystem::UsCustomary;
    return std::nullopt;
}

}  // namespace zorvanta
