/*
 * Builds the main window: a fixed-width command column on the left and two framed charts in a
 * vertical splitter on the right. Icons, keyboard shortcuts and chart menus all trigger the same
 * QActions, and each slot runs through RunCommand, so a thrown exception becomes an error box.
 * Process hands the four edit texts to RunProcess, then ShowProcess updates the table and charts
 * and keeps the inputs and results for reports. Choosing and opening files, and reporting errors,
 * go through replaceable function members; the constructor installs the defaults and the setters
 * replace them.
 */
#include "MenuGE.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QDateTime>
#include <QKeySequence>
#include <QLocale>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>
#include <utility>

#include "AccessibleInterfaces.h"
#include "AppIcon.h"
#include "ChartBuilders.h"
#include "ChartDescriptions.h"
#include "ChartView.h"
#include "CommandColumn.h"
#include "CommandIcon.h"
#include "ErrorReport.h"
#include "FileWriting.h"
#include "Informazion.h"
#include "NumberText.h"
#include "PianoGiornaliero.h"
#include "ProcessCommand.h"
#include "ResultTexts.h"
#include "ResultsClipboard.h"
#include "ResultsTable.h"
#include "SaveFileDialog.h"
#include "Scenari.h"
#include "VerificaChiusura.h"
#include "WindowPlacement.h"

namespace zorvanta {

namespace {

// The window's initial size. Its height also sets the splitter's first sizes.
constexpr QSize kClientSize{892, 550};
const QColor kBackground(0x1A, 0x1A, 0x1A);
constexpr int kCommandColumnWidth = 296;
constexpr int kChartMargin = 5;
constexpr int kEnteringChartHeight = 261;
// The splitter handle's thickness, which CreateCharts subtracts when dividing the height.
constexpr int kSplitterWidth = 8;
constexpr int kSplitterMinimum = 20;
// The command column ends with the Information icon's caption (480 + 41 + 19).
constexpr int kCommandColumnHeight = 540;
// The smallest chart width that still shows its axes and a few bars.
constexpr int kMinimumChartWidth = 200;

// A chart inside a frame of margins, so the window's background shows around it.
QWidget* FramedChart(ChartView* chart)
{
    // Made without a parent: the splitter owns the frame once it is added.
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin);
    layout->addWidget(chart);
    return frame;
}

}  // namespace

