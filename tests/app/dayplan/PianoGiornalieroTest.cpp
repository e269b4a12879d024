// The day plan window driven from the main window: opened by Ctrl+D as one instance, saying
// what to do before any counts, filled by Example day, a paste, a file, or a count typed in
// place, refusing bad counts in the Error box without changing anything, sharing the lane
// closure check's site and limits, Use, Copy, the report, and what a screen reader sees.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QImage>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QFileInfo>
#include <QItemSelection>
#include <QPushButton>
#include <QTableView>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

#include "ChartView.h"
#include "ConteggiStazione.h"
#include "CountsTableModel.h"
#include "ExternalProgram.h"
#include "MainWindowHarness.h"
#include "PianoGiornaliero.h"
#include "StimaCapacita.h"
#include "StudySession.h"
#include "VerificaChiusura.h"

namespace zorvanta {
namespace {

using apptest::MainWindowHarness;

// Returns the first top-level widget of type T, or nullptr when there is none. The day plan and
// the lane closure check are both looked up this way, as top-level windows.
template <typename T>
T* TopLevel()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(top))
            return found;
    return nullptr;
}

// Fixture around one main window. The choosers it installs return whatever saveTo and openFrom
// hold at the moment of the press, so a test sets them before pressing Save, Open or Report.
// main.reports gathers the messages the windows report, so a test can count them and read them.
class DayPlanWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        main.window.SetCountsFileChoosers([this](const QString&) -> std::optional<QString> { return saveTo; },
                                          [this]() -> std::optional<QString> { return openFrom; });
        main.window.SetReportFileChooser([this](const QString&) -> std::optional<QString> { return saveTo; });
    }
    // Ctrl+D on the main window opens the day plan. The window is then looked up afresh, giving
    // nullptr if the key made none.
    TPianoGiornaliero* Open()
    {
        QTest::keyClick(&main.window, Qt::Key_D, Qt::ControlModifier);
        return TopLevel<TPianoGiornaliero>();
    }
    // Finds a child of the day plan window by object name. Call it only after Open, since it goes
    // straight through TopLevel's result.
    template <typename T>
    T* Child(const char* name)
    {
        return TopLevel<TPianoGiornaliero>()->findChild<T*>(QString::fromLatin1(name));
    }
    // Reads the results table as a label column and a value column. It returns the value of the
    // first row whose label matches, or '(no row)', so a missing row fails an equality check and
    // can itself be expected.
    QString Cell(const QString& label)
    {
        auto* table = Child<QTableWidget>("Risultati_TXT");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == label)
                return table->item(row, 1)->text();
        return "(no row)";
    }
    void Press(const char* button) { Child<QPushButton>(button)->click(); }
    /// Lets the closure map, computed on another thread, arrive.
    void Settle()
    {
        TPianoGiornaliero* window = TopLevel<TPianoGiornaliero>();
        // Waits up to 20 seconds for ComputingClosureMap to turn false. The permitted starts, the
        // closure map chart and the least-delay start's Use button are checked only after this.
        ASSERT_TRUE(QTest::qWaitFor([window] { return !window->ComputingClosureMap(); }, 20000));
    }

    MainWindowHarness main{'.'};
    QTemporaryDir folder;
    // Answer of the save and report choosers. It is empty until a test sets a path.
    std::optional<QString> saveTo;
    // Answer of the open chooser, read again on each press of Open or of station counts.
    std::optional<QString> openFrom;
};

