#include "PianoGiornaliero.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPrinter>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QUndoStack>
#include <QThreadPool>
#include <QVBoxLayout>

#include <memory>
#include <functional>
#include <stdexcept>
#include <utility>

#include "ChartView.h"
#include "ConteggiStazione.h"
#include "CountsTableModel.h"
#include "CountsText.h"
#include "DayPlanCharts.h"
#include "ExampleCounts.h"
#include "FileWriting.h"
#include "FormField.h"
#include "MeasureText.h"
#include "NumberText.h"
#include "SideWindow.h"
#include "StimaCapacita.h"
#include "UnitsChooser.h"

namespace zorvanta {

namespace {

const QColor kBackground(0x1A, 0x1A, 0x1A);
constexpr QSize kClientSize{1100, 780};
constexpr int kNarrowestCharts = 240;  // [pixels] below the charts' own width, they scroll
constexpr int kFieldWidth = 80;

QString Text(const std::string& text) { return QString::fromStdString(text); }

/// A number and its unit apart, for the report as for a spreadsheet; a duration reads "h".
ResultRow MeasureWithUnit(const QString& label, const QString& number, const QString& unit)
{
    const QString shownUnit = unit == QStringLiteral("h:mm") ? QStringLiteral("h") : unit;
    return {label, number + QLatin1Char(' ') + shownUnit, {}, {number, unit}};
}

/// The counts, their source and the closure fields as one change leaves them.
template <typename Source>
struct PlanState {
    DayDemand Demand;
    Source CountsSource;
    DayClosureFieldTexts Fields;
};

/// One change of the counts or the closure fields: undone and redone by putting either side back.
template <typename Source>
class PlanChange : public QUndoCommand {
public:
    using State = PlanState<Source>;
    using Restorer = std::function<void(const State&)>;

    PlanChange(const QString& text, State before, State after, Restorer restore)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore))
    {
    }

    void undo() override { restore_(before_); }
    void redo() override
    {
        // Pushed once the change is already shown.
        if (std::exchange(pushed_, true))
            restore_(after_);
    }

private:
    State before_;
    State after_;
    Restorer restore_;
    bool pushed_ = false;
};

}  // namespace

