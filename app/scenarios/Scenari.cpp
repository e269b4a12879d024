/*
 * Shows the kept scenarios in a side window, side by side in a table and overlaid as curves in one
 * chart, with commands to remove one, remove all and copy. The table has one column per scenario,
 * a name row, then one row per ScenarioRows entry. Every change to scenarios_ or units_ is
 * followed by ShowScenarios, which emits ScenariosChanged and rebuilds the status line, the table
 * and the chart from scratch. SetStudyScenarios blocks this widget's signals while it fills the
 * set, so loading a study emits nothing. Commands that can throw (Remove, saving the chart) run
 * through the injected CommandRunner, which reports the error.
 */
#include "Scenari.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ChartView.h"
#include "LinePen.h"
#include "ResultsClipboard.h"
#include "UnitsChooser.h"
#include "SideWindow.h"

namespace zorvanta {

namespace {

const QColor kBackground(0x1A, 0x1A, 0x1A);
constexpr QSize kClientSize{900, 760};
// A value that differs from the first scenario's: shaded as well as marked in words.
const QColor kDifferenceShade(0xFF, 0xE8, 0xB0);
// Row 0 holds the editable names, so value row r of ScenarioRows lands in table row r + 1.
constexpr int kNameRow = 0;

// A sample of the scenario's line, as the chart's legend draws it, for a screen of `pixelRatio`.
QIcon LineSample(int style, qreal pixelRatio)
{
    // The buffer is sized in device pixels and then given the ratio, so the drawing below works in
    // 28 by 12 logical units: on a screen with a ratio of 2 the buffer is 56 by 24 and the line
    // stays sharp.
    QPixmap sample(QSize(28, 12) * pixelRatio);
    sample.setDevicePixelRatio(pixelRatio);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setPen(LinePen(ScenarioColor(style), 2, ScenarioDash(style)));
    // A one-unit margin at each end, at mid-height, so the 2-unit-wide pen fits inside the 12-unit
    // height.
    painter.drawLine(QPointF(1, 6), QPointF(27, 6));
    return QIcon(sample);
}

}  // namespace

TScenari::TScenari(DecimalSeparator decimalSeparator, CommandRunner runCommand, ChartSaver saveChart, QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(decimalSeparator),
      runCommand_(std::move(runCommand)),
      saveChart_(std::move(saveChart))
{
    SetUpSideWindow(*this, QStringLiteral("Scenari"), QStringLiteral("Scenari - Scenarios"), kBackground);

    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Stato_LAB"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    unitsChooser_ = AddUnitsChooser(*layout);
    // units_ changes only through SetUnits. Showing units_ again right after the emit puts the
    // chooser back to its old choice unless a receiver has already called SetUnits.
    connect(unitsChooser_, &QComboBox::currentIndexChanged, this, [this] {
        emit UnitsChosen(ChosenUnits(*unitsChooser_));
        // A refused change leaves the units shown as they were.
        ShowChosenUnits(*unitsChooser_, units_);
    });

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Divisore_SPL"));
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    table_ = new QTableWidget;
    table_->setObjectName(QStringLiteral("Scenari_TXT"));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // One line per row: sizing rows to their contents would measure every cell at each keep.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is one text line high plus 6 pixels of padding.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setAccessibleName(QStringLiteral("Scenarios"));
    table_->setAccessibleDescription(QStringLiteral(
        "One column per scenario; the first row holds its name, which F2 edits. A value that differs "
        "from the first scenario's is marked with an unequal sign and shaded"));
    splitter->addWidget(table_);
    // itemChanged also fires when items are filled in from code; ShowScenarios blocks the table's
    // signals while it fills it, so only the user's edits reach NameEdited.
    connect(table_, &QTableWidget::itemChanged, this, &TScenari::NameEdited);

    chart_ = new ChartView;
    chart_->setObjectName(QStringLiteral("Grafico_scenari"));
    chart_->SetDecimalSeparator(decimalSeparator_);
    chart_->SetDocumentTitle(QStringLiteral("Scenarios: cumulative vehicles"));
    chart_->setAccessibleName(QStringLiteral("Cumulative vehicles of every scenario"));
    splitter->addWidget(chart_);
    // Initial split: 330 to the table, 400 to the chart.
    splitter->setSizes({330, 400});
    connect(chart_, &ChartView::SaveRequested, this,
            [this] { runCommand_([this] { saveChart_(*chart_, QStringLiteral("Scenarios")); }); });

    auto* commands = new QHBoxLayout;
    layout->addLayout(commands);
    remove_ = CommandButton(QStringLiteral("Rimuovi_BTN"), QStringLiteral("Remove"),
                            QStringLiteral("Removes the scenario whose column holds the current cell (Delete)"));
    removeAll_ = CommandButton(QStringLiteral("Rimuovi_tutti_BTN"), QStringLiteral("Remove all"),
                               QStringLiteral("Removes every scenario"));
    copy_ = CommandButton(QStringLiteral("Copia_BTN"), QStringLiteral("Copy"),
                          QStringLiteral("Copies the table as text and as an HTML table (Ctrl+C)"));
    for (QPushButton* button : {remove_, removeAll_, copy_})
        commands->addWidget(button);
    commands->addStretch(1);
    connect(remove_, &QPushButton::clicked, this, &TScenari::Rimuovi_BTNClick);
    connect(removeAll_, &QPushButton::clicked, this, &TScenari::Rimuovi_tutti_BTNClick);
    connect(copy_, &QPushButton::clicked, this, &TScenari::Copia_BTNClick);

    // Ctrl+C copies the table; inside a name being edited it stays the editor's own copy.
    auto* copyAction = new QAction(QStringLiteral("Copy"), this);
    copyAction->setObjectName(QStringLiteral("Copia_ACT"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &TScenari::Copia_BTNClick);
    auto* removeAction = new QAction(QStringLiteral("Remove"), this);
    removeAction->setObjectName(QStringLiteral("Rimuovi_ACT"));
    removeAction->setShortcut(QKeySequence::Delete);
    // A widget shortcut: Delete removes a scenario only while the table itself has focus, so a
    // name editor keeps its own Delete.
    removeAction->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(removeAction);
    connect(removeAction, &QAction::triggered, this, &TScenari::Rimuovi_BTNClick);

    resize(kClientSize);
    // Shows the empty state at once: the hint to keep a Process and disabled buttons.
    ShowScenarios();
}

void TScenari::Keep(const QueueInputs& inputs, const QueueResults& results,
                    const std::optional<ClosureSettings>& closure)
{
    // Throws when the set is full; the table is then left as it was and the error goes to the
    // caller.
    scenarios_.Keep(inputs, results, closure);
    ShowScenarios();
    // The new scenario is appended, so its name cell is in the last column.
    table_->setCurrentCell(kNameRow, table_->columnCount() - 1);
}

std::vector<StudyScenario> TScenari::StudyScenarios() const
{
    std::vector<StudyScenario> kept;
    for (const Scenario& scenario : scenarios_.Scenarios())
        kept.push_back({scenario.Name.toStdString(), scenario.Inputs, scenario.Closure});
    return kept;
}

void TScenari::SetStudyScenarios(const std::vector<StudyScenario>& scenarios)
{
    // Shown as they are, not a change of the study.
    const QSignalBlocker quiet(this);
    scenarios_.Clear();
    for (const StudyScenario& scenario : scenarios) {
        // After Clear, each Keep takes the lowest free style, so the styles follow the study's
        // order from 0.
        scenarios_.Keep(scenario.Inputs, ComputeQueue(scenario.Inputs), scenario.SiteAndLimits);
        // Renames the scenario just appended; a blank stored name gives it back its letter.
        scenarios_.Rename(static_cast<int>(scenarios_.Scenarios().size()) - 1, QString::fromStdString(scenario.Name));
    }
    ShowScenarios();
}

void TScenari::ShowScenarios()
{
    emit ScenariosChanged();
    const QList<Scenario>& scenarios = scenarios_.Scenarios();
    const QList<ScenarioRow> rows = ScenarioRows(scenarios, units_, decimalSeparator_);
    // The reference that differences are measured against; empty while nothing is kept.
    const QString first = scenarios.isEmpty() ? QString() : scenarios.front().Name;
    status_->setText(scenarios.isEmpty()
                         ? QStringLiteral("No scenario kept yet: Ctrl+K in the main window keeps the last Process "
                                          "(at most %1).")
                               .arg(kMaxScenarios)
                         : QStringLiteral("%1 of at most %2 scenarios. Values that differ from %3 are marked "
                                          "\u2260 and shaded.")
                               .arg(scenarios.size())
                               .arg(kMaxScenarios)
                               .arg(first));

    // Filling the table is no edit of the user's.
    const QSignalBlocker quiet(table_);
    // clear() deletes every item and header label, so no item pointer survives a call, and the
    // current cell is lost with them.
    table_->clear();
    table_->setColumnCount(static_cast<int>(scenarios.size()));
    // One row per measure plus the name row.
    table_->setRowCount(static_cast<int>(rows.size()) + 1);
    QStringList labels{QStringLiteral("Name")};
    for (const ScenarioRow& row : rows)
        labels << row.Label;
    table_->setVerticalHeaderLabels(labels);
    QStringList names;
    for (int column = 0; column < scenarios.size(); ++column) {
        const Scenario& scenario = scenarios[column];
        names << scenario.Name;
        // The line sample ties each column to its curve in the chart. The name cell stays
        // editable, while the value cells below lose that flag.
        auto* name = new QTableWidgetItem(LineSample(scenario.Style, devicePixelRatioF()), scenario.Name);
        name->setToolTip(QStringLiteral("The scenario's name: F2 or a double click edits it"));
        table_->setItem(kNameRow, column, name);
        for (int row = 0; row < rows.size(); ++row) {
            const ScenarioRow& values = rows[row];
            auto* cell = new QTableWidgetItem(MarkedValue(values, column));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            // QList::value gives false for a missing index. Column 0 is never marked, because it
            // is compared with itself.
            if (values.Differs.value(column)) {
                cell->setBackground(kDifferenceShade);
                cell->setForeground(Qt::black);
                // Values.front() exists whenever a value differs, because a difference needs a
                // column after the first.
                const QString differs = QStringLiteral("Differs from %1, which has %2").arg(first, values.Values.front());
                cell->setToolTip(values.Exact.value(column) + QLatin1Char('\n') + differs);
                // Screen readers get the difference in words, not only as a shade.
                cell->setData(Qt::AccessibleDescriptionRole, differs);
            } else {
                cell->setToolTip(values.Exact.value(column));
            }
            table_->setItem(row + 1, column, cell);
        }
    }
    table_->setHorizontalHeaderLabels(names);

    const std::vector<ScenarioCurves> curves = ScenarioCurveList(scenarios);
    chart_->SetContents(ScenarioChartContents(curves));
    // With no curves, an empty ReadoutSource is given.
    chart_->SetReadoutSource(curves.empty() ? ReadoutSource() : ScenarioReadoutSource(curves));
    remove_->setEnabled(!scenarios.isEmpty());
    removeAll_->setEnabled(!scenarios.isEmpty());
    copy_->setEnabled(!scenarios.isEmpty());
}

void TScenari::NameEdited(QTableWidgetItem* item)
{
    // Only the name row renames; the value cells are not editable.
    if (item == nullptr || item->row() != kNameRow)
        return;
    const int column = item->column();
    scenarios_.Rename(column, item->text());
    // A full rebuild lets the header and the status line pick up the new name, and the current
    // cell lost by clear() is set again.
    ShowScenarios();
    table_->setCurrentCell(kNameRow, column);
}

void TScenari::Rimuovi_BTNClick()
{
    runCommand_([this] {
        const int column = table_->currentColumn();
        // currentColumn() is -1 without a current cell; the throw becomes the runner's error
        // message and nothing is removed.
        if (column < 0 || column >= scenarios_.Scenarios().size())
            throw std::runtime_error("Choose the scenario to remove: click a cell of its column");
        scenarios_.Remove(column);
        ShowScenarios();
        if (table_->columnCount() > 0)
            table_->setCurrentCell(kNameRow, std::min(column, table_->columnCount() - 1));
    });
}

void TScenari::SetUnits(UnitSystem units)
{
    units_ = units;
    ShowChosenUnits(*unitsChooser_, units);
    ShowScenarios();
}

void TScenari::Rimuovi_tutti_BTNClick()
{
    scenarios_.Clear();
    ShowScenarios();
}

ReportGrid TScenari::ReportTable() const
{
    // Columns holds only the names; each row starts with its label, so a row has one cell more
    // than Columns.
    ReportGrid grid{QStringLiteral("Scenarios"), {}, {}};
    for (const Scenario& scenario : scenarios_.Scenarios())
        grid.Columns << scenario.Name;
    for (const ScenarioRow& row : ScenarioRows(scenarios_.Scenarios(), units_, decimalSeparator_)) {
        QStringList cells{row.Label};
        for (int column = 0; column < row.Values.size(); ++column)
            cells << MarkedValue(row, column);
        grid.Rows << cells;
    }
    return grid;
}

void TScenari::Copia_BTNClick()
{
    // As data: plain numbers as shown, each row's unit in a column of its own.
    QList<QStringList> rows{QStringList{QStringLiteral("Scenario"), QStringLiteral("Unit")}};
    for (const Scenario& scenario : scenarios_.Scenarios())
        rows.front() << scenario.Name;
    for (const ScenarioRow& row : ScenarioRows(scenarios_.Scenarios(), units_, decimalSeparator_))
        rows << QStringList{row.Label, row.Unit} + row.Data;
    QGuiApplication::clipboard()->setMimeData(TableMimeData(rows));
}

}  // namespace zorvanta
