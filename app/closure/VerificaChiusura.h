#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "CapacityTexts.h"
#include "FormField.h"
#include "ClosureTexts.h"
#include "QueueModel.h"
#include "DecimalSeparator.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zorvanta {

class TStimaCapacita;

/// The input of the main window an answer of the check can be written into.
enum class ClosureInput { Duration, Capacity, PeakFlow };

/// The lane closure check: the site and an agency's limits, what the last Process's queue does
/// against them, and the longest closure, lowest capacity and highest peak flow that meet them.
/// Made on first use and then shown and hidden, like the information window.
class TVerificaChiusura : public QWidget {
    Q_OBJECT

public:
    /// Runs a command, reporting its failure in the "Error" box (the main window's one place).
    using CommandRunner = std::function<void(const std::function<void()>& command)>;

    /// `decimalSeparator` is used in every number it reads and writes.
    TVerificaChiusura(DecimalSeparator decimalSeparator, CommandRunner runCommand, QWidget* parent = nullptr);

public slots:
    /// The inputs and results of the main window's last Process: the check follows them.
    void SetProcess(const zorvanta::QueueInputs& inputs, const zorvanta::QueueResults& results);
    /// Reads the fields and checks again (Enter in a field, the Check button).
    void Verifica_BTNClick();
    /// Copies the results and the answers as data, as text and as an HTML table (Ctrl+C): a
    /// measure per row, its number as shown and its unit apart (ResultsDataTable).
    void Copia_BTNClick();

public:
    /// The site, the limits, the results and the answers as rows, for a report; empty before
    /// the first Process.
    QList<ResultRow> ReportRows() const;
    /// The site and limits the results were last computed with.
    const ClosureSettings& Settings() const { return settings_; }
    /// Shows these site and limits in the fields and checks with them (a study opened).
    void SetSettings(const ClosureSettings& settings);
    /// Reads the fields as Check does and shows them and the results in these units; a field
    /// refused, here or by `unitsGuard` (the windows that follow the units), leaves everything,
    /// the units too, as it was.
    void SetUnits(UnitSystem units);
    void SetUnitsGuard(std::function<void()> unitsGuard) { unitsGuard_ = std::move(unitsGuard); }
    /// Where the capacity estimate's form takes its inputs from and leaves them (the study's).
    void SetCapacityInputs(std::function<CapacityFormTexts()> load, std::function<void(const CapacityFormTexts&)> keep);

signals:
    /// The user chose to put an answer into the main window's input and process it.
    void UseRequested(zorvanta::ClosureInput input, std::int32_t value);
    /// The site and limits were read anew from the fields (the day plan shares them).
    void SettingsChanged();

private:
    ClosureFieldTexts FieldTexts() const;
    void SetFieldTexts(const ClosureFieldTexts& texts);
    void ApplyGuide(ClosureFieldTexts (*guide)(const ClosureFieldTexts&, UnitSystem, DecimalSeparator));
    void ShowResults();
    QList<ResultRow> CopiedRows() const;

    DecimalSeparator decimalSeparator_;
    CommandRunner runCommand_;
    std::optional<QueueInputs> inputs_;
    QueueResults results_{};
    ClosureSettings settings_{};
    ClosureAnswers answers_{};

    FormFieldRows fields_;
    TStimaCapacita* estimate_ = nullptr;
    std::function<void()> unitsGuard_;
    std::function<CapacityFormTexts()> loadCapacityInputs_;
    std::function<void(const CapacityFormTexts&)> keepCapacityInputs_;
    QComboBox* units_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* resultsTable_ = nullptr;
    QLabel* answerLabels_[3] = {};
    QPushButton* useButtons_[3] = {};
};

}  // namespace zorvanta