TPianoGiornaliero::TPianoGiornaliero(DecimalSeparator decimalSeparator, Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), decimalSeparator_(decimalSeparator), hooks_(std::move(hooks))
{
    SetUpSideWindow(*this, QStringLiteral("PianoGiornaliero"), QStringLiteral("Piano giornaliero - Day plan"),
                    kBackground);
    chooseColumn_ = [this](const QStringList& choices) -> std::optional<qsizetype> {
        bool chosen = false;
        const QString choice = QInputDialog::getItem(this, QStringLiteral("Colonne - Count columns"),
                                                     QStringLiteral("The counts have several columns: take"), choices,
                                                     qsizetype(choices.size() - 1), false, &chosen);
        if (!chosen)
            return std::nullopt;
        return choices.indexOf(choice);
    };
    auto* layout = new QHBoxLayout(this);

    // Left: the counts, the closure, the results.
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 0);
    // The texts around the form take a fixed number of lines, so the fields and buttons stay in
    // their places whatever they say; a longer text is whole in its tooltip.
    const auto fixedLines = [](QLabel* label, int lines) {
        label->setWordWrap(true);
        label->setFixedSize(420, label->fontMetrics().lineSpacing() * lines + 2);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Stato_LAB"));
    fixedLines(status_, 3);
    left->addWidget(status_);

    auto* countsRow = new QHBoxLayout;
    left->addLayout(countsRow, 1);
    counts_ = new CountsTableModel(decimalSeparator_, this);
    countsView_ = new QTableView;
    countsView_->setObjectName(QStringLiteral("Conteggi_TXT"));
    countsView_->setModel(counts_);
    countsView_->verticalHeader()->hide();
    countsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    countsView_->setFixedWidth(190);
    // Tab leaves the table for the next control; the arrows move between cells.
    countsView_->setTabKeyNavigation(false);
    countsView_->setAccessibleName(QStringLiteral("Counts"));
    countsView_->setAccessibleDescription(QStringLiteral(
        "Vehicles counted in each interval from midnight; type a count in place or paste a column (Ctrl+V)"));
    countsRow->addWidget(countsView_);
    counts_->SetEditHandler([this](std::size_t row, std::int32_t count) { return EditCount(row, count); });
    connect(counts_, &CountsTableModel::EditRejected, this, [this](const QString& message) {
        hooks_.RunCommand([message] { throw ConversionError(message.toStdString()); });
    });

    auto* countCommands = new QVBoxLayout;
    countsRow->addLayout(countCommands);
    const struct {
        const char* Name;
        const char* Label;
        const char* Description;
        void (TPianoGiornaliero::*Command)();
    } countButtons[] = {
        {"Incolla_BTN", "Paste", "Pastes counts copied from a spreadsheet (Ctrl+V)", &TPianoGiornaliero::Incolla_BTNClick},
        {"Apri_conteggi_BTN", "Open counts...", "Reads the counts from a text or CSV file",
         &TPianoGiornaliero::Apri_conteggi_BTNClick},
        {"Conteggi_stazione_BTN", "Station counts...",
         "Reads an agency's count-station file (TMG, PeMS) and takes a design day of its days",
         &TPianoGiornaliero::Conteggi_stazione_BTNClick},
        {"Salva_conteggi_BTN", "Save counts...", "Writes the counts to a CSV file",
         &TPianoGiornaliero::Salva_conteggi_BTNClick},
        {"Esempio_BTN", "Example day", "Fills a plausible weekday of 15-minute counts",
         &TPianoGiornaliero::Esempio_BTNClick},
    };
    for (const auto& command : countButtons) {
        QPushButton* button = CommandButton(QString::fromLatin1(command.Name), QString::fromLatin1(command.Label),
                                            QString::fromLatin1(command.Description));
        countCommands->addWidget(button);
        connect(button, &QPushButton::clicked, this, command.Command);
    }
    countCommands->addStretch(1);

    auto* fields = new QWidget;
    fields->setObjectName(QStringLiteral("Campi_LAY"));
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    left->addWidget(fields);
    fields_.Lay(*grid, DayClosureFields(), kFieldWidth, decimalSeparator_);
    for (QLineEdit* edit : fields_.Edits()) {
        edit->setAccessibleDescription(edit->accessibleDescription() + QStringLiteral("; Enter checks again"));
        connect(edit, &QLineEdit::returnPressed, this, &TPianoGiornaliero::Calcola_BTNClick);
    }
    start_ = fields_.Edit(QStringLiteral("Inizio"));
    duration_ = fields_.Edit(QStringLiteral("Durata"));
    openCapacity_ = fields_.Edit(QStringLiteral("Capacita_aperta"));
    closureCapacity_ = fields_.Edit(QStringLiteral("Capacita_chiusura"));
    drop_ = fields_.Edit(QStringLiteral("Calo_capacita"));
    // Beside the capacities and the drop it fills.
    QPushButton* estimate = CommandButton(QStringLiteral("Stima_BTN"), QStringLiteral("Estimate..."),
                                          QStringLiteral("Estimates the capacities and the drop from the work zone's layout"));
    grid->addWidget(estimate, 2, 3, 3, 1, Qt::AlignVCenter);
    connect(estimate, &QPushButton::clicked, this, &TPianoGiornaliero::Stima_BTNClick);
    // What the estimate filled, until the user types another capacity or drop.
    estimateNote_ = new QLabel;
    estimateNote_->setObjectName(QStringLiteral("Stima_LAB"));
    fixedLines(estimateNote_, 3);
    left->addWidget(estimateNote_);
    for (QLineEdit* field : {openCapacity_, closureCapacity_, drop_})
        connect(field, &QLineEdit::textEdited, estimateNote_, [this] {
            estimateNote_->clear();
            estimateNote_->setToolTip(QString());
        });

    // The units of the lengths, the lane closure check's: a choice here changes them there too.
    units_ = AddUnitsChooser(*left);
    connect(units_, &QComboBox::currentIndexChanged, this, [this] {
        if (hooks_.SetUnits)
            hooks_.SetUnits(ChosenUnits(*units_));
        // A refused change leaves the plan, and the choice shown, as they were.
        ShowChosenUnits(*units_, plan_.Settings.Units);
    });
    siteAndLimits_ = new QLabel;
    siteAndLimits_->setObjectName(QStringLiteral("Sito_LAB"));
    fixedLines(siteAndLimits_, 3);
    left->addWidget(siteAndLimits_);
    auto* commands = new QHBoxLayout;
    left->addLayout(commands);
    QPushButton* check = CommandButton(QStringLiteral("Calcola_BTN"), QStringLiteral("Check"),
                                       QStringLiteral("Reads the fields and checks the closure again (Enter in a field)"));
    QPushButton* limits = CommandButton(QStringLiteral("Limiti_BTN"), QStringLiteral("Site and limits..."),
                                        QStringLiteral("Shows the lane closure check, whose site and limits this plan shares"));
    QPushButton* copy = CommandButton(QStringLiteral("Copia_BTN"), QStringLiteral("Copy"),
                                      QStringLiteral("Copies the results as text and as an HTML table (Ctrl+C)"));
    QPushButton* report = CommandButton(QStringLiteral("Relazione_BTN"), QStringLiteral("Report..."),
                                        QStringLiteral("Writes a one-page PDF report of this plan (Ctrl+R)"));
    for (QPushButton* button : {check, limits, copy, report})
        commands->addWidget(button);
    connect(check, &QPushButton::clicked, this, &TPianoGiornaliero::Calcola_BTNClick);
    connect(limits, &QPushButton::clicked, this, [this] { hooks_.EditSiteAndLimits(); });
    connect(copy, &QPushButton::clicked, this, &TPianoGiornaliero::Copia_BTNClick);
    connect(report, &QPushButton::clicked, this, &TPianoGiornaliero::Relazione_BTNClick);

    results_ = new QTableWidget(0, 2);
    results_->setObjectName(QStringLiteral("Risultati_TXT"));
    results_->setHorizontalHeaderLabels({QStringLiteral("Result"), QStringLiteral("Value")});
    results_->verticalHeader()->hide();
    results_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    results_->horizontalHeader()->setStretchLastSection(true);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setTabKeyNavigation(false);
    results_->setAccessibleName(QStringLiteral("Day plan results"));
    results_->setAccessibleDescription(QStringLiteral("The closure's queue against the limits: measures and verdicts"));
    left->addWidget(results_, 1);

    const auto answerRow = [&](QLabel*& label, QPushButton*& use, const QString& stem, const QString& name,
                               const QString& description) {
        auto* row = new QHBoxLayout;
        label = new QLabel;
        label->setObjectName(stem + QStringLiteral("_LAB"));
        label->setWordWrap(true);
        // Three lines whatever the answer says: the table and buttons above stay in place.
        label->setFixedSize(340, label->fontMetrics().lineSpacing() * 3 + 2);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        use = CommandButton(QStringLiteral("Usa_") + stem + QStringLiteral("_BTN"), QStringLiteral("Use"), description);
        use->setAccessibleName(name);
        row->addWidget(label, 1);
        row->addWidget(use);
        left->addLayout(row);
    };
    answerRow(longest_, useLongest_, QStringLiteral("Durata_massima"), QStringLiteral("Use the longest closure"),
              QStringLiteral("Writes this duration into the Duration field and checks again"));
    answerRow(permitted_, useBestStart_, QStringLiteral("Inizio_migliore"), QStringLiteral("Use the least-delay start"),
              QStringLiteral("Writes this start into the Start field and checks again"));
    connect(useLongest_, &QPushButton::clicked, this, [this] {
        if (plan_.Check)
            UseFieldTexts({{duration_, Text(DurationText(plan_.LongestFromStart))}},
                          QStringLiteral("Use the longest closure"));
    });
    connect(useBestStart_, &QPushButton::clicked, this, [this] {
        if (plan_.Windows && plan_.Windows->LeastDelayStart)
            UseFieldTexts({{start_, TimeText(*plan_.Windows->LeastDelayStart)}},
                          QStringLiteral("Use the least-delay start"));
    });

    // Right: the four charts, two by two. Narrower than they need (a 1280-pixel screen beside the
    // main window's fields), they scroll rather than squeeze.
    auto* chartsArea = new QScrollArea;
    chartsArea->setObjectName(QStringLiteral("Grafici_SCR"));
    chartsArea->setWidgetResizable(true);
    chartsArea->setFrameShape(QFrame::NoFrame);
    chartsArea->setMinimumWidth(kNarrowestCharts);
    chartsArea->setAccessibleName(QStringLiteral("Charts"));
    auto* chartsPanel = new QWidget;
    auto* charts = new QGridLayout(chartsPanel);
    charts->setContentsMargins(0, 0, 0, 0);
    chartsArea->setWidget(chartsPanel);
    layout->addWidget(chartsArea, 1);
    demandChart_ = AddChart(QStringLiteral("Grafico_domanda"), QStringLiteral("Demand and capacities"),
                            QStringLiteral("Demand"));
    curvesChart_ = AddChart(QStringLiteral("Grafico_curve"), QStringLiteral("Arriving and leaving vehicles"),
                            QStringLiteral("Arriving and leaving"));
    queueChart_ = AddChart(QStringLiteral("Grafico_coda"), QStringLiteral("Queue length"), QStringLiteral("Queue"));
    mapChart_ = AddChart(QStringLiteral("Grafico_mappa"), QStringLiteral("Closure map"), QStringLiteral("Closure map"));
    charts->addWidget(demandChart_, 0, 0);
    charts->addWidget(curvesChart_, 0, 1);
    charts->addWidget(queueChart_, 1, 0);
    charts->addWidget(mapChart_, 1, 1);

    const struct {
        const char* Name;
        const char* Text;
        QKeySequence Key;
        void (TPianoGiornaliero::*Command)();
    } keys[] = {
        {"Copia_ACT", "Copy", QKeySequence::Copy, &TPianoGiornaliero::Copia_ACTClick},
        {"Incolla_ACT", "Paste", QKeySequence::Paste, &TPianoGiornaliero::Incolla_BTNClick},
        {"Relazione_ACT", "Report...", QKeySequence(Qt::CTRL | Qt::Key_R), &TPianoGiornaliero::Relazione_BTNClick},
        {"Stampa_ACT", "Print...", QKeySequence(Qt::CTRL | Qt::Key_P), &TPianoGiornaliero::Stampa_ACTClick},
    };
    for (const auto& key : keys) {
        // Inside a field the keys stay the field's own.
        auto* action = new QAction(QString::fromLatin1(key.Text), this);
        action->setObjectName(QString::fromLatin1(key.Name));
        action->setShortcut(key.Key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, key.Command);
    }
    // Undo and Redo of the counts and the closure fields; inside a field its own text's.
    undoStack_ = new QUndoStack(this);
    QAction* undo = undoStack_->createUndoAction(this, QStringLiteral("Undo"));
    undo->setObjectName(QStringLiteral("Annulla_ACT"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undoStack_->createRedoAction(this, QStringLiteral("Redo"));
    redo->setObjectName(QStringLiteral("Ripeti_ACT"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);  // Ctrl+Y on Windows
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
        redoKeys.prepend(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    redo->setShortcuts(redoKeys);
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    resize(kClientSize);
    closureMapWatcher_ = new QFutureWatcher<ClosureWindows>(this);
    connect(closureMapWatcher_, &QFutureWatcherBase::finished, this, &TPianoGiornaliero::ClosureMapArrived);
    plan_ = Compute(Demand(), nullptr);
    ShowResults();
}

TPianoGiornaliero::~TPianoGiornaliero()
{
    closureMapStop_.request_stop();
}

const DayDemand& TPianoGiornaliero::Demand() const { return counts_->Demand(); }

ChartView* TPianoGiornaliero::AddChart(const QString& name, const QString& accessibleName,
                                       const QString& proposedFileName)
{
    auto* chart = new ChartView;
    chart->setObjectName(name);
    chart->SetDecimalSeparator(decimalSeparator_);
    chart->SetDocumentTitle(QStringLiteral("Day plan: ") + accessibleName);
    chart->setAccessibleName(accessibleName);
    chart->setMinimumSize(300, 220);
    connect(chart, &ChartView::SaveRequested, this, [this, chart, proposedFileName] {
        hooks_.RunCommand([this, chart, proposedFileName] { hooks_.SaveChart(*chart, proposedFileName); });
    });
    return chart;
}

DayClosureFieldTexts TPianoGiornaliero::FieldTexts() const { return fields_.Texts(); }

void TPianoGiornaliero::Calcola_BTNClick()
{
    hooks_.RunCommand([this] { Apply(Demand(), QStringLiteral("Closure")); });
}

TPianoGiornaliero::Plan TPianoGiornaliero::Compute(const DayDemand& demand, Source source) const
{
    Plan plan;
    plan.CountsSource = std::move(source);
    plan.Settings = hooks_.SiteAndLimits();
    plan.Fields = FieldTexts();
    plan.Closure = ReadClosure(demand, plan.Fields, plan.Settings.Site);
    if (demand.Counts.empty())
        return plan;
    const ClosureSite& site = plan.Settings.Site;
    const ClosureLimits& limits = plan.Settings.Limits;
    plan.Check = CheckDayClosure(demand, plan.Closure, site, limits);
    plan.Curves = DayClosureCurves(demand, plan.Closure);
    plan.LongestFromStart = LongestPassingDayClosure(demand, plan.Closure, site, limits);
    if (const CountsOrigin* station = plan.CountsSource.get(); station != nullptr && station->Days) {
        plan.DayVerdicts =
            CheckEachDay(*station->Days, station->Station, station->Direction, station->Rule, plan.Closure, site, limits);
        std::vector<CountDate> dates;
        for (const DayVerdict& verdict : plan.DayVerdicts)
            dates.push_back(verdict.Date);
        plan.CountedDays = CountsOfDays(*station->Days, station->Station, station->Direction, dates);
    }
    return plan;
}

DayClosure TPianoGiornaliero::ReadClosure(const DayDemand& demand, const DayClosureFieldTexts& fields,
                                          const ClosureSite& site) const
{
    const DayClosure closure = ReadDayClosure(fields, decimalSeparator_);
    if (demand.Counts.empty())
        return closure;
    // Quoted as typed: a week's start in a day's counts is the user's text, not a minute.
    if (closure.StartMinute >= ProfileMinutes(demand) && ProfileMinutes(demand) == kMinutesPerDay)
        throw ConversionError(QStringLiteral("Start: '%1' is not within a day's counts (00:00 to 23:59)")
                                  .arg(fields.value(FieldIndex(DayClosureFields(), QStringLiteral("Inizio"))).trimmed())
                                  .toStdString());
    if (const std::optional<std::string> error = ValidateDay(demand, closure, site))
        throw ConversionError(*error);
    return closure;
}

void TPianoGiornaliero::CheckFields() const
{
    ReadClosure(Demand(), FieldTexts(), hooks_.SiteAndLimits().Site);
}

void TPianoGiornaliero::Apply(DayDemand demand, const QString& undoText, const QString& change,
                              std::optional<Source> source)
{
    // Counts changed by hand are no longer the station's design day.
    if (!source)
        source = demand == Demand() ? plan_.CountsSource : nullptr;
    Plan plan = Compute(demand, *source);
    // Nothing below throws: the counts, the results and the charts change together.
    const bool changed = !(demand == Demand()) || !(plan.Fields == plan_.Fields) ||
                         plan.CountsSource != plan_.CountsSource;
    PlanState<Source> before{changed && !undoText.isEmpty() ? Demand() : DayDemand{}, plan_.CountsSource, plan_.Fields};
    counts_->SetDemand(std::move(demand));
    plan_ = std::move(plan);
    countsChange_ = change;
    ShowResults();
    ComputeClosureMap();
    if (changed)
        emit PlanChanged();
    if (changed && !undoText.isEmpty())
        undoStack_->push(new PlanChange<Source>(undoText, std::move(before),
                                                {Demand(), plan_.CountsSource, plan_.Fields},
                                                [this](const PlanState<Source>& state) {
                                                    Restore(state.Demand, state.CountsSource, state.Fields);
                                                }));
}

TPianoGiornaliero::Source TPianoGiornaliero::Origin(const QString& origin)
{
    return std::make_shared<const CountsOrigin>(CountsOrigin{{}, origin, {}, {}, 0, {}});
}

QString TPianoGiornaliero::CountsSource() const
{
    return plan_.CountsSource ? plan_.CountsSource->Description : QString();
}

StudyDayClosure TPianoGiornaliero::StudyClosure() const
{
    return ReadStudyDayClosure(plan_.Fields, decimalSeparator_);
}

void TPianoGiornaliero::SetStudyPlan(const DayDemand& demand, const StudyDayClosure& closure,
                                     const QString& countsSource)
{
    const DayClosureFieldTexts typed = FieldTexts();
    SetFieldTexts(DayClosureFieldTextsOf(closure, decimalSeparator_));
    try {
        const QSignalBlocker quiet(this);
        Apply(demand, QString(), {},
              std::make_shared<const CountsOrigin>(CountsOrigin{countsSource, QStringLiteral("the study"), {}, {}, 0, {}}));
    } catch (...) {
        SetFieldTexts(typed);
        throw;
    }
    undoStack_->clear();
}

void TPianoGiornaliero::SetFieldTexts(const DayClosureFieldTexts& texts) { fields_.SetTexts(texts); }

void TPianoGiornaliero::Restore(const DayDemand& demand, const Source& source, const DayClosureFieldTexts& fields)
{
    const DayClosureFieldTexts typed = FieldTexts();
    SetFieldTexts(fields);
    hooks_.RunCommand([&] {
        try {
            Apply(demand, QString(), {}, source);
        } catch (...) {
            SetFieldTexts(typed);
            throw;
        }
    });
}

bool TPianoGiornaliero::UseFieldTexts(const std::vector<std::pair<QLineEdit*, QString>>& texts,
                                      const QString& undoText)
{
    bool applied = false;
    std::vector<std::pair<QLineEdit*, QString>> before;
    for (const auto& [field, text] : texts) {
        before.emplace_back(field, field->text());
        field->setText(text);
    }
    hooks_.RunCommand([&] {
        try {
            Apply(Demand(), undoText);
            applied = true;
        } catch (...) {
            for (const auto& [field, text] : before)
                field->setText(text);
            throw;
        }
    });
    return applied;
}

bool TPianoGiornaliero::EditCount(std::size_t row, std::int32_t count)
{
    bool applied = false;
    hooks_.RunCommand([&] {
        DayDemand demand = Demand();
        demand.Counts.at(row) = count;
        Apply(std::move(demand), QStringLiteral("Count"));
        applied = true;
    });
    return applied;
}

void TPianoGiornaliero::ShowResults()
{
    const ClosureSettings& settings = plan_.Settings;
    ShowChosenUnits(*units_, settings.Units);
    siteAndLimits_->setText(QStringLiteral("Site and limits, shared with the lane closure check: ") +
                            SiteAndLimitsText(settings, decimalSeparator_));
    siteAndLimits_->setToolTip(siteAndLimits_->text());
    useLongest_->setEnabled(plan_.Check && plan_.LongestFromStart > 0);
    ShowClosureMap();
    if (!plan_.Check) {
        status_->setText(QStringLiteral("No counts yet: paste a column of counts copied from a spreadsheet (Ctrl+V), "
                                        "open a counts file, or try Example day."));
        status_->setToolTip(QString());
        results_->setRowCount(0);
        longest_->clear();
        longest_->setAccessibleName(QString());
        // Empty charts that already say what they will show.
        demandChart_->SetContents(DayDemandChart(DayDemand{60, {}}, plan_.Closure));
        curvesChart_->SetContents(DayCurvesChart({}, false));
        queueChart_->SetContents(DayQueueChart({}, false, settings.Site, settings.Limits, settings.Units));
        for (ChartView* chart : {demandChart_, curvesChart_, queueChart_})
            chart->SetReadoutSource({});
        return;
    }
    const DayDemand& demand = Demand();
    status_->setText(QStringLiteral("%1 counts of %2 minutes over a %3.")
                         .arg(demand.Counts.size())
                         .arg(demand.IntervalMinutes)
                         .arg(ProfileMinutes(demand) == kMinutesPerDay ? QStringLiteral("day") : QStringLiteral("week")) +
                     (CountsSource().isEmpty() ? QString() : QLatin1Char(' ') + CountsSource() + QLatin1Char('.')) +
                     (countsChange_.isEmpty() ? QString() : QLatin1Char(' ') + countsChange_));
    status_->setToolTip(status_->text());
    const QList<ResultRow> rows = CheckRows();
    results_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        auto* label = new QTableWidgetItem(rows[row].Label);
        auto* value = new QTableWidgetItem(rows[row].Value);
        value->setToolTip(ExactValue(rows[row]));
        results_->setItem(row, 0, label);
        results_->setItem(row, 1, value);
    }

    const std::int32_t longest = plan_.LongestFromStart;
    longest_->setText(longest == 0 ? QStringLiteral("From this start no closure meets the limits.")
                                   : QStringLiteral("Longest closure that meets the limits from this start: ") +
                                         Text(DurationText(longest)) + QStringLiteral(" h"));
    longest_->setAccessibleName(longest_->text());
    longest_->setToolTip(longest_->text());

    // The read-outs keep their own copies: the plan may change while a chart is still shown.
    const DayDemand shownDemand = demand;
    const DayClosure closure = plan_.Closure;
    const ClosureSite site = settings.Site;
    const std::vector<DayCurvePoint> curves = plan_.Curves;
    const bool week = IsWeek();
    demandChart_->SetContents(DayDemandChart(demand, closure, plan_.CountedDays));
    demandChart_->SetReadoutSource([shownDemand, closure](double hour, double, DecimalSeparator) {
        return DayDemandReadout(shownDemand, closure, hour);
    });
    curvesChart_->SetContents(DayCurvesChart(curves, week));
    curvesChart_->SetReadoutSource([curves, week](double hour, double, DecimalSeparator separator) {
        return DayCurvesReadout(curves, week, hour, separator);
    });
    const UnitSystem units = settings.Units;
    queueChart_->SetContents(DayQueueChart(curves, week, site, settings.Limits, units));
    queueChart_->SetReadoutSource([curves, week, site, units](double hour, double, DecimalSeparator) {
        return DayQueueReadout(curves, week, site, units, hour);
    });
}

void TPianoGiornaliero::ComputeClosureMap()
{
    // A newer plan makes the older map worthless: stop it, and let its answer fall on the floor.
    closureMapStop_.request_stop();
    closureMapStop_ = std::stop_source();
    if (!plan_.Check)
        return;
    auto promise = std::make_shared<QPromise<ClosureWindows>>();
    closureMapWatcher_->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, demand = Demand(), closure = plan_.Closure,
                                          settings = plan_.Settings, stop = closureMapStop_.get_token()] {
        promise->start();
        ClosureWindows windows(demand, closure, settings.Site, settings.Limits, stop);
        if (!stop.stop_requested())
            promise->addResult(std::move(windows));
        promise->finish();
    });
}

void TPianoGiornaliero::ClosureMapArrived()
{
    const QFuture<ClosureWindows> future = closureMapWatcher_->future();
    if (!plan_.Check || plan_.Windows || !future.isFinished() || future.resultCount() == 0)
        return;
    plan_.Windows = future.result();
    ShowClosureMap();
}

void TPianoGiornaliero::ShowClosureMap()
{
    useBestStart_->setEnabled(plan_.Windows && plan_.Windows->LeastDelayStart.has_value());
    if (!plan_.Check || !plan_.Windows) {
        permitted_->setText(plan_.Check ? QStringLiteral("Permitted starts: computing...") : QString());
        permitted_->setAccessibleName(permitted_->text());
        permitted_->setToolTip(permitted_->text());
        mapChart_->SetContents(ClosureMapChart(ClosureWindows{}, plan_.Closure));
        mapChart_->SetReadoutSource({});
        return;
    }
    const ClosureWindows& windows = *plan_.Windows;
    const QString duration = Text(DurationText(plan_.Closure.DurationMinutes)) + QStringLiteral(" h");
    if (plan_.Closure.DurationMinutes == 0) {
        permitted_->setText(QStringLiteral("A closure of 0:00 h closes nothing: enter its duration for the starts "
                                           "that meet the limits."));
    } else if (windows.PermittedStarts.empty()) {
        permitted_->setText(QStringLiteral("A closure of ") + duration + QStringLiteral(" meets the limits from no start."));
    } else if (windows.PermittedStarts.size() == windows.LongestPassingMinutes.size()) {
        permitted_->setText(QStringLiteral("A closure of ") + duration +
                            QStringLiteral(" may start at any time. Least delay: from ") +
                            TimeText(*windows.LeastDelayStart) + QStringLiteral(" (") +
                            Text(FixedNumberText(windows.LeastDelayVehicleHours, 1, decimalSeparator_)) +
                            QStringLiteral(" veh-h)."));
    } else {
        permitted_->setText(QStringLiteral("A closure of ") + duration + QStringLiteral(" may start at ") +
                            StartRangesText(windows.PermittedStarts, windows.StepMinutes, IsWeek()) +
                            QStringLiteral(". Least delay: from ") + TimeText(*windows.LeastDelayStart) +
                            QStringLiteral(" (") +
                            Text(FixedNumberText(windows.LeastDelayVehicleHours, 1, decimalSeparator_)) +
                            QStringLiteral(" veh-h)."));
    }
    permitted_->setAccessibleName(permitted_->text());
    permitted_->setToolTip(permitted_->text());
    mapChart_->SetContents(ClosureMapChart(windows, plan_.Closure));
    mapChart_->SetReadoutSource(
        [windows](double hour, double, DecimalSeparator) { return ClosureMapReadout(windows, hour); });
}

void TPianoGiornaliero::Stima_BTNClick()
{
    // One form for the window's life: it opens again with what the user typed last.
    if (estimate_ == nullptr) {
        estimate_ = new TStimaCapacita(decimalSeparator_, this);
        connect(estimate_, &QDialog::accepted, this, [this] {
            // The closure capacity and the drop give the queue the discharge rate the method gives.
            const CapacityProposal& proposal = *estimate_->Proposal();
            if (UseFieldTexts({{openCapacity_, Text(WholeNumberText(proposal.OpenCapacity))},
                               {closureCapacity_, Text(WholeNumberText(proposal.ClosureCapacity))},
                               {drop_, Text(FixedNumberText(proposal.DropPercent, 1, decimalSeparator_))}},
                              QStringLiteral("Capacity estimate")))
                estimateNote_->setText(QStringLiteral("Capacities from the estimate. ") + proposal.Summary +
                                       (proposal.PreBreakdownCapacity
                                            ? QString()
                                            : QStringLiteral(" So the closure capacity is that rate, with no drop.")));
            estimateNote_->setAccessibleName(estimateNote_->text());
            estimateNote_->setToolTip(estimateNote_->text());
        });
        connect(estimate_, &QDialog::finished, this, [this] {
            if (hooks_.KeepCapacityInputs)
                hooks_.KeepCapacityInputs(estimate_->FormTexts());
        });
    }
    if (hooks_.CapacityInputs)
        estimate_->SetFormTexts(hooks_.CapacityInputs());
    estimate_->open();
}

void TPianoGiornaliero::Esempio_BTNClick()
{
    hooks_.RunCommand([this] {
        Apply(ExampleDay(15), QStringLiteral("Example day"), {}, Origin(QStringLiteral("the example day, of our own making")));
    });
}

std::optional<DayDemand> TPianoGiornaliero::ChosenCounts(const CountsFile& file) const
{
    if (file.Columns.size() == 1)
        return CountsOfColumns(file, {0});
    const std::vector<CountColumnChoice> choices = CountColumnChoices(file.Columns);
    QStringList labels;
    for (const CountColumnChoice& choice : choices)
        labels << choice.Label;
    const std::optional<qsizetype> chosen = chooseColumn_(labels);
    if (!chosen)
        return std::nullopt;
    return CountsOfColumns(file, choices.at(std::size_t(*chosen)).Columns);
}

void TPianoGiornaliero::ReadCountsText(const QString& text)
{
    // A whole day or week replaces the counts; fewer values go in from the current interval.
    const std::string utf8 = text.toStdString();
    std::optional<std::vector<std::int32_t>> partial;
    try {
        partial = ReadCountValues(utf8, decimalSeparator_);
    } catch (const ConversionError&) {
        // Several columns, or a value that is not a count: the whole text's reading says which.
    }
    if (!partial || IntervalForCount(partial->size()) || Demand().Counts.empty()) {
        if (std::optional<DayDemand> counts = ChosenCounts(ReadCountsFile(utf8, decimalSeparator_)))
            Apply(std::move(*counts), QStringLiteral("Paste"), {}, Origin(QStringLiteral("pasted")));
        return;
    }
    const std::vector<std::int32_t>& values = *partial;
    DayDemand demand = Demand();
    const std::size_t first = countsView_->currentIndex().isValid() ? static_cast<std::size_t>(countsView_->currentIndex().row()) : 0;
    const std::size_t intervals = demand.Counts.size();
    if (first + values.size() > intervals)
        throw std::runtime_error(WholeNumberText(static_cast<std::int64_t>(values.size())) +
                                 " counts pasted from interval " + WholeNumberText(static_cast<std::int64_t>(first) + 1) +
                                 " run past the last of the " + WholeNumberText(static_cast<std::int64_t>(intervals)) +
                                 " intervals");
    std::copy(values.begin(), values.end(), demand.Counts.begin() + static_cast<std::ptrdiff_t>(first));
    const std::int32_t interval = demand.IntervalMinutes;
    const auto minuteOf = [interval](std::size_t row) { return static_cast<double>(row) * interval; };
    const std::size_t last = first + values.size() - 1;
    // The counts outside the pasted range stay as they were: say which ones changed.
    Apply(std::move(demand), QStringLiteral("Paste"), QStringLiteral("%1 counts pasted into %2%3.")
                                 .arg(values.size())
                                 .arg(TimeText(minuteOf(first)))
                                 .arg(last > first ? QStringLiteral(" to ") + TimeText(minuteOf(last)) : QString()));
}

void TPianoGiornaliero::Incolla_BTNClick()
{
    hooks_.RunCommand([this] {
        const QString text = QGuiApplication::clipboard()->text();
        if (text.trimmed().isEmpty())
            throw std::runtime_error("The clipboard holds no counts: copy a column of counts in a spreadsheet, then paste");
        ReadCountsText(text);
    });
}

void TPianoGiornaliero::Apri_conteggi_BTNClick()
{
    hooks_.RunCommand([this] {
        const std::optional<QString> fileName = hooks_.ChooseOpenFile();
        if (!fileName)
            return;
        QFile file(*fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(("Cannot read " + *fileName + ": " + file.errorString()).toStdString());
        // A week of 5-minute counts takes a few tens of kilobytes: a far larger file is not one.
        constexpr qint64 kLargestCountsFile = 16 * 1024 * 1024;
        if (file.size() > kLargestCountsFile)
            throw std::runtime_error((*fileName + QStringLiteral(" is too large for a file of counts")).toStdString());
        const QByteArray bytes = file.readAll();
        // A file is a whole day or week: it never goes into part of the counts.
        const CountsFile counts =
            ReadCountsFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), decimalSeparator_);
        if (std::optional<DayDemand> chosen = ChosenCounts(counts))
            Apply(std::move(*chosen), QStringLiteral("Open counts"), {},
                  Origin(QStringLiteral("file ") + QFileInfo(*fileName).fileName()));
    });
}

