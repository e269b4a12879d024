// What a screen reader gets through Qt's accessibility layer: the command icons as push buttons
// whose press runs the command, the windows as windows, the table's named columns and the value
// cells' descriptions, and chart descriptions that follow each Process.
#include <QAccessible>
#include <QHeaderView>

#include "Informazion.h"
#include "MainWindowHarness.h"

namespace zorvanta {
namespace {

using apptest::MainWindowHarness;

// Returns the interface a screen reader would get for the object; a null result records a failure
// but is still returned.
QAccessibleInterface* Reader(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face;
}

class AccessibilityTest : public testing::Test {
protected:
    // The harness shows the main window with '.' as decimal separator and waits until it is
    // active, so each test starts from a new, focused window.
    MainWindowHarness main{'.'};
};

TEST_F(AccessibilityTest, CommandIconsArePushButtonsWhosePressRunsTheCommand)
{
    TInformazioni information;
    // Without an attached information window the Informazioni_IMG press would have nothing to
    // show.
    main.window.SetInformationWindow(&information);
    for (const char* name : {"Analisi_IMG", "Salva_grafico_1_IMG", "Salva_grafico_2_IMG", "Informazioni_IMG"}) {
        QAccessibleInterface* icon = Reader(main.Child(name));
        EXPECT_EQ(icon->role(), QAccessible::Button) << name;
        ASSERT_NE(icon->actionInterface(), nullptr) << name;
        // Only the press action is required; the presses below then run it on three of the four
        // icons.
        EXPECT_TRUE(icon->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) << name;
    }

    // A press shows the button going down and up, as Qt's buttons do, and then clicks.
    const auto press = [this](const char* name) {
        Reader(main.Child(name))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    press("Analisi_IMG");
    // Waited for rather than read at once, since the press may finish through queued events.
    EXPECT_TRUE(QTest::qWaitFor([this] { return main.Column(1) == apptest::kDefaultValues; }));
    press("Salva_grafico_2_IMG");
    // The scripted chooser records the proposed name and, with no answers queued, returns nothing.
    EXPECT_TRUE(QTest::qWaitFor([this] { return main.proposals == QStringList{"Veicoli entranti"}; }));
    press("Informazioni_IMG");
    EXPECT_TRUE(QTest::qWaitFor([&information] { return information.isVisible(); }));
}

TEST_F(AccessibilityTest, WindowsAreWindows)
{
    TInformazioni information;
    EXPECT_EQ(Reader(&main.window)->role(), QAccessible::Window);
    EXPECT_EQ(Reader(&information)->role(), QAccessible::Window);
}

TEST_F(AccessibilityTest, TableNamesItsColumnsAndValuesCarryTheirMeaning)
{
    QAccessibleTableInterface* table = Reader(main.Table())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnDescription(0), "Result");
    EXPECT_EQ(table->columnDescription(1), "Value");
    // The columns are named for screen readers though the header is hidden from sight.
    EXPECT_TRUE(main.Table()->horizontalHeader()->isHidden());

    main.ClickAt(main.Child("Analisi_IMG"));
    // Row 4 after Process: label "Peak time" and value "3", the fifth entry of kDefaultValues.
    QAccessibleInterface* label = table->cellAt(4, 0);
    QAccessibleInterface* value = table->cellAt(4, 1);
    EXPECT_EQ(label->text(QAccessible::Name), "Peak time");
    EXPECT_EQ(value->text(QAccessible::Name), "3");
    EXPECT_EQ(value->text(QAccessible::Description), "End of the peak, when the queue is longest, in hours.");
}

TEST_F(AccessibilityTest, EditedValueCellTooltipOpensWithItsCurrentText)
{
    main.ClickAt(main.Child("Analisi_IMG"));
    // Setting the text directly leaves the item as a committed edit would, and the tooltip then
    // starts with the new text, followed by the row's explanation on a second line.
    main.Table()->item(5, 1)->setText("fourteen");  // as a committed edit leaves it
    EXPECT_EQ(main.Table()->item(5, 1)->toolTip(),
              "fourteen\nWhen the queue has cleared and both curves meet, in hours.");
}

TEST_F(AccessibilityTest, ChartsDescribeWhatTheyShowAfterEachProcess)
{
    QAccessibleInterface* lower = Reader(main.Chart("Chart1"));
    QAccessibleInterface* upper = Reader(main.Chart("Chart2"));
    EXPECT_EQ(lower->text(QAccessible::Description), "Empty chart: run Process to draw it.");
    EXPECT_EQ(upper->text(QAccessible::Description), "Empty chart: run Process to draw it.");

    main.ClickAt(main.Child("Analisi_IMG"));
    // Default inputs: the queue grows at 2000 - 1000 = 1000 vehicles per hour for 2 hours, giving
    // 2000 at hour 3, and drains at 1000 - 800 = 200 per hour, so it clears 10 hours later, at
    // hour 13.
    EXPECT_EQ(lower->text(QAccessible::Description),
              "Vehicles entered and left against time in hours. The queue starts at hour 1, is longest at hour 3 "
              "with 2000 vehicles, and clears at hour 13.");
    EXPECT_EQ(upper->text(QAccessible::Description),
              "Entering vehicles per hour as bars: 800 at the normal flow, 2000 during the peak from hour 1 to "
              "hour 3. The capacity is 1000 vehicles per hour.");

    // Normal flow 1200, peak 2000, capacity 1000, duration 2: the queue still reaches (2000 -
    // 1000) × 2 = 2000, but since the capacity is not above 1200 it never drains, and the
    // description says so.
    main.SetInputs("1200", "2000", "1000", "2");
    main.ClickAt(main.Child("Analisi_IMG"));
    EXPECT_EQ(lower->text(QAccessible::Description),
              "Vehicles entered and left against time in hours. The queue starts at hour 1, has 2000 vehicles at "
              "hour 3 when the peak ends, and never clears: the capacity is not above the normal flow.");
}

}  // namespace
}  // namespace zorvanta
