#include "FieldTable.h"

#include <string>

#include "NumberText.h"

namespace zorvanta {

void RefuseField(const QString& name, const QString& text, const QString& why)
{
    throw ConversionError((name + QStringLiteral(": '") + text + QStringLiteral("' ") + why).toStdString());
}

double ReadFieldNumber(const QString& name, const QString& text, const ValueRule& rule, DecimalSeparator separator)
{
    const std::optional<double> value = ParseDecimalNumber(text.trimmed().toStdString(), separator.Utf8());
    if (!value)
        RefuseField(name, text, QStringLiteral("is not a number"));
    if (!rule.Accepts(*value))
        RefuseField(name, text, QStringLiteral("is not ") + QString::fromUtf8(rule.Expected));
    return *value;
}

QString FieldNumberText(double value, DecimalSeparator separator)
{
    return QString::fromStdString(RealNumberText(value, separator));
}

}  // namespace zorvanta
