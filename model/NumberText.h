#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "DecimalSeparator.h"

namespace zorvanta {

/// A text that is not a number. Message() is the message shown to the user, whole: it quotes
/// what was typed, which may hold a NUL that would end what() early.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string message) : std::runtime_error(message), message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

/// Reads a signed 32-bit whole number (decimal, or hexadecimal after "$", "x" or "0x").
/// Throws ConversionError "'<text>' is not a valid integer value" on rejection.
std::int32_t ParseWholeNumber(std::string_view text);

/// Reads a whole or decimal number written with `decimalSeparator` (UTF-8, one character):
/// an optional sign, digits and at most one separator with digits on at least one side.
/// No exponent, no grouping, no blanks; nothing for any other text.
std::optional<double> ParseDecimalNumber(std::string_view text, std::string_view decimalSeparator);

/// Decimal digits with a leading "-" for negative values; no grouping.
std::string WholeNumberText(std::int64_t value);

/// General format with 15 significant digits ("INF", "-INF", "NAN" for non-finite values).
std::string RealNumberText(double value, DecimalSeparator decimalSeparator = '.');

}  // namespace zorvanta
