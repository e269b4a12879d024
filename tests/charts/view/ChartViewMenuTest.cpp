// The chart's own menu: a right click without a drag opens it, a right drag pans instead.
#include "ChartViewFixture.h"
#include "QueueCases.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zorvanta::chart_test {
namespace {

// Each test starts with a shown view holding the bar chart at automatic ranges, so right clicks
// land on a drawn plot.
class ChartViewMenuTest : public ChartViewTest {
protected:
    void SetUp() override
    {
        ChartViewTest::SetUp();
        ShowView();
        view.SetContents(EnteringChartContents(cases::kDefaults, cases::kDefaultResults));
    }

    void TearDown() override
    {
        // QApplication is shared by all tests, so a menu left open here would otherwise be the
        // active popup that the next test finds.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Returns null when no popup is open or when the active popup is not a QMenu.
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    static QStringList Texts(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << action->text();
        return texts;
    }

    // Returns the first action whose text matches exactly, or null when there is none.
    static QAction* Action(QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // Press and release at the same point with no move between them: the case that must open the
    // menu instead of panning.
    QMenu* RightClick()
    {
        const QPoint at = view.PlotArea().center();
        QTest::mousePress(&view, Qt::RightButton, {}, at);
        QTest::mouseRelease(&view, Qt::RightButton, {}, at);
        return OpenMenu();
    }
};

TEST_F(ChartViewMenuTest, RightClickOpensTheMenuAndChangesNoRange)
{
    QMenu* menu = RightClick();
    ASSERT_NE(menu, nullptr);
    // QStringList compares element by element, so reordering the two actions also fails.
    EXPECT_EQ(Texts(*menu), QStringList({"Copy image", "Save image..."}));
    // Automatic ranges after the click show that it did not pan.
    EXPECT_TRUE(view.IsAutoRange());
}

TEST_F(ChartViewMenuTest, RightDragsPanAndOpenNoMenu)
{
    const QPoint from = view.PlotArea().center();
    struct DragCase {
        const char* Name;
        QPoint Via;
        QPoint To;
    };
    // The second row releases where it pressed, yet it went 40 pixels away first; it must still
    // count as a pan, not a click.
    const DragCase cases[] = {
        {"away", from + QPoint(30, 20), from + QPoint(60, 40)},
        {"away and back to the press point", from + QPoint(40, 0), from},
    };
    for (const DragCase& row : cases) {
        // Resetting the contents makes the ranges automatic again, so the IsAutoRange check sees
        // only this row's pan.
        view.SetContents(EnteringChartContents(cases::kDefaults, cases::kDefaultResults));
        QTest::mousePress(&view, Qt::RightButton, {}, from);
        QTest::mouseMove(&view, row.Via);
        QTest::mouseMove(&view, row.To);
        QTest::mouseRelease(&view, Qt::RightButton, {}, row.To);
        EXPECT_EQ(OpenMenu(), nullptr) << row.Name;
        EXPECT_FALSE(view.IsAutoRange()) << row.Name << ": the chart was panned";
    }
}

TEST_F(ChartViewMenuTest, OtherButtonsOpenNoMenu)
{
    const QPoint at = view.PlotArea().center();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
        QTest::mouseClick(&view, button, {}, at);
        EXPECT_EQ(OpenMenu(), nullptr) << button;
    }
}

TEST_F(ChartViewMenuTest, CopyImagePutsTheSavedImageOnTheClipboard)
{
    QApplication::clipboard()->clear();
    // The widget is resized after SetUp showed it, so the copied image must take the new 500 by
    // 300 size, not the fixture's default.
    view.resize(500, 300);
    QMenu* menu = RightClick();
    ASSERT_NE(menu, nullptr);
    Action(*menu, "Copy image")->trigger();

    // Normalised to RGB32 before the comparison, since the clipboard may return the image in
    // another format.
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.size(), QSize(500, 300));
    EXPECT_EQ(copied, view.RenderImage());
}

TEST_F(ChartViewMenuTest, SaveImageAsksTheOwnerToSave)
{
    // The spy counts SaveRequested emissions. Checking zero before the trigger shows that opening
    // the menu alone emits nothing.
    QSignalSpy requests(&view, &ChartView::SaveRequested);
    QMenu* menu = RightClick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(requests.count(), 0) << "opening the menu asks nothing";
    Action(*menu, "Save image...")->trigger();
    EXPECT_EQ(requests.count(), 1);
}

}  // namespace
}  // namespace zorvanta::chart_test
