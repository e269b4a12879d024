/*
 * A top-level window that checks the main window's last computed queue against lane closure limits
 * typed into its fields. The main window feeds it through SetProcess and SetSettings. The window
 * keeps the last read settings in settings_, along with the last inputs, results and the three
 * answers solved from them, and ShowResults redraws the status, the results table and the answer
 * rows from that state alone. Field edits take effect only through Verifica_BTNClick (Check, Enter
 * or a guide) or a units change; both run inside runCommand_ and then emit SettingsChanged. The
 * Use buttons and the capacity estimate form send numbers back through UseRequested.
 */
#include "VerificaChiusura.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

#include "FormField.h"
#include "SideWindow.h"
#include "StimaCapacita.h"
#include "UnitsChooser.h"
#include "NumberText.h"

namespace zorvanta {

namespace {

// Dark background; the labels that MakeWhiteText turns white stay readable on it.
const QColor kBackground(0x1A, 0x1A, 0x1A);
constexpr QSize kClientSize{600, 700};
constexpr int kFieldWidth = 90;

// Changes only the window-text colour and leaves the widget's other palette roles as they were.
void MakeWhiteText(QWidget* widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(colours);
}

QString Whole(std::int64_t value)
{
    return QString::fromStdString(WholeNumberText(value));
}

}  // namespace

// Builds the window top to bottom: units chooser, fields, command buttons, status, results table
// and answer rows. settings_ is read last, so the first ShowResults has settings to work from.
TVerificaChiusura::TVerificaChiusura(DecimalSeparator decimalSeparator, CommandRunner runCommand, QWidget* parent)
    : QWidget(parent, Qt::Window), decimalSeparator_(decimalSeparator), runCommand_(std::move(runCommand))
{
    SetUpSideWindow(*this, QStringLiteral("VerificaChiusura"),
                    QStringLiteral("Verifica della chiusura - Lane closure check"), kBackground);

    auto* layout = new QVBoxLayout(this);
    units_ = AddUnitsChooser(*layout);
    MakeWhiteText(findChild<QLabel*>(QStringLiteral("Unita_LAB")));
    // A change of units reads the fields before switching; SetUnits reverts the chooser if that
    // read fails.
    connect(units_, &QComboBox::currentIndexChanged, this, [this] { SetUnits(ChosenUnits(*units_)); });
    auto* fields = new QWidget;
    fields->setObjectName(QStringLiteral("Campi_LAY"));
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fields);
    // Lays out one row per ClosureFields entry, so edit row i matches index i of the field texts.
    fields_.Lay(*grid, ClosureFields(), kFieldWidth, decimalSeparator_);
    for (qsizetype row = 0; row < fields_.Edits().size(); ++row) {
        fields_.Caption(row)->setWordWrap(true);
        MakeWhiteText(fields_.Caption(row));
        MakeWhiteText(fields_.Unit(row));
        QLineEdit* edit = fields_.Edits()[row];
        // Screen readers also hear the unit, which is otherwise shown only in the label beside the
        // edit.
        edit->setAccessibleDescription(fields_.Unit(row)->text() +
                                       QStringLiteral("; empty applies no limit; Enter checks again"));
        // Enter in any field runs the same check as the Check button.
        connect(edit, &QLineEdit::returnPressed, this, &TVerificaChiusura::Verifica_BTNClick);
    }

