#pragma once

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The small pieces every reader of outside text takes words apart with.
namespace zorvanta::scan {

/// The text without the `blanks` at either end.
inline std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t")
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Digits only, at most `most` of them (9 at the most), as a number; nothing for anything else.
inline std::optional<std::int32_t> Digits(std::string_view text, std::size_t most)
{
    if (text.empty() || text.size() > most || text.size() > 9)
        return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

/// ASCII letters in lower case.
inline std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace zorvanta::scan
