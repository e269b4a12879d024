#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "DecimalSeparator.h"
#include "NumberText.h"
#include "StudyRules.h"
#include "Units.h"

namespace zorvanta {

/// The texts of a form's fields as typed, in the order of its table.
using FieldTexts = QStringList;

/// One field of a form, and the value of `Values` it shows: its controls' names (Stem_LAB,
/// Stem_TXT, Stem_UNT), its caption, the name an error gives it, its unit, how the value is
/// written into the field and how the field's text is read back by the value's rule. A field
/// opens with what it shows of `Values{}`: the value's default is the field's.
template <typename Values>
struct FormField {
    QString Stem;
    QString Caption;
    QString Name;
    QString Unit;
    std::function<QString(const Values&, DecimalSeparator)> Show;
    /// Stores the text's value; throws ConversionError naming the field when its rule refuses it.
    std::function<void(Values&, const QString&, DecimalSeparator)> Read;
    /// Whether the values use the field (a method's own input); always when empty.
    std::function<bool(const Values&)> Applies;
    /// The unit where it follows the values (a length in m, ft or mi); Unit when empty.
    std::function<QString(const Values&)> UnitOf = {};

    bool AppliesTo(const Values& values) const { return !Applies || Applies(values); }
    QString UnitFor(const Values& values) const { return UnitOf ? UnitOf(values) : Unit; }
};

/// A form: its fields, top to bottom.
template <typename Values>
using FieldTable = std::vector<FormField<Values>>;

/// A field's number by its rule; throws ConversionError naming the field ("Lanes: '0' is not a
/// whole number of lanes from 1 up").
double ReadFieldNumber(const QString& name, const QString& text, const ValueRule& rule, DecimalSeparator separator);
[[noreturn]] void RefuseField(const QString& name, const QString& text, const QString& why);
/// A number as a field shows it: in full, in the program's separator.
QString FieldNumberText(double value, DecimalSeparator separator);

/// The texts that show `values`, one per field.
template <typename Values>
FieldTexts FieldTextsOf(const FieldTable<Values>& table, const Values& values, DecimalSeparator separator)
{
    FieldTexts texts;
    for (const FormField<Values>& field : table)
        texts << field.Show(values, separator);
    return texts;
}

/// `values` with every field that applies read from its text, in the table's order: the first
/// field its rule refuses throws, naming it. A missing text reads as empty. A text that still
/// shows its value keeps that value exactly: a length shown in feet gives back the very metres
/// it came from.
template <typename Values>
Values ReadFieldTexts(const FieldTable<Values>& table, const FieldTexts& texts, Values values,
                     DecimalSeparator separator)
{
    const Values shown = values;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QString text = i < std::size_t(texts.size()) ? texts[qsizetype(i)] : QString();
        if (table[i].AppliesTo(values) && text != table[i].Show(shown, separator))
            table[i].Read(values, text, separator);
    }
    return values;
}

/// `values` with every field read whose rule accepts its text; a refused one keeps its value, so
/// what a form keeps of a half-typed state always opens again.
template <typename Values>
Values ReadAcceptedFieldTexts(const FieldTable<Values>& table, const FieldTexts& texts, Values values,
                              DecimalSeparator separator)
{
    for (std::size_t i = 0; i < table.size() && i < std::size_t(texts.size()); ++i) {
        Values read = values;
        try {
            table[i].Read(read, texts[qsizetype(i)], separator);
            values = std::move(read);
        } catch (const ConversionError&) {
        }
    }
    return values;
}

/// The place of a field in its table, by its stem; -1 when it has none.
template <typename Values>
qsizetype FieldIndex(const FieldTable<Values>& table, const QString& stem)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Stem == stem)
            return qsizetype(i);
    return -1;
}

// The kinds of field. `get` gives the value's member for const and non-const values alike:
// [](auto& values) -> auto& { return values.Site.Lanes; }.

