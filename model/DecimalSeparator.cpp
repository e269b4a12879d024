#include "DecimalSeparator.h"

namespace zorvanta {

DecimalSeparator DecimalSeparator::FromUtf8(std::string_view character) noexcept
{
    if (character.empty() || character.size() > 4)
        return DecimalSeparator();
    const auto lead = static_cast<unsigned char>(character[0]);
    // The length a well-formed sequence with this lead byte has.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length != character.size())
        return DecimalSeparator();
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(character[i]) >> 6) != 0x2)
            return DecimalSeparator();
    DecimalSeparator separator;
    for (std::size_t i = 0; i < length; ++i)
        separator.bytes_[i] = character[i];
    separator.size_ = length;
    return separator;
}

std::string DecimalSeparator::InPlaceOfPoint(std::string_view text, std::size_t point) const
{
    std::string result;
    result.reserve(text.size() + size_);
    result.append(text.substr(0, point)).append(Utf8()).append(text.substr(point + 1));
    return result;
}

}  // namespace zorvanta
