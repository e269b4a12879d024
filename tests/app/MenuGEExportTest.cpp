// Getting results out of the main window: copying the table, the charts' menus, and a typed
// file name that Qt's dialog would otherwise misread.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "MainWindowHarness.h"
#include "SaveFileDialog.h"

namespace zorvanta {
namespace {

using namespace zorvanta::apptest;

// Joins each label and value with a tab, row by row; values needs at least as many entries as
// labels.
QStringList Lines(const QStringList& labels, const QStringList& values)
{
    QStringList lines;
    for (int row = 0; row < labels.size(); ++row)
        lines << labels[row] + '\t' + values[row];
    return lines;
}

QString ClipboardText() { return QApplication::clipboard()->text(); }

// Reads the HTML into a document and returns the rows of its first table, -1 if that table does
// not have 2 columns, or 0 if there is no table.
int HtmlTableRows(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (QTextTable* table = QTextCursor(block).currentTable())
            return table->columns() == 2 ? table->rows() : -1;
    return 0;
}

// An open context menu is Qt's active popup; null when no menu is open.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QAction* MenuAction(const QString& text)
{
    QMenu* menu = OpenMenu();
    if (menu == nullptr)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class MenuGEExportTest : public ::testing::Test {
protected:
    // Cleared so that a copy which did nothing cannot pass on an earlier test's clipboard.
    void SetUp() override { QApplication::clipboard()->clear(); }
    void TearDown() override
    {
        // A menu left open would take the input of whatever runs next, so it is closed here.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void CopyWithTheShortcut()
    {
        // Sent to whatever has focus, so a test can show that the shortcut works from outside the
        // table too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // ',' as decimal separator; the default results are whole numbers, so the expected texts are
    // the same as with '.'.
    MainWindowHarness main{','};
};

TEST_F(MenuGEExportTest, ShortcutCopiesTheTableAsItShows)
{
    CopyWithTheShortcut();
    // Each line is the label, a tab and an empty value, and the text ends with a newline.
    EXPECT_EQ(ClipboardText(), Lines(kRowLabels, kEmptyColumn).join('\n') + '\n')
        << "before Process the value column is empty";

    main.ClickAt(main.Child("Analisi_IMG"));
    // Focus moved to an input field so the copy is shown to work without the table being focused.
    main.Edit("Durata_fenomeno_TXT")->setFocus();
    CopyWithTheShortcut();
    EXPECT_EQ(ClipboardText(), Lines(kRowLabels, kDefaultValues).join('\n') + '\n');
    EXPECT_EQ(ClipboardText().split('\n').first(), "Vehicles Max\t4800");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The clipboard also carries HTML with a 2-column table of all 9 rows.
    EXPECT_EQ(HtmlTableRows(data->html()), 9);
}

TEST_F(MenuGEExportTest, EditedLabelsAndTheOpenEditorsTextAreCopied)
{
    main.ClickAt(main.Child("Analisi_IMG"));
    main.ClickCell(0, 0);
    // Ctrl+A selects the editor's text so the typed label replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "Veicoli massimi");
    // Press processes events, so the queued commit of Enter lands before the check.
    main.Press(Qt::Key_Return);
    ASSERT_EQ(main.Table()->item(0, 0)->text(), "Veicoli massimi");

    main.ClickCell(8, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Left uncommitted so that the copy has to take the open editor's text.
    QTest::keyClicks(QApplication::focusWidget(), "Ritardo");  // typed, editor still open
    CopyWithTheShortcut();

    QStringList labels = kRowLabels;
    labels[0] = "Veicoli massimi";
    labels[8] = "Ritardo";
    EXPECT_EQ(ClipboardText(), Lines(labels, kDefaultValues).join('\n') + '\n');
    EXPECT_EQ(main.FocusName(), "Tabella_TXT") << "copying leaves the editor where it was";
}

TEST_F(MenuGEExportTest, CellEditorKeepsItsOwnCopy)
{
    main.ClickAt(main.Child("Analisi_IMG"));
    main.ClickCell(5, 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Inside the cell editor Ctrl+C copies only the selected text, row 5's "13", not the table.
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "13");
}

TEST_F(MenuGEExportTest, TableMenuOffersCopyResultsTheClosureCheckScenariosTheReportAndTheDayPlan)
{
    main.ClickAt(main.Child("Analisi_IMG"));
    QTableWidget* table = main.Table();
    // Viewport coordinates of the centre of row 3's value cell; item views take their context menu
    // events on the viewport.
    const QPoint at = table->visualRect(table->model()->index(3, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);

    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    // The exact entries in their order, so an added, missing or moved entry fails.
    EXPECT_EQ(texts, (QStringList{"Copy results", "Lane closure check...", "Keep as scenario", "Scenarios...",
                                  "Save report...", "Day plan...", "Study"}));
    QAction* copy = MenuAction("Copy results");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    EXPECT_EQ(ClipboardText(), Lines(kRowLabels, kDefaultValues).join('\n') + '\n');
}

TEST_F(MenuGEExportTest, ChartMenuSaveImageRunsThatChartsSaveCommand)
{
    struct ChartCase {
        const char* Chart;
        const char* Proposal;
    };
    // Each chart's Save image must propose the same name as that chart's save icon.
    for (const ChartCase row : {ChartCase{"Chart1", "Veicoli"}, ChartCase{"Chart2", "Veicoli entranti"}}) {
        main.proposals.clear();
        ChartView* chart = main.Chart(row.Chart);
        const QPoint at = chart->rect().center();
        QTest::mouseClick(chart, Qt::RightButton, {}, at);
        QAction* save = MenuAction("Save image...");
        ASSERT_NE(save, nullptr) << row.Chart;
        save->trigger();
        EXPECT_EQ(main.proposals, QStringList{row.Proposal}) << row.Chart;
        // Closed before the next chart so a menu left open does not take the next right click.
        if (QMenu* menu = OpenMenu())
            menu->close();
    }
    EXPECT_TRUE(main.reports.isEmpty());
}

TEST_F(MenuGEExportTest, ChartMenuCopyImageCopiesTheChartAtItsSize)
{
    ChartView* chart = main.Chart("Chart2");
    QTest::mouseClick(chart, Qt::RightButton, {}, chart->rect().center());
    QAction* copy = MenuAction("Copy image");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    // The copied image must have, in pixels, the widget's logical size.
    EXPECT_EQ(QApplication::clipboard()->image().size(), chart->size());
}

// --- A typed name holding a double quote ---------------------------------------------------

// A double quote in a file name: legal on Linux and macOS, refused by Windows' file systems,
// where Qt's dialog is not even shown (the native one is).
#if !defined(Q_OS_WIN)
TEST(TypedSaveFileNameTest, KeepsTheNameAsTypedInTheFolder)
{
    struct NameCase {
        const char* Typed;
        const char* Expected;
    };
    // Relative names join the folder, absolute ones stay; png is added when the name has no
    // suffix, a dot in a directory name does not count as one, and quotes are kept as typed.
    const NameCase cases[] = {
        {"x\"zz.gif", "/data/charts/x\"zz.gif"},
        {"\"a\" \"b\"", "/data/charts/\"a\" \"b\".png"},
        {"x\"", "/data/charts/x\".png"},
        {"sub/x\"y", "/data/charts/sub/x\"y.png"},
        {"/elsewhere/x\"y.jpg", "/elsewhere/x\"y.jpg"},
        {"dotted.dir/x\"y", "/data/charts/dotted.dir/x\"y.png"},
    };
    for (const NameCase& row : cases)
        EXPECT_EQ(TypedSaveFileName("/data/charts", row.Typed, "png"), QString::fromUtf8(row.Expected))
            << row.Typed;
}

class QuotedNameDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The dialog is kept between uses; pointing it at the temporary folder makes typed
        // relative names land there.
        main.window.SaveDialog().setDirectory(folder.path());
    }

    // Types the name into the dialog once it is up and presses Enter; answers the
    // replace question, should one come, with the given button.
    void TypeIntoTheDialog(const QString& name, QMessageBox::StandardButton replaceAnswer = QMessageBox::No)
    {
        // ClickAt blocks while the dialog runs modally; a zero-delay timer fires inside the
        // dialog's own loop. The inner timer runs after Enter, answers any replace box and rejects
        // a dialog still open, so the test cannot hang.
        QTimer::singleShot(0, [this, name, replaceAnswer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->clear();
            QTest::keyClicks(edit, name);
            QTimer::singleShot(0, [this, dialog, replaceAnswer] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(replaceAnswer)->click();
                }
                if (dialog->isVisible())
                    dialog->reject();
            });
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    // Only regular files, so the listing shows exactly what a save produced.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
    // Real keeps Qt's save dialog, so the typed name goes through it.
    MainWindowHarness main{'.', MainWindowHarness::SaveDialog::Real};
    QString asked;
};

TEST_F(QuotedNameDialogTest, ChartIsSavedUnderExactlyTheTypedName)
{
    TypeIntoTheDialog("x\"zz.gif");
    main.ClickAt(main.Child("Salva_grafico_2_IMG"));
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    EXPECT_EQ(Files(), QStringList{"x\"zz.gif"});
    EXPECT_EQ(QImageReader(folder.filePath("x\"zz.gif")).format(), "gif");
}

TEST_F(QuotedNameDialogTest, OneQuotedNameIsThatNameCompletedWithPng)
{
    // A single fully quoted name loses its quotes and, having no suffix, gets ".png".
    TypeIntoTheDialog("\"report\"");
    main.ClickAt(main.Child("Salva_grafico_2_IMG"));
    EXPECT_EQ(Files(), QStringList{"report.png"});
}

TEST_F(QuotedNameDialogTest, TheDialogIsQtsOwnClassSoThePlatformsDialogCanBeUsed)
{
    // Qt shows a native dialog only for QFileDialog itself, never for a subclass.
    EXPECT_STREQ(main.window.SaveDialog().metaObject()->className(), "QFileDialog");
    // True only for one name wrapped whole in quotes; a quote inside a name, or two quoted names,
    // give false.
    EXPECT_TRUE(IsOneQuotedName("\"report.png\""));
    EXPECT_FALSE(IsOneQuotedName("x\"zz.gif"));
    EXPECT_FALSE(IsOneQuotedName("\"a\" \"b\""));
}

TEST_F(QuotedNameDialogTest, NameThatQtCannotSplitGetsThePngSuffix)
{
    // A lone trailing quote cannot be split into names, so it is kept as typed and completed with
    // ".png".
    TypeIntoTheDialog("x\"");
    main.ClickAt(main.Child("Salva_grafico_1_IMG"));
    EXPECT_EQ(Files(), QStringList{"x\".png"});
}

TEST_F(QuotedNameDialogTest, ExistingFileIsAskedAboutAndKeptOnNo)
{
    {
        // The inner scope closes the file, so its content is written before the dialog opens.
        QFile existing(folder.filePath("x\"zz.gif"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("the user's earlier file");
    }
    TypeIntoTheDialog("x\"zz.gif", QMessageBox::No);
    main.ClickAt(main.Child("Salva_grafico_1_IMG"));
    // The replace question must name the file; answering No keeps the earlier content.
    EXPECT_TRUE(asked.startsWith("x\"zz.gif already exists.")) << asked.toStdString();
    QFile kept(folder.filePath("x\"zz.gif"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's earlier file");

    asked.clear();
    // Yes lets the chart overwrite the file, which then reads as a GIF image and is still the only
    // file.
    TypeIntoTheDialog("x\"zz.gif", QMessageBox::Yes);
    main.ClickAt(main.Child("Salva_grafico_1_IMG"));
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(QImageReader(folder.filePath("x\"zz.gif")).format(), "gif");
    EXPECT_EQ(Files(), QStringList{"x\"zz.gif"});
}
#endif

}  // namespace
}  // namespace zorvanta