std::shared_ptr<const std::vector<StationDay>> TPianoGiornaliero::ReadStationFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Cannot read " + fileName + ": " + file.errorString()).toStdString());
    // A state's year of hourly records takes about 100 MB.
    constexpr qint64 kLargestStationFile = qint64(1) << 30;
    if (file.size() > kLargestStationFile)
        throw std::runtime_error((fileName + QStringLiteral(" is too large for a file of station counts")).toStdString());
    const QByteArray bytes = file.readAll();
    using Read = std::variant<std::vector<StationDay>, StationCountsError>;
    auto promise = std::make_shared<QPromise<std::shared_ptr<Read>>>();
    QFutureWatcher<std::shared_ptr<Read>> watcher;
    watcher.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, bytes] {
        promise->start();
        promise->addResult(std::make_shared<Read>(
            ReadStationCounts(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))));
        promise->finish();
    });
    QProgressDialog progress(QStringLiteral("Reading ") + QFileInfo(fileName).fileName() + QStringLiteral("..."),
                             QStringLiteral("Cancel"), 0, 0, this);
    progress.setObjectName(QStringLiteral("Lettura_DLG"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    QEventLoop wait;
    connect(&watcher, &QFutureWatcherBase::finished, &wait, &QEventLoop::quit);
    connect(&progress, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    if (!watcher.isFinished())
        wait.exec();
    if (!watcher.isFinished())
        return nullptr;  // cancelled: the reading ends on its own, unheard
    const std::shared_ptr<Read> read = watcher.result();
    if (const auto* error = std::get_if<StationCountsError>(read.get()))
        throw std::runtime_error((QFileInfo(fileName).fileName() + QStringLiteral(", line ") +
                                  QString::number(error->Line) + QStringLiteral(": ") +
                                  QString::fromStdString(error->Message))
                                     .toStdString());
    return std::make_shared<const std::vector<StationDay>>(std::move(std::get<std::vector<StationDay>>(*read)));
}

void TPianoGiornaliero::Conteggi_stazione_BTNClick()
{
    hooks_.RunCommand([this] {
        const std::optional<QString> fileName = hooks_.ChooseOpenFile();
        if (!fileName)
            return;
        const std::shared_ptr<const std::vector<StationDay>> days = ReadStationFile(*fileName);
        if (!days)
            return;
        TConteggiStazione choose(days, this);
        if (chooseStation_ ? !chooseStation_(choose) : choose.exec() != QDialog::Accepted)
            return;
        const std::optional<StationChoice> choice = choose.Choice();
        if (!choice)
            return;
        const auto design = MakeDesignDay(*days, choice->Station, choice->Direction, choice->Rule);
        if (const auto* why = std::get_if<std::string>(&design))
            throw std::runtime_error(*why);
        const DesignDay& made = std::get<DesignDay>(design);
        auto source = std::make_shared<const CountsOrigin>(CountsOrigin{
            QString::fromStdString(DesignDayDescription(choice->Station, choice->Direction, choice->Rule, made)),
            QFileInfo(*fileName).fileName(), days,
            choice->Station, choice->Direction, choice->Rule});
        Apply(made.Demand, QStringLiteral("Station counts"), {}, std::move(source));
    });
}

void TPianoGiornaliero::Salva_conteggi_BTNClick()
{
    hooks_.RunCommand([this] {
        if (Demand().Counts.empty())
            throw std::runtime_error("No counts to save: paste, open or make an example day first");
        const std::optional<QString> fileName = hooks_.ChooseSaveFile(QStringLiteral("Counts"), QStringLiteral("CSV (*.csv)"));
        if (fileName)
            WriteFileBytes(QByteArray::fromStdString(WriteCounts(Demand(), decimalSeparator_)), *fileName);
    });
}

bool TPianoGiornaliero::IsWeek() const
{
    return ProfileMinutes(Demand()) > kMinutesPerDay;
}

QString TPianoGiornaliero::TimeText(double minute) const
{
    return Text(ProfileTimeText(minute, IsWeek()));
}

QList<ResultRow> TPianoGiornaliero::ClosureRows() const
{
    const DayClosure& closure = plan_.Closure;
    const QString start = TimeText(closure.StartMinute);
    const QString duration = Text(DurationText(closure.DurationMinutes));
    // The drop as typed: its hundredth may not give the same percent back.
    const QString drop = plan_.Fields.value(FieldIndex(DayClosureFields(), QStringLiteral("Calo_capacita"))).trimmed();
    QList<ResultRow> rows{
        {QStringLiteral("Start"), start, {}, {start, {}, QString::number(closure.StartMinute)}},
        MeasureWithUnit(QStringLiteral("Duration"), duration, QStringLiteral("h:mm")),
        MeasureWithUnit(QStringLiteral("Open capacity"), Text(WholeNumberText(closure.OpenCapacity)), QStringLiteral("veh/h")),
        MeasureWithUnit(QStringLiteral("Closure capacity"), Text(WholeNumberText(closure.ClosureCapacity)), QStringLiteral("veh/h")),
        MeasureWithUnit(QStringLiteral("Capacity drop"), drop, QStringLiteral("%")),
        {QStringLiteral("Site and limits"), SiteAndLimitsText(plan_.Settings, decimalSeparator_)}};
    if (!CountsSource().isEmpty())
        rows.push_back({QStringLiteral("Counts"), CountsSource()});
    return rows;
}

QList<ResultRow> TPianoGiornaliero::CheckRows() const
{
    return DayResultRows(*plan_.Check, IsWeek(), plan_.Settings, decimalSeparator_) +
           CountedDayRows(plan_.DayVerdicts, plan_.Settings.Units, decimalSeparator_);
}

QList<ResultRow> TPianoGiornaliero::PlanResultRows() const
{
    if (!plan_.Check)
        return {};
    // As the window shows them, in the report as in Copy's data.
    QList<ResultRow> rows = CheckRows();
    const std::int32_t longest = plan_.LongestFromStart;
    rows.push_back(longest == 0 ? ResultRow{QStringLiteral("Longest closure from this start"),
                                            QStringLiteral("no closure meets the limits")}
                                : MeasureWithUnit(QStringLiteral("Longest closure from this start"),
                                                  Text(DurationText(longest)), QStringLiteral("h:mm")));
    rows.push_back({QStringLiteral("Permitted starts"), permitted_->text()});
    return rows;
}

QList<ResultRow> TPianoGiornaliero::CopiedRows() const
{
    return ClosureRows() + PlanResultRows();
}

void TPianoGiornaliero::FinishClosureMap()
{
    // A command that hands the results on waits the few tens of milliseconds the map takes.
    if (ComputingClosureMap()) {
        closureMapWatcher_->waitForFinished();
        ClosureMapArrived();
    }
}

void TPianoGiornaliero::Copia_BTNClick()
{
    FinishClosureMap();
    QGuiApplication::clipboard()->setMimeData(TableMimeData(ResultsDataTable(CopiedRows())));
}

void TPianoGiornaliero::Copia_ACTClick()
{
    // Ctrl+C copies what has the keyboard: the counts selected in their table, as time and
    // count lines that paste back, or else the results.
    const QModelIndexList selected =
        countsView_->hasFocus() ? countsView_->selectionModel()->selectedIndexes() : QModelIndexList{};
    if (selected.isEmpty()) {
        Copia_BTNClick();
        return;
    }
    std::vector<int> rows;
    for (const QModelIndex& index : selected)
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QString text;
    for (const int row : rows)
        text += counts_->data(counts_->index(row, 0)).toString() + QLatin1Char('\t') +
                counts_->data(counts_->index(row, 1)).toString() + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text);
}

ReportContents TPianoGiornaliero::Report() const
{
    if (!plan_.Check)
        throw std::runtime_error("Nothing to report: enter counts first");
    ReportContents report;
    report.Title = QStringLiteral("Zorvanta " ZORVANTA_VERSION ": day plan of a lane closure");
    // What the page rests on: where its counts came from and their interval.
    const DayDemand& demand = Demand();
    const CountsOrigin* source = plan_.CountsSource.get();
    const QString origin = source == nullptr                 ? QStringLiteral("entered or changed by hand")
                           : !source->Description.isEmpty() ? source->Description
                                                             : source->Origin;
    report.Subtitle = QStringLiteral("Report made on ") +
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) +
                      QStringLiteral(". Counts: %1; %2 of %3 minutes over a %4.")
                          .arg(origin)
                          .arg(demand.Counts.size())
                          .arg(demand.IntervalMinutes)
                          .arg(ProfileMinutes(demand) == kMinutesPerDay ? QStringLiteral("day") : QStringLiteral("week"));
    report.Tables.push_back({QStringLiteral("Closure"), ClosureRows()});
    report.Tables.push_back({QStringLiteral("Results"), PlanResultRows()});
    report.ChartsFillPage = true;
    const std::pair<ChartView*, QString> charts[] = {{demandChart_, QStringLiteral("Demand and capacities")},
                                                     {queueChart_, QStringLiteral("Queue length")},
                                                     {mapChart_, QStringLiteral("Closure map")}};
    for (const auto& [chart, heading] : charts) {
        report.Charts.push_back({heading, QSizeF(chart->size()), [chart = chart](QPainter& painter, const QRectF& target) {
                                     chart->PaintInto(painter, target, kReportChartUnitsPerPoint);
                                 }});
    }
    return report;
}

void TPianoGiornaliero::PrintTo(QPrinter& printer)
{
    FinishClosureMap();
    PrintReport(Report(), printer);
}

void TPianoGiornaliero::Stampa_ACTClick()
{
    hooks_.RunCommand([this] {
        FinishClosureMap();
        PrintReportWithDialog(Report(), this);
    });
}

void TPianoGiornaliero::Relazione_BTNClick()
{
    hooks_.RunCommand([this] {
        FinishClosureMap();
        const ReportContents report = Report();
        const std::optional<QString> fileName =
            hooks_.ChooseSaveFile(QStringLiteral("Zorvanta day plan"), QStringLiteral("PDF (*.pdf)"));
        if (!fileName)
            return;
        const QByteArray bytes = EncodeReportPdf(report, ReportPageSize(QLocale::system()));
        if (bytes.isEmpty())
            throw std::runtime_error("Writing the report failed");
        WriteFileBytes(bytes, *fileName);
    });
}

}  // namespace zorvanta