TEST_F(DayPlanWindowTest, OneWindowSaysWhatToDoThenChecksAnExampleDay)
{
    // The window is made on first opening, so none exists before Ctrl+D.
    EXPECT_EQ(TopLevel<TPianoGiornaliero>(), nullptr) << "nothing is made before it is needed";
    TPianoGiornaliero* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Piano giornaliero - Day plan");
    EXPECT_TRUE(Child<QLabel>("Stato_LAB")->text().startsWith("No counts yet: paste a column"));
    // With no check made yet, there is no longest closure to use.
    EXPECT_FALSE(Child<QPushButton>("Usa_Durata_massima_BTN")->isEnabled());

    Press("Esempio_BTN");
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // The example day is 96 quarter-hour counts. It is checked at once, so LastCheck holds a value
    // without pressing Calculate.
    EXPECT_EQ(window->Demand().Counts.size(), 96u);
    EXPECT_EQ(Child<QLabel>("Stato_LAB")->text(), "96 counts of 15 minutes over a day.");
    ASSERT_TRUE(window->LastCheck().has_value());
    // 21:00 for 8 hours, 1500 an hour through one lane: the night carries it without a queue.
    EXPECT_EQ(Cell("Queue"), "no queue forms");
    EXPECT_EQ(Cell("Overall"), "meets the limits");
    // The closure map comes from another thread. Right after the check, the label says it is
    // computing, and the least-delay start cannot yet be used.
    EXPECT_EQ(Child<QLabel>("Inizio_migliore_LAB")->text(), "Permitted starts: computing...");
    EXPECT_FALSE(Child<QPushButton>("Usa_Inizio_migliore_BTN")->isEnabled()) << "no start to use yet";
    Settle();
    // Once the map arrives, the label gives the permitted starts for the current duration, 8:00 h
    // here.
    EXPECT_TRUE(Child<QLabel>("Inizio_migliore_LAB")->text().startsWith("A closure of 8:00 h may start at "));
    EXPECT_TRUE(Child<QPushButton>("Usa_Inizio_migliore_BTN")->isEnabled());
    // After Settle, all four charts draw at least one series.
    for (const char* chart : {"Grafico_domanda", "Grafico_curve", "Grafico_coda", "Grafico_mappa"})
        EXPECT_GT(Child<ChartView>(chart)->SeriesCount(), 0) << chart;

    // Starting at 16:00 the evening peak builds a queue that exceeds the limits.
    Child<QLineEdit>("Inizio_TXT")->setText("16:00");
    // Return in the start field runs the check, as Calculate does.
    QTest::keyClick(Child<QLineEdit>("Inizio_TXT"), Qt::Key_Return);
    EXPECT_EQ(Cell("Overall"), "exceeds the limits");
    EXPECT_TRUE(Cell("Queue").startsWith("clears at ")) << Cell("Queue").toStdString();
    EXPECT_TRUE(Child<QPushButton>("Usa_Durata_massima_BTN")->isEnabled());
    // Using the longest closure writes a duration the check passes, and the results follow at
    // once.
    Press("Usa_Durata_massima_BTN");
    EXPECT_EQ(Cell("Overall"), "meets the limits") << "the longest passing closure, used, passes";
    Settle();
    // The least-delay start becomes usable only after Settle lets the new map arrive.
    Press("Usa_Inizio_migliore_BTN");
    EXPECT_EQ(Cell("Overall"), "meets the limits");

    // The table's menu command and the key show the same one window.
    window->close();
    // Once closed, the window is shown again by the menu action, and it is the same instance
    // rather than a new one.
    main.window.findChild<QAction*>("Piano_giornaliero_ACT")->trigger();
    EXPECT_EQ(TopLevel<TPianoGiornaliero>(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DayPlanWindowTest, PastesOpensAndEditsCountsAndRefusesBadOnesChangingNothing)
{
    TPianoGiornaliero* window = Open();
    ASSERT_NE(window, nullptr);
    // A column copied from a spreadsheet: time and count, tab-separated, with its header.
    QString column = "Time\tCount\r\n";
    // The header line is skipped. Hours before 06:00 count 300 and the rest 2400, so index 7 holds
    // 2400.
    for (int hour = 0; hour < 24; ++hour)
        column += QString("%1:00\t%2\r\n").arg(hour, 2, 10, QChar('0')).arg(hour < 6 ? 300 : 2400);
    QGuiApplication::clipboard()->setText(column);
    QApplication::setActiveWindow(window);
    // Ctrl+V on the window pastes the clipboard; the window is made active so the key reaches it.
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    ASSERT_EQ(window->Demand().Counts.size(), 24u);
    EXPECT_EQ(window->Demand().Counts[7], 2400);

    // A few counts go into the intervals from the current one.
    auto* view = Child<QTableView>("Conteggi_TXT");
    // A paste shorter than the counts goes in from the current row, here rows 3 and 4.
    view->setCurrentIndex(view->model()->index(3, 1));
    QGuiApplication::clipboard()->setText("11\n12\n");
    Press("Incolla_BTN");
    EXPECT_EQ(window->Demand().Counts[3], 11);
    EXPECT_EQ(window->Demand().Counts[4], 12);

    // A count typed in place; a wrong one is refused and reported.
    EXPECT_TRUE(view->model()->setData(view->model()->index(5, 1), "450"));
    EXPECT_EQ(window->Demand().Counts[5], 450);
    EXPECT_FALSE(view->model()->setData(view->model()->index(5, 1), "-4"));
    EXPECT_EQ(window->Demand().Counts[5], 450);
    ASSERT_EQ(main.reports.size(), 1);
    EXPECT_EQ(main.reports.front(), "Count at 05:00: '-4' is not a count from 0 to 1000000 vehicles.");
    main.reports.clear();

    // A file of 23 values, and one that cannot be read, change nothing and say why.
    const std::vector<std::int32_t> before = window->Demand().Counts;
    QFile short23(folder.filePath("short.csv"));
    ASSERT_TRUE(short23.open(QIODevice::WriteOnly));
    for (int hour = 0; hour < 23; ++hour)
        short23.write("100\n");
    short23.close();
    openFrom = short23.fileName();
    // 23 hourly values are neither 24 nor 168, so the file is refused with that reason.
    Press("Apri_conteggi_BTN");
    openFrom = folder.filePath("missing.csv");
    Press("Apri_conteggi_BTN");
    // A clipboard holding only whitespace holds no counts.
    QGuiApplication::clipboard()->setText(" \n");
    Press("Incolla_BTN");
    ASSERT_EQ(main.reports.size(), 3);
    EXPECT_TRUE(main.reports[0].startsWith("23 counts cover neither a day nor a week")) << main.reports[0].toStdString();
    EXPECT_TRUE(main.reports[1].startsWith("Cannot read ")) << main.reports[1].toStdString();
    EXPECT_EQ(main.reports[2], "The clipboard holds no counts: copy a column of counts in a spreadsheet, then paste.");
    EXPECT_EQ(window->Demand().Counts, before);

    // Saved counts open again as they were.
    saveTo = folder.filePath("day.csv");
    Press("Salva_conteggi_BTN");
    // The counts are overwritten through the model, so that opening the saved file has something
    // to restore.
    window->findChild<CountsTableModel*>()->SetDemand({60, std::vector<std::int32_t>(24, 1)});
    openFrom = saveTo;
    Press("Apri_conteggi_BTN");
    EXPECT_EQ(window->Demand().Counts, before);
    // Saving and opening added no message to the three refusals.
    EXPECT_EQ(main.reports.size(), 3) << main.reports.join('\n').toStdString();
}

/// Everything the window shows of its state, to tell whether a refused change left it whole.
struct ShownState {
    std::vector<std::int32_t> Counts;
    QString Status;
    QString Overall;
    // Text of the longest passing closure label, which an accepted check would change.
    QString Longest;
    bool operator==(const ShownState&) const = default;
};

TEST_F(DayPlanWindowTest, EveryChangeWithAWrongFieldIsRefusedNamingItAndChangesNothing)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    // A snapshot of what a refused change must leave alone.
    const auto shown = [&] {
        return ShownState{window->Demand().Counts, Child<QLabel>("Stato_LAB")->text(), Cell("Overall"),
                          Child<QLabel>("Durata_massima_LAB")->text()};
    };
    // The values 500 to 595 are all distinct, so a change that went through would show in the
    // counts. The same file serves the 'a file opened' path through openFrom.
    QString day;
    for (int quarter = 0; quarter < 96; ++quarter)
        day += QString::number(500 + quarter) + "\n";
    saveTo = folder.filePath("day.csv");
    QFile file(*saveTo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(day.toUtf8());
    file.close();
    auto* view = Child<QTableView>("Conteggi_TXT");
    int waitLimit = 20;  // a new one each time, so the check reads a change

    // Every way the counts, the start, the duration or the shared site and limits can change. Each
    // one reads all five closure fields and must be refused when any of them is wrong.
    const struct {
        const char* Name;
        const char* WrittenField;  ///< the field the path writes itself, so never wrong there
        std::function<void()> Change;
    } paths[] = {
        {"a count typed in place", "", [&] { view->model()->setData(view->model()->index(4, 1), "30"); }},
        {"a whole day pasted", "", [&] {
             QGuiApplication::clipboard()->setText(day);
             Press("Incolla_BTN");
         }},
        {"a few counts pasted", "", [&] {
             view->setCurrentIndex(view->model()->index(2, 1));
             QGuiApplication::clipboard()->setText("7\n8\n");
             Press("Incolla_BTN");
         }},
        {"a file opened", "", [&] {
             openFrom = saveTo;
             Press("Apri_conteggi_BTN");
         }},
        {"Example day", "", [&] { Press("Esempio_BTN"); }},
        {"Use the longest closure", "Durata_TXT", [&] { Press("Usa_Durata_massima_BTN"); }},
        {"Use the least-delay start", "Inizio_TXT", [&] { Press("Usa_Inizio_migliore_BTN"); }},
        {"the site and limits changed in the lane closure check", "", [&] {
             Press("Limiti_BTN");
             // The wait limit rises on each pass, so the lane closure check always sees a real
             // change to pass on to the plan.
             TopLevel<TVerificaChiusura>()->findChild<QLineEdit*>("Attesa_massima_TXT")->setText(QString::number(++waitLimit));
             TopLevel<TVerificaChiusura>()->findChild<QPushButton*>("Verifica_BTN")->click();
         }},
    };
    // One wrong text for each closure field, with the prefix that its refusal message must start
    // with.
    const struct {
        const char* Field;
        const char* Text;
        const char* Named;
    } wrongFields[] = {
        {"Inizio_TXT", "25:00", "Start: "},
        {"Durata_TXT", "8 h", "Duration: "},
        {"Capacita_aperta_TXT", "lots", "Open capacity: "},
        {"Capacita_chiusura_TXT", "-1", "Closure capacity: "},
        {"Calo_capacita_TXT", "60", "Capacity drop: "},
    };
    for (const auto& path : paths) {
        for (const auto& wrong : wrongFields) {
            // The Use buttons write the duration or the start themselves, which would replace the
            // wrong text. Those pairs are therefore not tried.
            if (QString::fromLatin1(path.WrittenField) == QString::fromLatin1(wrong.Field))
                continue;
            // Any map still computing from the last accepted change finishes first, so it cannot
            // alter the snapshot taken next.
            Settle();
            SCOPED_TRACE(std::string(path.Name) + " with " + wrong.Field + " '" + wrong.Text + "'");
            auto* field = Child<QLineEdit>(wrong.Field);
            const QString good = field->text();
            const ShownState before = shown();
            field->setText(QString::fromLatin1(wrong.Text));
            path.Change();
            // Exactly one message, naming the wrong field, is the whole of a refusal.
            ASSERT_EQ(main.reports.size(), 1) << main.reports.join('\n').toStdString();
            EXPECT_TRUE(main.reports.front().startsWith(QString::fromLatin1(wrong.Named)))
                << main.reports.front().toStdString();
            EXPECT_TRUE(shown() == before) << "nothing changed";
            EXPECT_EQ(field->text(), wrong.Text) << "the user's text stays for mending";
            main.reports.clear();
            // The good text goes back so that the next pair starts from a readable form.
            field->setText(good);
        }
    }
}

TEST_F(DayPlanWindowTest, ACountsChangeTheNewStartRefusesLeavesTheOldCountsWhole)
{
    TPianoGiornaliero* window = Open();
    QString week;
    // Hours 0 to 5 of each day count 300 and the rest 1200. The 168 hourly counts make a week.
    for (int hour = 0; hour < 168; ++hour)
        week += QString::number(hour % 24 < 6 ? 300 : 1200) + "\n";
    QGuiApplication::clipboard()->setText(week);
    Press("Incolla_BTN");
    // A start on the fifth day needs a week of counts, which it has here.
    Child<QLineEdit>("Inizio_TXT")->setText("Fri 07:00");
    QTest::keyClick(Child<QLineEdit>("Inizio_TXT"), Qt::Key_Return);
    ASSERT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    const QString status = Child<QLabel>("Stato_LAB")->text();
    EXPECT_EQ(status, "168 counts of 60 minutes over a week.");

    // A day cannot hold a start on its fifth day: refused whole, the week stays everywhere.
    QGuiApplication::clipboard()->setText("100\n100\n100\n100\n100\n100\n100\n100\n100\n100\n100\n100\n"
                                          "100\n100\n100\n100\n100\n100\n100\n100\n100\n100\n100\n100\n");
    // 24 counts make a day, which cannot hold the Fri start. The whole paste is refused, and the
    // message quotes the start as it was typed.
    Press("Incolla_BTN");
    ASSERT_EQ(main.reports.size(), 1);
    EXPECT_EQ(main.reports.front(), "Start: 'Fri 07:00' is not within a day's counts (00:00 to 23:59)") << "as typed";
    EXPECT_EQ(window->Demand().Counts.size(), 168u);
    // The table's model keeps the week too, not only Demand.
    EXPECT_EQ(Child<QTableView>("Conteggi_TXT")->model()->rowCount(), 168);
    EXPECT_EQ(Child<QLabel>("Stato_LAB")->text(), status);
    saveTo = folder.filePath("week.csv");
    Press("Salva_conteggi_BTN");
    QFile saved(*saveTo);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file proves what was kept: 169 newlines are one header line plus 168 counts.
    EXPECT_EQ(saved.readAll().count('\n'), 169) << "a header and the week";
}

TEST_F(DayPlanWindowTest, APartialPasteSaysWhichIntervalsItFilled)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    const std::int32_t lastBefore = window->Demand().Counts.back();
    QString counts;
    // 95 counts from row 0 fill rows 0 to 94. Row 94 is 94 × 15 = 1410 minutes, 23:30, so the last
    // row is untouched.
    for (int row = 0; row < 95; ++row)
        counts += "7\n";
    QGuiApplication::clipboard()->setText(counts);
    auto* view = Child<QTableView>("Conteggi_TXT");
    view->setCurrentIndex(view->model()->index(0, 1));
    Press("Incolla_BTN");
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // The status gives the clock times of the first and last intervals the paste filled.
    EXPECT_EQ(Child<QLabel>("Stato_LAB")->text(), "96 counts of 15 minutes over a day. 95 counts pasted into 00:00 to 23:30.");
    EXPECT_EQ(window->Demand().Counts[94], 7);
    EXPECT_EQ(window->Demand().Counts.back(), lastBefore);

    // Ending exactly at the last interval is a paste too; one more runs past it and is refused.
    view->setCurrentIndex(view->model()->index(94, 1));
    QGuiApplication::clipboard()->setText("8\n9\n");
    Press("Incolla_BTN");
    EXPECT_EQ(Child<QLabel>("Stato_LAB")->text(), "96 counts of 15 minutes over a day. 2 counts pasted into 23:30 to 23:45.");
    EXPECT_EQ(window->Demand().Counts.back(), 9);
    QGuiApplication::clipboard()->setText("1\n2\n3\n");
    Press("Incolla_BTN");
    ASSERT_EQ(main.reports.size(), 1);
    // The refused paste leaves the last count at 9.
    EXPECT_EQ(window->Demand().Counts.back(), 9);
}

TEST_F(DayPlanWindowTest, CountsOfTwoDirectionsTakeTheColumnChosen)
{
    TPianoGiornaliero* window = Open();
    QStringList offered;
    std::optional<qsizetype> answer;
    // The column chooser records the choices it is offered and returns answer. While answer is
    // empty, the paste is cancelled.
    window->SetColumnChooser([&](const QStringList& choices) {
        offered = choices;
        return answer;
    });
    // A counter's export from 7 AM, out of midnight's order, two directions.
    QString counts = "Start Time,NB,SB\n";
    for (int i = 0; i < 24; ++i) {
        const int hour = (7 + i) % 24;
        // A 12-hour clock: hours 0 and 12 print as 12, with AM before noon. NB carries the hour
        // itself and SB carries 10, so their sum is 17 at 07:00 and 10 at midnight, once sorted
        // into midnight's order.
        counts += QStringLiteral("%1:00 %2,%3,10\n").arg(hour % 12 == 0 ? 12 : hour % 12).arg(hour < 12 ? "AM" : "PM").arg(hour);
    }
    QGuiApplication::clipboard()->setText(counts);
    Press("Incolla_BTN");
    // Two direction columns offer each column alone and their sum.
    EXPECT_EQ(offered, QStringList({"NB", "SB", "NB + SB"}));
    EXPECT_TRUE(window->Demand().Counts.empty()) << "Cancel takes nothing";
    // Index 2 picks the sum.
    answer = 2;
    Press("Incolla_BTN");
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    ASSERT_EQ(window->Demand().Counts.size(), 24u);
    EXPECT_EQ(window->Demand().Counts[7], 17) << "07:00 is the count of 07:00, both directions";
    EXPECT_EQ(window->Demand().Counts[0], 10);
    // The paste is one undo step, back to no counts at all.
    window->UndoStack().undo();
    EXPECT_TRUE(window->Demand().Counts.empty());
}

TEST_F(DayPlanWindowTest, AStationsDesignDayAndTheClosureOnEachCountedDay)
{
    TPianoGiornaliero* window = Open();
    // Station 17 northbound, Tue 1 to Thu 3 March 2016, hourly; the Thursday evening is heavy.
    // Southbound and a Saturday are left out by the choice below.
    QString text = "station,direction,date,time,count\n";
    // The fourth date is a Saturday, which the Mon-Thu choice below leaves out.
    const char* dates[] = {"2016-03-01", "2016-03-02", "2016-03-03", "2016-03-05"};
    for (int day = 0; day < 4; ++day)
        for (int hour = 0; hour < 24; ++hour) {
            // The three weekdays count 800, 810 and 820 in turn, except Thursday from 20:00, which
            // counts 2600. Southbound always counts 5.
            const int count = day == 2 && hour >= 20 ? 2600 : 800 + day * 10;
            text += QStringLiteral("17,N,%1,%2:00,%3\n17,S,%1,%2:00,5\n").arg(dates[day]).arg(hour).arg(count);
        }
    QFile file(folder.filePath("station.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    openFrom = file.fileName();
    QStringList offered;
    // The chooser receives the station form, sets it up and returns true to take its design day.
    // What a screen reader finds is checked inside it, while the form is at hand.
    window->SetStationChooser([&offered](TConteggiStazione& form) -> bool {
        // What a screen reader finds: a named dialog, every control named, the commands pressable.
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(&form)->role();
        EXPECT_TRUE(role == QAccessible::Dialog || role == QAccessible::Window) << role;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name),
                  "Conteggi di stazione - Station counts");
        const struct {
            const char* Name;
            const char* Spoken;
        } controls[] = {{"Date_escluse_TXT", "Dates to skip"}, {"Percentile_SPN", "Percentile"},
                        {"Mese_1_CHK", "Jan"},                 {"Giorno_1_CHK", "Mon"},
                        {"Limitati_CHK", "Skip days with a restriction code"}};
        for (const auto& control : controls) {
            QWidget* widget = form.findChild<QWidget*>(control.Name);
            if (widget == nullptr) {
                ADD_FAILURE() << control.Name;
                continue;
            }
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).startsWith(control.Spoken))
                << control.Name << ": " << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
        }
        // A list speaks its value; its caption reaches the reader as its label.
        for (const auto& [label, list] : {std::pair{"Stazione_LAB", "Stazione_CMB"}, std::pair{"Giorni_LAB", "Tipo_giorno_CMB"},
                                          std::pair{"Progetto_LAB", "Progetto_CMB"}})
            EXPECT_EQ(form.findChild<QLabel*>(label)->buddy(), form.findChild<QComboBox*>(list)) << list;
        for (const char* name : {"Usa_BTN", "Annulla_BTN"}) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form.findChild<QPushButton*>(name));
            EXPECT_EQ(button->role(), QAccessible::Button) << name;
            EXPECT_TRUE(button->actionInterface() != nullptr &&
                        button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) << name;
            EXPECT_FALSE(button->text(QAccessible::Description).isEmpty()) << name;
        }
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(form.findChild<QLabel*>("Esito_LAB"))->text(QAccessible::Name).isEmpty())
            << "what the choice makes is read out";
        auto* station = form.findChild<QComboBox*>("Stazione_CMB");
        for (int i = 0; i < station->count(); ++i)
            offered << station->itemText(i);
        // With Mon-Thu chosen and the 50th percentile, each interval's design count is the median
        // of the three weekdays counted.
        form.findChild<QComboBox*>("Tipo_giorno_CMB")->setCurrentIndex(0);  // Mon-Thu
        form.findChild<QComboBox*>("Progetto_CMB")->setCurrentIndex(1);
        form.findChild<QSpinBox*>("Percentile_SPN")->setValue(50);
        EXPECT_EQ(form.findChild<QLabel*>("Esito_LAB")->text(),
                  "Station 17 N: the 50th percentile of 3 Mon-Thu days, Mar 2016");
        // '2016-03-3' is not read as a date to skip, so Use stays disabled until the text is
        // cleared.
        form.findChild<QPlainTextEdit*>("Date_escluse_TXT")->setPlainText("2016-03-3");
        EXPECT_FALSE(form.findChild<QPushButton*>("Usa_BTN")->isEnabled()) << "a date to skip that is none";
        form.findChild<QPlainTextEdit*>("Date_escluse_TXT")->setPlainText("");
        // No month ticked makes no design day: said in words, and nothing to use.
        form.findChild<QCheckBox*>("Mese_3_CHK")->setChecked(false);
        EXPECT_TRUE(form.findChild<QLabel*>("Esito_LAB")->text().startsWith("No design day: none of the"));
        EXPECT_FALSE(form.findChild<QPushButton*>("Usa_BTN")->isEnabled());
        form.findChild<QCheckBox*>("Mese_3_CHK")->setChecked(true);
        EXPECT_TRUE(form.findChild<QPushButton*>("Usa_BTN")->isEnabled());
        return true;
    });
    Press("Conteggi_stazione_BTN");
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // Each station and direction pair in the file is offered.
    EXPECT_EQ(offered, QStringList({"17 N", "17 S"}));
    ASSERT_EQ(window->Demand().Counts.size(), 24u);
    EXPECT_EQ(window->Demand().Counts[10], 810) << "the median of 800, 810 and 820";
    EXPECT_EQ(window->Demand().Counts[21], 810) << "one heavy evening does not make the median";
    EXPECT_TRUE(Child<QLabel>("Stato_LAB")->text().contains("Station 17 N: the 50th percentile of 3 Mon-Thu days"));
    // The closure is also checked on each counted day. Thursday's heavy evening fails, and the
    // other two days pass.
    EXPECT_EQ(Cell("Counted days"), "The closure passes on 2 of 3 counted days");
    EXPECT_TRUE(Cell("Fails on 2016-03-03").startsWith("queue ")) << Cell("Fails on 2016-03-03").toStdString();
    EXPECT_EQ(window->CountsSource(), "Station 17 N: the 50th percentile of 3 Mon-Thu days, Mar 2016");
    const ChartContents& demand = Child<ChartView>("Grafico_domanda")->Contents();
    // Each of the three counted days is drawn as its own series, in one shared colour.
    EXPECT_EQ(std::count_if(demand.Series.begin(), demand.Series.end(),
                            [](const ChartSeries& series) { return series.Color == 0xFFA8A8A8; }),
              3) << "every counted day drawn beneath the design day";

    // A count changed by hand is no longer the station's design day; Undo makes it so again.
    auto* view = Child<QTableView>("Conteggi_TXT");
    // A hand change drops the station as the source of the counts, and the counted-days rows go
    // with it. Undo brings both back.
    view->model()->setData(view->model()->index(3, 1), 900);
    EXPECT_TRUE(window->CountsSource().isEmpty());
    EXPECT_EQ(Cell("Counted days"), "(no row)");
    window->UndoStack().undo();
    EXPECT_FALSE(window->CountsSource().isEmpty());
    EXPECT_EQ(Cell("Counted days"), "The closure passes on 2 of 3 counted days");

    // A malformed file is named with its line, and nothing changes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("station,direction,date,time,count\n17,N,2016-02-30,07:00,5\n");
    file.close();
    Press("Conteggi_stazione_BTN");
    ASSERT_EQ(main.reports.size(), 1);
    EXPECT_TRUE(main.reports.front().startsWith("station.csv, line 2: no such date")) << main.reports.front().toStdString();
    EXPECT_FALSE(window->CountsSource().isEmpty());
}

