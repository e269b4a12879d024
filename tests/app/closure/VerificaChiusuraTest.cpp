// The lane closure check window driven from the main window: opened by Ctrl+L and the table's
// menu as one instance, following each Process, reporting a bad field in the Error box without
// changing anything, writing an answer back with Use, copying, and what a screen reader sees.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>

#include "MainWindowHarness.h"
#include "VerificaChiusura.h"

namespace zorvanta {
namespace {

using apptest::MainWindowHarness;

class ClosureWindowTest : public testing::Test {
protected:
    TVerificaChiusura* Open()
    {
        QTest::keyClick(&harness.window, Qt::Key_L, Qt::ControlModifier);
        auto* window = qApp->findChild<TVerificaChiusura*>(QString(), Qt::FindDirectChildrenOnly);
        if (window == nullptr)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<TVerificaChiusura*>(top))
                    window = found;
        return window;
    }
    QString Cell(TVerificaChiusura* window, const QString& label)
    {
        auto* table = window->findChild<QTableWidget*>("Risultati_TXT");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == label)
                return table->item(row, 1)->text();
        return "(no row)";
    }
    QString Answer(TVerificaChiusura* window, const char* name)
    {
        return window->findChild<QLabel*>(name)->text();
    }

    MainWindowHarness harness{'.'};
};

TEST_F(ClosureWindowTest, OneWindowSaysSoBeforeTheFirstProcessAndFollowsEachProcess)
{
    TVerificaChiusura* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Verifica della chiusura - Lane closure check");
    EXPECT_TRUE(window->findChild<QLabel*>("Stato_LAB")->text().startsWith("Nothing to check yet"));
    EXPECT_FALSE(window->findChild<QPushButton*>("Usa_durata_BTN")->isEnabled());

    harness.ClickAt(harness.Child("Analisi_IMG"));
    EXPECT_EQ(Cell(window, "Longest wait"), "120.0 min");
    EXPECT_EQ(Answer(window, "Capacita_minima_LAB"), "Lowest capacity that meets them: 1715 veh/h");

    harness.SetInputs("800", "1100", "1000", "2");
    harness.ClickAt(harness.Child("Analisi_IMG"));
    EXPECT_EQ(Cell(window, "Longest wait"), "12.0 min");
    EXPECT_EQ(Cell(window, "Overall"), "meets the limits");
    EXPECT_EQ(Answer(window, "Durata_massima_LAB"), "Longest closure that meets the limits: 3 h");

    // The table's menu command and the key show the same one window.
    window->close();
    harness.window.findChild<QAction*>("Verifica_chiusura_ACT")->trigger();
    EXPECT_EQ(Open(), window);
    EXPECT_TRUE(window->isVisible());
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ClosureWindowTest, BadFieldIsReportedNamedAndChangesNothing)
{
    harness.ClickAt(harness.Child("Analisi_IMG"));
    TVerificaChiusura* window = Open();
    auto* wait = window->findChild<QLineEdit*>("Attesa_massima_TXT");
    wait->setText("30");
    QTest::keyClick(wait, Qt::Key_Return);
    EXPECT_EQ(Answer(window, "Capacita_minima_LAB"), "Lowest capacity that meets them: 1600 veh/h");

    window->findChild<QLineEdit*>("Corsie_TXT")->setText("0");
    wait->setText("20");
    window->findChild<QPushButton*>("Verifica_BTN")->click();
    EXPECT_EQ(harness.reports, QStringList{"Lanes: '0' is not a whole number of lanes from 1 up."});
    EXPECT_EQ(Answer(window, "Capacita_minima_LAB"), "Lowest capacity that meets them: 1600 veh/h")
        << "the wait of 20 was not taken while the lanes were wrong";
}

TEST_F(ClosureWindowTest, UseWritesTheAnswerIntoTheMainWindowAndProcesses)
{
    harness.ClickAt(harness.Child("Analisi_IMG"));
    TVerificaChiusura* window = Open();
    window->findChild<QPushButton*>("Usa_capacita_BTN")->click();
    EXPECT_EQ(harness.Edit("Capacita_TXT")->text(), "1715");
    EXPECT_EQ(harness.Column(1)[2], "570");
    EXPECT_EQ(Cell(window, "Overall"), "meets the limits");
    window->findChild<QPushButton*>("Usa_portata_BTN")->click();
    EXPECT_EQ(harness.Edit("Portata_eccezionale_TXT")->text(), "2000") << "1715 capacity allows up to 2000";
}

