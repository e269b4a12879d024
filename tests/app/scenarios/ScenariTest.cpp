// The scenarios window driven from the main window: Ctrl+K and the table's menu keep the last
// Process (refused before one and past eight), the table marks differences in words and colour,
// names are edited in place and name the chart's legend, one or all are removed, and the table is
// copied; with the overlay chart's zoom and Save working as in the main window.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "MainWindowHarness.h"
#include "Scenari.h"

namespace zorvanta {
namespace {

using apptest::MainWindowHarness;

class ScenariTest : public testing::Test {
protected:
    TScenari* Window()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TScenari*>(top))
                return found;
        return nullptr;
    }
    // As a user does: back in the main window, Process, Ctrl+K.
    void KeepWithDuration(const QString& duration)
    {
        QApplication::setActiveWindow(&main.window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main.window));
        main.SetInputs("800", "2000", "1000", duration);
        main.ClickAt(main.Child("Analisi_IMG"));
        QTest::keyClick(&main.window, Qt::Key_K, Qt::ControlModifier);
        // The scenarios show beside the main window, which keeps the keyboard (checked under a
        // real window manager by the smoke test).
        if (Window() != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Window()));
        }
        // What the platform does on a showing is done before the user goes on.
        QCoreApplication::processEvents();
    }
    QTableWidget* Table() { return Window()->findChild<QTableWidget*>("Scenari_TXT"); }
    int RowOf(const QString& label)
    {
        for (int row = 0; row < Table()->rowCount(); ++row)
            if (Table()->verticalHeaderItem(row)->text() == label)
                return row;
        return -1;
    }

    MainWindowHarness main{','};
};

TEST_F(ScenariTest, KeepsTheLastProcessUpToEightAndRefusesWithTheErrorBox)
{
    QTest::keyClick(&main.window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(main.reports, QStringList{"Nothing to keep as a scenario: run Process first."});
    EXPECT_EQ(Window(), nullptr) << "nothing is made before it is needed";
    main.reports.clear();

    KeepWithDuration("2");
    TScenari* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Scenari - Scenarios");
    for (int duration = 3; duration <= 9; ++duration)
        KeepWithDuration(QString::number(duration));
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    ASSERT_EQ(Table()->columnCount(), 8);
    EXPECT_EQ(Table()->horizontalHeaderItem(7)->text(), "H");

    // The table's menu command keeps the same way; a ninth is refused and nothing changes.
    main.window.findChild<QAction*>("Conserva_scenario_ACT")->trigger();
    EXPECT_EQ(main.reports, QStringList{"At most 8 scenarios are kept: remove one before keeping another."});
    EXPECT_EQ(Table()->columnCount(), 8);

    // The values as the main window writes them, a difference from A marked and shaded.
    const int endTime = RowOf("End Time");
    ASSERT_GE(endTime, 0);
    EXPECT_EQ(Table()->item(endTime, 0)->text(), "13");
    EXPECT_EQ(Table()->item(endTime, 1)->text(), QString::fromUtf8("\u2260 19"));
    EXPECT_NE(Table()->item(endTime, 1)->background(), Table()->item(endTime, 0)->background());
    EXPECT_EQ(Table()->item(endTime, 1)->data(Qt::AccessibleDescriptionRole).toString(), "Differs from A, which has 13");
    EXPECT_EQ(Table()->item(RowOf("Start Time"), 1)->text(), "1") << "the same as A: no mark";

    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    QApplication::setActiveWindow(&main.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.window));
    QTest::keyClick(&main.window, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->isVisible()) << "Ctrl+Shift+K shows the scenarios again";
}

TEST_F(ScenariTest, NamesAreEditedInPlaceAndNameTheLegend)
{
    KeepWithDuration("2");
    KeepWithDuration("3");
    QTableWidget* table = Table();
    table->item(0, 1)->setText("Three hours");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Three hours");
    const ChartView* chart = Window()->findChild<ChartView*>("Grafico_scenari");
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->SeriesCount(), 4);
    EXPECT_EQ(chart->Contents().Series[2].Title, "Three hours Uscenti");
    EXPECT_EQ(chart->Contents().Series[3].Title, "Three hours Entranti");
}

