#include "FormField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zorvanta {

QLineEdit* AddFormField(QGridLayout& grid, const QString& stem, const QString& caption, const QString& unit,
                        const QString& text, int width)
{
    const int row = grid.rowCount();
    auto* label = new QLabel(caption);
    label->setObjectName(stem + QStringLiteral("_LAB"));
    auto* edit = new QLineEdit(text);
    edit->setObjectName(stem + QStringLiteral("_TXT"));
    edit->setFixedWidth(width);
    auto* unitLabel = new QLabel(unit);
    unitLabel->setObjectName(stem + QStringLiteral("_UNT"));
    label->setBuddy(edit);
    edit->setAccessibleName(caption);
    edit->setAccessibleDescription(unit);
    grid.addWidget(label, row, 0);
    grid.addWidget(edit, row, 1);
    grid.addWidget(unitLabel, row, 2);
    grid.setColumnStretch(0, 1);
    return edit;
}

void FormFieldRows::Add(QGridLayout& grid, const QString& stem, const QString& caption, const QString& unit,
                        const QString& text, int width)
{
    QLineEdit* edit = AddFormField(grid, stem, caption, unit, text, width);
    const int row = grid.rowCount() - 1;
    edits_.push_back(edit);
    rows_.push_back({static_cast<QLabel*>(grid.itemAtPosition(row, 0)->widget()),
                     static_cast<QLabel*>(grid.itemAtPosition(row, 2)->widget())});
}

void FormFieldRows::SetUnit(qsizetype row, const QString& unit)
{
    // The field's description begins with its unit.
    QLabel* label = rows_[std::size_t(row)].Unit;
    QLineEdit* edit = edits_[row];
    const QString old = label->text();
    if (edit->accessibleDescription().startsWith(old))
        edit->setAccessibleDescription(unit + edit->accessibleDescription().mid(old.size()));
    label->setText(unit);
}

FieldTexts FormFieldRows::Texts() const
{
    FieldTexts texts;
    for (const QLineEdit* edit : edits_)
        texts << edit->text();
    return texts;
}

void FormFieldRows::SetTexts(const FieldTexts& texts)
{
    for (qsizetype i = 0; i < edits_.size() && i < texts.size(); ++i)
        edits_[i]->setText(texts[i]);
}

QLineEdit* FormFieldRows::Edit(const QString& stem) const
{
    const QString name = stem + QStringLiteral("_TXT");
    for (QLineEdit* edit : edits_)
        if (edit->objectName() == name)
            return edit;
    return nullptr;
}

void FormFieldRows::SetRowVisible(qsizetype row, bool visible)
{
    rows_[std::size_t(row)].Caption->setVisible(visible);
    edits_[row]->setVisible(visible);
    rows_[std::size_t(row)].Unit->setVisible(visible);
}

}  // namespace zorvanta
