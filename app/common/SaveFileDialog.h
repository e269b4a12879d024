#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace zorvanta {

/// The file a name typed into a save dialog stands for: the name exactly as typed, in the
/// folder the dialog shows (or as given, when absolute), completed with the default suffix
/// when its last part has no ".".
QString TypedSaveFileName(const QString& folder, const QString& typed, const QString& defaultSuffix);

/// True for a name typed as one quoted name ("report.png", quotes included): Qt reads it as
/// that name, as the user means it.
bool IsOneQuotedName(const QString& typed);

/// Mends one fault of Qt's own widget save dialog: Qt reads a typed name holding a double quote
/// inside (legal on Linux, e.g. x"zz.gif) as a list of quoted names and returns another file in
/// another folder. With this attached, such a name is taken exactly as typed, asked about before
/// an existing file is replaced like any other. The dialog stays a plain QFileDialog, so Qt
/// shows the platform's native dialog wherever it has one; there this does nothing.
class QuotedNameMending : public QObject {
    Q_OBJECT

public:
    /// Attaches to the dialog, which owns it.
    explicit QuotedNameMending(QFileDialog& dialog);

    /// The one file the user chose in the last accepted run of the dialog.
    QString ChosenFile() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AttachToWidgetDialog();
    QString TypedText() const;
    void EnableSaveForQuotedName();
    void Accept();

    QFileDialog& dialog_;
    QString typedChoice_;  ///< the chosen file when Qt's reading of the name was bypassed
    bool attached_ = false;
};

/// A save dialog for one file type ("PNG (*.png)", suffix "png"): Qt's own class, so Qt shows
/// the platform's dialog wherever it has one; modal to the application; asking before an existing
/// file is replaced; with the quoted-name mending attached.
QFileDialog* CreateSaveDialog(QWidget* parent, const QString& objectName, const QString& filter,
                              const QString& suffix);

/// Runs a dialog made by CreateSaveDialog, proposing `proposedName` afresh; the chosen file, or
/// nothing when the user cancels.
std::optional<QString> RunSaveDialog(QFileDialog& dialog, const QString& proposedName);

}  // namespace zorvanta
