/*
 * Asks the user, over a given parent window, for a study file to save or open, and whether to save
 * changes before going on. The save prompt is one dialog that is created on the first call and
 * kept in the caller's pointer, so later calls reuse it with a fresh starting folder. The open
 * prompt is a one-shot static dialog. Both return an empty optional on cancel; the question box
 * returns the button chosen.
 */
#include "StudyDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "SaveFileDialog.h"

namespace zorvanta {

namespace {

const QString kStudyFilter = QStringLiteral("Zorvanta study (*.zorvanta)");

}  // namespace

std::optional<QString> ChooseStudyToSave(QWidget& window, QFileDialog*& dialog, const QString& folder,
                                         const QString& name)
{
    // Created only on the first call; the caller's pointer then holds it for every later call.
    if (dialog == nullptr)
        dialog = CreateSaveDialog(&window, QStringLiteral("SaveStudyDialog"), kStudyFilter, QStringLiteral("zorvanta"));
    // Set on every call, so a reused dialog starts in the folder asked for now, not where it was
    // last left.
    dialog->setDirectory(folder);
    return RunSaveDialog(*dialog, name);
}

std::optional<QString> ChooseStudyToOpen(QWidget& window, const QString& folder)
{
    const QString fileName = QFileDialog::getOpenFileName(&window, QStringLiteral("Open study"), folder,
                                                          kStudyFilter + QStringLiteral(";;All files (*)"));
    // getOpenFileName gives an empty string on cancel, which becomes nullopt here.
    return fileName.isEmpty() ? std::nullopt : std::optional<QString>(fileName);
}

int AskToSaveChanges(QWidget& window, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zorvanta"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec();
}

}  // namespace zorvanta