TEST_F(ClosureWindowTest, GuideAndCopyOutsideAField)
{
    harness.ClickAt(harness.Child("Analisi_IMG"));
    TVerificaChiusura* window = Open();
    window->findChild<QPushButton*>("Guida_15mi_BTN")->click();
    EXPECT_EQ(window->findChild<QLineEdit*>("Coda_massima_TXT")->text(), "2414") << "whole metres";
    EXPECT_EQ(Cell(window, "Long queue rule"), "exceeds");

    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->findChild<QPushButton*>("Verifica_BTN")->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->mimeData()->text();
    EXPECT_TRUE(text.contains("Overall\texceeds the limits\t")) << text.toStdString();
    // Each measure as a number with its unit apart, as the window shows it.
    const QString wait = Cell(window, "Longest wait");
    EXPECT_TRUE(text.contains("Longest wait\t" + wait.chopped(4) + "\tmin\t")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("\nLongest closure that meets the limits\t\\d+\th\t")))
        << text.toStdString();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

// Lengths in feet and miles: the fields, their units, the results and the guides follow the
// choice, the metres kept, so a switch back shows them as they were; a field the switch cannot
// read changes nothing, the units neither.
TEST_F(ClosureWindowTest, FeetAndMilesFollowTheUnitsChosen)
{
    harness.ClickAt(harness.Child("Analisi_IMG"));
    TVerificaChiusura* window = Open();
    auto* units = window->findChild<QComboBox*>("Unita_CMB");
    auto* spacing = window->findChild<QLineEdit*>("Metri_veicolo_TXT");
    auto* queue = window->findChild<QLineEdit*>("Coda_massima_TXT");
    const QString metres = Cell(window, "Queue length");
    units->setCurrentIndex(units->findText("US customary (ft, mi)"));
    EXPECT_EQ(spacing->text(), "24.61");
    EXPECT_EQ(queue->text(), "1.988");
    EXPECT_EQ(window->findChild<QLabel*>("Metri_veicolo_UNT")->text(), "[ft]");
    EXPECT_EQ(window->findChild<QLabel*>("Coda_massima_UNT")->text(), "[mi]");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(queue)->text(QAccessible::Description).left(4), "[mi]");
    EXPECT_TRUE(Cell(window, "Queue length").contains(QRegularExpression("^\\d+\\.\\d\\d mi \\(\\d+ ft\\)$")))
        << Cell(window, "Queue length").toStdString() << " was " << metres.toStdString();
    EXPECT_EQ(window->Settings().Site.MetresPerVehicle, 7.5);
    EXPECT_EQ(window->Settings().Limits.MaxQueueMetres, 3200.0);

    window->findChild<QPushButton*>("Guida_15mi_BTN")->click();
    EXPECT_EQ(queue->text(), "1.5") << "a guide in round miles";
    units->setCurrentIndex(units->findText("Metric (m)"));
    EXPECT_EQ(spacing->text(), "7.5");
    EXPECT_EQ(queue->text(), "2414.016");
    EXPECT_EQ(Cell(window, "Queue length"), metres);

    spacing->setText("x");
    units->setCurrentIndex(units->findText("US customary (ft, mi)"));
    ASSERT_EQ(harness.reports.size(), 1);
    EXPECT_TRUE(harness.reports.front().startsWith("Vehicle spacing: 'x'")) << harness.reports.front().toStdString();
    EXPECT_EQ(units->currentText(), "Metric (m)");
    EXPECT_EQ(window->Settings().Units, UnitSystem::Metric);
    EXPECT_EQ(window->findChild<QLabel*>("Metri_veicolo_UNT")->text(), "[m]");
}

TEST_F(ClosureWindowTest, ScreenReaderSeesNamedFieldsAndPressableUseButtons)
{
    harness.ClickAt(harness.Child("Analisi_IMG"));
    TVerificaChiusura* window = Open();
    QAccessibleInterface* lanes = QAccessible::queryAccessibleInterface(window->findChild<QLineEdit*>("Corsie_TXT"));
    EXPECT_EQ(lanes->text(QAccessible::Name), "Corsie in coda Lanes holding the queue");
    QAccessibleInterface* use = QAccessible::queryAccessibleInterface(window->findChild<QPushButton*>("Usa_capacita_BTN"));
    EXPECT_EQ(use->role(), QAccessible::Button);
    EXPECT_EQ(use->text(QAccessible::Name), "Use the lowest capacity");
    ASSERT_NE(use->actionInterface(), nullptr);
    // A button pressed by an assistive technology clicks after a short animation.
    use->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return harness.Edit("Capacita_TXT")->text() == "1715"; }, 5000));
}

}  // namespace
}  // namespace zorvanta