TMenuGEN::TMenuGEN(DecimalSeparator decimalSeparator, QWidget* parent)
    : QWidget(parent), decimalSeparator_(decimalSeparator)
{
    // Called before the column's icons are created.
    InstallAccessibleInterfaces();
    new WindowPlacement(*this);
    setObjectName(QStringLiteral("MenuGEN"));
    setWindowTitle(QStringLiteral("Kelbrum - Zorvanta"));
    setWindowIcon(ApplicationIcon());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(kClientSize);
    // Never so small that the command column or the results table is cut off.
    setMinimumSize(kCommandColumnWidth + kMinimumChartWidth + 2 * kChartMargin, kCommandColumnHeight);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateCommandColumn());
    // Stretch 1 sends all extra width to the charts, since the column's width is fixed.
    layout->addWidget(CreateCharts(), 1);
    // Must follow both column and charts, because it connects their icons, edits and chart
    // signals.
    CreateCommandActions();
    DescribeForAccessibility();

    // Creates resultsMenu_, which the two calls below and the Day plan line then append to, so
    // this must come first.
    CreateCopyResults();
    CreateScenarioActions();
    CreateReportActions();
    resultsMenu_->addAction(AddWindowCommand(QStringLiteral("Piano_giornaliero_ACT"), QStringLiteral("Day plan..."),
                                             QKeySequence(Qt::CTRL | Qt::Key_D), &TMenuGEN::ShowDayPlan));

    // A side window's failure is reported over that window, which gets the keyboard back.
    errorReporter_ = [this](const QString& text) { ShowErrorBox(WindowOfTheAct(this), text); };
    // Each proposes its name afresh, so a name chosen for one file is never offered for another.
    saveFileChooser_ = [this](const QString& proposedName) { return RunSaveDialog(SaveDialog(), proposedName); };
    // The dialog is made on first use. Each call reparents it to the active window, keeping its
    // window flags so it stays a dialog.
    reportFileChooser_ = [this](const QString& proposedName) {
        if (reportDialog_ == nullptr)
            reportDialog_ = CreateSaveDialog(this, QStringLiteral("SaveReportDialog"), QStringLiteral("PDF (*.pdf)"),
                                             QStringLiteral("pdf"));
        // Over the window whose report it saves.
        reportDialog_->setParent(WindowOfTheAct(this), reportDialog_->windowFlags());
        return RunSaveDialog(*reportDialog_, proposedName);
    };
    // Same pattern as the report chooser, with its own dialog, so each file type keeps its filter
    // and suffix.
    countsFileChooser_ = [this](const QString& proposedName) {
        if (countsDialog_ == nullptr)
            countsDialog_ = CreateSaveDialog(this, QStringLiteral("SaveCountsDialog"), QStringLiteral("CSV (*.csv)"),
                                             QStringLiteral("csv"));
        countsDialog_->setParent(WindowOfTheAct(this), countsDialog_->windowFlags());
        return RunSaveDialog(*countsDialog_, proposedName);
    };
    countsOpener_ = [this]() -> std::optional<QString> {
        const QString fileName = QFileDialog::getOpenFileName(
            WindowOfTheAct(this), QStringLiteral("Open counts"), QString(), QStringLiteral("Counts (*.csv *.txt);;All files (*)"));
        // A cancelled dialog returns an empty name, which becomes nullopt so callers skip the
        // write.
        return fileName.isEmpty() ? std::nullopt : std::optional<QString>(fileName);
    };

    CreateStudy();

    // The tab order follows the user's way of thinking, not the fields' top-to-bottom order.
    setTabOrder(duration_.Edit, peakFlow_.Edit);
    // Focus then moves duration → peak flow → normal flow → capacity → results table, unlike the
    // layout order.
    setTabOrder(peakFlow_.Edit, normalFlow_.Edit);
    setTabOrder(normalFlow_.Edit, capacity_.Edit);
    setTabOrder(capacity_.Edit, resultsTable_);
    duration_.Edit->setFocus();

    // Runs last, after the table and every action exist.
    FormCreate();
}

TMenuGEN::~TMenuGEN() = default;

QWidget* TMenuGEN::CreateCommandColumn()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("Comandi_LAY"));
    column->setFixedWidth(kCommandColumnWidth);

    // Each edit sits at x 194, so its caption starts at x 4. Fields are created in layout order;
    // the tab order is set separately.
    normalFlow_ = AddInputField(column, {QStringLiteral("Portata_normale"), {194, 18}, {60, 24},
        QStringLiteral("800"), QStringLiteral("Portata in condizioni normali Flow at standard conditions"),
        QStringLiteral("[v/h]")});
    peakFlow_ = AddInputField(column, {QStringLiteral("Portata_eccezionale"), {194, 65}, {60, 25},
        QStringLiteral("2000"), QStringLiteral("Portata in condizioni di punta Flow in peak condition"),
        QStringLiteral("[v/h]")});
    capacity_ = AddInputField(column, {QStringLiteral("Capacita"), {194, 114}, {60, 24},
        QStringLiteral("1000"), QStringLiteral("Capacita' della strada Capacity of the road"),
        QStringLiteral("[v/h]")});
    duration_ = AddInputField(column, {QStringLiteral("Durata_fenomeno"), {194, 162}, {60, 24},
        QStringLiteral("2"), QStringLiteral("Durata del fenomeno       Duration of the phenomenon"),
        QStringLiteral("[h]")});

    // All three icons sit at y 210; their captions occupy y 251 to 270.
    processIcon_ = AddCommandIcon(column, {QStringLiteral("Analisi"), IconPicture::Process,
        {14, 210}, -9, 60, QStringLiteral("Process")});
    saveCumulativeIcon_ = AddCommandIcon(column, {QStringLiteral("Salva_grafico_1"), IconPicture::Save,
        {105, 210}, -22, 90, QStringLiteral("Save graphic 1")});
    saveEnteringIcon_ = AddCommandIcon(column, {QStringLiteral("Salva_grafico_2"), IconPicture::Save,
        {205, 210}, -22, 90, QStringLiteral("Save graphic 2")});

    resultsTable_ = new ResultsTable(column);
    resultsTable_->setObjectName(QStringLiteral("Tabella_TXT"));
    // The table spans y 290 to 506, above the Information caption.
    resultsTable_->setGeometry(10, 290, 206, 216);

    // At y 480, its caption ends at 480 + 41 + 19 = 540, the column height used for the window's
    // minimum.
    informationIcon_ = AddCommandIcon(column, {QStringLiteral("Informazioni"),
        IconPicture::Information, {229, 480}, -19, 80, QStringLiteral("Information")});
    return column;
}