TEST_F(DayPlanWindowTest, TheClosureMapOfTheLatestPlanArrivesWhole)
{
    Open();
    QString week;
    // 2016 values repeat every 288, seven times over. The first 72 of each repeat count 20 and the
    // rest 150.
    for (int quarter = 0; quarter < 2016; ++quarter)
        week += QString::number(quarter % 288 < 72 ? 20 : 150) + "\n";
    QGuiApplication::clipboard()->setText(week);
    Press("Incolla_BTN");
    ASSERT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // Two plans in a row: the first one's map, stopped or late, never shows.
    Child<QLineEdit>("Durata_TXT")->setText("2:00");
    // Two checks in a row: the second starts before the first one's map can arrive, and only the
    // last plan's map may show.
    Press("Calcola_BTN");
    Child<QLineEdit>("Durata_TXT")->setText("3:00");
    Press("Calcola_BTN");
    EXPECT_EQ(Child<QLabel>("Inizio_migliore_LAB")->text(), "Permitted starts: computing...");
    EXPECT_EQ(Child<ChartView>("Grafico_mappa")->SeriesCount(), 0) << "no map of an older plan";
    Settle();
    EXPECT_TRUE(Child<QLabel>("Inizio_migliore_LAB")->text().startsWith("A closure of 3:00 h ")) 
        << Child<QLabel>("Inizio_migliore_LAB")->text().toStdString();
    EXPECT_GT(Child<ChartView>("Grafico_mappa")->SeriesCount(), 0);

    // Copy right after a change waits for the map rather than copy half a plan.
    Child<QLineEdit>("Durata_TXT")->setText("1:00");
    // Copy pressed while the 1:00 map is computing waits for it, so the copy carries that plan's
    // permitted starts.
    Press("Calcola_BTN");
    Press("Copia_BTN");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Permitted starts\tA closure of 1:00 h "))
        << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(DayPlanWindowTest, PastesReplaceAnotherIntervalAndUseWritesTheDayOfAWeek)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    ASSERT_EQ(window->Demand().IntervalMinutes, 15);
    // A whole day of hours over the example's quarter-hours replaces them.
    QString hours;
    for (int hour = 0; hour < 24; ++hour)
        hours += QString::number(500 + hour) + "\n";
    QGuiApplication::clipboard()->setText(hours);
    auto* view = Child<QTableView>("Conteggi_TXT");
    // A whole day pasted, even from row 40, replaces all the counts. Its 60-minute interval
    // replaces the example's 15.
    view->setCurrentIndex(view->model()->index(40, 1));
    Press("Incolla_BTN");
    EXPECT_EQ(window->Demand().IntervalMinutes, 60);
    ASSERT_EQ(window->Demand().Counts.size(), 24u);
    // The last hour holds 500 + 23 = 523.
    EXPECT_EQ(window->Demand().Counts[23], 523);

    // A week whose only quiet night is the third: its least-delay start is on day 3.
    QString week = "Time,Count\n";
    // Every hour counts 2000, except 02:00 to 05:59 on day 3, which count 100.
    for (int day = 0; day < 7; ++day)
        for (int hour = 0; hour < 24; ++hour)
            week += QStringLiteral("Day %1 %2:00,%3\n").arg(day + 1).arg(hour).arg(day == 2 && hour >= 2 && hour < 6 ? 100 : 2000);
    QGuiApplication::clipboard()->setText(week);
    Press("Incolla_BTN");
    ASSERT_EQ(window->Demand().Counts.size(), 168u);
    Child<QLineEdit>("Durata_TXT")->setText("3:00");
    Press("Calcola_BTN");
    Settle();
    Press("Usa_Inizio_migliore_BTN");
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // Day 3 shows as Wed, the first day being Mon. A 3-hour closure from 02:00 lies wholly in the
    // quiet hours, so no queue forms.
    EXPECT_EQ(Child<QLineEdit>("Inizio_TXT")->text(), "Wed 02:00");
    EXPECT_EQ(window->LastCheck()->LongestQueueVehicles, 0.0);
}

