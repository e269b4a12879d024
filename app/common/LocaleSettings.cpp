#include "LocaleSettings.h"

#include <QLocale>
#include <QString>

namespace zorvanta {

DecimalSeparator DecimalSeparatorFromLocale(const QLocale& locale)
{
    const QString symbol = locale.decimalPoint();
    // One character: one UTF-16 unit, or the two halves of a character beyond the basic plane.
    const bool oneCharacter =
        symbol.size() == 1 ? !symbol.front().isSurrogate()
                           : symbol.size() == 2 && symbol[0].isHighSurrogate() && symbol[1].isLowSurrogate();
    if (!oneCharacter)
        return DecimalSeparator();
    const QByteArray bytes = symbol.toUtf8();
    return DecimalSeparator::FromUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zorvanta
