/*
 * Keeps up to kMaxScenarios snapshots of inputs, results and optional lane-closure settings, each
 * with a style number and a name, and lays them out as comparison rows. ScenarioSet::Keep gives
 * each new scenario the lowest style number no kept scenario holds, and its letter as the default
 * name. ScenarioRows builds one row per input, per result label and, when any scenario has a
 * closure check, per closure measure, marking each value that differs from the first scenario's.
 * ScenarioCurveList hands the same scenarios on for plotting.
 */
#include "Scenarios.h"

#include <stdexcept>

#include "NumberText.h"
#include "ResultTexts.h"

namespace zorvanta {

namespace {

// Style 0 gives "A", style 2 gives "C".
QString Letter(int style)
{
    return QString(QChar(u'A' + style));
}

QString Whole(std::int64_t value)
{
    return QString::fromStdString(WholeNumberText(value));
}

// The lane closure check's rows that compare scenarios, by their label in the check's results.
const QStringList kClosureRowLabels{QStringLiteral("Queue length"), QStringLiteral("Longest wait"),
                                    QStringLiteral("Overall")};

// Looks the label up among the closure check's result rows, recomputed from the scenario's own
// inputs and results.
QString ClosureValue(const Scenario& scenario, const QString& label, DecimalSeparator separator)
{
    if (!scenario.Closure)
        return QStringLiteral("not checked");
    for (const ResultRow& row : ClosureResultRows(scenario.Inputs, scenario.Results, *scenario.Closure, separator))
        if (row.Label == label)
            return row.Value;
    return QString();
}

}  // namespace

// Styles freed by Remove are reused: with styles 0 and 2 kept, the next scenario gets style 1 and
// the name "B".
const Scenario& ScenarioSet::Keep(const QueueInputs& inputs, const QueueResults& results,
                                  const std::optional<ClosureSettings>& closure)
{
    // Checked before any change, so a full set stays as it was.
    if (scenarios_.size() >= kMaxScenarios)
        throw std::runtime_error("At most 8 scenarios are kept: remove one before keeping another");
    int style = 0;
    const auto taken = [this](int candidate) {
        for (const Scenario& scenario : scenarios_)
            if (scenario.Style == candidate)
                return true;
        return false;
    };
    while (taken(style))
        ++style;
    scenarios_.push_back({style, Letter(style), inputs, results, closure});
    return scenarios_.back();
}

// An index outside the list is ignored.
void ScenarioSet::Remove(int index)
{
    if (index >= 0 && index < scenarios_.size())
        scenarios_.removeAt(index);
}

void ScenarioSet::Clear()
{
    scenarios_.clear();
}

// A blank or all-space name falls back to the scenario's letter, so no scenario is left unnamed.
void ScenarioSet::Rename(int index, const QString& name)
{
    if (index < 0 || index >= scenarios_.size())
        return;
    Scenario& scenario = scenarios_[index];
    const QString simplified = name.simplified();
    scenario.Name = simplified.isEmpty() ? Letter(scenario.Style) : simplified;
}

QList<ScenarioRow> ScenarioRows(const QList<Scenario>& scenarios, DecimalSeparator decimalSeparator)
{
    QList<ScenarioRow> rows;
    // The first scenario is the reference, so its Differs entry is always false.
    const auto addRow = [&](const QString& label, auto valueOf) {
        ScenarioRow row{label, {}, {}};
        for (const Scenario& scenario : scenarios) {
            row.Values << valueOf(scenario);
            row.Differs << (row.Values.back() != row.Values.front());
        }
        rows.push_back(row);
    };
    addRow(QStringLiteral("Flow at standard conditions [veh/h]"),
           [](const Scenario& s) { return Whole(s.Inputs.NormalFlow); });
    addRow(QStringLiteral("Flow in peak condition [veh/h]"), [](const Scenario& s) { return Whole(s.Inputs.PeakFlow); });
    addRow(QStringLiteral("Capacity of the road [veh/h]"), [](const Scenario& s) { return Whole(s.Inputs.Capacity); });
    addRow(QStringLiteral("Duration of the phenomenon [h]"), [](const Scenario& s) { return Whole(s.Inputs.Duration); });

    const QStringList labels = ResultRowLabels();
    QList<QStringList> texts;
    for (const Scenario& scenario : scenarios)
        texts << ResultValueTexts(scenario.Results, decimalSeparator);
    for (int result = 0; result < labels.size(); ++result) {
        // Reset for each result row; addRow calls the lambda once per scenario in order, so the
        // counter picks that scenario's texts.
        int column = 0;
        addRow(labels[result], [&](const Scenario&) { return texts[column++].value(result); });
    }

    bool anyChecked = false;
    for (const Scenario& scenario : scenarios)
        anyChecked = anyChecked || scenario.Closure.has_value();
    // Scenarios without a check show "not checked" in these rows.
    if (anyChecked) {
        for (const QString& label : kClosureRowLabels)
            addRow(QStringLiteral("Closure: ") + label.toLower(),
                   [&](const Scenario& s) { return ClosureValue(s, label, decimalSeparator); });
    }
    return rows;
}

QString MarkedValue(const ScenarioRow& row, int column)
{
    const QString value = row.Values.value(column);
    // A differing value is prefixed with a not-equal sign and a space.
    return row.Differs.value(column) ? QStringLiteral("\u2260 ") + value : value;
}

std::vector<ScenarioCurves> ScenarioCurveList(const QList<Scenario>& scenarios)
{
    std::vector<ScenarioCurves> curves;
    for (const Scenario& scenario : scenarios)
        curves.push_back({scenario.Name.toStdString(), scenario.Style, scenario.Inputs, scenario.Results});
    return curves;
}

}  // namespace zorvanta
