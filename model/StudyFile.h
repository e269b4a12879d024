#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Study.h"

namespace zorvanta {

/// The study file (docs/study-format.md): UTF-8 JSON naming its format, "zorvanta-study", and
/// the major version of its layout; every field named in English, numbers as JSON numbers (so a
/// study opens with the same values whatever the decimal separator), times in minutes.
inline constexpr std::int32_t kStudyFormatVersion = 1;
/// Far larger than any study (a week of 5-minute counts takes some 20 kB): a file over it is
/// refused before it is read.
inline constexpr std::size_t kLargestStudyFile = std::size_t{64} * 1024 * 1024;

/// The study as the file's text.
std::string WriteStudy(const Study& study);

/// Reads a study file's text. Fields it does not know are ignored and missing ones take their
/// defaults; every value is checked by the rules of the field that shows it. Throws
/// ConversionError, naming the line and column of malformed JSON, "written by a newer Zorvanta,
/// format version N" for a newer major version, or the field and what is wrong with its value.
Study ReadStudy(std::string_view text);

}  // namespace zorvanta
