// The study through the real windows: kept scenarios, a pasted day, the four inputs, the site
// and limits and the capacity estimate saved with Ctrl+Shift+S from the day plan, the caption
// naming the study, and a second program opening the file to the same windows; closing, New
// and Open with unsaved changes ask first; a corrupt study changes nothing; the recent studies
// and the user's defaults.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

#include "MainWindowHarness.h"
#include "PianoGiornaliero.h"
#include "Scenari.h"
#include "StudySession.h"
#include "StudySettings.h"
#include "VerificaChiusura.h"

namespace zorvanta {
namespace {

using apptest::MainWindowHarness;

// Returns the first top-level widget of type T, or null when none is open; the tests reach the day
// plan, lane closure check and scenarios windows this way.
template <typename T>
T* Window()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(top))
            return found;
    return nullptr;
}

// Builds a pasted day of 24 lines, one count per hour: hours 0 to 5 give 300, later hours give
// 1900 plus the hour, so hour 6 is 1906 and hour 23 is 1923. Each line ends in a newline.
QString DayOfCounts()
{
    QString day;
    for (int hour = 0; hour < 24; ++hour)
        day += QString::number(hour < 6 ? 300 : 1900 + hour) + "\n";
    return day;
}

class StudyTest : public testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test writes into a folder that was never
    // made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QTemporaryDir folder;
};