// On a 1280 x 1024 screen the main window's fields end near x = 490: the day plan fits in the
// rest, its charts scrolling, and every chart keeps a readable size to scroll to.
TEST_F(DayPlanWindowTest, NarrowsToFitASmallScreenBesideTheMainWindowsFields)
{
    TPianoGiornaliero* window = Open();
    // 1280 less the fields' 490 leaves 790 pixels, and the window's minimum must fit within that.
    EXPECT_LE(window->minimumSizeHint().width(), 760) << "beside the fields of a 1280-pixel screen";
    EXPECT_LE(window->minimumSizeHint().height(), 900);
    // At its minimum size, each chart still keeps at least 300 × 220. The chart area scrolls
    // instead of shrinking them further.
    window->resize(window->minimumSizeHint());
    QApplication::processEvents();
    for (const char* name : {"Grafico_domanda", "Grafico_curve", "Grafico_coda", "Grafico_mappa"}) {
        EXPECT_GE(Child<QWidget>(name)->width(), 300) << name;
        EXPECT_GE(Child<QWidget>(name)->height(), 220) << name;
    }
    EXPECT_TRUE(Child<QScrollArea>("Grafici_SCR")->horizontalScrollBar()->isVisible()) << "the charts scroll";
}

TEST_F(DayPlanWindowTest, TheFormStaysPutWhateverTheTextsAroundIt)
{
    TPianoGiornaliero* window = Open();
    // Window-relative tops of two fields and two buttons, read after pending layout events are
    // processed.
    const auto places = [this] {
        QApplication::processEvents();
        QList<int> tops;
        for (const char* name : {"Inizio_TXT", "Calo_capacita_TXT", "Calcola_BTN", "Copia_BTN"})
            tops << Child<QWidget>(name)->mapTo(TopLevel<TPianoGiornaliero>(), QPoint(0, 0)).y();
        return tops;
    };
    const QList<int> empty = places();
    Press("Esempio_BTN");
    Settle();
    EXPECT_EQ(places(), empty) << "the status grew";
    // A long note from the estimate.
    Child<QLabel>("Stima_LAB")->setText(QString(400, 'x').replace(QRegularExpression("(x{9})"), "\\1 "));
    EXPECT_EQ(places(), empty) << "a long note below the fields moved the buttons";
    // The tooltip carries the status's whole text.
    EXPECT_TRUE(Child<QLabel>("Stato_LAB")->toolTip().startsWith("96 counts")) << "the whole text in the tooltip";
    (void)window;
}

