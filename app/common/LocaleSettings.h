#pragma once

#include "DecimalSeparator.h"

class QLocale;

namespace zorvanta {

/// The locale's decimal symbol when it is one character, whichever (U+066B in Arabic locales
/// included); "." when it is missing or longer.
DecimalSeparator DecimalSeparatorFromLocale(const QLocale& locale);

}  // namespace zorvanta
