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

}  // namespace zorvanta
