/*
 * Keeps one Study as the program's shared model and moves it between the file and the windows.
 * Side windows join through the Attach overloads: each takes its part of study_, and their change
 * signals reach MarkModified. Gather merges study_ with what the main window, scenarios and day
 * plan show now, and WriteTo stores that result. Show checks a study first, then pushes it into
 * every window with showing_ set, so the windows' own signals are not counted as user changes. The
 * modified state has two sources, modified_ and the day plan's undo stack, and ShowTitle reflects
 * both. File commands run through hooks_.RunCommand, which reports what they throw.
 */
#include "StudySession.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QUndoStack>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "FileWriting.h"
#include "NumberText.h"
#include "PianoGiornaliero.h"
#include "Scenari.h"
#include "StudyFile.h"
#include "StudySettings.h"
#include "VerificaChiusura.h"

namespace zorvanta {

namespace {

const QString kCaption = QStringLiteral("Kelbrum - Zorvanta");

// toStdString gives UTF-8, so file names outside ASCII survive into std::runtime_error's message.
std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

StudySession::StudySession(QWidget& mainWindow, DecimalSeparator decimalSeparator, Hooks hooks, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), decimalSeparator_(decimalSeparator), hooks_(std::move(hooks))
{
    // A new session starts from the user's saved defaults, as New does.
    study_.SiteAndLimits = StudySettings::DefaultSiteAndLimits();
    menu_ = new QMenu(QStringLiteral("Study"), &mainWindow_);
    menu_->setObjectName(QStringLiteral("Studio_MNU"));
    // The command table. Save and Save As return bool, so they cannot be the void member pointer
    // here; they are given a null Command and connected by lambdas further down.
    const struct {
        const char* Name;
        const char* Text;
        QKeySequence Key;
        void (StudySession::*Command)();
    } commands[] = {
        {"Nuovo_studio_ACT", "New", QKeySequence::New, &StudySession::New},
        {"Apri_studio_ACT", "Open...", QKeySequence::Open, &StudySession::Open},
        {"Salva_studio_ACT", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr},
        {"Salva_studio_come_ACT", "Save As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr},
    };
    // Each action is parented to the session and kept in actions_. AddActionsTo puts these same
    // objects on every window, so a key fires the same slot whichever window is active.
    for (const auto& command : commands) {
        auto* action = new QAction(QString::fromLatin1(command.Text), this);
        action->setObjectName(QString::fromLatin1(command.Name));
        action->setShortcut(command.Key);
        // In whichever of the program's windows is active.
        action->setShortcutContext(Qt::WindowShortcut);
        if (command.Command != nullptr)
            connect(action, &QAction::triggered, this, command.Command);
        actions_.push_back(action);
        menu_->addAction(action);
    }
    // Indices 2 and 3 are the Save rows of the table above; reordering the table means changing
    // these.
    connect(actions_[2], &QAction::triggered, this, [this] { Save(); });
    connect(actions_[3], &QAction::triggered, this, [this] { SaveAs(); });
    recentMenu_ = menu_->addMenu(QStringLiteral("Recent studies"));
    recentMenu_->setObjectName(QStringLiteral("Studi_recenti_MNU"));
    menu_->addSeparator();
    QAction* defaults = menu_->addAction(QStringLiteral("Use site and limits as my defaults"));
    defaults->setObjectName(QStringLiteral("Predefiniti_ACT"));
    connect(defaults, &QAction::triggered, this, &StudySession::UseAsMyDefaults);
    // No file is set yet, so the title is the bare caption.
    ShowRecentStudies();
    ShowTitle();
}

void StudySession::AddActionsTo(QWidget& window) const
{
    window.addActions(actions_);
}

Study StudySession::Gather() const
{
    Study study = study_;
    // The stored inputs are passed so that a field that does not read as a whole number keeps the
    // value saved before.
    study.Inputs = hooks_.ReadInputs(study_.Inputs);
    // Without the window, its stored part goes out unchanged from study_.
    if (scenarios_ != nullptr)
        study.Scenarios = scenarios_->StudyScenarios();
    if (dayPlan_ != nullptr) {
        study.Counts = dayPlan_->Demand();
        study.DayPlanClosure = dayPlan_->StudyClosure();
        study.CountsSource = dayPlan_->CountsSource().toStdString();
    }
    return study;
}

CapacityFormTexts StudySession::CapacityInputs() const
{
    return CapacityFormTextsOf(study_.CapacityEstimate, study_.SiteAndLimits.Units, decimalSeparator_);
}

void StudySession::KeepCapacityInputs(const CapacityFormTexts& texts)
{
    const StudyCapacityEstimate inputs = ReadCapacityInputs(texts, study_.CapacityEstimate, decimalSeparator_);
    // Reading back unchanged texts must not mark the study modified.
    if (inputs == study_.CapacityEstimate)
        return;
    study_.CapacityEstimate = inputs;
    MarkModified();
}

void StudySession::Attach(TVerificaChiusura& window)
{
    closureCheck_ = &window;
    // Given before the connection below is made, so any SettingsChanged raised while it takes them
    // does not reach the session.
    window.SetSettings(study_.SiteAndLimits);
    // The day plan follows the units: a field of it that cannot be read refuses a change of them.
    window.SetUnitsGuard([this] { CheckFollowers(); });
    window.SetCapacityInputs([this] { return CapacityInputs(); },
                             [this](const CapacityFormTexts& texts) { KeepCapacityInputs(texts); });
    connect(&window, &TVerificaChiusura::SettingsChanged, this, [this] {
        // An edit that leaves the settings equal neither marks the study nor makes the day plan
        // recompute.
        if (closureCheck_->Settings() == study_.SiteAndLimits)
            return;
        study_.SiteAndLimits = closureCheck_->Settings();
        MarkModified();
        // Reaches the scenarios, for their units, and the day plan's Calcola_BTNClick.
        emit SiteAndLimitsChanged();
    });
    AddActionsTo(window);
}

void StudySession::CheckFollowers() const
{
    if (dayPlan_ != nullptr)
        dayPlan_->CheckFields();
}

void StudySession::SetUnits(UnitSystem units)
{
    // The lane closure check reads its fields as it changes units; without it, only the units change.
    if (closureCheck_ != nullptr) {
        // Its SettingsChanged then brings the new units into study_.
        closureCheck_->SetUnits(units);
        return;
    }
    hooks_.RunCommand([this, units] {
        // Throws when a day plan field cannot be read; RunCommand reports it, and study_ keeps its
        // units.
        CheckFollowers();
        if (study_.SiteAndLimits.Units == units)
            return;
        study_.SiteAndLimits.Units = units;
        MarkModified();
        emit SiteAndLimitsChanged();
    });
}

void StudySession::Attach(TScenari& window)
{
    scenarios_ = &window;
    window.SetStudyScenarios(study_.Scenarios);
    window.SetUnits(study_.SiteAndLimits.Units);
    // The connection uses the window as its context, so it ends when the window is destroyed.
    connect(this, &StudySession::SiteAndLimitsChanged, &window, [this] { scenarios_->SetUnits(study_.SiteAndLimits.Units); });
    // Units chosen here go through SetUnits, so the closure check or the day plan can still refuse
    // them.
    connect(&window, &TScenari::UnitsChosen, this, &StudySession::SetUnits);
    connect(&window, &TScenari::ScenariosChanged, this, &StudySession::MarkModified);
    AddActionsTo(window);
}

void StudySession::Attach(TPianoGiornaliero& window)
{
    dayPlan_ = &window;
    // Empty counts mean the study has no day plan, and the window keeps what it shows.
    // std::exchange restores the old showing_ value, so a call nested in Show keeps it set.
    if (!study_.Counts.Counts.empty()) {
        const bool showing = std::exchange(showing_, true);
        window.SetStudyPlan(study_.Counts, study_.DayPlanClosure, QString::fromStdString(study_.CountsSource));
        showing_ = showing;
    }
    // Every change of the plan is on its undo stack, whose clean state is the saved study's.
    window.UndoStack().setClean();
    // Undo or redo crossing the saved state retitles the window.
    connect(&window.UndoStack(), &QUndoStack::cleanChanged, this, &StudySession::ShowTitle);
    connect(this, &StudySession::SiteAndLimitsChanged, &window, &TPianoGiornaliero::Calcola_BTNClick);
    AddActionsTo(window);
}

void StudySession::MarkModified()
{
    if (!showing_)
        SetModified(true);
}

bool StudySession::IsModified() const
{
    // For example, if the user edits the plan and undoes back to the saved state, with modified_
    // false, the study is not modified.
    return modified_ || (dayPlan_ != nullptr && !dayPlan_->UndoStack().isClean());
}

bool StudySession::MayDiscardChanges()
{
    if (!IsModified())
        return true;
    // completeBaseName drops only the last suffix: "a.b.zorvanta" is named "a.b".
    const QString name = fileName_.isEmpty() ? QStringLiteral("the study") : QFileInfo(fileName_).completeBaseName();
    switch (hooks_.AskToSave(QStringLiteral("Save the changes to %1 first?").arg(name))) {
    case QMessageBox::Save:
        // Save can still fail, or be cancelled in Save As; false then keeps the current study.
        return Save();
    case QMessageBox::Discard:
        return true;
    // Cancel, which Escape also gives, and any other result.
    default:
        return false;
    }
}

void StudySession::New()
{
    if (!MayDiscardChanges())
        return;
    hooks_.RunCommand([this] {
        Study study;
        study.SiteAndLimits = StudySettings::DefaultSiteAndLimits();
        // An empty Study has no counts, so Show skips the day check; ShowInputs puts its default
        // inputs in the main window.
        Show(study);
        SetFile(QString());
    });
}

void StudySession::Open()
{
    if (!MayDiscardChanges())
        return;
    if (const std::optional<QString> fileName = hooks_.ChooseOpenFile(StudySettings::LastFolder()))
        OpenFile(*fileName);
}

void StudySession::OpenFile(const QString& fileName)
{
    hooks_.RunCommand([this, fileName] {
        const QString shown = QFileInfo(fileName).fileName();
        QFile file(fileName);
        // Throwing here leaves everything shown unchanged; RunCommand reports the message.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(Utf8(QStringLiteral("Cannot open %1: %2").arg(shown, file.errorString())));
        // Refused before it is read: no study comes near this size.
        if (static_cast<std::size_t>(file.size()) > kLargestStudyFile)
            throw std::runtime_error(Utf8(QStringLiteral("Cannot open %1: larger than 64 MiB, not a study").arg(shown)));
        const QByteArray bytes = file.readAll();
        Study study;
        try {
            // Only ConversionError gets the file name added in front of its message; any other
            // exception passes through unchanged.
            study = ReadStudy(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        } catch (const ConversionError& error) {
            throw ConversionError(Utf8(QStringLiteral("Cannot open %1: ").arg(shown)) + error.Message());
        }
        // Show comes before SetFile, so a study refused by Show leaves the file name and the
        // recent list as they were.
        Show(study);
        SetFile(fileName);
    });
}

void StudySession::Show(const Study& study)
{
    // The day plan's counts and closure are checked before anything shown changes.
    if (!study.Counts.Counts.empty()) {
        const StudyDayClosure& day = study.DayPlanClosure;
        // The stored percent becomes a fraction: DropPercent 25 gives 0.25.
        const DayClosure closure{day.StartMinute, day.DurationMinutes, day.OpenCapacity, day.ClosureCapacity,
                                 day.DropPercent / 100.0};
        if (const std::optional<std::string> error = ValidateDay(study.Counts, closure, study.SiteAndLimits.Site))
            throw ConversionError(*error);
    }
    // From here to the restore, the windows' change signals do not mark the study modified.
    const bool showing = std::exchange(showing_, true);
    study_ = study;
    hooks_.ShowInputs(study_.Inputs);
    if (closureCheck_ != nullptr)
        closureCheck_->SetSettings(study_.SiteAndLimits);
    // A window made now takes its part as it attaches; one already made is given it.
    if (scenarios_ != nullptr) {
        scenarios_->SetStudyScenarios(study_.Scenarios);
        scenarios_->SetUnits(study_.SiteAndLimits.Units);
    }
    else if (!study_.Scenarios.empty())
        hooks_.Scenarios();
    if (dayPlan_ != nullptr)
        dayPlan_->SetStudyPlan(study_.Counts, study_.DayPlanClosure, QString::fromStdString(study_.CountsSource));
    else if (!study_.Counts.Counts.empty())
        hooks_.DayPlan();
    showing_ = showing;
}

bool StudySession::Save()
{
    // An untitled study asks for a file first.
    if (fileName_.isEmpty())
        return SaveAs();
    bool saved = false;
    // saved stays false if WriteTo throws; RunCommand reports the failure.
    hooks_.RunCommand([this, &saved] {
        WriteTo(fileName_);
        saved = true;
    });
    return saved;
}

bool StudySession::SaveAs()
{
    // For a study at "/data/Bridge.zorvanta", this proposes "Bridge" in "/data"; an untitled one
    // proposes "Study" in the last folder used.
    const QString proposed = fileName_.isEmpty() ? QStringLiteral("Study") : QFileInfo(fileName_).completeBaseName();
    const QString folder = fileName_.isEmpty() ? StudySettings::LastFolder() : QFileInfo(fileName_).absolutePath();
    const std::optional<QString> fileName = hooks_.ChooseSaveFile(folder, proposed);
    if (!fileName)
        return false;
    bool saved = false;
    hooks_.RunCommand([this, &saved, &fileName] {
        WriteTo(*fileName);
        // Only after a successful write, so a failed Save As keeps the old file name.
        SetFile(*fileName);
        saved = true;
    });
    return saved;
}

void StudySession::WriteTo(const QString& fileName)
{
    // Through the safe save: a failure leaves the file as it was.
    const Study study = Gather();
    WriteFileBytes(QByteArray::fromStdString(WriteStudy(study)), fileName);
    // study_ then matches the file. SetModified(false) also cleans the day plan's undo stack.
    study_ = study;
    SetModified(false);
}

void StudySession::UseAsMyDefaults()
{
    // study_ holds what the closure check last reported through SettingsChanged.
    StudySettings::SetDefaultSiteAndLimits(study_.SiteAndLimits);
}

void StudySession::SetFile(const QString& fileName)
{
    fileName_ = fileName;
    SetModified(false);
    // New passes an empty name, which leaves the recent list and the last folder alone.
    if (!fileName.isEmpty()) {
        StudySettings::AddRecentStudy(fileName);
        StudySettings::SetLastFolder(QFileInfo(fileName).absolutePath());
        ShowRecentStudies();
    }
    ShowTitle();
}

void StudySession::SetModified(bool modified)
{
    modified_ = modified;
    // Without this, IsModified would stay true after a save while the plan had undo steps.
    if (!modified && dayPlan_ != nullptr)
        dayPlan_->UndoStack().setClean();
    ShowTitle();
}

void StudySession::ShowTitle()
{
    // The name only once the study has a file: before, the program's own caption.
    if (fileName_.isEmpty()) {
        mainWindow_.setWindowTitle(kCaption);
        return;
    }
    // "[*]" is Qt's placeholder that shows the modified mark only while windowModified is set.
    mainWindow_.setWindowTitle(QFileInfo(fileName_).completeBaseName() + QStringLiteral("[*] - ") + kCaption);
    mainWindow_.setWindowModified(IsModified());
}

void StudySession::ShowRecentStudies()
{
    // Rebuilt whole on every change of the list; an empty list leaves the submenu disabled.
    recentMenu_->clear();
    const QStringList recent = StudySettings::RecentStudies();
    recentMenu_->setEnabled(!recent.isEmpty());
    for (int i = 0; i < recent.size(); ++i) {
        const QString fileName = recent[i];
        // Numbered from 1 with "&", so the number is the item's keyboard mnemonic, for example "&1
        // Bridge.zorvanta".
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(fileName).fileName()));
        action->setToolTip(fileName);
        // fileName is captured by value because recent is local to this call.
        connect(action, &QAction::triggered, this, [this, fileName] {
            if (MayDiscardChanges())
                OpenFile(fileName);
        });
    }
}

}  // namespace zorvanta