    auto* commands = new QHBoxLayout;
    layout->addLayout(commands);
    auto* guide1 = CommandButton(QStringLiteral("Guida_2mi_BTN"), QStringLiteral("2 mi / 20 min"),
                                 QStringLiteral("Fills the limits of a guide: queue at most 2 miles, wait at most 20 minutes"));
    auto* guide2 = CommandButton(QStringLiteral("Guida_15mi_BTN"), QStringLiteral("1.5 mi, 0.75 mi for 2 h"),
                                 QStringLiteral("Fills the limits of a guide: queue at most 1.5 miles, and longer "
                                                "than 0.75 mile for at most 2 hours"));
    auto* check = CommandButton(QStringLiteral("Verifica_BTN"), QStringLiteral("Check"),
                                QStringLiteral("Reads the fields and checks the closure again (Enter in a field)"));
    auto* copy = CommandButton(QStringLiteral("Copia_BTN"), QStringLiteral("Copy"),
                               QStringLiteral("Copies the results and the answers (Ctrl+C)"));
    auto* estimate = CommandButton(QStringLiteral("Stima_BTN"), QStringLiteral("Estimate capacity..."),
                                   QStringLiteral("Estimates the capacity through the work zone from its layout and "
                                                  "writes its queue discharge rate into the main window's capacity"));
    for (QPushButton* button : {guide1, guide2, check, estimate, copy}) {
        // Never narrower than its text.
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        commands->addWidget(button);
    }
    // Each guide rewrites only the limit fields and then checks at once.
    connect(guide1, &QPushButton::clicked, this, [this] { ApplyGuide(&TwoMilesTwentyMinutesGuide); });
    connect(guide2, &QPushButton::clicked, this, [this] { ApplyGuide(&MileAndHalfGuide); });
    connect(check, &QPushButton::clicked, this, &TVerificaChiusura::Verifica_BTNClick);
    connect(copy, &QPushButton::clicked, this, &TVerificaChiusura::Copia_BTNClick);
    connect(estimate, &QPushButton::clicked, this, [this] {
        // One form for the window's life: it opens again with what the user typed last.
        if (estimate_ == nullptr) {
            // Parented to this window, so it is deleted with it. The connections below are made
            // only at creation, so they never pile up across openings.
            estimate_ = new TStimaCapacita(decimalSeparator_, this);
            // The main window's queue leaves at its capacity: the rate a standing queue leaves at.
            connect(estimate_, &QDialog::accepted, this,
                    [this] { emit UseRequested(ClosureInput::Capacity, estimate_->Proposal()->QueueDischarge); });
            // finished fires on accept and reject alike, so the typed inputs go to
            // keepCapacityInputs_ whichever way the form closes.
            connect(estimate_, &QDialog::finished, this, [this] {
                if (keepCapacityInputs_)
                    keepCapacityInputs_(estimate_->FormTexts());
            });
        }
        // Before each opening the form is reloaded from loadCapacityInputs_ when that callback is
        // set.
        if (loadCapacityInputs_)
            estimate_->SetFormTexts(loadCapacityInputs_());
        // open() shows the form window-modal and returns at once; its result arrives through the
        // signals above.
        estimate_->open();
    });

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Stato_LAB"));
    status_->setWordWrap(true);
    MakeWhiteText(status_);
    layout->addWidget(status_);

    // Two columns, label and value. The table is read-only, selects whole rows, and gives the
    // spare width to the value column.
    resultsTable_ = new QTableWidget(0, 2);
    resultsTable_->setObjectName(QStringLiteral("Risultati_TXT"));
    resultsTable_->setHorizontalHeaderLabels({QStringLiteral("Result"), QStringLiteral("Value")});
    resultsTable_->verticalHeader()->hide();
    resultsTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    resultsTable_->horizontalHeader()->setStretchLastSection(true);
    resultsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsTable_->setAccessibleName(QStringLiteral("Lane closure results"));
    resultsTable_->setAccessibleDescription(
        QStringLiteral("The queue of the last Process against the limits: measures and a verdict per limit"));
    layout->addWidget(resultsTable_, 1);

    // The arrays below are indexed alike (duration, capacity, peak flow), matching the order of
    // ClosureAnswers and of ClosureAnswerSentences.
    const QString answerStems[3] = {QStringLiteral("Durata_massima"), QStringLiteral("Capacita_minima"),
                                    QStringLiteral("Portata_massima")};
    const QString useStems[3] = {QStringLiteral("Usa_durata_BTN"), QStringLiteral("Usa_capacita_BTN"),
                                 QStringLiteral("Usa_portata_BTN")};
    const QString useNames[3] = {QStringLiteral("Use the longest closure"), QStringLiteral("Use the lowest capacity"),
                                 QStringLiteral("Use the highest peak flow")};
    const ClosureInput inputs[3] = {ClosureInput::Duration, ClosureInput::Capacity, ClosureInput::PeakFlow};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        answerLabels_[i] = new QLabel;
        answerLabels_[i]->setObjectName(answerStems[i] + QStringLiteral("_LAB"));
        answerLabels_[i]->setWordWrap(true);
        MakeWhiteText(answerLabels_[i]);
        useButtons_[i] = CommandButton(useStems[i], QStringLiteral("Use"),
                                       QStringLiteral("Writes this number into the main window's field and runs Process"));
        useButtons_[i]->setAccessibleName(useNames[i]);
        row->addWidget(answerLabels_[i], 1);
        row->addWidget(useButtons_[i]);
        layout->addLayout(row);
        // The answers are read at click time, not when the button is connected, so it sends the
        // latest solved value. ShowResults keeps the button disabled while that value is a range
        // end.
        connect(useButtons_[i], &QPushButton::clicked, this, [this, i, input = inputs[i]] {
            const std::int32_t values[3] = {answers_.Duration, answers_.Capacity, answers_.PeakFlow};
            emit UseRequested(input, values[i]);
        });
    }

    // Ctrl+C copies the results; inside a field it stays the field's own copy.
    auto* copyAction = new QAction(QStringLiteral("Copy"), this);
    copyAction->setObjectName(QStringLiteral("Copia_ACT"));
    copyAction->setShortcut(QKeySequence::Copy);
    // WindowShortcut makes Ctrl+C work anywhere in this window, not only when the table has focus.
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &TVerificaChiusura::Copia_BTNClick);

    // The fields' defaults are always readable.
    settings_ = ReadClosureSettings(FieldTexts(), decimalSeparator_);
    resize(kClientSize);
    // With no inputs yet, this shows only the waiting message and disables the Use buttons.
    ShowResults();
}

