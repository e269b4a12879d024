#pragma once

#include <QFutureWatcher>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "ClosureTexts.h"
#include "CountsText.h"
#include "DayPlan.h"
#include "DesignDay.h"
#include "CapacityTexts.h"
#include "DayPlanTexts.h"
#include "DecimalSeparator.h"
#include "FormField.h"
#include "Report.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QUndoStack;

class QPrinter;

namespace zorvanta {

class ChartView;
class CountsTableModel;
class TStimaCapacita;
class TConteggiStazione;

/// The day plan: a day or a week of counts, a lane closure in it, what its queue does against
/// the lane closure check's limits, exact to the minute, and every start at which a closure
/// meets them. Made on first use and then shown and hidden, like the other side windows.
class TPianoGiornaliero : public QWidget {
    Q_OBJECT

public:
    /// What the window asks of the main window.
    struct Hooks {
        /// Runs a command, reporting its failure in the "Error" box.
        std::function<void(const std::function<void()>& command)> RunCommand;
        /// Saves a chart through the main window's save dialog, proposing a name.
        std::function<void(ChartView& chart, const QString& proposedName)> SaveChart;
        /// Asks for a file to write, proposing a name (a report, the counts); nothing on cancel.
        std::function<std::optional<QString>(const QString& proposedName, const QString& filter)> ChooseSaveFile;
        /// Asks for a counts file to read; nothing on cancel.
        std::function<std::optional<QString>()> ChooseOpenFile;
        /// The lane closure check's site and limits, shared by both windows.
        std::function<ClosureSettings()> SiteAndLimits;
        /// Shows the lane closure check, where the site and limits are edited.
        std::function<void()> EditSiteAndLimits;
        /// Shows the lengths of every window in these units, the site and limits' own; none: only
        /// the plan's.
        std::function<void(UnitSystem)> SetUnits;
        /// Where the capacity estimate's form takes its inputs from and leaves them; none: its own.
        std::function<CapacityFormTexts()> CapacityInputs;
        std::function<void(const CapacityFormTexts&)> KeepCapacityInputs;
    };

    TPianoGiornaliero(DecimalSeparator decimalSeparator, Hooks hooks, QWidget* parent = nullptr);
    ~TPianoGiornaliero() override;