TEST_F(StudyTest, ASavedStudyOpensToTheSameWindows)
{
    const QString fileName = folder.filePath("A2 closure.zorvanta");
    // Declared outside the inner block so the first program's values can be compared with what the
    // second program opens.
    std::vector<std::int32_t> counts;
    StudySiteAndLimits siteAndLimits;
    {
        // The inner block ends this harness's lifetime before the second one is built, so only the
        // saved file links the two programs.
        MainWindowHarness main{'.'};
        EXPECT_EQ(main.window.windowTitle(), "Kelbrum - Zorvanta") << "no study file yet";
        // Two scenarios, the second renamed, then other inputs typed without Process.
        main.Press(Qt::Key_F5);
        main.Press(Qt::Key_K, Qt::ControlModifier);
        // Keys go to the main window again after a scenario is kept.
        QApplication::setActiveWindow(&main.window);
        main.SetInputs("700", "2100", "1200", "3");
        QTest::keyClick(&main.window, Qt::Key_F5);
        QTest::keyClick(&main.window, Qt::Key_K, Qt::ControlModifier);
        QApplication::setActiveWindow(&main.window);
        // These inputs are processed but not kept, so two scenarios remain, as the next line
        // checks.
        main.SetInputs("650", "2200", "1300", "4");
        QTest::keyClick(&main.window, Qt::Key_F5);
        ASSERT_EQ(Window<TScenari>()->Scenarios().size(), 2);
        // The site and limits in the lane closure check.
        main.Press(Qt::Key_L, Qt::ControlModifier);
        auto* check = Window<TVerificaChiusura>();
        ASSERT_NE(check, nullptr);
        check->findChild<QLineEdit*>("Corsie_TXT")->setText("3");
        check->findChild<QLineEdit*>("Attesa_massima_TXT")->setText("25");
        check->findChild<QPushButton*>("Verifica_BTN")->click();
        // Taken after Verifica so the saved site and limits can be compared with the second
        // program's at the end.
        siteAndLimits = check->Settings();
        // A pasted day in the day plan, a start typed, and the study saved from there.
        QApplication::setActiveWindow(&main.window);
        QTest::keyClick(&main.window, Qt::Key_D, Qt::ControlModifier);
        auto* plan = Window<TPianoGiornaliero>();
        ASSERT_NE(plan, nullptr);
        QGuiApplication::clipboard()->setText(DayOfCounts());
        plan->findChild<QPushButton*>("Incolla_BTN")->click();
        plan->findChild<QLineEdit*>("Inizio_TXT")->setText("22:00");
        plan->findChild<QPushButton*>("Calcola_BTN")->click();
        // Read after Calcola, so the counts are the ones worked out from the pasted day.
        counts = plan->Demand().Counts;
        ASSERT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
        EXPECT_TRUE(main.window.Study().IsModified());

        // Queued as the harness's answer when the study asks for a file; the name it offered is
        // recorded in studyProposals.
        main.studyAnswers.push_back(fileName);
        QApplication::setActiveWindow(plan);
        // Pressed on the day plan, not the main window, so Save As must work from there too.
        QTest::keyClick(plan, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(main.studyProposals, QStringList({"Study"}));
        ASSERT_TRUE(QFile::exists(fileName));
        // The base name without its suffix names the study; [*] is Qt's place for the modified
        // mark, hidden here because the study was just saved.
        EXPECT_EQ(main.window.windowTitle(), "A2 closure[*] - Kelbrum - Zorvanta");
        EXPECT_FALSE(main.window.isWindowModified());
        // An edit marks the study; Save writes it to its file again, no question asked.
        QTest::keyClicks(main.Edit("Durata_fenomeno_TXT"), "0");
        EXPECT_TRUE(main.window.isWindowModified());
        QApplication::setActiveWindow(&main.window);
        main.Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(main.window.isWindowModified());
        // Save reuses the study's file, so no second proposal is recorded.
        EXPECT_EQ(main.studyProposals.size(), 1);
    }
    MainWindowHarness second{'.'};
    second.window.Study().OpenFile(fileName);
    ASSERT_TRUE(second.reports.isEmpty()) << second.reports.join('\n').toStdString();
    EXPECT_EQ(second.window.windowTitle(), "A2 closure[*] - Kelbrum - Zorvanta");
    EXPECT_FALSE(second.window.isWindowModified());
    EXPECT_EQ(second.Edit("Durata_fenomeno_TXT")->text(), "40");
    // With the last inputs typed, 650 plus 40 times 2200 gives 88650 in the first row.
    EXPECT_EQ(second.Column(1).value(0), "88650") << "processed as it opened: 650 + 40 x 2200";
    auto* scenarios = Window<TScenari>();
    ASSERT_NE(scenarios, nullptr) << "made for the report, not shown";
    ASSERT_EQ(scenarios->Scenarios().size(), 2);
    EXPECT_EQ(scenarios->Scenarios()[1].Inputs.Duration, 3);
    auto* plan = Window<TPianoGiornaliero>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Demand().Counts, counts);
    EXPECT_EQ(plan->findChild<QLineEdit*>("Inizio_TXT")->text(), "22:00");
    ASSERT_TRUE(plan->LastCheck().has_value());
    // The undo history is empty once a study is opened.
    EXPECT_EQ(plan->UndoStack().count(), 0) << "an opened study is a fresh start";
    EXPECT_EQ(second.window.Study().SiteAndLimits(), siteAndLimits);
    QApplication::setActiveWindow(&second.window);
    // The check is opened to read the saved maximum wait back from its field.
    QTest::keyClick(&second.window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(Window<TVerificaChiusura>(), nullptr);
    EXPECT_EQ(Window<TVerificaChiusura>()->findChild<QLineEdit*>("Attesa_massima_TXT")->text(), "25");
}

TEST_F(StudyTest, UnsavedChangesAskBeforeClosingNewAndOpen)
{
    MainWindowHarness main{'.'};
    // No edits yet, so closing asks nothing.
    main.window.close();
    EXPECT_TRUE(main.questions.isEmpty()) << "nothing to lose, nothing asked";

    main.window.show();
    // Typing "5" after the default "1000" gives "10005", which Cancel must keep.
    QTest::keyClicks(main.Edit("Capacita_TXT"), "5");
    // This answer holds for every question until it is changed, so close, New and Open are all
    // cancelled.
    main.questionAnswer = QMessageBox::Cancel;
    EXPECT_FALSE(main.window.close()) << "Cancel keeps the program";
    EXPECT_TRUE(main.window.isVisible());
    main.window.Study().New();
    EXPECT_EQ(main.Edit("Capacita_TXT")->text(), "10005") << "Cancel keeps the work";
    main.studyAnswers.push_back(folder.filePath("never.zorvanta"));
    main.window.Study().Open();
    // Open stops at the question, so the queued file name is never used.
    EXPECT_EQ(main.studyAnswers.size(), 1u) << "no file asked for after Cancel";
    // One question each for close, New and Open.
    EXPECT_EQ(main.questions.size(), 3);
    EXPECT_EQ(main.questions.front(), "Save the changes to the study first?");

    // Save saves first (a new study asks for its file), then New starts from the defaults.
    main.questionAnswer = QMessageBox::Save;
    // The unused answer is dropped so the save takes first.zorvanta.
    main.studyAnswers.clear();
    main.studyAnswers.push_back(folder.filePath("first.zorvanta"));
    main.window.Study().New();
    EXPECT_TRUE(QFile::exists(folder.filePath("first.zorvanta")));
    // New brings back the default capacity and a title with no study name.
    EXPECT_EQ(main.Edit("Capacita_TXT")->text(), "1000");
    EXPECT_EQ(main.window.windowTitle(), "Kelbrum - Zorvanta");

    QTest::keyClicks(main.Edit("Capacita_TXT"), "5");
    main.questionAnswer = QMessageBox::Discard;
    EXPECT_TRUE(main.window.close()) << "Discard lets it close";
}

TEST_F(StudyTest, TheModifiedMarkFollowsTheDayPlansUndo)
{
    MainWindowHarness main{'.'};
    QTest::keyClick(&main.window, Qt::Key_D, Qt::ControlModifier);
    auto* plan = Window<TPianoGiornaliero>();
    ASSERT_NE(plan, nullptr);
    // Esempio fills the day plan, then the study is saved so there is a clean point to undo back
    // to.
    plan->findChild<QPushButton*>("Esempio_BTN")->click();
    main.studyAnswers.push_back(folder.filePath("undo.zorvanta"));
    ASSERT_TRUE(main.window.Study().SaveAs());
    EXPECT_FALSE(main.window.isWindowModified());

    plan->findChild<QLineEdit*>("Durata_TXT")->setText("2:00");
    plan->findChild<QPushButton*>("Calcola_BTN")->click();
    EXPECT_TRUE(main.window.isWindowModified());
    plan->UndoStack().undo();
    // Undoing to the state that was saved clears the mark.
    EXPECT_FALSE(main.window.isWindowModified()) << "undone back to the saved study";
    plan->UndoStack().redo();
    EXPECT_TRUE(main.window.isWindowModified());
    // A change elsewhere stays a change whatever the day plan's undo does.
    plan->UndoStack().undo();
    // After undoing to the saved state, a main-window edit must still mark the study.
    QTest::keyClicks(main.Edit("Capacita_TXT"), "1");
    EXPECT_TRUE(main.window.isWindowModified());
}

TEST_F(StudyTest, AScreenReaderFindsTheStudyMenuAndPressesItsCommands)
{
    MainWindowHarness main{'.'};
    QMenu* menu = main.window.findChild<QMenu*>("Studio_MNU");
    ASSERT_NE(menu, nullptr);
    // The menu is popped up so its items can be read from its accessible interface.
    menu->popup(main.window.mapToGlobal(QPoint(10, 10)));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::PopupMenu);
    QStringList pressable;
    // Collects the names of menu items that a screen reader can press.
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* item = accessible->child(i);
        if (item->role() == QAccessible::MenuItem && item->actionInterface() != nullptr &&
            item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            pressable << item->text(QAccessible::Name);
    }
    menu->hide();
    for (const char* name : {"New", "Open...", "Save", "Save As...", "Use site and limits as my defaults"})
        EXPECT_TRUE(pressable.contains(QString::fromLatin1(name))) << name << ": " << pressable.join(", ").toStdString();
    // Pressed through the screen reader, Save As asks for a file like the key does.
    QAccessibleInterface* saveAs = nullptr;
    // Popped up again, since it was hidden above, so Save As can be pressed through accessibility.
    menu->popup(main.window.mapToGlobal(QPoint(10, 10)));
    for (int i = 0; i < accessible->childCount(); ++i)
        if (accessible->child(i)->text(QAccessible::Name) == "Save As...")
            saveAs = accessible->child(i);
    ASSERT_NE(saveAs, nullptr);
    saveAs->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE polls until the proposal appears, since the press may finish later through the
    // event loop.
    QTRY_COMPARE(main.studyProposals, QStringList({"Study"}));
}

