#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ClosureTexts.h"
#include "DecimalSeparator.h"
#include "QueueModel.h"
#include "ScenarioChart.h"

namespace zorvanta {

/// A Process kept to compare with others.
struct Scenario {
    int Style;      ///< 0 to kMaxScenarios - 1: its colour, dash and first name (A to H)
    QString Name;
    QueueInputs Inputs;
    QueueResults Results;
    /// The lane closure check's settings when the check was open or used as the scenario was kept.
    std::optional<ClosureSettings> Closure;
};

/// The scenarios of the session, in the order kept.
class ScenarioSet {
public:
    /// Keeps a scenario named after the first free letter from A; throws std::runtime_error,
    /// keeping nothing, when kMaxScenarios are kept already.
    const Scenario& Keep(const QueueInputs& inputs, const QueueResults& results,
                         const std::optional<ClosureSettings>& closure);
    /// Removes the scenario at `index`; nothing outside the range.
    void Remove(int index);
    void Clear();
    /// Renames the scenario at `index`; an empty or blank name gives it back its letter.
    void Rename(int index, const QString& name);
    const QList<Scenario>& Scenarios() const { return scenarios_; }

private:
    QList<Scenario> scenarios_;
};

/// One row of the scenarios table: its label and a value per scenario, each marked when it
/// differs from the first scenario's.
struct ScenarioRow {
    QString Label;
    QStringList Values;   ///< as shown, rounded for reading where a measure is
    QList<bool> Differs;  ///< per value: not the first scenario's text
    QStringList Exact;    ///< per value: in full, for its tooltip and the report
    QStringList Data;     ///< per value as Copy gives it: the number as shown without its unit, or words
    QString Unit;         ///< the unit of the row's numbers; empty where the label gives it
};

/// The scenarios side by side: the four inputs, the nine results as the main window writes
/// them and, when any scenario has the lane closure check, its longest queue in whole metres
/// (or miles and feet in `units`),
/// its longest wait in minutes to one place and whether it meets the limits ("not checked" for a
/// scenario without).
QList<ScenarioRow> ScenarioRows(const QList<Scenario>& scenarios, UnitSystem units, DecimalSeparator decimalSeparator);

/// A value as the table and the report show it: marked "≠" before the value when it differs
/// from the first scenario's.
QString MarkedValue(const ScenarioRow& row, int column);

/// The scenarios as the overlay chart draws them.
std::vector<ScenarioCurves> ScenarioCurveList(const QList<Scenario>& scenarios);

}  // namespace zorvanta
