#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace zorvanta {

/// The study's own dialogs, over the window they belong to.

/// Asks for the study file to write in `folder`, proposing `name` (".zorvanta" added when
/// typed without); nothing on cancel. The dialog is made on first use and kept in `dialog`.
std::optional<QString> ChooseStudyToSave(QWidget& window, QFileDialog*& dialog, const QString& folder,
                                         const QString& name);
/// Asks for a study file to read from `folder`; nothing on cancel.
std::optional<QString> ChooseStudyToOpen(QWidget& window, const QString& folder);
/// Asks whether to save the study's changes first, with the platform's Save, Discard and
/// Cancel buttons (Escape: Cancel); the button chosen.
int AskToSaveChanges(QWidget& window, const QString& question);

}  // namespace zorvanta