TEST_F(StudyTest, AStudyThatCannotBeReadChangesNothing)
{
    MainWindowHarness main{'.'};
    // These inputs must survive each failed open, as the check on Portata_normale_TXT shows at the
    // end.
    main.SetInputs("900", "2000", "1000", "2");
    // Each entry gives a file's bytes and the single report its open must give: broken JSON, a
    // newer format version, and a lane count of 0.
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Message;
    } files[] = {
        {"corrupt.zorvanta", "{\"format\": \"zorvanta-study\", \"version\": 1,\n \"inputs\": {",
         "Cannot open corrupt.zorvanta: Not a study file: malformed JSON at line 2, column 13."},
        {"newer.zorvanta", "{\"format\": \"zorvanta-study\", \"version\": 3}",
         "Cannot open newer.zorvanta: The study was written by a newer Zorvanta, format version 3: this one reads "
         "version 1."},
        {"bad.zorvanta", "{\"format\": \"zorvanta-study\", \"version\": 1, \"site_and_limits\": {\"lanes\": 0}}",
         "Cannot open bad.zorvanta: site_and_limits.lanes: 0 is not a whole number of lanes from 1 up."},
    };
    for (const auto& file : files) {
        QFile out(folder.filePath(file.Name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.Bytes);
        out.close();
        main.window.Study().OpenFile(out.fileName());
        ASSERT_EQ(main.reports.size(), 1);
        EXPECT_EQ(main.reports.front(), file.Message);
        // Cleared so each file is checked on exactly one report of its own.
        main.reports.clear();
    }
    // A save that fails leaves the study's file, name and mark as they were.
    const QString saved = folder.filePath("kept.zorvanta");
    main.studyAnswers.push_back(saved);
    ASSERT_TRUE(main.window.Study().SaveAs());
    QFile keptFile(saved);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    // The saved bytes are kept to show that the failed save below leaves the file untouched.
    const QByteArray keptBytes = keptFile.readAll();
    keptFile.close();
    QTest::keyClicks(main.Edit("Durata_fenomeno_TXT"), "5");
    // The folder does not exist, so this save fails and SaveAs returns false.
    main.studyAnswers.push_back(folder.filePath("no such folder/other.zorvanta"));
    EXPECT_FALSE(main.window.Study().SaveAs());
    ASSERT_EQ(main.reports.size(), 1);
    main.reports.clear();
    // The name and the modified mark stay as they were before the failed save.
    EXPECT_EQ(main.window.windowTitle(), "kept[*] - Kelbrum - Zorvanta");
    EXPECT_TRUE(main.window.isWindowModified());
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), keptBytes);
    keptFile.close();

    // A file that does not exist is refused with a report, and the open study stays.
    main.window.Study().OpenFile(folder.filePath("missing.zorvanta"));
    ASSERT_EQ(main.reports.size(), 1);
    EXPECT_TRUE(main.reports.front().startsWith("Cannot open missing.zorvanta: ")) << main.reports.front().toStdString();
    EXPECT_EQ(main.Edit("Portata_normale_TXT")->text(), "900");
    EXPECT_EQ(main.window.windowTitle(), "kept[*] - Kelbrum - Zorvanta") << "the study open before stays";
}

