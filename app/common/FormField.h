#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "FieldTable.h"

class QGridLayout;
class QLabel;
class QLineEdit;

namespace zorvanta {

/// A field in the next row of a form's grid: its caption (Stem_LAB, the field's buddy and its
/// accessible name), the field (Stem_TXT, `width` pixels, described by its unit) and its unit
/// (Stem_UNT). The caption's column takes the spare width.
QLineEdit* AddFormField(QGridLayout& grid, const QString& stem, const QString& caption, const QString& unit,
                        const QString& text, int width);

/// A form's fields laid out from its table, a grid row each (AddFormField), opening with what
/// they show of the values' defaults; and their texts as typed.
class FormFieldRows {
public:
    template <typename Values>
    void Lay(QGridLayout& grid, const FieldTable<Values>& table, int width, DecimalSeparator separator)
    {
        const FieldTexts texts = FieldTextsOf(table, Values{}, separator);
        for (std::size_t i = 0; i < table.size(); ++i)
            Add(grid, table[i].Stem, table[i].Caption, table[i].Unit, texts[qsizetype(i)], width);
    }

    /// Shows each field's unit as it follows the values (a length in m, ft or mi).
    template <typename Values>
    void ShowUnits(const FieldTable<Values>& table, const Values& values)
    {
        for (std::size_t i = 0; i < table.size() && i < rows_.size(); ++i)
            SetUnit(qsizetype(i), table[i].UnitFor(values));
    }

    FieldTexts Texts() const;
    void SetTexts(const FieldTexts& texts);
    /// A field by its stem; null when the form has none.
    QLineEdit* Edit(const QString& stem) const;
    const QList<QLineEdit*>& Edits() const { return edits_; }
    QLabel* Caption(qsizetype row) const { return rows_[std::size_t(row)].Caption; }
    QLabel* Unit(qsizetype row) const { return rows_[std::size_t(row)].Unit; }
    /// Shows or hides a row whole: its caption, field and unit.
    void SetRowVisible(qsizetype row, bool visible);

private:
    struct Row {
        QLabel* Caption;
        QLabel* Unit;
    };
    void SetUnit(qsizetype row, const QString& unit);
    void Add(QGridLayout& grid, const QString& stem, const QString& caption, const QString& unit, const QString& text,
             int width);

    QList<QLineEdit*> edits_;
    std::vector<Row> rows_;
};

}  // namespace zorvanta
