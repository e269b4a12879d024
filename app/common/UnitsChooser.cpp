#include "UnitsChooser.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace zorvanta {

QComboBox* AddUnitsChooser(QBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Unita' Units"));
    caption->setObjectName(QStringLiteral("Unita_LAB"));
    auto* chooser = new QComboBox;
    chooser->setObjectName(QStringLiteral("Unita_CMB"));
    chooser->addItem(QStringLiteral("Metric (m)"), static_cast<int>(UnitSystem::Metric));
    chooser->addItem(QStringLiteral("US customary (ft, mi)"), static_cast<int>(UnitSystem::UsCustomary));
    chooser->setAccessibleName(QStringLiteral("Units"));
    chooser->setAccessibleDescription(QStringLiteral("The units lengths are shown and typed in: metres, or feet and miles"));
    caption->setBuddy(chooser);
    row->addWidget(caption);
    row->addWidget(chooser);
    row->addStretch(1);
    layout.addLayout(row);
    return chooser;
}

UnitSystem ChosenUnits(const QComboBox& chooser)
{
    return static_cast<UnitSystem>(chooser.currentData().toInt());
}

void ShowChosenUnits(QComboBox& chooser, UnitSystem units)
{
    const QSignalBlocker quiet(chooser);
    chooser.setCurrentIndex(chooser.findData(static_cast<int>(units)));
}

}  // namespace zorvanta
