// The main window's side windows (the lane closure check, the scenarios, the day plan), made on
// first use and placed beside it, and the user's study they share.
#include "MenuGE.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <stdexcept>
#include <utility>

#include "ChartView.h"
#include "CommandIcon.h"
#include "NumberText.h"
#include "PianoGiornaliero.h"
#include "ResultsTable.h"
#include "Scenari.h"
#include "StudyDialogs.h"
#include "StudySession.h"
#include "VerificaChiusura.h"
#include "WindowPlacement.h"

namespace zorvanta {

// Builds the scenarios window on the first call and returns that same window afterwards. Its
// commands go through RunCommand, so their failures reach this window's error reporter, and its
// charts are saved through SaveChart. It is placed beside this window, clear of the input fields
// and icons, and attached to the study. Because study_ is dereferenced here, CreateStudy must have
// run before the first call.
TScenari& TMenuGEN::ScenariosWindow()
{
    if (scenariosWindow_ == nullptr) {
        scenariosWindow_ = std::make_unique<TScenari>(
            decimalSeparator_, [this](const std::function<void()>& command) { RunCommand(command); },
            [this](ChartView& chart, const QString& proposedName) { SaveChart(chart, proposedName); });
        PlaceBeside(*scenariosWindow_, *this, [this] { return FieldsAndIconsOnScreen(); });
        study_->Attach(*scenariosWindow_);
    }
    return *scenariosWindow_;
}

// The check throws inside RunCommand, so keeping before any Process is reported like any other
// failed command and nothing is kept.
void TMenuGEN::KeepScenario()
{
    RunCommand([this] {
        if (!lastProcess_)
            throw std::runtime_error("Nothing to keep as a scenario: run Process first");
        // The closure settings come only from a check window that already exists; if the check was
        // never opened, the scenario is kept with none.
        std::optional<ClosureSettings> closure;
        if (closureWindow_ != nullptr)
            closure = closureWindow_->Settings();
        // The window is fetched only after the check passes, so a refused keep does not create the
        // scenarios window.
        TScenari& window = ScenariosWindow();
        window.Keep(lastProcess_->first, lastProcess_->second, closure);
        // The user goes on typing in this window: "type, Process, keep" needs no mouse.
        ShowWithoutFocus(window);
    });
}

// Joins the global rectangles of every caption, edit and unit of the four fields and of the four
// icons; null widgets are skipped, and with none at all the result is an empty rectangle. For
// example, an edit at (100, 50) sized 80x20 and an icon at (100, 200) sized 32x32 give left 100,
// top 50, width 80 and height 182.
QRect TMenuGEN::FieldsAndIconsOnScreen() const
{
    QRect area;
    const auto add = [&area](const QWidget* widget) {
        if (widget != nullptr)
            area |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    for (const InputField* field : {&normalFlow_, &peakFlow_, &capacity_, &duration_}) {
        add(field->Caption);
        add(field->Edit);
        add(field->Unit);
    }
    for (const CommandIcon* icon : {processIcon_, saveCumulativeIcon_, saveEnteringIcon_, informationIcon_})
        add(icon);
    return area;
}

// Made once, like the scenarios window. Each hook reads the member it uses when it is called, so
// later Set...Choosers calls still take effect.
TPianoGiornaliero& TMenuGEN::DayPlanWindow()
{
    if (dayPlanWindow_ == nullptr) {
        TPianoGiornaliero::Hooks hooks;
        hooks.RunCommand = [this](const std::function<void()>& command) { RunCommand(command); };
        hooks.SaveChart = [this](ChartView& chart, const QString& proposedName) { SaveChart(chart, proposedName); };
        // A filter that mentions "pdf" is a report and goes to the report chooser; every other
        // save, the counts files, goes to the counts chooser.
        hooks.ChooseSaveFile = [this](const QString& proposedName, const QString& filter) {
            return filter.contains(QStringLiteral("pdf")) ? reportFileChooser_(proposedName) : countsFileChooser_(proposedName);
        };
        hooks.ChooseOpenFile = [this] { return countsOpener_(); };
        // The study's site and limits, which the lane closure check edits, and its estimate inputs.
        hooks.SiteAndLimits = [this] { return study_->SiteAndLimits(); };
        // Editing the site and limits opens the lane closure check, which edits them in the same
        // study.
        hooks.EditSiteAndLimits = [this] { ShowClosureCheck(); };
        hooks.SetUnits = [this](UnitSystem units) { study_->SetUnits(units); };
        hooks.CapacityInputs = [this] { return study_->CapacityInputs(); };
        hooks.KeepCapacityInputs = [this](const CapacityFormTexts& texts) { study_->KeepCapacityInputs(texts); };
        dayPlanWindow_ = std::make_unique<TPianoGiornaliero>(decimalSeparator_, std::move(hooks));
        PlaceBeside(*dayPlanWindow_, *this, [this] { return FieldsAndIconsOnScreen(); });
        study_->Attach(*dayPlanWindow_);
    }
    return *dayPlanWindow_;
}

void TMenuGEN::ShowDayPlan()
{
    // Wrapped in RunCommand so that a failure while building the window is reported in the usual
    // place.
    RunCommand([this] { ShowInFront(DayPlanWindow()); });
}

void TMenuGEN::SetCountsFileChoosers(SaveFileChooser save, std::function<std::optional<QString>()> open)
{
    countsFileChooser_ = std::move(save);
    countsOpener_ = std::move(open);
}

void TMenuGEN::ShowScenarios()
{
    RunCommand([this] { ShowInFront(ScenariosWindow()); });
}

// The check is made once. From then on it follows each Process through the Processed signal, and
// its answers come back through UseClosureAnswer.
void TMenuGEN::ShowClosureCheck()
{
    RunCommand([this] {
        if (closureWindow_ == nullptr) {
            closureWindow_ = std::make_unique<TVerificaChiusura>(
                decimalSeparator_, [this](const std::function<void()>& command) { RunCommand(command); });
            connect(this, &TMenuGEN::Processed, closureWindow_.get(), &TVerificaChiusura::SetProcess);
            connect(closureWindow_.get(), &TVerificaChiusura::UseRequested, this, &TMenuGEN::UseClosureAnswer);
            PlaceBeside(*closureWindow_, *this, [this] { return FieldsAndIconsOnScreen(); });
            study_->Attach(*closureWindow_);
            // A Process that ran before the window existed is handed over at once; otherwise the
            // check would stay empty until the next Process.
            if (lastProcess_)
                closureWindow_->SetProcess(lastProcess_->first, lastProcess_->second);
        }
        ShowInFront(*closureWindow_);
    });
}

void TMenuGEN::UseClosureAnswer(ClosureInput input, std::int32_t value)
{
    // Any input other than Duration or Capacity writes to the peak flow field.
    QLineEdit* field = input == ClosureInput::Duration ? duration_.Edit
                       : input == ClosureInput::Capacity ? capacity_.Edit
                                                         : peakFlow_.Edit;
    field->setText(QString::fromStdString(WholeNumberText(value)));
    // Triggering the action runs Process exactly as the icon and the keys do.
    processAction_->trigger();
}

// Wires the study to this window. resultsMenu_ must already exist, since the study's menu is added
// to it. The file and question hooks call through studySaver_, studyOpener_ and saveQuestion_ at
// call time. The defaults are set at the end, and the Set... methods can replace them later.
void TMenuGEN::CreateStudy()
{
    StudySession::Hooks hooks;
    hooks.RunCommand = [this](const std::function<void()>& command) { RunCommand(command); };
    hooks.ChooseSaveFile = [this](const QString& folder, const QString& name) { return studySaver_(folder, name); };
    hooks.ChooseOpenFile = [this](const QString& folder) { return studyOpener_(folder); };
    hooks.AskToSave = [this](const QString& question) {
        // The answer is cast to a message box button, so a replacement question must return
        // QMessageBox standard button values.
        return static_cast<QMessageBox::StandardButton>(saveQuestion_(question));
    };
    hooks.ReadInputs = [this](const QueueInputs& before) { return InputsAsTyped(before); };
    hooks.ShowInputs = [this](const QueueInputs& inputs) {
        const std::pair<QLineEdit*, std::int32_t> fields[] = {{normalFlow_.Edit, inputs.NormalFlow},
                                                              {peakFlow_.Edit, inputs.PeakFlow},
                                                              {capacity_.Edit, inputs.Capacity},
                                                              {duration_.Edit, inputs.Duration}};
        for (const auto& [field, value] : fields)
            field->setText(QString::fromStdString(WholeNumberText(value)));
        Process();
    };
    hooks.Scenarios = [this]() -> TScenari& { return ScenariosWindow(); };
    hooks.DayPlan = [this]() -> TPianoGiornaliero& { return DayPlanWindow(); };
    study_ = new StudySession(*this, decimalSeparator_, std::move(hooks), this);
    study_->AddActionsTo(*this);
    resultsMenu_->addMenu(study_->Menu());
    // textEdited fires only for the user's typing, not for setText, so ShowInputs filling the
    // fields does not mark the study modified.
    for (QLineEdit* edit : {normalFlow_.Edit, peakFlow_.Edit, capacity_.Edit, duration_.Edit})
        connect(edit, &QLineEdit::textEdited, study_, &StudySession::MarkModified);

    studySaver_ = [this](const QString& folder, const QString& name) {
        return ChooseStudyToSave(*this, studyDialog_, folder, name);
    };
    studyOpener_ = [this](const QString& folder) { return ChooseStudyToOpen(*this, folder); };
    saveQuestion_ = [this](const QString& question) { return AskToSaveChanges(*this, question); };
}

QueueInputs TMenuGEN::InputsAsTyped(const QueueInputs& before) const
{
    // As Process reads them; a field it would refuse keeps the study's value.
    QueueInputs inputs = before;
    const std::pair<const QLineEdit*, std::int32_t*> fields[] = {{normalFlow_.Edit, &inputs.NormalFlow},
                                                                 {peakFlow_.Edit, &inputs.PeakFlow},
                                                                 {capacity_.Edit, &inputs.Capacity},
                                                                 {duration_.Edit, &inputs.Duration}};
    // Only ConversionError is swallowed; any other exception still propagates. For example, with
    // the study's normal flow at 1200 and the field holding "12a", the parse fails and the result
    // keeps 1200.
    for (const auto& [field, value] : fields) {
        try {
            *value = ParseWholeNumber(field->text().toStdString());
        } catch (const ConversionError&) {
        }
    }
    return inputs;
}

void TMenuGEN::SetStudyFileChoosers(std::function<std::optional<QString>(const QString& folder, const QString& name)> save,
                                    std::function<std::optional<QString>(const QString& folder)> open)
{
    studySaver_ = std::move(save);
    studyOpener_ = std::move(open);
}

void TMenuGEN::SetSaveQuestion(std::function<int(const QString& question)> ask)
{
    saveQuestion_ = std::move(ask);
}

void TMenuGEN::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open.
    if (study_->MayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

}  // namespace zorvanta