TEST_F(DayPlanWindowTest, KeysOfTheWindow)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Escape hides the window from whichever control has focus, so it is shown and activated again
    // before each try.
    for (const char* focus : {"Durata_TXT", "Conteggi_TXT", "Risultati_TXT", "Grafico_domanda", "Calcola_BTN"}) {
        window->show();
        QApplication::setActiveWindow(window);
        QWidget* widget = window->findChild<QWidget*>(focus);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "Escape in " << focus << " hides the day plan";
    }
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Ctrl+C in the counts table copies the counts selected there, as lines that paste back.
    auto* view = Child<QTableView>("Conteggi_TXT");
    view->setFocus();
    // Rows 28 and 29 of quarter-hours are 07:00 and 07:15 (28 × 15 = 420 minutes). Both columns
    // selected copy as tab-separated lines, each ending in a newline.
    view->selectionModel()->select(QItemSelection(view->model()->index(28, 0), view->model()->index(29, 1)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("07:00\t%1\n07:15\t%2\n").arg(window->Demand().Counts[28]).arg(window->Demand().Counts[29]));
    // Elsewhere it copies the results.
    Child<QLineEdit>("Durata_TXT")->setFocus();
    Child<QTableWidget>("Risultati_TXT")->setFocus();
    QTest::keyClick(Child<QTableWidget>("Risultati_TXT"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\nStart\t")) << QGuiApplication::clipboard()->text().toStdString();

    // Tab leaves a table for the next control.
    for (const char* table : {"Conteggi_TXT", "Risultati_TXT"}) {
        QWidget* widget = window->findChild<QWidget*>(table);
        widget->setFocus();
        // Tab must move focus out of the table rather than between its cells.
        QTest::keyClick(widget, Qt::Key_Tab);
        EXPECT_FALSE(widget->hasFocus()) << table;
    }

    // Ctrl+P prints the report page; printed to a PDF here.
    const QAction* print = window->findChild<QAction*>("Stampa_ACT");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    // PrintTo draws the report page on any printer. A PDF of more than 1000 bytes shows that
    // something was drawn.
    window->PrintTo(printer);
    EXPECT_GT(QFileInfo(folder.filePath("printed.pdf")).size(), 1000);
}

TEST_F(DayPlanWindowTest, ARefusedCheckLeavesTheClosureShownAsItWas)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    Settle();
    Child<QLineEdit>("Durata_TXT")->setText("9:99");
    Press("Calcola_BTN");
    ASSERT_EQ(main.reports.size(), 1);
    // The refusal names the duration and quotes the text as typed.
    EXPECT_TRUE(main.reports.front().startsWith("Duration: '9:99'")) << main.reports.front().toStdString();
    // Copy and the report keep the closure checked last, not the refused text.
    Press("Copia_BTN");
    // The copy carries the duration last checked, 8:00 with its unit h:mm, and not the refused
    // text.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Duration\t8:00\th:mm"))
        << QGuiApplication::clipboard()->text().toStdString();
    bool reportKept = false;
    // The report keeps that same duration, shown with its unit as 8:00 h.
    for (const ReportTable& table : window->Report().Tables)
        for (const ResultRow& row : table.Rows)
            reportKept = reportKept || (row.Label == "Duration" && row.Value == "8:00 h");
    EXPECT_TRUE(reportKept);
    // A closure of no time closes nothing: it is not said to start at every time.
    Child<QLineEdit>("Durata_TXT")->setText("0:00");
    Press("Calcola_BTN");
    // A zero duration still gets its map result, but the result says the closure closes nothing.
    Settle();
    EXPECT_TRUE(Child<QLabel>("Inizio_migliore_LAB")->text().startsWith("A closure of 0:00 h closes nothing"))
        << Child<QLabel>("Inizio_migliore_LAB")->text().toStdString();
    Child<QLineEdit>("Durata_TXT")->setText("8:00");
    Press("Calcola_BTN");
    // 9:99 is typed but never checked. Use writes the longest closure of the 8:00 check shown and
    // checks it. That check succeeds, so no second message comes.
    Child<QLineEdit>("Durata_TXT")->setText("9:99");
    // Use the longest closure writes the longest of the closure shown, and checks it.
    Press("Usa_Durata_massima_BTN");
    EXPECT_NE(Child<QLineEdit>("Durata_TXT")->text(), "9:99");
    EXPECT_EQ(main.reports.size(), 1) << main.reports.join('\n').toStdString();
}

TEST_F(DayPlanWindowTest, UndoAndRedoTakeEachChangeOfCountsAndFieldsBackAndForth)
{
    TPianoGiornaliero* window = Open();
    QApplication::setActiveWindow(window);
    const auto key = [window](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(window, key, modifiers);
    };
    // Ctrl+Z undoes and Ctrl+Shift+Z redoes, both sent to the active window.
    const auto undo = [&] { key(Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [&] { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };
    auto* view = Child<QTableView>("Conteggi_TXT");
    auto* duration = Child<QLineEdit>("Durata_TXT");

    Press("Esempio_BTN");
    const std::vector<std::int32_t> example = window->Demand().Counts;
    view->model()->setData(view->model()->index(4, 1), "33");
    duration->setText("3:00");
    QTest::keyClick(duration, Qt::Key_Return);
    Settle();
    Press("Usa_Inizio_migliore_BTN");
    const QString bestStart = Child<QLineEdit>("Inizio_TXT")->text();
    ASSERT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // Four steps: Example day, one count, the duration checked by Return, and Use of the
    // least-delay start.
    EXPECT_EQ(window->UndoStack().count(), 4) << "Example day, a count, the duration, Use";

    // Back, one change at a time, with the results of each state.
    view->setFocus();
    // Even with focus in the counts table, Ctrl+Z steps the window's undo stack. The first undo
    // takes back Use.
    undo();
    // Undoing Use restores the example's start, 21:00.
    EXPECT_EQ(Child<QLineEdit>("Inizio_TXT")->text(), "21:00");
    EXPECT_EQ(duration->text(), "3:00");
    undo();
    EXPECT_EQ(duration->text(), "8:00");
    EXPECT_EQ(window->Demand().Counts[4], 33);
    // The check is redone for each restored state. It equals CheckDayClosure of the counts with
    // the fields shown (21:00 is minute 1260, 8:00 is 480 minutes) and the given site and limits.
    EXPECT_EQ(window->LastCheck()->LongestQueueVehicles, CheckDayClosure(window->Demand(), {1260, 480, 3600, 1500, 0.134},
                                                                      {2, 7.5}, {3200, 20, 0, 0}).LongestQueueVehicles);
    undo();
    EXPECT_EQ(window->Demand().Counts, example);
    undo();
    EXPECT_TRUE(window->Demand().Counts.empty()) << "before Example day";
    EXPECT_FALSE(window->LastCheck().has_value());
    EXPECT_TRUE(Child<QLabel>("Stato_LAB")->text().startsWith("No counts yet"));

    // And forward again, to where it was.
    for (int step = 0; step < 4; ++step)
        redo();
    EXPECT_EQ(window->Demand().Counts[4], 33);
    EXPECT_EQ(duration->text(), "3:00");
    EXPECT_EQ(Child<QLineEdit>("Inizio_TXT")->text(), bestStart);
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();

    // A refused change leaves nothing to undo; a new change drops what could be redone.
    undo();
    duration->setText("x");
    Press("Calcola_BTN");
    main.reports.clear();
    EXPECT_EQ(window->UndoStack().index(), 3);
    duration->setText("2:00");
    Press("Calcola_BTN");
    EXPECT_EQ(window->UndoStack().count(), 4);
    EXPECT_FALSE(window->UndoStack().canRedo());
}

// Worked by hand: 23:00 to 01:00 through 1000 an hour, a standing queue leaving at 800 (20 %
// drop). 1200 arrive in the last hour of the day: the queue grows by 400; 900 in the first of the
// next: by 100 more, to 500 at 01:00. Then 1600 leave against 600 arriving: gone at 01:30. The
// vehicle arriving at 00:26:40 (the 1600th) leaves at 01:00, after 33.3 minutes; the delay is
// 200 + 450 + 125 = 775 vehicle-hours; 500 vehicles in one lane of 7.5 m are 3750 m.
TEST_F(DayPlanWindowTest, AClosureWorkedByHandFromAPastedSpreadsheetColumn)
{
    TPianoGiornaliero* window = Open();
    // As a spreadsheet copies a column with its header: tab-separated, CRLF.
    QString column = "Ora\tVeicoli\r\n";
    // 23:00 counts 1200, midnight 900 and every other hour 600, as the worked example above uses.
    for (int hour = 0; hour < 24; ++hour)
        column += QString("%1:00\t%2\r\n").arg(hour, 2, 10, QChar('0')).arg(hour == 23 ? 1200 : hour == 0 ? 900 : 600);
    QGuiApplication::clipboard()->setText(column);
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(window->Demand().Counts.size(), 24u);
    Press("Limiti_BTN");
    auto* check = TopLevel<TVerificaChiusura>();
    // One lane holds the queue, set in the lane closure check. With its 7.5 m per vehicle, 500
    // vehicles make 3750 m.
    check->findChild<QLineEdit*>("Corsie_TXT")->setText("1");
    check->findChild<QPushButton*>("Verifica_BTN")->click();
    // A closure capacity of 1000 with a 20 % drop lets 800 an hour leave a standing queue. Open
    // capacity 2000 less 20 % lets 1600 leave once the closure ends.
    const std::pair<const char*, const char*> fields[] = {{"Inizio_TXT", "23:00"}, {"Durata_TXT", "2:00"},
                                                          {"Capacita_aperta_TXT", "2000"},
                                                          {"Capacita_chiusura_TXT", "1000"}, {"Calo_capacita_TXT", "20"}};
    for (const auto& [field, text] : fields)
        Child<QLineEdit>(field)->setText(text);
    Press("Calcola_BTN");
    ASSERT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    EXPECT_EQ(Cell("Queue"), "clears at 01:30 +1 day");
    EXPECT_EQ(Cell("Longest queue"), "500 vehicles");
    EXPECT_EQ(Cell("Queue length"), "3750 m");
    EXPECT_EQ(Cell("Longest wait"), "33.3 min");
    EXPECT_EQ(Cell("Total delay"), "775.0 veh-h");
    // The exact wait is 100/3 minutes; the cell rounds it to one decimal.
    EXPECT_NEAR(window->LastCheck()->LongestWaitMinutes, 100.0 / 3.0, 1e-9);
}

TEST_F(DayPlanWindowTest, SharesTheLaneClosureChecksSiteAndLimits)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    Child<QLineEdit>("Inizio_TXT")->setText("16:00");
    Child<QLineEdit>("Durata_TXT")->setText("3:00");
    // 16:00 for 3 hours builds a queue beyond the default limits, among them the 3200 m queue
    // length.
    Press("Calcola_BTN");
    EXPECT_EQ(Cell("Overall"), "exceeds the limits");
    EXPECT_TRUE(Child<QLabel>("Sito_LAB")->text().contains("queue at most 3200 m"));

    // Loosened in the check, the plan follows at once.
    Press("Limiti_BTN");
    auto* check = TopLevel<TVerificaChiusura>();
    ASSERT_NE(check, nullptr);
    // Empty limit fields mean no limit. Verify passes them to the plan, which checks again at
    // once.
    check->findChild<QLineEdit*>("Coda_massima_TXT")->setText("");
    check->findChild<QLineEdit*>("Attesa_massima_TXT")->setText("");
    check->findChild<QPushButton*>("Verifica_BTN")->click();
    EXPECT_EQ(Cell("Overall"), "meets the limits");
    EXPECT_TRUE(Child<QLabel>("Sito_LAB")->text().contains("no queue length limit"));
    EXPECT_EQ(window->LastCheck()->Passes, true);
}

// The units chosen here are the lane closure check's: the plan's lengths, its queue chart, its
// copy and the check all follow, and a switch back shows the metres as they were.
TEST_F(DayPlanWindowTest, FeetAndMilesChosenHereAreTheLaneClosureChecks)
{
    Open();
    Press("Esempio_BTN");
    // A closure capacity of 1200 builds a queue, so a length shows in metres.
    Child<QLineEdit>("Capacita_chiusura_TXT")->setText("1200");
    Press("Calcola_BTN");
    Settle();
    const QString metres = Cell("Queue length");
    ASSERT_TRUE(metres.endsWith(" m")) << metres.toStdString();
    auto* units = Child<QComboBox>("Unita_CMB");
    units->setCurrentIndex(units->findText("US customary (ft, mi)"));
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // In US units a length reads as miles to two decimals, with whole feet in brackets. The site's
    // 7.5 m and 3200 m become 24.61 ft and 1.988 mi.
    EXPECT_TRUE(Cell("Queue length").contains(QRegularExpression("^\\d+\\.\\d\\d mi \\(\\d+ ft\\)$")))
        << Cell("Queue length").toStdString();
    EXPECT_TRUE(Child<QLabel>("Sito_LAB")->text().contains("24.61 ft per vehicle, queue at most 1.988 mi"))
        << Child<QLabel>("Sito_LAB")->text().toStdString();
    EXPECT_EQ(Child<ChartView>("Grafico_coda")->Contents().YLabel, "Piedi - Feet");
    Press("Copia_BTN");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QRegularExpression("\nQueue length\\t\\d+\\.\\d\\d\\tmi\\t")))
        << QGuiApplication::clipboard()->text().toStdString();
    // The capacity estimate's clearance follows too, the study keeping it in feet.
    Press("Stima_BTN");
    auto* estimate = TopLevel<TPianoGiornaliero>()->findChild<TStimaCapacita*>();
    ASSERT_NE(estimate, nullptr);
    EXPECT_TRUE(estimate->findChild<QLabel*>("Franco_UNT")->text().startsWith("[ft]"));
    EXPECT_EQ(estimate->findChild<QLineEdit*>("Franco_TXT")->accessibleDescription(), "[ft]");
    estimate->findChild<QPushButton*>("Annulla_BTN")->click();

    Press("Limiti_BTN");
    auto* check = TopLevel<TVerificaChiusura>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->findChild<QComboBox*>("Unita_CMB")->currentText(), "US customary (ft, mi)");
    EXPECT_EQ(check->findChild<QLineEdit*>("Coda_massima_TXT")->text(), "1.988");
    units->setCurrentIndex(units->findText("Metric (m)"));
    // Switched back to metric, the limit reads 3200 again, and the plan's queue length matches its
    // first metric text.
    EXPECT_EQ(check->findChild<QLineEdit*>("Coda_massima_TXT")->text(), "3200");
    EXPECT_EQ(Cell("Queue length"), metres);
    EXPECT_EQ(Child<ChartView>("Grafico_coda")->Contents().YLabel, "Metri");
}