/// A number by its rule, whole or not as the member is.
template <typename Values, typename Get>
FormField<Values> NumberField(QString stem, QString caption, QString name, QString unit, Get get, ValueRule rule)
{
    FormField<Values> field{std::move(stem), std::move(caption), name, std::move(unit), {}, {}, {}};
    field.Show = [get](const Values& values, DecimalSeparator separator) {
        return FieldNumberText(static_cast<double>(get(values)), separator);
    };
    field.Read = [get, name, rule](Values& values, const QString& text, DecimalSeparator separator) {
        using Member = std::remove_cvref_t<decltype(get(values))>;
        get(values) = static_cast<Member>(ReadFieldNumber(name, text, rule, separator));
    };
    return field;
}

/// A limit: an empty field applies none (0), as does 0 or less, shown empty.
template <typename Values, typename Get>
FormField<Values> LimitField(QString stem, QString caption, QString name, QString unit, Get get)
{
    FormField<Values> field{std::move(stem), std::move(caption), name, std::move(unit), {}, {}, {}};
    field.Show = [get](const Values& values, DecimalSeparator separator) {
        return get(values) > 0.0 ? FieldNumberText(get(values), separator) : QString();
    };
    field.Read = [get, name](Values& values, const QString& text, DecimalSeparator separator) {
        get(values) = text.trimmed().isEmpty() ? 0.0 : ReadFieldNumber(name, text, rules::kAnyNumber, separator);
    };
    return field;
}

/// A length kept in metres, shown and typed in the unit of its scale in the values' system
/// (`units` gives it): a number by its rule.
template <typename Values, typename Get, typename UnitsOf>
FormField<Values> LengthField(QString stem, QString caption, QString name, LengthScale scale, Get get, UnitsOf units,
                              ValueRule rule)
{
    FormField<Values> field{std::move(stem), std::move(caption), name, QStringLiteral("[m]"), {}, {}, {}};
    field.Show = [get, units, scale](const Values& values, DecimalSeparator separator) {
        return QString::fromStdString(LengthNumberText(get(values), scale, units(values), separator));
    };
    field.Read = [get, units, scale, name, rule](Values& values, const QString& text, DecimalSeparator separator) {
        get(values) = ReadFieldNumber(name, text, rule, separator) * MetresPerUnit(scale, units(values));
    };
    field.UnitOf = [units, scale](const Values& values) {
        return QStringLiteral("[%1]").arg(QString::fromLatin1(UnitSymbol(scale, units(values))));
    };
    return field;
}

/// A length limit kept in metres (LengthField): an empty field applies none (0), as does 0 or
/// less, shown empty.
template <typename Values, typename Get, typename UnitsOf>
FormField<Values> LengthLimitField(QString stem, QString caption, QString name, LengthScale scale, Get get,
                                   UnitsOf units)
{
    FormField<Values> field = LengthField<Values>(std::move(stem), std::move(caption), name, scale, get, units,
                                                  rules::kAnyNumber);
    const auto show = field.Show;
    field.Show = [get, show](const Values& values, DecimalSeparator separator) {
        return get(values) > 0.0 ? show(values, separator) : QString();
    };
    const auto read = field.Read;
    field.Read = [get, read](Values& values, const QString& text, DecimalSeparator separator) {
        if (text.trimmed().isEmpty())
            get(values) = 0.0;
        else
            read(values, text, separator);
    };
    return field;
}

/// A number that may be left out: an empty field gives none.
template <typename Values, typename Get>
FormField<Values> OptionalNumberField(QString stem, QString caption, QString name, QString unit, Get get)
{
    FormField<Values> field{std::move(stem), std::move(caption), name, std::move(unit), {}, {}, {}};
    field.Show = [get](const Values& values, DecimalSeparator separator) {
        const std::optional<double>& value = get(values);
        return value ? FieldNumberText(*value, separator) : QString();
    };
    field.Read = [get, name](Values& values, const QString& text, DecimalSeparator separator) {
        get(values) = text.trimmed().isEmpty()
                          ? std::nullopt
                          : std::optional<double>(ReadFieldNumber(name, text, rules::kAnyNumber, separator));
    };
    return field;
}

}  // namespace zorvanta
