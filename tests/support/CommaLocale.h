#pragma once

#include <clocale>

namespace zorvanta::test {

/// Switches the C library's numeric locale to one that writes a decimal comma (German), by
/// whichever name the system knows it; false when it knows none. C restores the default.
inline bool UseCommaNumericLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252", "deu", "de-DE"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            return true;
    return false;
}

inline void UseDefaultNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace zorvanta::test