// The units are every window's or none's: a field of the plan that cannot be read refuses a
// change of them, whichever window it was chosen in, and nothing changes anywhere.
TEST_F(DayPlanWindowTest, AWrongFieldOfThePlanRefusesAChangeOfUnitsEverywhere)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    Settle();
    const QString site = Child<QLabel>("Sito_LAB")->text();
    Child<QLineEdit>("Durata_TXT")->setText("9:99");
    auto* units = Child<QComboBox>("Unita_CMB");
    // The unreadable duration refuses the change: one message, the selector back on metric, and
    // neither the site text nor the study's units changed.
    units->setCurrentIndex(units->findText("US customary (ft, mi)"));
    ASSERT_EQ(main.reports.size(), 1);
    EXPECT_TRUE(main.reports.back().startsWith("Duration: '9:99'")) << main.reports.back().toStdString();
    EXPECT_EQ(units->currentText(), "Metric (m)");
    EXPECT_EQ(Child<QLabel>("Sito_LAB")->text(), site);
    EXPECT_EQ(main.window.Study().SiteAndLimits().Units, UnitSystem::Metric);

    // Chosen in the lane closure check, the same.
    Press("Limiti_BTN");
    auto* check = TopLevel<TVerificaChiusura>();
    ASSERT_NE(check, nullptr);
    auto* checkUnits = check->findChild<QComboBox*>("Unita_CMB");
    // The same holds through the lane closure check's own selector: a second message, and its
    // limit still reads 3200.
    checkUnits->setCurrentIndex(checkUnits->findText("US customary (ft, mi)"));
    ASSERT_EQ(main.reports.size(), 2);
    EXPECT_TRUE(main.reports.back().startsWith("Duration: '9:99'")) << main.reports.back().toStdString();
    EXPECT_EQ(checkUnits->currentText(), "Metric (m)");
    EXPECT_EQ(check->findChild<QLineEdit*>("Coda_massima_TXT")->text(), "3200");
    EXPECT_EQ(main.window.Study().SiteAndLimits().Units, UnitSystem::Metric);
    EXPECT_EQ(Child<QLineEdit>("Durata_TXT")->text(), "9:99") << "the typed text stays to be mended";

    // Mended, the change goes through in every window.
    Child<QLineEdit>("Durata_TXT")->setText("8:00");
    // With the duration readable again, the switch goes through in both windows without a message.
    checkUnits->setCurrentIndex(checkUnits->findText("US customary (ft, mi)"));
    EXPECT_EQ(main.reports.size(), 2) << main.reports.join('\n').toStdString();
    EXPECT_EQ(units->currentText(), "US customary (ft, mi)");
    EXPECT_EQ(window->LastCheck().has_value(), true);
}