    /// The counts shown, and the last closure checked (nothing before the first check).
    const DayDemand& Demand() const;
    const std::optional<DayCheck>& LastCheck() const { return plan_.Check; }
    /// True while the closure map and the permitted starts of the plan shown are computed.
    bool ComputingClosureMap() const { return plan_.Check && !plan_.Windows; }
    /// The page Ctrl+R writes.
    ReportContents Report() const;
    /// Every change of the counts and the closure fields, for Undo and Redo.
    QUndoStack& UndoStack() const { return *undoStack_; }
    /// Asks which count column to take, or the sum of all, where a file or a paste has several
    /// (two directions, lanes): the index into CountColumnChoices, or nothing on Cancel. A
    /// window-modal list by default.
    using ColumnChooser = std::function<std::optional<qsizetype>(const QStringList& choices)>;
    void SetColumnChooser(ColumnChooser chooser) { chooseColumn_ = std::move(chooser); }
    /// Runs the station counts' form, true when the user takes its choice; exec() by default.
    using StationChooser = std::function<bool(TConteggiStazione& form)>;
    void SetStationChooser(StationChooser chooser) { chooseStation_ = std::move(chooser); }
    /// The closure of the plan shown, as a study keeps it.
    StudyDayClosure StudyClosure() const;
    /// What the counts are when they are a station's design day ("Station 000101 N: the 85th
    /// percentile of 38 Tue-Thu days, Mar-May 2016"); empty otherwise.
    QString CountsSource() const;
    /// Shows a study's counts (with what they are) and closure, checked with the shared site and
    /// limits, as a fresh start: nothing to undo. Throws, changing nothing, when they do not make
    /// a valid plan.
    void SetStudyPlan(const DayDemand& demand, const StudyDayClosure& closure, const QString& countsSource = {});

signals:
    /// The counts or the closure fields of the plan shown changed (a study's change).
    void PlanChanged();


public slots:
    /// Reads the closure fields and the shared site and limits, and checks again (Enter in a
    /// field, the Check button, a change of the site and limits in the lane closure check).
    void Calcola_BTNClick();
    /// Opens the capacity estimate; Use there fills the capacities and the drop and checks again.
    void Stima_BTNClick();
    /// Fills an example weekday of 15-minute counts.
    void Esempio_BTNClick();
    /// Reads a counts file the user chooses.
    void Apri_conteggi_BTNClick();
    /// Reads a count-station file the user chooses and takes the design day chosen from it.
    void Conteggi_stazione_BTNClick();
    /// Writes the counts to a file the user chooses, through the safe save.
    void Salva_conteggi_BTNClick();
    /// Pastes counts from the clipboard: a whole day or week replaces the counts, fewer go into
    /// the intervals from the current one on (Ctrl+V).
    void Incolla_BTNClick();
    /// Copies the results as text and as an HTML table (Ctrl+C).
    void Copia_BTNClick();
    /// Writes the one-page report of this window as PDF (Ctrl+R).
    void Relazione_BTNClick();
    /// Prints the same page through the platform's print dialog (Ctrl+P).
    void Stampa_ACTClick();
    /// Ctrl+C: the counts selected in their table when it has the keyboard, else the results.
    void Copia_ACTClick();

public:
    /// Prints the report page on `printer`, as Ctrl+P does after its dialog; throws without counts.
    void PrintTo(QPrinter& printer);
    /// Throws, naming the field, when the closure fields cannot be planned with the counts shown:
    /// what another window asks before a change the plan must follow (the units).
    void CheckFields() const;

private:
    /// Where the counts came from: the file, the paste or the study, and for a station's design
    /// day its description and, while the station file's days are at hand, they and the choice,
    /// so that the closure is checked on each day too.
    struct CountsOrigin {
        QString Description;  ///< a station's design day in words; empty for other counts
        QString Origin;       ///< "the example day, of our own making", "pasted", "file NAME", "the study"
        std::shared_ptr<const std::vector<StationDay>> Days;  ///< none for a study's design day
        std::string Station;
        std::int32_t Direction = 0;
        DesignDayRule Rule;
    };
    using Source = std::shared_ptr<const CountsOrigin>;
    /// Counts of no station, from where they came.
    static Source Origin(const QString& origin);

    /// What the window shows of one state of its counts and fields: all computed before any of
    /// it is shown, so a failure leaves the previous state on screen whole.
    struct Plan {
        Source CountsSource;  ///< none: counts of no station
        std::vector<DayVerdict> DayVerdicts;  ///< the closure on each day of the station's design day
        std::vector<DayDemand> CountedDays;   ///< those days' counts, drawn under the design day
        ClosureSettings Settings{};
        DayClosureFieldTexts Fields;  ///< as typed when it was computed
        DayClosure Closure{};
        std::optional<DayCheck> Check;  ///< nothing without counts
        std::optional<ClosureWindows> Windows;  ///< nothing while it is computed
        std::vector<DayCurvePoint> Curves;
        std::int32_t LongestFromStart = 0;
    };

