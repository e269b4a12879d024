#pragma once

#include <QComboBox>

#include "Units.h"

class QBoxLayout;

namespace zorvanta {

/// The choice of units in a side window: a caption ("Unita_LAB") and a list ("Unita_CMB") of
/// metric and US customary units, in a row of its own at the end of `layout`.
QComboBox* AddUnitsChooser(QBoxLayout& layout);

/// The units a chooser shows.
UnitSystem ChosenUnits(const QComboBox& chooser);

/// Shows these units in a chooser without announcing a choice.
void ShowChosenUnits(QComboBox& chooser, UnitSystem units);

}  // namespace zorvanta