TEST_F(StudyTest, RecentStudiesAndTheUsersOwnDefaults)
{
    MainWindowHarness main{'.'};
    main.Press(Qt::Key_L, Qt::ControlModifier);
    auto* check = Window<TVerificaChiusura>();
    // A maximum queue of 2500 metres, which is later stored as the user's default.
    check->findChild<QLineEdit*>("Coda_massima_TXT")->setText("2500");
    check->findChild<QPushButton*>("Verifica_BTN")->click();
    auto* units = check->findChild<QComboBox*>("Unita_CMB");
    units->setCurrentIndex(units->findText("US customary (ft, mi)"));
    // Changing units marks the study, since the units are saved with it.
    EXPECT_TRUE(main.window.Study().IsModified()) << "the units are kept with the study";
    // Stores the check's site, limits and units as the user's defaults.
    main.window.findChild<QAction*>("Predefiniti_ACT")->trigger();
    EXPECT_EQ(StudySettings::DefaultSiteAndLimits().Limits.MaxQueueMetres, 2500);
    EXPECT_EQ(StudySettings::DefaultSiteAndLimits().Units, UnitSystem::UsCustomary);

    main.studyAnswers.push_back(folder.filePath("recent.zorvanta"));
    ASSERT_TRUE(main.window.Study().SaveAs());
    // The recent list holds absolute paths, newest first, and the last folder is the one saved
    // into.
    EXPECT_EQ(StudySettings::RecentStudies().value(0), QFileInfo(folder.filePath("recent.zorvanta")).absoluteFilePath());
    EXPECT_EQ(StudySettings::LastFolder(), QFileInfo(folder.path()).absoluteFilePath());
    QMenu* recent = main.window.findChild<QMenu*>("Studi_recenti_MNU");
    ASSERT_NE(recent, nullptr);
    ASSERT_FALSE(recent->actions().isEmpty());
    // The "&1" gives the first recent study the mnemonic 1.
    EXPECT_EQ(recent->actions().front()->text(), "&1 recent.zorvanta");

    // A new study starts from the user's own limits; the recent one opens again.
    main.window.Study().New();
    // The default 2500 m shows in miles: 2500 / 1609.344 is about 1.5534, written as "1.553".
    EXPECT_EQ(check->findChild<QLineEdit*>("Coda_massima_TXT")->text(), "1.553") << "in the user's own miles";
    EXPECT_EQ(units->currentText(), "US customary (ft, mi)");
    EXPECT_EQ(main.window.windowTitle(), "Kelbrum - Zorvanta");
    recent->actions().front()->trigger();
    EXPECT_EQ(main.window.windowTitle(), "recent[*] - Kelbrum - Zorvanta");
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // Resets the stored defaults so later tests do not start from these limits and units.
    StudySettings::SetDefaultSiteAndLimits({});
}

}  // namespace
}  // namespace zorvanta