void TMenuGEN::CreateCommandActions()
{
    // Kept in a member so each edit's Enter can trigger it below.
    processAction_ = AddCommandAction(QStringLiteral("Analisi_ACT"), QStringLiteral("Process"), QString(),
        QKeySequence(Qt::Key_F5), processIcon_, &TMenuGEN::Analisi_IMGClick);
    // Ctrl+S and Ctrl+Shift+S save the study, in every window; G for the graphics.
    QAction* save1 = AddCommandAction(QStringLiteral("Salva_grafico_1_ACT"), QStringLiteral("Save graphic 1"),
        QStringLiteral("the cumulative vehicles chart"), QKeySequence(Qt::CTRL | Qt::Key_G), saveCumulativeIcon_,
        &TMenuGEN::Salva_grafico_1_IMGClick);
    QAction* save2 = AddCommandAction(QStringLiteral("Salva_grafico_2_ACT"), QStringLiteral("Save graphic 2"),
        QStringLiteral("the entering vehicles chart"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), saveEnteringIcon_,
        &TMenuGEN::Salva_grafico_2_IMGClick);
    // A chart's own "Save image..." is the same command as its Save icon.
    connect(cumulativeChart_, &ChartView::SaveRequested, save1, &QAction::trigger);
    connect(enteringChart_, &ChartView::SaveRequested, save2, &QAction::trigger);
    // Its return value is not needed: the action is owned by this window.
    AddCommandAction(QStringLiteral("Informazioni_ACT"), QStringLiteral("Information"), QString(),
        QKeySequence(Qt::Key_F1), informationIcon_, &TMenuGEN::Informazioni_IMGClick);
    // Enter in any input runs Process too.
    for (QLineEdit* edit : {normalFlow_.Edit, peakFlow_.Edit, capacity_.Edit, duration_.Edit})
        connect(edit, &QLineEdit::returnPressed, processAction_, &QAction::trigger);
}

