// The capacity estimate: the form's texts read by method with each step in words, wrong fields
// named, and Use filling the day plan's capacities and drop, or the main window's capacity from
// the lane closure check; Cancel changes nothing.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "CapacityTexts.h"
#include "MainWindowHarness.h"
#include "NumberText.h"
#include "PianoGiornaliero.h"
#include "StimaCapacita.h"
#include "VerificaChiusura.h"

namespace zorvanta {
namespace {

using apptest::MainWindowHarness;

TEST(CapacityForm, EachMethodGivesItsStepsAndTheCapacitiesItFills)
{
    // The defaults, written with the comma this estimate is read with.
    CapacityFormTexts texts = DefaultCapacityFormTexts(',');
    // 3 to 2 lanes, drums, urban, day, 13,4 %, 10 % trucks as 2 cars, 2300 pc/h/ln.
    const CapacityProposal newer = EstimateCapacity(texts, ',');
    // 2059.47 x 2 = 4118.94, / 1.1 = 3744.49, kept as 3744; the 1.1 is 10 % trucks counted as 2
    // cars, 1 + 0.1 x (2 - 1).
    EXPECT_EQ(newer.ClosureCapacity, 3744) << "1783.5 / 0.866 = 2059.47 pc/h/ln, x 2 lanes / 1.1";
    EXPECT_EQ(newer.PreBreakdownCapacity, 3744) << "the closure capacity is the pre-breakdown one";
    EXPECT_EQ(newer.QueueDischarge, 3243) << "1783.5 pc/h/ln x 2 lanes / 1.1";
    // The drop is the form's 13,4 %: 3744 x 0.866 = 3243.
    EXPECT_DOUBLE_EQ(newer.DropPercent, 13.4) << "with its drop, the closure capacity discharges at 3243";
    // Open capacity takes the 3 lanes normally open, not the 2 the closure leaves.
    EXPECT_EQ(newer.OpenCapacity, 6273) << "2300 x 3 / 1.1";
    EXPECT_EQ(newer.Summary, "HCM 6th/7th edition work zone: pre-breakdown capacity 3744 veh/h; a standing queue "
                             "leaves at the queue discharge rate, 3243 veh/h, 13,4 % less.");
    EXPECT_TRUE(newer.Steps.join('\n').contains("= 1783,5 pc/h/ln")) << newer.Steps.join('\n').toStdString();
    EXPECT_TRUE(newer.Steps.join('\n').contains("0 ft (0,00 m)"));

    // The 2010 method reads only its own fields; Franco is not among them, so its wrong text must
    // pass unread.
    texts.Method = CapacityMethod::ShortTerm2010;
    texts["Corsie_normali"] = "2";
    texts["Corsie_aperte"] = "1";
    texts["Mezzi_pesanti"] = "29";
    texts["Intensita"] = "-160";
    texts["Franco"] = "too far" /* not this method's: not read */;
    const CapacityProposal shortTerm = EstimateCapacity(texts, ',');
    // Measured in queued conditions: the queue leaves at it, so no drop comes on top.
    EXPECT_EQ(shortTerm.QueueDischarge, 1116);
    EXPECT_EQ(shortTerm.ClosureCapacity, 1116);
    EXPECT_EQ(shortTerm.DropPercent, 0.0);
    // The 2010 rate has no pre-breakdown value, so the optional stays empty.
    EXPECT_FALSE(shortTerm.PreBreakdownCapacity.has_value());
    EXPECT_TRUE(shortTerm.Summary.startsWith("HCM 2010 short-term work zone: queue discharge rate 1116 veh/h"))
        << shortTerm.Summary.toStdString();
    EXPECT_TRUE(shortTerm.Steps.join('\n').contains("(1600 - 160 - 0) pc/h/ln")) << shortTerm.Steps.join('\n').toStdString();

    // No trucks and no drop are estimates too.
    CapacityFormTexts none = DefaultCapacityFormTexts('.');
    none["Mezzi_pesanti"] = "0";
    none["Calo_capacita"] = "0";
    const CapacityProposal plain = EstimateCapacity(none, '.');
    EXPECT_EQ(plain.DropPercent, 0.0);
    EXPECT_EQ(plain.QueueDischarge, plain.ClosureCapacity) << "with no drop the queue leaves at the capacity";
    // No trucks means dividing by 1: 2300 x 3 = 6900.
    EXPECT_EQ(plain.OpenCapacity, 6900) << "2300 x 3 lanes, no trucks";

    // Each case breaks one field of fresh defaults through a plain function pointer, which
    // captureless lambdas convert to, and gives the exact message expected.
    const struct {
        void (*Break)(CapacityFormTexts&);
        const char* Message;
    } wrong[] = {
        {[](CapacityFormTexts& t) { t["Corsie_aperte"] = "x"; }, "Lanes open: 'x' is not a number"},
        {[](CapacityFormTexts& t) { t["Corsie_aperte"] = "4"; },
         "Lanes open: 4 is not from 1 to the 3 lanes normally open"},
        {[](CapacityFormTexts& t) { t["Mezzi_pesanti"] = "120"; },
         "Share of trucks: '120' is not a percentage from 0 to 100"},
        {[](CapacityFormTexts& t) { t["Franco"] = "4"; }, "Lateral clearance: '4' is not from 0 m to 12 ft"},
        {[](CapacityFormTexts& t) { t["Calo_capacita"] = "60"; }, "Capacity drop: '60' is not a percentage from 0 to 50"},
        {[](CapacityFormTexts& t) { t["Equivalente"] = "0,5"; }, "Truck equivalent: '0,5' is not 1 or more"},
    };
    for (const auto& c : wrong) {
        CapacityFormTexts broken = DefaultCapacityFormTexts(',');
        c.Break(broken);
        try {
            EstimateCapacity(broken, ',');
            // Reaching this line means the broken field was accepted.
            ADD_FAILURE() << c.Message;
        } catch (const ConversionError& error) {
            // Only ConversionError is caught; any other exception ends the test as an error.
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
}

// Finds the first visible top-level widget of type T; the visibility test passes over hidden
// windows of that type, and nullptr means none is showing.
template <typename T>
T* TopLevel()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(top); found != nullptr && found->isVisible())
            return found;
    return nullptr;
}

TEST(CapacityEstimate, UseFillsTheDayPlanAndTheMainWindowsCapacity)
{
    MainWindowHarness main{'.'};
    // Ctrl+D opens the day plan as its own top-level window, found next by type.
    QTest::keyClick(&main.window, Qt::Key_D, Qt::ControlModifier);
    auto* plan = TopLevel<TPianoGiornaliero>();
    ASSERT_NE(plan, nullptr);
    plan->findChild<QPushButton*>("Esempio_BTN")->click();

    plan->findChild<QPushButton*>("Stima_BTN")->click();
    // The estimate dialog is a child of the plan, so it is looked up there rather than among
    // top-level widgets.
    auto* dialog = plan->findChild<TStimaCapacita*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Stima della capacita' - Capacity estimate");
    // The method's own fields only.
    EXPECT_TRUE(dialog->findChild<QLineEdit*>("Franco_TXT")->isVisibleTo(dialog));
    // Intensita belongs to the 2010 method, hidden while the default method is chosen.
    EXPECT_FALSE(dialog->findChild<QLineEdit*>("Intensita_TXT")->isVisibleTo(dialog));
    dialog->findChild<QLineEdit*>("Franco_TXT")->setText("1.8");
    // The unit label follows the typed text: 1.8 / 0.3048 = 5.91 ft.
    EXPECT_EQ(dialog->findChild<QLabel*>("Franco_UNT")->text(), "[m] = 5.91 ft") << "the HCM's feet beside metres";
    dialog->findChild<QLineEdit*>("Corsie_aperte_TXT")->setText("9");
    // An invalid field puts its message at the head of the steps instead of the working.
    EXPECT_TRUE(dialog->findChild<QLabel*>("Passi_LAB")->text().startsWith("Lanes open: 9"));
    dialog->findChild<QPushButton*>("Usa_BTN")->click();
    EXPECT_TRUE(dialog->isVisible()) << "a wrong field keeps the form open";
    dialog->findChild<QLineEdit*>("Corsie_aperte_TXT")->setText("1");
    dialog->findChild<QPushButton*>("Usa_BTN")->click();
    // The plan is written with the dot separator, the open capacity and drop as the estimate gave
    // them.
    EXPECT_EQ(plan->findChild<QLineEdit*>("Capacita_aperta_TXT")->text(), "6273");
    EXPECT_EQ(plan->findChild<QLineEdit*>("Calo_capacita_TXT")->text(), "13.4");
    const QString closureCapacity = plan->findChild<QLineEdit*>("Capacita_chiusura_TXT")->text();
    EXPECT_NE(closureCapacity, "1500");
    EXPECT_EQ(plan->LastCheck().has_value(), true) << "checked again with the estimate";
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    EXPECT_TRUE(plan->findChild<QLabel*>("Stima_LAB")->text().contains("pre-breakdown capacity"));

    // Cancel changes nothing.
    plan->findChild<QPushButton*>("Stima_BTN")->click();
    // Reopened, the dialog may show as a top-level window or stay a child of the plan; either
    // lookup finds it.
    dialog = TopLevel<TStimaCapacita>() ? TopLevel<TStimaCapacita>() : plan->findChild<TStimaCapacita*>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("Corsie_aperte_TXT")->setText("2");
    dialog->findChild<QPushButton*>("Annulla_BTN")->click();
    EXPECT_EQ(plan->findChild<QLineEdit*>("Capacita_chiusura_TXT")->text(), closureCapacity);

    // Opened again, the form has what the user typed; the 2010 method's rate is a discharge
    // rate already: the closure capacity takes it and the drop is 0.
    plan->findChild<QPushButton*>("Stima_BTN")->click();
    // Still one dialog object, reused, which is why its fields keep the text typed before Cancel.
    ASSERT_EQ(plan->findChildren<TStimaCapacita*>().size(), 1);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Corsie_aperte_TXT")->text(), "2") << "as typed before Cancel";
    dialog->findChild<QLineEdit*>("Corsie_aperte_TXT")->setText("1");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Franco_TXT")->text(), "1.8");
    // Index 1 is the 2010 method, which hides the default method's rows.
    dialog->findChild<QComboBox*>("Metodo_CMB")->setCurrentIndex(1);
    // Activating the layout applies the hidden rows to the geometry before positions are compared.
    dialog->layout()->activate();
    // The steps stand right under the 2010 method's last field, with no blank where the other rows were.
    const auto* ramp = dialog->findChild<QLineEdit*>("Rampa_TXT");
    const auto* steps = dialog->findChild<QLabel*>("Passi_LAB");
    // The gap from the ramp field's bottom to the steps' top must stay under two field heights.
    EXPECT_LT(steps->mapTo(dialog, QPoint(0, 0)).y() - ramp->mapTo(dialog, QPoint(0, ramp->height())).y(), 2 * ramp->height());
    EXPECT_TRUE(steps->alignment() & Qt::AlignTop) << "the steps' text at the top of their room, not in its middle";
    dialog->findChild<QPushButton*>("Usa_BTN")->click();
    EXPECT_EQ(plan->findChild<QLineEdit*>("Calo_capacita_TXT")->text(), "0.0");
    // 1600 / 1.1 = 1454.5, kept as 1455.
    EXPECT_EQ(plan->findChild<QLineEdit*>("Capacita_chiusura_TXT")->text(), "1455")
        << "1600 pc/h/ln through one lane, 10 % trucks as 2 cars";
    EXPECT_TRUE(plan->findChild<QLabel*>("Stima_LAB")->text().contains("with no drop"));
    // Typing appends to the drop field, so it no longer holds the estimate's value.
    QTest::keyClicks(plan->findChild<QLineEdit*>("Calo_capacita_TXT"), "5");
    EXPECT_TRUE(plan->findChild<QLabel*>("Stima_LAB")->text().isEmpty()) << "a typed drop is the user's own";

    // The lane closure check writes its estimate into the main window's capacity and processes.
    QTest::keyClick(&main.window, Qt::Key_L, Qt::ControlModifier);
    auto* check = TopLevel<TVerificaChiusura>();
    ASSERT_NE(check, nullptr);
    check->findChild<QPushButton*>("Stima_BTN")->click();
    auto* checkDialog = check->findChild<TStimaCapacita*>();
    ASSERT_NE(checkDialog, nullptr);
    // Use is pressed through its accessible press action, the way assistive tools reach it.
    QAccessibleInterface* use = QAccessible::queryAccessibleInterface(checkDialog->findChild<QPushButton*>("Usa_BTN"));
    ASSERT_NE(use->actionInterface(), nullptr);
    use->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The main window's queue leaves at its capacity: the queue discharge rate, not the 3744 before breakdown.
    QTRY_COMPARE(main.window.findChild<QLineEdit*>("Capacita_TXT")->text(), QString("3243"));
    EXPECT_EQ(main.Column(1).value(0), "4800") << "Processed: Vehicles Max of the defaults";
}

}  // namespace
}  // namespace zorvanta
