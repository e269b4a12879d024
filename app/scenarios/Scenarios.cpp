/*
 * Keeps the session's scenarios and turns them into comparison rows. ScenarioSet holds them in the
 * order kept, gives each the lowest style not in use and a letter name taken from it, and refuses
 * more than kMaxScenarios. ScenarioRows builds one row per measure: the four inputs, every
 * kResultRows entry and, when any scenario has closure settings, three closure measures. For each
 * scenario a row gets the shown, exact and copy texts, and a flag for whether the shown text
 * differs from the first scenario's. MarkedValue adds the mark for that flag, and
 * ScenarioCurveList hands names, styles, inputs and results to the chart.
 */
#include "Scenarios.h"

#include <stdexcept>
#include <utility>

#include "NumberText.h"
#include "ResultRows.h"

namespace zorvanta {

namespace {

QString Letter(int style)
{
    // Style 0 gives "A", 1 gives "B", and so on.
    return QString(QChar(u'A' + style));
}

QString Whole(std::int64_t value)
{
    return QString::fromStdString(WholeNumberText(value));
}

// The lane closure check's measures that compare scenarios, each short enough for a column.
enum class ClosureMeasure { QueueLength, LongestWait, Verdict };

QString Marked(const ScenarioRow& row, int column, const QString& value)
{
    return row.Differs.value(column) ? QStringLiteral("\u2260 ") + value : value;
}

ClosureMeasureTexts ClosureValue(const Scenario& scenario, ClosureMeasure measure, UnitSystem units,
                                 DecimalSeparator separator)
{
    // A scenario without settings shows words in both texts, so it differs from a checked first
    // scenario.
    if (!scenario.Closure)
        return {QStringLiteral("not checked"), QStringLiteral("not checked")};
    // The check is run again from the stored inputs and settings each time rows are built; its
    // result is not kept.
    const ClosureCheck check = CheckClosure(scenario.Inputs, scenario.Closure->Site, scenario.Closure->Limits);
    switch (measure) {
    case ClosureMeasure::QueueLength:
        // Whole metres, or miles to two places: a queue's length is not known to the millimetre.
        return QueueLengthTexts(check.LongestQueueMetres, units, separator);
    case ClosureMeasure::LongestWait:
        return RoundedMeasureTexts(check.LongestWaitMinutes, 1, QStringLiteral("min"), separator);
    case ClosureMeasure::Verdict:
        break;
    }
    // Reached only for Verdict.
    const QString verdict = check.Passes ? QStringLiteral("meets") : QStringLiteral("exceeds");
    return {verdict, verdict};
}

}  // namespace

const Scenario& ScenarioSet::Keep(const QueueInputs& inputs, const QueueResults& results,
                                  const std::optional<ClosureSettings>& closure)
{
    // Checked before anything is appended, so a throw leaves the set unchanged.
    if (scenarios_.size() >= kMaxScenarios)
        throw std::runtime_error("At most 8 scenarios are kept: remove one before keeping another");
    int style = 0;
    const auto taken = [this](int candidate) {
        for (const Scenario& scenario : scenarios_)
            if (scenario.Style == candidate)
                return true;
        return false;
    };
    // Takes the lowest style not in use: with styles 0 and 2 kept, the next Keep gets 1 and the
    // name "B".
    while (taken(style))
        ++style;
    scenarios_.push_back({style, Letter(style), inputs, results, closure});
    return scenarios_.back();
}

void ScenarioSet::Remove(int index)
{
    if (index >= 0 && index < scenarios_.size())
        scenarios_.removeAt(index);
}

void ScenarioSet::Clear()
{
    scenarios_.clear();
}

void ScenarioSet::Rename(int index, const QString& name)
{
    if (index < 0 || index >= scenarios_.size())
        return;
    Scenario& scenario = scenarios_[index];
    const QString simplified = name.simplified();
    // simplified() trims the name and collapses inner runs of whitespace: "  my   plan " becomes
    // "my plan".
    scenario.Name = simplified.isEmpty() ? Letter(scenario.Style) : simplified;
}

QList<ScenarioRow> ScenarioRows(const QList<Scenario>& scenarios, UnitSystem units, DecimalSeparator decimalSeparator)
{
    QList<ScenarioRow> rows;
    // A value shown in full, or a closure measure rounded with its full text (ClosureMeasureTexts).
    const auto addRow = [&](const QString& label, auto valueOf) {
        ScenarioRow row{label, {}, {}, {}, {}, {}};
        for (const Scenario& scenario : scenarios) {
            // valueOf gives a QString for inputs and results and ClosureMeasureTexts for closure
            // measures; both go through this brace initialisation.
            const ClosureMeasureTexts value{valueOf(scenario)};
            row.Values << value.Shown;
            row.Exact << value.Exact;
            // Compares the shown, rounded text, so two values that round alike count as equal. The
            // first value always compares equal to itself.
            row.Differs << (row.Values.back() != row.Values.front());
            // Copy takes the bare number when the measure gives one, otherwise the shown text.
            row.Data << (value.Data.Number.isEmpty() ? value.Shown : value.Data.Number);
            if (!value.Data.Unit.isEmpty())
                row.Unit = value.Data.Unit;
        }
        rows.push_back(row);
    };
    // The inputs with the main window's units.
    addRow(QStringLiteral("Flow at standard conditions [v/h]"), [](const Scenario& s) { return Whole(s.Inputs.NormalFlow); });
    addRow(QStringLiteral("Flow in peak condition [v/h]"), [](const Scenario& s) { return Whole(s.Inputs.PeakFlow); });
    addRow(QStringLiteral("Capacity of the road [v/h]"), [](const Scenario& s) { return Whole(s.Inputs.Capacity); });
    addRow(QStringLiteral("Duration of the phenomenon [h]"), [](const Scenario& s) { return Whole(s.Inputs.Duration); });

    for (const ResultRowDefinition& result : kResultRows) {
        addRow(QString::fromLatin1(result.Label.data(), static_cast<qsizetype>(result.Label.size())),
               [&](const Scenario& s) { return QString::fromStdString(ResultValueText(result, s.Results, decimalSeparator)); });
    }

    bool anyChecked = false;
    for (const Scenario& scenario : scenarios)
        anyChecked = anyChecked || scenario.Closure.has_value();
    if (anyChecked) {
        const std::pair<QString, ClosureMeasure> measures[] = {
            {QStringLiteral("Closure: longest queue"), ClosureMeasure::QueueLength},
            {QStringLiteral("Closure: longest wait"), ClosureMeasure::LongestWait},
            {QStringLiteral("Closure: limits"), ClosureMeasure::Verdict},
        };
        for (const auto& [label, measure] : measures)
            addRow(label, [&, measure = measure](const Scenario& s) { return ClosureValue(s, measure, units, decimalSeparator); });
    }
    return rows;
}

QString MarkedValue(const ScenarioRow& row, int column)
{
    return Marked(row, column, row.Values.value(column));
}

std::vector<ScenarioCurves> ScenarioCurveList(const QList<Scenario>& scenarios)
{
    std::vector<ScenarioCurves> curves;
    for (const Scenario& scenario : scenarios)
        curves.push_back({scenario.Name.toStdString(), scenario.Style, scenario.Inputs, scenario.Results});
    return curves;
}

}  // namespace zorvanta