ClosureFieldTexts TVerificaChiusura::FieldTexts() const { return fields_.Texts(); }

void TVerificaChiusura::SetFieldTexts(const ClosureFieldTexts& texts) { fields_.SetTexts(texts); }

// The guide converts its limits with settings_.Units, the units last applied. The check then reads
// every field, so the guide's values take effect and SettingsChanged goes out just as for a typed
// change.
void TVerificaChiusura::ApplyGuide(ClosureFieldTexts (*guide)(const ClosureFieldTexts&, UnitSystem, DecimalSeparator))
{
    SetFieldTexts(guide(FieldTexts(), settings_.Units, decimalSeparator_));
    Verifica_BTNClick();
}

// The answers are solved with settings_, the last checked settings, not whatever the fields hold
// now.
void TVerificaChiusura::SetProcess(const QueueInputs& inputs, const QueueResults& results)
{
    inputs_ = inputs;
    results_ = results;
    answers_ = SolveClosure(inputs, settings_);
    ShowResults();
}

// Fields, unit captions and chooser are all set from the new settings before settings_ changes.
// The answers are re-solved only once a Process has arrived. No SettingsChanged is emitted here;
// SetUnits emits it after calling this.
void TVerificaChiusura::SetSettings(const ClosureSettings& settings)
{
    SetFieldTexts(ClosureFieldTextsOf(settings, decimalSeparator_));
    fields_.ShowUnits(ClosureFields(), settings);
    ShowChosenUnits(*units_, settings.Units);
    settings_ = settings;
    if (inputs_)
        answers_ = SolveClosure(*inputs_, settings_);
    ShowResults();
}

// Either callback may be empty; each one is checked before it is called.
void TVerificaChiusura::SetCapacityInputs(std::function<CapacityFormTexts()> load,
                                          std::function<void(const CapacityFormTexts&)> keep)
{
    loadCapacityInputs_ = std::move(load);
    keepCapacityInputs_ = std::move(keep);
}

void TVerificaChiusura::Verifica_BTNClick()
{
    // The fields are read against settings_, the settings they were last filled from. An exception
    // from the read leaves the lambda and goes to runCommand_.
    runCommand_([this] {
        // Every field is read before anything shown changes: a rejected field changes nothing.
        const ClosureSettings settings = ReadClosureSettings(FieldTexts(), settings_, decimalSeparator_);
        settings_ = settings;
        if (inputs_)
            answers_ = SolveClosure(*inputs_, settings_);
        ShowResults();
        // Emitted after the redraw, once the new settings are in place.
        emit SettingsChanged();
    });
}

// The fields are read in the old units first, so typed but unchecked edits survive the switch;
// SetSettings then rewrites them in the new units.
void TVerificaChiusura::SetUnits(UnitSystem units)
{
    runCommand_([this, units] {
        ClosureSettings settings;
        try {
            settings = ReadClosureSettings(FieldTexts(), settings_, decimalSeparator_);
            // unitsGuard_, when set, can refuse the switch by throwing.
            if (unitsGuard_)
                unitsGuard_();
        } catch (...) {
            // On any failure the chooser goes back to the units still in force, and the exception
            // continues to runCommand_, so nothing else changes.
            ShowChosenUnits(*units_, settings_.Units);
            throw;
        }
        settings.Units = units;
        SetSettings(settings);
        emit SettingsChanged();
    });
}

