#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvanta {

/// The decimal separator real numbers are written and read with: one character of the user's
/// regional settings, kept as its UTF-8 bytes, so that a separator outside ASCII (U+066B in
/// Arabic locales) is written as it is.
class DecimalSeparator {
public:
    /// An ASCII separator; implicit, so that '.' or ',' reads as one.
    constexpr DecimalSeparator(char ascii = '.') noexcept : bytes_{ascii, 0, 0, 0}, size_(1) {}

    /// The separator made of one character's UTF-8 bytes; "." for anything that is not exactly
    /// one well-formed character (empty, several characters, a broken sequence).
    static DecimalSeparator FromUtf8(std::string_view character) noexcept;

    std::string_view Utf8() const noexcept { return {bytes_, size_}; }

    /// `text` with its character at `point` (a ".") replaced by this separator.
    std::string InPlaceOfPoint(std::string_view text, std::size_t point) const;

    friend bool operator==(const DecimalSeparator& a, const DecimalSeparator& b) noexcept
    {
        return a.Utf8() == b.Utf8();
    }

private:
    char bytes_[4];
    std::size_t size_;
};

}  // namespace zorvanta