// Links one command: the icon's clicked() triggers the action, and the action's triggered() calls
// the member function. Mouse, shortcut and a screen reader's press therefore all take the same
// path. The tooltip is also the icon's accessible description, e.g. "Process (F5)" when detail is
// empty.
QAction* TMenuGEN::AddCommandAction(const QString& name, const QString& text, const QString& detail,
                                    const QKeySequence& key, CommandIcon* icon, void (TMenuGEN::*command)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(key);
    // Active while this window is active, whichever child has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // "Save graphic 1: the cumulative vehicles chart (Ctrl+S)", in the platform's own key names.
    const QString what = detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
    // NativeText gives the platform's own key names, for example macOS symbols.
    action->setToolTip(what + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    addAction(action);
    connect(action, &QAction::triggered, this, command);
    connect(icon, &CommandIcon::clicked, action, &QAction::trigger);
    icon->setToolTip(action->toolTip());
    icon->setAccessibleName(text);
    icon->setAccessibleDescription(action->toolTip());
    return action;
}

void TMenuGEN::DescribeForAccessibility()
{
    // Each field is named by its caption (AddInputField); the unit describes it.
    const std::pair<QLineEdit*, QString> fields[] = {
        {normalFlow_.Edit, QStringLiteral("Vehicles per hour")},
        {peakFlow_.Edit, QStringLiteral("Vehicles per hour")},
        {capacity_.Edit, QStringLiteral("Vehicles per hour")},
        {duration_.Edit, QStringLiteral("Hours")},
    };
    // Gives e.g. "Hours; Enter or F5 runs Process" for the duration edit.
    for (const auto& [edit, unit] : fields)
        edit->setAccessibleDescription(unit + QStringLiteral("; Enter or F5 runs Process"));
    resultsTable_->setAccessibleName(QStringLiteral("Results"));
    resultsTable_->setAccessibleDescription(
        QStringLiteral("The nine results of the last Process, each row a label and its value"));
    // The charts describe what they show; each Process describes them anew.
    cumulativeChart_->setAccessibleName(QStringLiteral("Cumulative vehicles chart"));
    cumulativeChart_->setAccessibleDescription(EmptyChartDescription());
    enteringChart_->setAccessibleName(QStringLiteral("Entering vehicles chart"));
    enteringChart_->setAccessibleDescription(EmptyChartDescription());
}

QSplitter* TMenuGEN::CreateCharts()
{
    cumulativeChart_ = new ChartView;
    cumulativeChart_->setObjectName(QStringLiteral("Chart1"));
    enteringChart_ = new ChartView;
    enteringChart_->setObjectName(QStringLiteral("Chart2"));
    for (ChartView* chart : {cumulativeChart_, enteringChart_}) {
        // NoFocus keeps the charts out of the tab chain set in the constructor.
        chart->setFocusPolicy(Qt::NoFocus);
        chart->SetDecimalSeparator(decimalSeparator_);
    }
    // Vector files of a chart carry the name its Save command proposes.
    cumulativeChart_->SetDocumentTitle(QStringLiteral("Veicoli"));
    enteringChart_->SetDocumentTitle(QStringLiteral("Veicoli entranti"));
    cumulativeChart_->SetContents(InitialCumulativeChartContents());
    enteringChart_->SetContents(InitialEnteringChartContents());

    // The splitter keeps at least 20 units of chart on either side of it.
    enteringChart_->setMinimumSize(0, kSplitterMinimum);
    // The cumulative chart's own minimum is 10; with its frame's 5-pixel margins above and below,
    // its frame needs at least 20.
    cumulativeChart_->setMinimumSize(0, kSplitterMinimum - 2 * kChartMargin);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(kSplitterWidth);
    splitter->setChildrenCollapsible(false);
    // Adding the entering chart first puts it in the upper pane.
    splitter->addWidget(FramedChart(enteringChart_));
    splitter->addWidget(FramedChart(cumulativeChart_));
    // On a window resize the upper chart keeps its height and the lower one takes the rest.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Upper 261 + 10 = 271; lower 550 − 271 − 8 = 271, so both panes start equal.
    const int upper = kEnteringChartHeight + 2 * kChartMargin;
    splitter->setSizes({upper, kClientSize.height() - upper - kSplitterWidth});
    return splitter;
}

// Like AddCommandAction but with no icon and no tooltip; the caller puts the action in menus if
// needed.
QAction* TMenuGEN::AddWindowCommand(const QString& name, const QString& text, const QKeySequence& key,
                                    void (TMenuGEN::*command)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(key);
    // Anywhere in this window, the results table included.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void TMenuGEN::CreateCopyResults()
{
    // One action for the shortcut and the table's menu. Ctrl+C stays the cell editor's own,
    // for the text it holds.
    QAction* copy = AddWindowCommand(QStringLiteral("Copia_risultati_ACT"), QStringLiteral("Copy results"),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TMenuGEN::CopyResults);
    QAction* closureCheck = AddWindowCommand(QStringLiteral("Verifica_chiusura_ACT"),
                                             QStringLiteral("Lane closure check..."),
                                             QKeySequence(Qt::CTRL | Qt::Key_L), &TMenuGEN::ShowClosureCheck);
    // Parented to this window, so it is deleted with it. The actions below and in later calls are
    // added in order: copy, closure check, scenarios, report, day plan.
    resultsMenu_ = new QMenu(this);
    resultsMenu_->addAction(copy);
    resultsMenu_->addAction(closureCheck);
    resultsTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    // customContextMenuRequested gives viewport coordinates here, so they are mapped from the
    // viewport, not the table.
    connect(resultsTable_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { resultsMenu_->popup(resultsTable_->viewport()->mapToGlobal(at)); });
}

QList<ResultRow> TMenuGEN::ShownResultRows() const
{
    // As the table shows them: a cell being edited shows its editor's text.
    const auto shownText = [this](int row, int column) {
        const QModelIndex cell = resultsTable_->model()->index(row, column);
        const auto* editor = qobject_cast<const QLineEdit*>(resultsTable_->indexWidget(cell));
        return editor != nullptr ? editor->text() : resultsTable_->CellText(row, column);
    };
    QList<ResultRow> rows;
    // Uses the table's own row count, so every row shown is copied, labels included.
    for (int row = 0; row < resultsTable_->rowCount(); ++row)
        rows.push_back({shownText(row, 0), shownText(row, 1)});
    return rows;
}

void TMenuGEN::CopyResults()
{
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(ResultsMimeData(ShownResultRows()));
}

void TMenuGEN::CreateScenarioActions()
{
    resultsMenu_->addAction(AddWindowCommand(QStringLiteral("Conserva_scenario_ACT"), QStringLiteral("Keep as scenario"),
                                             QKeySequence(Qt::CTRL | Qt::Key_K), &TMenuGEN::KeepScenario));
    resultsMenu_->addAction(AddWindowCommand(QStringLiteral("Scenari_ACT"), QStringLiteral("Scenarios..."),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), &TMenuGEN::ShowScenarios));
}

void TMenuGEN::CreateReportActions()
{
    QAction* save = AddWindowCommand(QStringLiteral("Salva_relazione_ACT"), QStringLiteral("Save report..."),
                                     QKeySequence(Qt::CTRL | Qt::Key_R), &TMenuGEN::SaveReport);
    AddWindowCommand(QStringLiteral("Stampa_relazione_ACT"), QStringLiteral("Print report..."),
                     QKeySequence(Qt::CTRL | Qt::Key_P), &TMenuGEN::PrintReportPage);
    resultsMenu_->addAction(save);
    cumulativeChart_->AddMenuAction(save);
    enteringChart_->AddMenuAction(save);
}

ReportContents TMenuGEN::BuildReport() const
{
    // Thrown before any dialog opens; RunCommand shows it as an error box.
    if (!lastProcess_)
        throw std::runtime_error("Nothing to report: run Process first");
    const QueueInputs& inputs = lastProcess_->first;
    // Each input row pairs the caption, simplified, with the number text, a space and the unit
    // label's text.
    const auto input = [](const InputField& field, std::int32_t value) {
        return ResultRow{field.Caption->text().simplified(),
                         QString::fromStdString(WholeNumberText(value)) + QLatin1Char(' ') + field.Unit->text()};
    };
    ReportContents report;
    report.Title = QStringLiteral("Zorvanta " ZORVANTA_VERSION ": queueing diagram of a traffic peak");
    // Local time in a fixed pattern, independent of the system locale.
    report.Subtitle = QStringLiteral("Report made on ") +
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    report.Tables.push_back({QStringLiteral("Inputs"),
                             {input(normalFlow_, inputs.NormalFlow), input(peakFlow_, inputs.PeakFlow),
                              input(capacity_, inputs.Capacity), input(duration_, inputs.Duration)}});
    report.Tables.push_back({QStringLiteral("Results"), ShownResultRows()});
    // The closure table is added only once that window exists; the scenarios grid only when it
    // holds at least one scenario.
    if (closureWindow_ != nullptr)
        report.Tables.push_back({QStringLiteral("Lane closure check"), closureWindow_->ReportRows()});
    if (scenariosWindow_ != nullptr && !scenariosWindow_->Scenarios().isEmpty())
        report.Grids.push_back(scenariosWindow_->ReportTable());
    const std::pair<ChartView*, QString> charts[] = {{cumulativeChart_, QStringLiteral("Cumulative vehicles")},
                                                     {enteringChart_, QStringLiteral("Entering vehicles")}};
    for (const auto& [chart, heading] : charts) {
        // Each chart is captured by pointer and painted only when the report is drawn. Its size is
        // taken from the chart's widget size now.
        report.Charts.push_back({heading, QSizeF(chart->size()), [chart = chart](QPainter& painter, const QRectF& target) {
                                     chart->PaintInto(painter, target, kReportChartUnitsPerPoint);
                                 }});
    }
    return report;
}

void TMenuGEN::SaveReport()
{
    RunCommand([this] {
        // The report is built before any dialog, so without a Process the user gets an error and
        // no file prompt.
        const ReportContents report = BuildReport();
        const std::optional<QString> fileName = reportFileChooser_(QStringLiteral("Zorvanta report"));
        if (!fileName)
            return;
        // The page size follows the system locale.
        const QByteArray bytes = EncodeReportPdf(report, ReportPageSize(QLocale::system()));
        // Empty bytes stop the command before any file is written.
        if (bytes.isEmpty())
            throw std::runtime_error("Saving bitmap failed.");
        WriteFileBytes(bytes, *fileName);
    });
}

void TMenuGEN::PrintReportPage()
{
    // Builds the report first, so a missing Process fails before the print dialog would appear.
    RunCommand([this] { PrintReportWithDialog(BuildReport(), this); });
}

void TMenuGEN::PrintReportTo(QPrinter& printer)
{
    // The printer is captured by reference, which is enough because RunCommand calls the lambda
    // before returning.
    RunCommand([this, &printer] { PrintReport(BuildReport(), printer); });
}

void TMenuGEN::FormCreate()
{
    // Column 0 takes each label and column 1 is emptied, one row per label.
    const QStringList labels = ResultRowLabels();
    for (int row = 0; row < labels.size(); ++row)
        resultsTable_->WriteCell(row, 0, labels[row]);
    for (int row = 0; row < labels.size(); ++row)
        resultsTable_->WriteCell(row, 1, QString());
}

void TMenuGEN::SetInformationWindow(TInformazioni* window)
{
    // Informazioni_IMGClick does nothing until this is set.
    informationWindow_ = window;
}

void TMenuGEN::SetErrorReporter(ErrorReporter reporter)
{
    // Replaces the default reporter installed in the constructor.
    errorReporter_ = std::move(reporter);
}

void TMenuGEN::SetSaveFileChooser(SaveFileChooser chooser)
{
    // The new chooser serves both chart Save commands.
    saveFileChooser_ = std::move(chooser);
}

void TMenuGEN::SetReportFileChooser(SaveFileChooser chooser)
{
    // Replaces the lazily built PDF dialog used by SaveReport.
    reportFileChooser_ = std::move(chooser);
}

void TMenuGEN::Analisi_IMGClick()
{
    // Process, like every command slot, runs inside RunCommand, so a rejected input surfaces as an
    // error box.
    RunCommand([this] { Process(); });
}

void TMenuGEN::Salva_grafico_1_IMGClick()
{
    RunCommand([this] { SaveChart(*cumulativeChart_, QStringLiteral("Veicoli")); });
}

void TMenuGEN::Salva_grafico_2_IMGClick()
{
    RunCommand([this] { SaveChart(*enteringChart_, QStringLiteral("Veicoli entranti")); });
}

void TMenuGEN::Informazioni_IMGClick()
{
    RunCommand([this] {
        // With no window set, the command is silently a no-op.
        if (informationWindow_ != nullptr)
            ShowInFront(*informationWindow_);
    });
}

void TMenuGEN::Process()
{
    // Everything is read and computed before anything visible changes,
    // so a rejected input leaves the table and the charts as they were.
    const ProcessOutcome outcome = RunProcess(
        {normalFlow_.Edit->text(), peakFlow_.Edit->text(), capacity_.Edit->text(), duration_.Edit->text()},
        decimalSeparator_);
    ShowProcess(outcome);
}

void TMenuGEN::ShowProcess(const ProcessOutcome& outcome)
{
    // Only rows up to ValueTexts' size are rewritten; any later row keeps its earlier text.
    for (int row = 0; row < outcome.ValueTexts.size(); ++row)
        resultsTable_->WriteCell(row, 1, outcome.ValueTexts[row]);
    for (int row = 0; row < outcome.Explanations.size(); ++row)
        resultsTable_->ExplainValue(row, outcome.Explanations[row]);
    // Each chart gets its contents, readout source and spoken description together, so all three
    // match the same run.
    cumulativeChart_->SetContents(outcome.CumulativeChart);
    cumulativeChart_->SetReadoutSource(outcome.CumulativeReadout);
    cumulativeChart_->setAccessibleDescription(outcome.CumulativeDescription);
    enteringChart_->SetContents(outcome.EnteringChart);
    enteringChart_->SetReadoutSource(outcome.EnteringReadout);
    enteringChart_->setAccessibleDescription(outcome.EnteringDescription);
    // Replaces the previous run; BuildReport reads its inputs from here.
    lastProcess_.emplace(outcome.Inputs, outcome.Results);
    // Emitted after every visible update, so listeners see the window already showing these
    // results.
    emit Processed(outcome.Inputs, outcome.Results);
}

QFileDialog& TMenuGEN::SaveDialog()
{
    // Made on first use: building Qt's dialog is a good part of start-up time, and the
    // first window shown does not need it.
    if (saveDialog1_ == nullptr) {
        // PNG filter with png as the default suffix.
        saveDialog1_ = CreateSaveDialog(this, QStringLiteral("SaveDialog1"), QStringLiteral("PNG (*.png)"),
                                        QStringLiteral("png"));
    }
    return *saveDialog1_;
}

void TMenuGEN::SaveChart(ChartView& chart, const QString& proposedName)
{
    // A cancelled choice returns nullopt and nothing is written.
    const std::optional<QString> fileName = saveFileChooser_(proposedName);
    if (!fileName)
        return;
    chart.SaveToBitmapFile(*fileName);
}

// Wraps each command slot. ConversionError's message is decoded as UTF-8 with an explicit length,
// while what() is read up to its terminating null.
void TMenuGEN::RunCommand(const std::function<void()>& command)
{
    // The one place where a failed command becomes a message: no exception may reach Qt's event loop.
    try {
        command();
    } catch (const ConversionError& error) {
        const std::string& message = error.Message();
        errorReporter_(ErrorBoxText(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()))));
    } catch (const std::exception& error) {
        errorReporter_(ErrorBoxText(QString::fromUtf8(error.what())));
    } catch (...) {
        // Any other thrown type gets a fixed message, since it carries no text.
        errorReporter_(QStringLiteral("Unexpected failure."));
    }
}

}  // namespace zorvanta