// Redraws everything from inputs_, results_, settings_ and answers_, without reading any field.
void TVerificaChiusura::ShowResults()
{
    if (!inputs_) {
        status_->setText(QStringLiteral("Nothing to check yet: run Process in the main window, and the check "
                                        "follows its inputs."));
        // Without inputs, the table is emptied, the answers are blanked and every Use button is
        // turned off.
        resultsTable_->setRowCount(0);
        for (int i = 0; i < 3; ++i) {
            answerLabels_[i]->clear();
            useButtons_[i]->setEnabled(false);
        }
        return;
    }
    status_->setText(QStringLiteral("For the last Process: normal flow %1 veh/h, peak flow %2 veh/h, capacity %3 "
                                    "veh/h, duration %4 h.")
                         .arg(Whole(inputs_->NormalFlow), Whole(inputs_->PeakFlow), Whole(inputs_->Capacity),
                              Whole(inputs_->Duration)));
    const QList<ResultRow> rows = ClosureResultRows(*inputs_, results_, settings_, decimalSeparator_);
    // Setting the row count and then each item replaces the previous items, which the table owns
    // and deletes.
    resultsTable_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        auto* label = new QTableWidgetItem(rows[row].Label);
        label->setToolTip(rows[row].Label);
        resultsTable_->setItem(row, 0, label);
        // Rounded for reading; the full value in the tooltip.
        auto* value = new QTableWidgetItem(rows[row].Value);
        value->setToolTip(ExactValue(rows[row]));
        resultsTable_->setItem(row, 1, value);
    }
    // sentences.value(i) yields an empty string if fewer than three sentences come back.
    const QStringList sentences = ClosureAnswerSentences(*inputs_, settings_, answers_);
    const bool bounds[3] = {IsDurationBound(answers_.Duration), IsCapacityBound(answers_.Capacity),
                            IsPeakFlowBound(answers_.PeakFlow)};
    for (int i = 0; i < 3; ++i) {
        answerLabels_[i]->setText(sentences.value(i));
        answerLabels_[i]->setAccessibleName(sentences.value(i));
        // The end of a range is no number to work with.
        useButtons_[i]->setEnabled(bounds[i]);
    }
}

QList<ResultRow> TVerificaChiusura::CopiedRows() const
{
    QList<ResultRow> rows;
    // Nothing is copied before the first Process arrives.
    if (!inputs_)
        return rows;
    // As the window shows them, in the report as in Copy's data.
    rows += ClosureResultRows(*inputs_, results_, settings_, decimalSeparator_);
    rows += ClosureAnswerRows(*inputs_, settings_, answers_);
    return rows;
}

QList<ResultRow> TVerificaChiusura::ReportRows() const
{
    if (!inputs_)
        return {};
    // The settings the results were computed with, not what the fields hold unchecked.
    const auto real = [this](double value) { return QString::fromStdString(RealNumberText(value, decimalSeparator_)); };
    // Lengths are written in settings_'s units, at the short or queue scale.
    const auto length = [this](double metres, LengthScale scale) {
        return QString::fromStdString(LengthText(metres, scale, settings_.Units, decimalSeparator_));
    };
    const ClosureLimits& limits = settings_.Limits;
    // Five settings rows come first, with any limit not applied reading "not applied", followed by
    // the copied rows.
    QList<ResultRow> rows{
        {QStringLiteral("Lanes holding the queue"), Whole(settings_.Site.Lanes)},
        {QStringLiteral("Vehicle spacing"), length(settings_.Site.MetresPerVehicle, LengthScale::Short)},
        {QStringLiteral("Longest queue allowed"), IsLimitApplied(limits.MaxQueueMetres)
                                                      ? length(limits.MaxQueueMetres, LengthScale::Queue)
                                                      : QStringLiteral("not applied")},
        {QStringLiteral("Longest wait allowed"), IsLimitApplied(limits.MaxWaitMinutes)
                                                     ? real(limits.MaxWaitMinutes) + QStringLiteral(" min")
                                                     : QStringLiteral("not applied")},
        {QStringLiteral("Long queue allowed"),
         IsLongQueueRuleApplied(limits) ? length(limits.LongQueueMetres, LengthScale::Queue) +
                                              QStringLiteral(" for at most ") + real(limits.LongQueueHours) +
                                              QStringLiteral(" h")
                                        : QStringLiteral("not applied")},
    };
    rows += CopiedRows();
    return rows;
}

void TVerificaChiusura::Copia_BTNClick()
{
    // The clipboard takes ownership of the mime data. Before any Process, the copied table has no
    // rows.
    QGuiApplication::clipboard()->setMimeData(TableMimeData(ResultsDataTable(CopiedRows())));
}

}  // namespace zorvanta
