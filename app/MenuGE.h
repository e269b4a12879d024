#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "CommandColumn.h"
#include "QueueModel.h"
#include "Report.h"
#include "ResultsClipboard.h"
#include "DecimalSeparator.h"

class QAction;
class QFileDialog;
class QKeySequence;
class QLineEdit;
class QMenu;
class QPrinter;
class QSplitter;

namespace zorvanta {

class ChartView;
class CommandIcon;
class ResultsTable;
class TInformazioni;
class TScenari;
class TPianoGiornaliero;
struct ProcessOutcome;
class TVerificaChiusura;
class StudySession;
enum class ClosureInput;

/// The main window: the command column with the four inputs, the command icons and the
/// results table, and the two charts. Every command reports its failure in one place.
class TMenuGEN : public QWidget {
    Q_OBJECT

public:
    /// Receives the text of a failed command, full stop included.
    using ErrorReporter = std::function<void(const QString& text)>;
    /// Asks for the file to save a chart to, proposing a name; nothing when the user cancels.
    using SaveFileChooser = std::function<std::optional<QString>(const QString& proposedName)>;

    /// `decimalSeparator` is used in every real number the table shows.
    explicit TMenuGEN(DecimalSeparator decimalSeparator, QWidget* parent = nullptr);
    ~TMenuGEN() override;

    /// The window the Information command brings to the front.
    void SetInformationWindow(TInformazioni* window);
    /// Replaces the "Error" message box (tests observe failures through this).
    void SetErrorReporter(ErrorReporter reporter);
    /// Replaces running the save dialog `SaveDialog1`.
    void SetSaveFileChooser(SaveFileChooser chooser);
    /// Replaces running the report's save dialog.
    void SetReportFileChooser(SaveFileChooser chooser);
    /// Replaces the day plan's dialogs that save and open counts files.
    void SetCountsFileChoosers(SaveFileChooser save, std::function<std::optional<QString>()> open);
    /// The save dialog `SaveDialog1` shared by both Save commands, made on first use.
    QFileDialog& SaveDialog();
    /// The user's study and its commands.
    StudySession& Study() const { return *study_; }
    /// Replaces the dialogs that choose a study file to write and to read.
    void SetStudyFileChoosers(std::function<std::optional<QString>(const QString& folder, const QString& name)> save,
                              std::function<std::optional<QString>(const QString& folder)> open);
    /// Replaces the question whether to save the study's changes (Save, Discard or Cancel).
    void SetSaveQuestion(std::function<int(const QString& question)> ask);

public slots:
    /// Process: reads the four inputs, computes, fills the value column and redraws both charts.
    void Analisi_IMGClick();
    /// Saves the lower chart to a file the user chooses.
    void Salva_grafico_1_IMGClick();
    /// Saves the upper chart to a file the user chooses.
    void Salva_grafico_2_IMGClick();
    /// Shows the information window.
    void Informazioni_IMGClick();
    /// Copies the nine rows of the results table, as it shows them, to the clipboard as
    /// tab-separated text and as an HTML table (Ctrl+Shift+C, the table's menu).
    void CopyResults();
    /// Shows the lane closure check (Ctrl+L, the table's menu), made on first use.
    void ShowClosureCheck();
    /// Writes an answer of the lane closure check into its input field and runs Process.
    void UseClosureAnswer(zorvanta::ClosureInput input, std::int32_t value);
    /// Keeps the last Process, with the lane closure check's settings when the check has been
    /// opened, as a scenario and shows the scenarios (Ctrl+K, the table's menu).
    void KeepScenario();
    /// Shows the scenarios window, made on first use.
    void ShowScenarios();
    /// Shows the day plan (Ctrl+D, the table's menu), made on first use.
    void ShowDayPlan();
    /// Saves a one-page report of the last Process as PDF (Ctrl+R, the table's and charts' menus).
    void SaveReport();
    /// Prints the same page through the platform's print dialog (Ctrl+P).
    void PrintReportPage();
    /// Prints the report on this printer without a dialog.
    void PrintReportTo(QPrinter& printer);

protected:
    /// Closing with unsaved changes asks first; Cancel keeps the program.
    void closeEvent(QCloseEvent* event) override;

signals:
    /// A Process has read and computed these, and shown them.
    void Processed(const zorvanta::QueueInputs& inputs, const zorvanta::QueueResults& results);

private:
    QWidget* CreateCommandColumn();
    // One action per command: the icons, the keys and Enter in a field all trigger it.
    void CreateCommandActions();
    QAction* AddCommandAction(const QString& name, const QString& text, const QString& detail,
                              const QKeySequence& key, CommandIcon* icon, void (TMenuGEN::*command)());
    void DescribeForAccessibility();
    QSplitter* CreateCharts();
    // A command with a key that works anywhere in this window.
    QAction* AddWindowCommand(const QString& name, const QString& text, const QKeySequence& key,
                              void (TMenuGEN::*command)());
    void CreateCopyResults();
    void CreateReportActions();
    void CreateScenarioActions();
    TScenari& ScenariosWindow();
    TPianoGiornaliero& DayPlanWindow();
    void CreateStudy();
    QueueInputs InputsAsTyped(const QueueInputs& before) const;
    /// The input fields and the command icons, in screen pixels: what a side window leaves in sight.
    QRect FieldsAndIconsOnScreen() const;
    QList<ResultRow> ShownResultRows() const;
    ReportContents BuildReport() const;
    void FormCreate();
    void Process();
    // Changes what the user sees to what a Process computed.
    void ShowProcess(const ProcessOutcome& outcome);
    void SaveChart(ChartView& chart, const QString& proposedName);
    void RunCommand(const std::function<void()>& command);