    ChartView* AddChart(const QString& name, const QString& accessibleName, const QString& proposedFileName);
    DayClosureFieldTexts FieldTexts() const;
    /// Computes the plan of these counts with the fields as typed; throws, changing nothing,
    /// when either is not valid.
    Plan Compute(const DayDemand& demand, Source source) const;
    /// The closure the fields give for these counts; throws naming the field that cannot be
    /// read, or the closure that does not fit the counts.
    DayClosure ReadClosure(const DayDemand& demand, const DayClosureFieldTexts& fields, const ClosureSite& site) const;
    /// Shows these counts and their plan, `change` saying what just happened to the counts. A
    /// change of the counts or the fields goes on the undo stack as `undoText`. The counts are
    /// `source`'s where given; otherwise they keep their source while they stay the same.
    void Apply(DayDemand demand, const QString& undoText, const QString& change = {},
               std::optional<Source> source = std::nullopt);
    /// Puts counts, their source and fields back, as Undo and Redo do.
    void Restore(const DayDemand& demand, const Source& source, const DayClosureFieldTexts& fields);
    /// Reads a station file's days on another thread, with a progress dialog if it takes more
    /// than a moment; nothing if the user cancels. Throws naming the line of a malformed file.
    std::shared_ptr<const std::vector<StationDay>> ReadStationFile(const QString& fileName);
    void SetFieldTexts(const DayClosureFieldTexts& texts);
    /// Computes the closure map and the permitted starts of the plan on another thread; they show
    /// "computing..." until they arrive, and a newer plan stops an older computation.
    void ComputeClosureMap();
    void ClosureMapArrived();
    void ShowClosureMap();
    /// Waits for the closure map of the plan shown, if it is still being computed.
    void FinishClosureMap();
    /// Writes texts into fields and checks again; on failure the fields get their texts back.
    /// True when the check took them.
    bool UseFieldTexts(const std::vector<std::pair<QLineEdit*, QString>>& texts, const QString& undoText);
    bool EditCount(std::size_t row, std::int32_t count);
    void ReadCountsText(const QString& text);
    /// A file's counts: its one column, or the one the user chooses; nothing on Cancel.
    std::optional<DayDemand> ChosenCounts(const CountsFile& file) const;
    void ShowResults();
    /// The results table's rows: the check's measures and verdicts, and the counted days'.
    QList<ResultRow> CheckRows() const;
    /// The closure and its setting, and the plan's results, as Copy and the report give them.
    QList<ResultRow> ClosureRows() const;
    QList<ResultRow> PlanResultRows() const;
    QList<ResultRow> CopiedRows() const;
    /// True while the counts are a week's, whose times name their day ("Tue 07:30").
    bool IsWeek() const;
    /// A minute of the counts in the program's one notation (ProfileTimeText).
    QString TimeText(double minute) const;

    DecimalSeparator decimalSeparator_;
    Hooks hooks_;
    ColumnChooser chooseColumn_;
    StationChooser chooseStation_;
    CountsTableModel* counts_ = nullptr;
    Plan plan_;
    QString countsChange_;
    QUndoStack* undoStack_ = nullptr;
    QFutureWatcher<ClosureWindows>* closureMapWatcher_ = nullptr;
    std::stop_source closureMapStop_;

    QTableView* countsView_ = nullptr;
    QLabel* status_ = nullptr;
    FormFieldRows fields_;
    // The fields the Use buttons and the estimate fill.
    QLineEdit* start_ = nullptr;
    QLineEdit* duration_ = nullptr;
    QLineEdit* openCapacity_ = nullptr;
    QLineEdit* closureCapacity_ = nullptr;
    QLineEdit* drop_ = nullptr;
    QLabel* estimateNote_ = nullptr;
    TStimaCapacita* estimate_ = nullptr;
    QLabel* siteAndLimits_ = nullptr;
    QComboBox* units_ = nullptr;
    QTableWidget* results_ = nullptr;
    QLabel* longest_ = nullptr;
    QPushButton* useLongest_ = nullptr;
    QLabel* permitted_ = nullptr;
    QPushButton* useBestStart_ = nullptr;
    ChartView* demandChart_ = nullptr;
    ChartView* curvesChart_ = nullptr;
    ChartView* queueChart_ = nullptr;
    ChartView* mapChart_ = nullptr;
};

}  // namespace zorvanta