TEST_F(DayPlanWindowTest, CopiesAndReportsWhatItShows)
{
    Open();
    Press("Esempio_BTN");
    QApplication::setActiveWindow(TopLevel<TPianoGiornaliero>());
    // Ctrl+C on the window copies the results as data, in text and HTML forms.
    QTest::keyClick(TopLevel<TPianoGiornaliero>(), Qt::Key_C, Qt::ControlModifier);
    // As data: a header, a measure per row, the number as shown with its unit apart, and a
    // time with its minute from the start of the counts.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    const QStringList lines = copied->text().split('\n');
    EXPECT_EQ(lines.value(0), "Measure\tValue\tUnit\tMinutes from the start");
    // Start shows its clock time and, in a column of its own, its minute from the start of the
    // counts: 21:00 is 1260.
    EXPECT_EQ(lines.value(1), "Start\t21:00\t\t1260");
    EXPECT_TRUE(lines.contains("Open capacity\t3600\tveh/h\t"));
    // chopped(4) drops ' min' from the cell, so the copy's number must match the one the window
    // shows.
    EXPECT_TRUE(lines.contains("Longest wait\t" + Cell("Longest wait").chopped(4) + "\tmin\t")) << copied->text().toStdString();
    EXPECT_TRUE(lines.contains("Overall\tmeets the limits\t\t"));
    // The HTML form carries the same cells as a table, with the unit in its own cell.
    EXPECT_TRUE(copied->html().contains("<td>Duration</td><td>8:00</td><td>h:mm</td>"));

    // The report's results read as the window's, rounded alike.
    QStringList shown;
    auto* results = Child<QTableWidget>("Risultati_TXT");
    for (int row = 0; row < results->rowCount(); ++row)
        shown << results->item(row, 0)->text() + ": " + results->item(row, 1)->text();
    const ReportContents report = TopLevel<TPianoGiornaliero>()->Report();
    QStringList reported;
    // The report's second table begins with the window's result rows, in the same order and the
    // same wording.
    for (const ResultRow& row : report.Tables.at(1).Rows)
        reported << row.Label + ": " + row.Value;
    EXPECT_EQ(reported.mid(0, shown.size()), shown);

    saveTo = folder.filePath("plan.pdf");
    // Ctrl+R writes the report as a PDF to the chosen file. Poppler's tools read it back, and the
    // rest of the test is skipped where they are absent.
    QTest::keyClick(TopLevel<TPianoGiornaliero>(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    const std::optional<QString> text = test::Poppler("pdftotext", {*saveTo, "-"});
    const std::optional<QString> info = test::Poppler("pdfinfo", {*saveTo});
    if (!text || !info)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+1\\n"))) << info->toStdString();
    for (const char* expected : {"day plan", "21:00", "meets the limits", "Closure map", "Queue length"})
        EXPECT_TRUE(text->contains(QString::fromLatin1(expected))) << expected;
    // Each chart fitted to its place on the page: legends whole, clock ticks along the axes.
    for (const char* expected : {"Chiusura - Closure", "In chiusura - Closure capacity", "Aperta - Open capacity",
                                 "Massima - Longest allowed", "04:00", "20:00", "Inizio - Start"})
        EXPECT_TRUE(text->contains(QString::fromLatin1(expected))) << expected;
    // The page filled: rendered as a reader shows it, the charts reach down to its last inch.
    const QString picture = folder.filePath("page");
    // Rendered at 36 dots per inch, the lowest pixel darker than gray 200 must lie within two
    // inches (72 pixels) of the bottom of the page.
    ASSERT_TRUE(test::Poppler("pdftoppm", {"-r", "36", "-png", "-singlefile", *saveTo, picture}));
    const QImage page(picture + ".png");
    ASSERT_FALSE(page.isNull());
    int lowestInk = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                lowestInk = y;
    EXPECT_GT(lowestInk, page.height() - 2 * 36) << "of " << page.height();
    // The header says what the page rests on: the program's version, the counts' source and interval.
    const QString flat = text->simplified();
    // The version comes from the build's macro, so the header follows the project's version.
    EXPECT_TRUE(flat.contains(QStringLiteral("Zorvanta " ZORVANTA_PROJECT_VERSION ": day plan"))) << flat.toStdString();
    EXPECT_TRUE(flat.contains("Counts: the example day, of our own making; 96 of 15 minutes over a day."))
        << flat.toStdString();

    // Counts opened from a file are named by it; a count changed by hand says so.
    saveTo = folder.filePath("counts.csv");
    Press("Salva_conteggi_BTN");
    openFrom = saveTo;
    Press("Apri_conteggi_BTN");
    // Opened from a file, the counts are named by the file. A hand change then replaces that name
    // with words saying so.
    EXPECT_TRUE(TopLevel<TPianoGiornaliero>()->Report().Subtitle.contains("Counts: file counts.csv; 96 of 15"));
    auto* view = Child<QTableView>("Conteggi_TXT");
    view->model()->setData(view->model()->index(3, 1), 9);
    EXPECT_TRUE(TopLevel<TPianoGiornaliero>()->Report().Subtitle.contains("Counts: entered or changed by hand"));
}

TEST_F(DayPlanWindowTest, AScreenReaderFindsNamedFieldsTablesChartsAndPressableButtons)
{
    TPianoGiornaliero* window = Open();
    Press("Esempio_BTN");
    Settle();  // the least-delay start's Use is enabled, and pressable, once the map arrives
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    // A field's accessible name joins both words of its label, the Italian and the English.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QLineEdit>("Inizio_TXT"))->text(QAccessible::Name),
              "Inizio Start");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QTableView>("Conteggi_TXT"))->text(QAccessible::Name), "Counts");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<ChartView>("Grafico_mappa"))->text(QAccessible::Name),
              "Closure map");
    EXPECT_EQ(Child<QComboBox>("Unita_CMB")->accessibleName(), "Units");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QWidget>("Grafici_SCR"))->text(QAccessible::Name), "Charts");
    // Every command button must offer a press action and carry a description.
    for (const char* name : {"Esempio_BTN", "Incolla_BTN", "Apri_conteggi_BTN", "Conteggi_stazione_BTN",
                             "Salva_conteggi_BTN", "Calcola_BTN", "Limiti_BTN", "Copia_BTN", "Relazione_BTN",
                             "Stima_BTN", "Usa_Durata_massima_BTN", "Usa_Inizio_migliore_BTN"}) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Child<QPushButton>(name));
        ASSERT_NE(button->actionInterface(), nullptr) << name;
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) << name;
        EXPECT_FALSE(button->text(QAccessible::Description).isEmpty()) << name;
    }
    QAccessibleTableInterface* counts =
        QAccessible::queryAccessibleInterface(Child<QTableView>("Conteggi_TXT"))->tableInterface();
    ASSERT_NE(counts, nullptr);
    // The counts table names its count column and names each time cell by its clock time: row 29
    // is 07:15.
    EXPECT_EQ(counts->columnDescription(1), "Count");
    EXPECT_EQ(counts->cellAt(29, 0)->text(QAccessible::Name), "07:15");
}

}  // namespace
}  // namespace zorvanta