TEST_F(ScenariTest, RemovesOneOrAllAndCopiesTheTable)
{
    KeepWithDuration("2");
    KeepWithDuration("3");
    KeepWithDuration("4");
    TScenari* window = Window();
    Table()->setCurrentCell(3, 1);
    window->findChild<QPushButton*>("Rimuovi_BTN")->click();
    ASSERT_EQ(Table()->columnCount(), 2);
    EXPECT_EQ(Table()->horizontalHeaderItem(1)->text(), "C");
    EXPECT_EQ(window->findChild<ChartView*>("Grafico_scenari")->SeriesCount(), 4);

    window->findChild<QPushButton*>("Copia_BTN")->click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    const QStringList lines = copied->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 4 + 9);
    // As data: plain numbers, a differing value unmarked.
    EXPECT_EQ(lines[0], "Scenario\tUnit\tA\tC");
    EXPECT_EQ(lines[4], "Duration of the phenomenon [h]\t\t2\t4");
    EXPECT_EQ(lines[4 + 9], "Total delay\t\t12000\t48000");
    EXPECT_TRUE(copied->html().contains("<td>Scenario</td><td>Unit</td><td>A</td><td>C</td>"));

    window->findChild<QPushButton*>("Rimuovi_tutti_BTN")->click();
    EXPECT_EQ(Table()->columnCount(), 0);
    EXPECT_EQ(window->findChild<ChartView*>("Grafico_scenari")->SeriesCount(), 0);
    EXPECT_FALSE(window->findChild<QPushButton*>("Rimuovi_BTN")->isEnabled());
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    KeepWithDuration("5");
    EXPECT_EQ(Table()->horizontalHeaderItem(0)->text(), "A") << "the letters start again";
}

// Delete on the last column removes it and leaves the new last one current, so a second
// Delete removes that one too.
// The units chosen here are every window's: the closure's queue in miles, the lane closure
// check's fields with it.
TEST_F(ScenariTest, TheUnitsChosenHereAreTheLaneClosureChecks)
{
    // Kept with the lane closure check open, the scenario has its queue.
    QTest::keyClick(&main.window, Qt::Key_L, Qt::ControlModifier);
    main.ClickAt(main.Child("Analisi_IMG"));
    main.window.findChild<QAction*>("Conserva_scenario_ACT")->trigger();
    ASSERT_NE(Window(), nullptr) << main.reports.join('\n').toStdString();
    const int queue = RowOf("Closure: longest queue");
    ASSERT_GE(queue, 0);
    EXPECT_TRUE(Table()->item(queue, 0)->text().endsWith(" m")) << Table()->item(queue, 0)->text().toStdString();
    auto* units = Window()->findChild<QComboBox*>("Unita_CMB");
    units->setCurrentIndex(units->findText("US customary (ft, mi)"));
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    EXPECT_TRUE(Table()->item(queue, 0)->text().endsWith(" ft)")) << Table()->item(queue, 0)->text().toStdString();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "VerificaChiusura") {
            EXPECT_EQ(top->findChild<QComboBox*>("Unita_CMB")->currentText(), "US customary (ft, mi)");
            EXPECT_EQ(top->findChild<QLabel*>("Coda_massima_UNT")->text(), "[mi]");
        }
}

TEST_F(ScenariTest, DeleteFromTheRightKeepsTheNewLastColumnCurrent)
{
    KeepWithDuration("2");
    KeepWithDuration("3");
    KeepWithDuration("4");
    TScenari* window = Window();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Table()->setFocus();
    Table()->setCurrentCell(RowOf("End Time"), 2);
    QTest::keyClick(Table(), Qt::Key_Delete);
    ASSERT_EQ(Table()->columnCount(), 2);
    EXPECT_EQ(Table()->currentColumn(), 1) << "the new last column";
    QTest::keyClick(Table(), Qt::Key_Delete);
    ASSERT_EQ(Table()->columnCount(), 1);
    EXPECT_EQ(Table()->horizontalHeaderItem(0)->text(), "A");
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
}

TEST_F(ScenariTest, AScreenReaderHearsTheWindowTheColumnsAndEachDifference)
{
    KeepWithDuration("2");
    KeepWithDuration("3");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Window())->role(), QAccessible::Window);
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(Table())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnDescription(1), "B");
    const int endTime = RowOf("End Time");
    EXPECT_EQ(table->rowDescription(endTime), "End Time");
    QAccessibleInterface* cell = table->cellAt(endTime, 1);
    EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8("\u2260 19"));
    EXPECT_EQ(cell->text(QAccessible::Description), "Differs from A, which has 13");
    QAccessibleInterface* remove = QAccessible::queryAccessibleInterface(Window()->findChild<QPushButton*>("Rimuovi_BTN"));
    EXPECT_EQ(remove->role(), QAccessible::Button);
    EXPECT_TRUE(remove->text(QAccessible::Description).startsWith("Removes the scenario"));
}

TEST_F(ScenariTest, TheOverlayChartSavesThroughTheMainWindowsDialog)
{
    KeepWithDuration("2");
    ChartView* chart = Window()->findChild<ChartView*>("Grafico_scenari");
    QTemporaryDir folder;
    main.answers.push_back(folder.filePath("scenarios.png"));
    emit chart->SaveRequested();
    EXPECT_EQ(main.proposals, QStringList{"Scenarios"});
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    QImage saved(folder.filePath("scenarios.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), chart->size());
}

}  // namespace
}  // namespace zorvanta
