#include "SaveFileDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace zorvanta {

namespace {

// The widgets of Qt's own dialog, by the names its form gives them; a native dialog has none.
constexpr char kNameEdit[] = "fileNameEdit";
constexpr char kButtons[] = "buttonBox";

}  // namespace

QString TypedSaveFileName(const QString& folder, const QString& typed, const QString& defaultSuffix)
{
    QString name = QDir(folder).absoluteFilePath(typed);
    if (!defaultSuffix.isEmpty() && !QFileInfo(name).fileName().contains(u'.'))
        name += u'.' + defaultSuffix;
    return name;
}

bool IsOneQuotedName(const QString& typed)
{
    return typed.size() > 2 && typed.startsWith(u'"') && typed.endsWith(u'"') && typed.count(u'"') == 2;
}

QuotedNameMending::QuotedNameMending(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog)
{
    dialog_.installEventFilter(this);
}

QString QuotedNameMending::ChosenFile() const
{
    if (!typedChoice_.isEmpty())
        return typedChoice_;
    return dialog_.selectedFiles().value(0);
}

bool QuotedNameMending::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &dialog_ && event->type() == QEvent::Show) {
        typedChoice_.clear();
        AttachToWidgetDialog();
    }
    return QObject::eventFilter(watched, event);
}

void QuotedNameMending::AttachToWidgetDialog()
{
    auto* edit = dialog_.findChild<QLineEdit*>(kNameEdit);
    auto* buttons = dialog_.findChild<QDialogButtonBox*>(kButtons);
    if (attached_ || edit == nullptr || buttons == nullptr)
        return;
    attached_ = true;
    // Connected after Qt's own handler, so this has the last word on the Save button.
    connect(edit, &QLineEdit::textChanged, this, &QuotedNameMending::EnableSaveForQuotedName);
    // Save, the button or Enter in the name, comes here first.
    disconnect(buttons, &QDialogButtonBox::accepted, &dialog_, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &QuotedNameMending::Accept);
    disconnect(edit, &QLineEdit::returnPressed, &dialog_, nullptr);
    connect(edit, &QLineEdit::returnPressed, this, &QuotedNameMending::Accept);
}

QString QuotedNameMending::TypedText() const
{
    const auto* edit = dialog_.findChild<QLineEdit*>(kNameEdit);
    return edit != nullptr ? edit->text() : QString();
}

void QuotedNameMending::EnableSaveForQuotedName()
{
    const QString typed = TypedText();
    if (!typed.contains(u'"'))
        return;
    // Qt disables Save for some quoted names it cannot split (x" for one); every
    // non-empty name is a name here.
    if (auto* buttons = dialog_.findChild<QDialogButtonBox*>(kButtons))
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setEnabled(!typed.isEmpty());
}

void QuotedNameMending::Accept()
{
    typedChoice_.clear();
    const QString typed = TypedText();
    if (!typed.contains(u'"') || IsOneQuotedName(typed)) {
        // Qt's own reading of the name (its accept is a protected slot, reached through its meta-object).
        QMetaObject::invokeMethod(&dialog_, "accept", Qt::DirectConnection);
        return;
    }
    const QString fileName = TypedSaveFileName(dialog_.directory().absolutePath(), typed, dialog_.defaultSuffix());
    const QFileInfo target(fileName);
    if (target.isDir()) {  // as for any name: a folder's name opens the folder
        dialog_.setDirectory(fileName);
        return;
    }
    if (target.exists() && !dialog_.testOption(QFileDialog::DontConfirmOverwrite)) {
        const QString question =
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName());
        if (QMessageBox::warning(&dialog_, dialog_.windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    typedChoice_ = fileName;
    // Past Qt's own reading of the name: the dialog closes accepted with the name as typed.
    dialog_.QDialog::accept();
}

QFileDialog* CreateSaveDialog(QWidget* parent, const QString& objectName, const QString& filter,
                              const QString& suffix)
{
    auto* dialog = new QFileDialog(parent);
    new QuotedNameMending(*dialog);
    dialog->setObjectName(objectName);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

std::optional<QString> RunSaveDialog(QFileDialog& dialog, const QString& proposedName)
{
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const auto* mending = dialog.findChild<QuotedNameMending*>(QString(), Qt::FindDirectChildrenOnly);
    const QString file = mending != nullptr ? mending->ChosenFile() : dialog.selectedFiles().value(0);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

}  // namespace zorvanta