    DecimalSeparator decimalSeparator_;
    ErrorReporter errorReporter_;
    SaveFileChooser saveFileChooser_;
    SaveFileChooser reportFileChooser_;
    QPointer<TInformazioni> informationWindow_;
    std::unique_ptr<TVerificaChiusura> closureWindow_;
    std::unique_ptr<TScenari> scenariosWindow_;
    std::unique_ptr<TPianoGiornaliero> dayPlanWindow_;
    SaveFileChooser countsFileChooser_;
    std::function<std::optional<QString>()> countsOpener_;
    QFileDialog* countsDialog_ = nullptr;  ///< made on first use
    StudySession* study_ = nullptr;
    std::function<std::optional<QString>(const QString& folder, const QString& name)> studySaver_;
    std::function<std::optional<QString>(const QString& folder)> studyOpener_;
    std::function<int(const QString& question)> saveQuestion_;
    QFileDialog* studyDialog_ = nullptr;  ///< made on first use
    /// The last Process's inputs and results, for the windows that follow them.
    std::optional<std::pair<QueueInputs, QueueResults>> lastProcess_;

    // The controls, by what they hold; their object names are the program's own
    // (Portata_normale_TXT, ..., Tabella_TXT, Chart1, Chart2).
    InputField normalFlow_;   ///< Portata_normale_TXT with its caption and unit
    InputField peakFlow_;     ///< Portata_eccezionale_TXT
    InputField capacity_;     ///< Capacita_TXT
    InputField duration_;     ///< Durata_fenomeno_TXT
    ResultsTable* resultsTable_ = nullptr;  ///< Tabella_TXT
    ChartView* cumulativeChart_ = nullptr;  ///< Chart1, the lower chart: the cumulative curves
    ChartView* enteringChart_ = nullptr;    ///< Chart2, the upper chart: the entering flow
    QFileDialog* saveDialog1_ = nullptr;
    QFileDialog* reportDialog_ = nullptr;  ///< made on first use
    QMenu* resultsMenu_ = nullptr;
    CommandIcon* processIcon_ = nullptr;
    CommandIcon* saveCumulativeIcon_ = nullptr;
    CommandIcon* saveEnteringIcon_ = nullptr;
    CommandIcon* informationIcon_ = nullptr;
    QAction* processAction_ = nullptr;
};

}  // namespace zorvanta
