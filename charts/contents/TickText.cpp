/*
 * Writes axis tick labels. TickTexts picks one format for a whole set of ticks from the step and
 * the largest tick: fixed decimals, as many as the step's last significant digit needs, or a
 * mantissa times a superscript power of ten shared by every tick. ClockTickStep and ClockTickText
 * serve time axes in hours: the first picks a round step, the second writes a tick as a clock
 * time, a day name, or both. Numbers are written with std::to_chars, and the chosen separator is
 * put in place of the point.
 */
#include "TickText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "CountsText.h"

namespace zorvanta {

namespace {

// Digits a double carries; more would only show rounding noise.
constexpr int kMostFractionDigits = 16;
// Scientific notation takes over when the largest tick's power of ten is below -4 or at least 6:
// 0.00005 and 1000000 go scientific, while 123456 stays fixed.
constexpr int kLowestFixedExponent = -4;
constexpr int kFirstScientificExponent = 6;

std::string Superscript(int exponent)
{
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // The sign becomes a superscript minus, and each decimal digit is mapped through the table.
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    std::string text = exponent < 0 ? "⁻" : "";
    for (char digit : digits)
        text += kDigits[digit - '0'];
    return text;
}

// The text with `fractionDigits` decimals, trailing zeros and a bare separator dropped.
std::string Decimals(double value, int fractionDigits, DecimalSeparator separator)
{
    // The standard formatter never looks at the C library's locale, unlike printf; 400
    // characters hold any double's integer digits and the decimals.
    char buffer[400];
    // Fixed format with a precision writes exactly that many decimals.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, fractionDigits);
    std::string text(buffer, written.ptr);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        // Trailing zeros are trimmed only when there is a point, so "100" keeps its zeros. "2.50"
        // becomes "2.5", and "3.00" becomes "3". The separator is swapped in only when decimals
        // remain.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text = separator.InPlaceOfPoint(text, point);
    }
    // A small negative value rounded to no decimals would otherwise read "-0".
    if (text == "-0")
        text = "0";
    return text;
}

// The exponent of the step's last significant digit: 2.5 needs tenths, 5 and 20 do not.
int LowestDigitExponent(double step)
{
    // For step 2.5, floor(log10) is 0; 2.5 is not whole, so the exponent drops to -1, where 25 is
    // whole: one decimal. For step 20 the exponent stays 1. At most three extra digits are tried.
    int exponent = static_cast<int>(std::floor(std::log10(step)));
    for (int extra = 0; extra < 3; ++extra) {
        const double scaled = step / std::pow(10.0, exponent);
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * scaled)
            break;
        --exponent;
    }
    return exponent;
}

}  // namespace

std::vector<std::string> TickTexts(const std::vector<double>& ticks, double step, DecimalSeparator decimalSeparator)
{
    double largest = 0.0;
    for (double tick : ticks)
        if (std::isfinite(tick))
            largest = std::max(largest, std::abs(tick));
    // A zero, negative, NaN or infinite step is replaced by the largest tick, or by 1 when every
    // tick is zero or non-finite.
    if (!(step > 0.0) || !std::isfinite(step))
        step = largest > 0.0 ? largest : 1.0;
    const int lowest = LowestDigitExponent(step);
    // The largest tick's power of ten; it sets both the notation and the shared exponent.
    const int highest = largest > 0.0 ? static_cast<int>(std::floor(std::log10(largest))) : lowest;
    const bool scientific = highest >= kFirstScientificExponent || highest < kLowestFixedExponent;

    std::vector<std::string> texts;
    texts.reserve(ticks.size());
    for (double tick : ticks) {
        // A tick that should be 0 may come out a rounding error away from it.
        if (std::abs(tick) < step * 1e-6)
            tick = 0.0;
        if (!std::isfinite(tick)) {
            // A non-finite tick gets an empty label, which keeps the texts aligned with the ticks.
            texts.emplace_back();
        } else if (tick == 0.0) {
            texts.emplace_back("0");
        } else if (!scientific) {
            texts.push_back(Decimals(tick, std::clamp(-lowest, 0, kMostFractionDigits), decimalSeparator));
        } else {
            const double mantissa = tick / std::pow(10.0, highest);
            // Decimals on the mantissa are highest minus lowest. Ticks of 1.5e6 with a 5e5 step
            // give lowest 5 and highest 6, so one decimal: "1.5·10⁶".
            const int digits = std::clamp(highest - lowest, 0, kMostFractionDigits);
            texts.push_back(Decimals(mantissa, digits, decimalSeparator) + "·10" + Superscript(highest));
        }
    }
    return texts;
}

double ClockTickStep(double spanHours, int most)
{
    // Picks the first step giving at most `most` intervals. For a 10 h span and most 6: 0.25 gives
    // 40, 0.5 gives 20, 1 gives 10, and 2 gives 5, so 2.
    static constexpr double kSteps[] = {0.25, 0.5, 1, 2, 3, 4, 6, 12, 24, 48, 72, 168};
    for (const double step : kSteps)
        if (spanHours / step <= most)
            return step;
    // Past a week the step is whole weeks: 2000 h with most 6 gives 2000 / 6 / 168 ≈ 1.98, ceiled
    // to 2, so 336 h.
    return std::ceil(spanHours / most / 168.0) * 168.0;
}

std::string ClockTickText(double hour, double step, bool week)
{
    const auto minutes = static_cast<long long>(std::llround(hour * 60.0));
    // This is floor division, so times before midnight fall on the day before: minute -1 gives day
    // -1, not 0.
    const long long day = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    // On a week, the names cycle from day 0, and negative days wrap into 0 to 6; otherwise days
    // are counted from 1.
    const std::string dayName = week ? kWeekdayAbbreviations[((day % 7) + 7) % 7] : "Day " + std::to_string(day + 1);
    // With steps of a day or more, ticks show only the day.
    if (step >= 24.0)
        return dayName;
    // Minutes into the day, always 0 to 1439 thanks to the floor division above.
    const int ofDay = static_cast<int>(minutes - day * 1440);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", ofDay / 60, ofDay % 60);
    return week ? dayName + " " + text : std::string(text);
}

}  // namespace zorvanta
