#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "DecimalSeparator.h"
#include "Report.h"
#include "Scenarios.h"
#include "Study.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace zorvanta {

class ChartView;

/// The scenarios kept from the main window, side by side: a table of their inputs and results
/// with every difference from the first one marked, and their cumulative curves overlaid in one
/// chart. Made on first use and then shown and hidden, like the information window.
class TScenari : public QWidget {
    Q_OBJECT

public:
    /// Runs a command, reporting its failure in the "Error" box (the main window's one place).
    using CommandRunner = std::function<void(const std::function<void()>& command)>;
    /// Saves a chart through the main window's save dialog, proposing a name.
    using ChartSaver = std::function<void(ChartView& chart, const QString& proposedName)>;

    TScenari(DecimalSeparator decimalSeparator, CommandRunner runCommand, ChartSaver saveChart,
             QWidget* parent = nullptr);

    /// Keeps a Process as a scenario and shows it; throws std::runtime_error, keeping nothing,
    /// when the scenarios are full.
    void Keep(const QueueInputs& inputs, const QueueResults& results, const std::optional<ClosureSettings>& closure);
    /// Shows the queue lengths, and the choice, in these units (the lane closure check's).
    void SetUnits(UnitSystem units);
    const QList<Scenario>& Scenarios() const { return scenarios_.Scenarios(); }
    /// The scenarios as a study keeps them, and a study's scenarios shown in their place.
    std::vector<StudyScenario> StudyScenarios() const;
    void SetStudyScenarios(const std::vector<StudyScenario>& scenarios);
    /// The scenarios table as the report prints it; no columns while none is kept.
    ReportGrid ReportTable() const;

signals:
    /// A scenario was kept, removed or renamed.
    void ScenariosChanged();
    /// The user chose these units: every window's, the lane closure check's among them.
    void UnitsChosen(zorvanta::UnitSystem units);

public slots:
    /// Removes the scenario whose column holds the current cell.
    void Rimuovi_BTNClick();
    /// Removes every scenario.
    void Rimuovi_tutti_BTNClick();
    /// Copies the table as tab-separated text and as an HTML table (Ctrl+C).
    void Copia_BTNClick();

private:
    void ShowScenarios();
    void NameEdited(QTableWidgetItem* item);

    DecimalSeparator decimalSeparator_;
    UnitSystem units_ = UnitSystem::Metric;
    CommandRunner runCommand_;
    ChartSaver saveChart_;
    ScenarioSet scenarios_;

    QLabel* status_ = nullptr;
    QComboBox* unitsChooser_ = nullptr;
    QTableWidget* table_ = nullptr;
    ChartView* chart_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* removeAll_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace zorvanta
