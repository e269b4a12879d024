#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "CapacityTexts.h"
#include "DecimalSeparator.h"
#include "Study.h"

class QAction;
class QMenu;
class QWidget;

namespace zorvanta {

class TPianoGiornaliero;
class TScenari;
class TVerificaChiusura;

/// The user's study: it owns what the windows share (the site and limits, the capacity
/// estimate's inputs) and what belongs to a window not made yet, gathers the rest from the
/// windows when it is saved, gives every window its part when one is opened, and knows its file
/// and whether it has changed since it was saved. Its commands (New, Open..., Save, Save As...,
/// the recent studies) are actions every window carries, with the same keys everywhere.
class StudySession : public QObject {
    Q_OBJECT

public:
    /// What the session asks of the program.
    struct Hooks {
        /// Runs a command, reporting its failure in the "Error" box.
        std::function<void(const std::function<void()>& command)> RunCommand;
        /// A study file to write, in `folder`, proposing a name; nothing on cancel.
        std::function<std::optional<QString>(const QString& folder, const QString& proposedName)> ChooseSaveFile;
        /// A study file to read, from `folder`; nothing on cancel.
        std::function<std::optional<QString>(const QString& folder)> ChooseOpenFile;
        /// Whether to save the changes first: Save, Discard or Cancel.
        std::function<QMessageBox::StandardButton(const QString& question)> AskToSave;
        /// The main window's four inputs as typed; a field that is not a whole number keeps
        /// the value in `before`.
        std::function<QueueInputs(const QueueInputs& before)> ReadInputs;
        /// Writes the four inputs into the main window's fields and runs Process.
        std::function<void(const QueueInputs& inputs)> ShowInputs;
        /// The side windows, made when a study needs them and not shown.
        std::function<TScenari&()> Scenarios;
        std::function<TPianoGiornaliero&()> DayPlan;
    };

    StudySession(QWidget& mainWindow, DecimalSeparator decimalSeparator, Hooks hooks, QObject* parent = nullptr);

    /// The study as the windows show it now.
    Study Gather() const;
    const StudySiteAndLimits& SiteAndLimits() const { return study_.SiteAndLimits; }
    /// Shows every window's lengths in these units, kept with the site and limits (the lane
    /// closure check reads its fields first, and a field it refuses changes nothing).
    void SetUnits(UnitSystem units);
    CapacityFormTexts CapacityInputs() const;
    void KeepCapacityInputs(const CapacityFormTexts& texts);
    const QString& FileName() const { return fileName_; }
    /// Changed since it was saved or opened: a change in a window, or the day plan's undo away
    /// from where it was saved (undone back there, it is not).
    bool IsModified() const;

    /// A side window made: it takes its part of the study, and its changes are the study's.
    void Attach(TVerificaChiusura& window);
    void Attach(TScenari& window);
    void Attach(TPianoGiornaliero& window);
    /// Gives a window the study's commands and their keys.
    void AddActionsTo(QWidget& window) const;
    /// The "Study" menu: the commands and the recent studies.
    QMenu* Menu() const { return menu_; }

    /// Asks to save unsaved changes first: false when the user cancels.
    bool MayDiscardChanges();
    /// Opens a study file (the program's argument, a recent study); a file that cannot be read
    /// is reported in the "Error" box and changes nothing.
    void OpenFile(const QString& fileName);

public slots:
    /// Something the study keeps was changed in a window.
    void MarkModified();
    void New();
    void Open();
    /// True when the study is in its file afterwards.
    bool Save();
    bool SaveAs();
    /// The site, limits and value of time shown become the ones a new study starts from.
    void UseAsMyDefaults();

signals:
    /// The lane closure check read new site and limits: the day plan checks with them.
    void SiteAndLimitsChanged();

private:
    /// Throws, naming the field, when a window that follows the site and limits could not: a
    /// change of the units is refused before any window takes it.
    void CheckFollowers() const;
    void Show(const Study& study);
    void WriteTo(const QString& fileName);
    void SetFile(const QString& fileName);
    void SetModified(bool modified);
    void ShowTitle();
    void ShowRecentStudies();

    QWidget& mainWindow_;
    DecimalSeparator decimalSeparator_;
    Hooks hooks_;
    Study study_;
    QString fileName_;
    bool modified_ = false;  ///< by a change outside the day plan, which has its undo stack
    bool showing_ = false;  ///< while a study is put into the windows: their changes are not the user's
    QPointer<TVerificaChiusura> closureCheck_;
    QPointer<TScenari> scenarios_;
    QPointer<TPianoGiornaliero> dayPlan_;
    QMenu* menu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QList<QAction*> actions_;
};

}  // namespace zorvanta
