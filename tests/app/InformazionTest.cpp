/*
 * Tests the information window and the logo artwork it shows. Each InformationWindowTest builds a
 * fresh TInformazioni and checks, in turn, its starting state, the geometry of its rows at several
 * sizes, label fonts, band colours, how ShowInFront, Back and close hide and restore it, and the
 * back button's hover and press tints. The helpers find named children, count the visible
 * information windows among all top-level widgets, and read grabbed pixels by logical position.
 * One test pairs the window with a real TMenuGEN to show that the main window's commands keep
 * working while it is open. The logo tests check LogoImage's colour order and its painting at a
 * display scale, and where TLogoPicture draws it.
 */
#include "Informazion.h"
#include "LogoArtwork.h"
#include "MenuGE.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using zorvanta::TInformazioni;

namespace {

// Compared exactly by the pixel tests: Background for the window's fill around the rows, Band for
// the title and button bands.
const QColor Background(0x1A, 0x1A, 0x1A);
const QColor Band(0xC8, 0x40, 0x00);

// findChild searches recursively, so labels nested in a band, such as Titolo_LAB inside
// Titolo_REC, are found too; a missing name records a failure and returns null.
template <typename T = QWidget>
T* Child(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Every top-level widget is checked, so a second TInformazioni made by a repeated show would count
// as 2; hidden ones count 0.
int VisibleInformationWindows()
{
    const auto windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
        return qobject_cast<TInformazioni*>(w) != nullptr && w->isVisible();
    }));
}

// The grab is taken at the device pixel ratio; resetting the image's ratio to 1 makes pixelColor
// take physical coordinates, so the logical point is scaled: at ratio 2, logical (2, 68) reads
// physical (4, 136).
QColor PixelOf(QWidget& widget, QPoint at)
{
    QImage image = widget.grab().toImage();
    image.setDevicePixelRatio(1.0);
    return image.pixelColor(at * widget.devicePixelRatioF());
}

class InformationWindowTest : public testing::Test {
protected:
    TInformazioni window;
};

TEST_F(InformationWindowTest, StartsHiddenAsAnIndependentNonModalWindow)
{
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.objectName(), "Informazioni");
    EXPECT_EQ(window.windowTitle(), "Informazioni");
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // 384 is also the width that every label text must fit in the font test below.
    EXPECT_EQ(window.size(), QSize(384, 567));
}

struct RowPlace {
    const char* name;
    int top;     // logical pixels from the top of the client area; negative: from the bottom
    int height;  // logical pixels
};

// Every row spans the window's width; the button band stays docked to the bottom.
TEST_F(InformationWindowTest, RowsAreStackedFromTheTopAndFollowTheWidth)
{
    // A negative top counts from the bottom, so at height 700 the button band starts at 700 - 64 =
    // 636; the other rows keep fixed tops at every size.
    const std::vector<RowPlace> rows = {
        {"Titolo_REC", 0, 64},  {"logo_IMG", 74, 256}, {"Descrizione_LAB", 330, 54},
        {"Label2", 384, 40},    {"Label1", 424, 40},   {"Label3", 464, 40},
        {"Pulsanti_REC", -64, 64}};
    ShowInFront(window);
    // The default size, then one larger and one narrower, so a row that kept a fixed width or
    // moved with the height would fail.
    for (const QSize size : {QSize(384, 567), QSize(520, 700), QSize(300, 640)}) {
        window.resize(size);
        for (const RowPlace& row : rows) {
            const QWidget* widget = Child(window, row.name);
            ASSERT_NE(widget, nullptr);
            const int top = row.top >= 0 ? row.top : size.height() + row.top;
            EXPECT_EQ(widget->geometry(), QRect(0, top, size.width(), row.height))
                << row.name << " at " << size.width() << "x" << size.height();
        }
        // The title label fills its band at every width, while the back button stays 100 by 64 at
        // the band's left edge.
        const auto* title = Child(window, "Titolo_LAB");
        EXPECT_EQ(title->geometry(), QRect(0, 0, size.width(), 64));
        EXPECT_EQ(title->parentWidget(), Child(window, "Titolo_REC"));
        const auto* back = Child(window, "Annulla_BTN");
        EXPECT_EQ(back->geometry(), QRect(0, 0, 100, 64));
        EXPECT_EQ(back->parentWidget(), Child(window, "Pulsanti_REC"));
    }
}

struct LabelLook {
    const char* name;
    int pixelSize;
    bool bold;
};

// Each text is white, centred, in its size, and fits the designed width unclipped.
TEST_F(InformationWindowTest, LabelsHaveTheirFontAndFitTheWindow)
{
    // Sizes are pixel sizes, so label->font().pixelSize() must match them and point-sized fonts
    // would not pass.
    const std::vector<LabelLook> labels = {{"Titolo_LAB", 36, true},
                                           {"Descrizione_LAB", 38, true},
                                           {"Label2", 28, false},
                                           {"Label1", 20, false},
                                           {"Label3", 20, false}};
    for (const LabelLook& look : labels) {
        const auto* label = Child<QLabel>(window, look.name);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty()) << look.name;
        EXPECT_EQ(label->font().pixelSize(), look.pixelSize) << look.name;
        EXPECT_EQ(label->font().bold(), look.bold) << look.name;
        EXPECT_EQ(label->alignment(), Qt::AlignCenter) << look.name;
        EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::white)) << look.name;
        // Measured with each label's own font against the default width of 384, so no text is
        // wider than the designed window.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), 384) << look.name;
    }
    EXPECT_EQ(Child<QLabel>(window, "Titolo_LAB")->text(), "Zorvanta");
}

TEST_F(InformationWindowTest, VersionLabelShowsTheProjectVersion)
{
    // The version macro is a string literal, joined to "versione " at compile time.
    EXPECT_EQ(Child<QLabel>(window, "Label2")->text(), "versione " ZORVANTA_PROJECT_VERSION);
}

TEST_F(InformationWindowTest, BackgroundAndBandsAreFilled)
{
    // (2, 68) lies in the gap between the title band (rows 0 to 63) and the logo (from row 74);
    // (380, 565) lies in the button band at the default height, right of the 100-pixel button.
    EXPECT_EQ(PixelOf(window, {2, 68}), Background);       // margin below the title band
    EXPECT_EQ(PixelOf(window, {380, 2}), Band);            // title band, right of the name
    EXPECT_EQ(PixelOf(window, {380, 565}), Band);          // button band, right of the button
}

TEST_F(InformationWindowTest, ShowingTwiceGivesOneWindowInFront)
{
    ShowInFront(window);
    // A second ShowInFront on a visible window must reuse it rather than add a window.
    ShowInFront(window);
    EXPECT_EQ(VisibleInformationWindows(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(InformationWindowTest, FirstShowingIsCentredOnThePrimaryScreen)
{
    ShowInFront(window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry includes the window decorations, so the whole frame is centred; 2 pixels of
    // Manhattan distance allow for halving odd sizes.
    const QPoint offset = window.frameGeometry().center() - area.center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(InformationWindowTest, ShowingRestoresAMinimisedWindow)
{
    ShowInFront(window);
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    ShowInFront(window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

// Hiding is not destroying: the window comes back as it was, where the user left it.
TEST_F(InformationWindowTest, BackAndCloseHideAndShowingAgainRestoresItAsLeft)
{
    ShowInFront(window);
    // Moved by an offset so that a show which re-centred the window would be caught.
    const QPoint leftAt = window.pos() + QPoint(37, 23);
    window.move(leftAt);
    // Captured before hiding and compared after the next show, so any change to the contents fails
    // the test.
    const QImage before = window.grab().toImage();

    auto* back = Child<QAbstractButton>(window, "Annulla_BTN");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(VisibleInformationWindows(), 0);

    ShowInFront(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), leftAt);
    EXPECT_EQ(window.grab().toImage(), before);

    // close() returns true once the close is accepted; the same object is then shown again at the
    // place it was left.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    ShowInFront(window);
    EXPECT_EQ(window.pos(), leftAt);
    EXPECT_EQ(VisibleInformationWindows(), 1);
}

// A stand-in for the main window: it must stay usable while the information window shows.
TEST_F(InformationWindowTest, OtherWindowsStayUsableWhileItShows)
{
    // activeModalWidget staying null means the information window does not block others, and the
    // spy proves the click reached the other window.
    QPushButton other(QStringLiteral("other"));
    other.show();
    ShowInFront(window);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QSignalSpy clicked(&other, &QPushButton::clicked);
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

// Closing the last ordinary window ends the event loop although this one is still open.
TEST_F(InformationWindowTest, DoesNotKeepTheProgramRunning)
{
    // Heap-allocated so the queued close can run on it inside the event loop; exec returns 0 only
    // if the information window, still visible, does not keep the loop alive.
    auto mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    ShowInFront(window);
    // With delay 0 the close runs only once exec has started its loop.
    QTimer::singleShot(0, mainWindow.get(), &QWidget::close);
    // A safety net only: if the loop failed to end, leave it with a distinct code.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // After 20000 ms exec returns 99 instead of 0, so a loop that never ended fails the
    // expectation instead of hanging.
    safetyNet.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// The button text stays for screen readers; the user sees only a grey arrow whose ground
// turns faint blue under the mouse and stronger blue while pressed.
TEST_F(InformationWindowTest, BackButtonIsAnArrowTintedByHoverAndPress)
{
    auto* back = Child<QPushButton>(window, "Annulla_BTN");
    auto* band = Child(window, "Pulsanti_REC");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), "Annulla");
    EXPECT_EQ(back->accessibleName(), "Annulla");
    EXPECT_EQ(back->cursor().shape(), Qt::PointingHandCursor);
    ShowInFront(window);

    // The band and the button share their top-left corner, so (50, 14) is the same point in both;
    // (50, 32) is the centre of the 100 by 64 button, where the arrow sits.
    const QPoint ground(50, 14);  // inside the button, away from the arrow
    const QColor arrow = PixelOf(*band, {50, 32});
    EXPECT_NE(arrow, Band);
    // Channels within 2 of each other count as grey.
    EXPECT_LE(std::abs(arrow.red() - arrow.blue()), 2) << "the arrow is grey";
    EXPECT_LE(std::abs(arrow.red() - arrow.green()), 2) << "the arrow is grey";
    EXPECT_EQ(PixelOf(*band, ground), Band) << "transparent ground";

    // The enter event is sent straight to the button, and the band is grabbed, so the button's
    // ground is read over the band's fill.
    QEnterEvent enter(QPointF(50, 32), QPointF(50, 32), back->mapToGlobal(QPointF(50, 32)));
    QApplication::sendEvent(back, &enter);
    const QColor hovered = PixelOf(*band, ground);
    EXPECT_GT(hovered.blue(), Band.blue());

    // Held down during the grab, so the pressed tint is read; the release then completes a click
    // before the Leave event.
    QTest::mousePress(back, Qt::LeftButton, {}, QPoint(50, 32));
    const QColor pressed = PixelOf(*band, ground);
    EXPECT_GT(pressed.blue(), hovered.blue());
    QTest::mouseRelease(back, Qt::LeftButton, {}, QPoint(50, 32));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(back, &leave);
    EXPECT_EQ(PixelOf(*band, ground), Band);
}

// The real main window: its Information icon shows this one window, and its other
// commands keep working while it is open.
TEST(InformationWithMainWindowTest, CommandsKeepWorkingWhileItIsOpen)
{
    // Save target for both charts; the directory and its files go when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    zorvanta::TMenuGEN mainWindow('.');
    TInformazioni information;
    QStringList errors;
    mainWindow.SetInformationWindow(&information);
    mainWindow.SetErrorReporter([&errors](const QString& text) { errors << text; });
    // Each chart's proposed name plus ".png" inside the folder, so the files are named
    // "Veicoli.png" and "Veicoli entranti.png".
    mainWindow.SetSaveFileChooser([&folder](const QString& proposed) -> std::optional<QString> {
        return folder.filePath(proposed + ".png");
    });
    mainWindow.show();

    auto* informationIcon = Child(mainWindow, "Informazioni_IMG");
    ASSERT_NE(informationIcon, nullptr);
    QTest::mouseClick(informationIcon, Qt::LeftButton);
    // Two clicks on the icon must still leave exactly one visible information window.
    QTest::mouseClick(informationIcon, Qt::LeftButton);
    EXPECT_EQ(VisibleInformationWindows(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QTest::mouseClick(Child(mainWindow, "Analisi_IMG"), Qt::LeftButton);
    const auto* table = Child<QTableWidget>(mainWindow, "Tabella_TXT");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->item(8, 1), nullptr);
    // Row 8 is the total delay: with the default inputs, Area 1 of 2000 plus Area 2 of 10000 gives
    // 12000.
    EXPECT_EQ(table->item(8, 1)->text(), "12000");

    QTest::mouseClick(Child(mainWindow, "Salva_grafico_1_IMG"), Qt::LeftButton);
    QTest::mouseClick(Child(mainWindow, "Salva_grafico_2_IMG"), Qt::LeftButton);
    // QFileInfo reports size 0 for a missing file, so size > 0 shows the file was written with
    // content.
    EXPECT_TRUE(QFileInfo(folder.filePath("Veicoli.png")).size() > 0);
    EXPECT_TRUE(QFileInfo(folder.filePath("Veicoli entranti.png")).size() > 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    EXPECT_TRUE(information.isVisible());
}

// Logo ----------------------------------------------------------------------------------

struct Centroid {
    double sumY = 0;
    int count = 0;
    // -1 stands for no matching pixel; the test first requires more than 50 of each.
    double MeanY() const { return count > 0 ? sumY / count : -1.0; }
};

TEST(LogoArtworkTest, VehiclesAreGreenWhiteAndRedFromTheTopInTwoLanes)
{
    // Converted to ARGB32 so pixelColor and the alpha check read plain values whatever format
    // LogoImage returns.
    const QImage logo = zorvanta::LogoImage(512).convertToFormat(QImage::Format_ARGB32);
    // Near the vehicles' own body colours only, so lane lines, brake lights and the
    // orange ring do not count.
    const std::vector<QColor> bodies = {QColor(0x00, 0x92, 0x46), QColor(0xF4, 0xF5, 0xF0),
                                        QColor(0xCE, 0x2B, 0x37)};
    std::vector<Centroid> left(bodies.size()), right(bodies.size());
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QColor c = logo.pixelColor(x, y);
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                // Manhattan distance over the three channels; up to 12 counts as the body colour.
                const int distance = std::abs(c.red() - bodies[i].red()) +
                                     std::abs(c.green() - bodies[i].green()) +
                                     std::abs(c.blue() - bodies[i].blue());
                // Pixels with three equal channels are left out, so pure grey and white lane paint
                // is not counted; a body colour with unequal channels still is.
                const bool laneLine = c.red() == c.green() && c.green() == c.blue();
                if (distance <= 12 && !laneLine) {
                    // Halves of the 512-pixel image: x below 256 is the left lane.
                    Centroid& lane = x < 256 ? left[i] : right[i];
                    lane.sumY += y;
                    ++lane.count;
                }
            }
        }
    }
    for (const auto* lane : {&left, &right}) {
        for (const Centroid& colour : *lane)
            EXPECT_GT(colour.count, 50);
        // A smaller mean y is higher in the image, so each lane's colours must run top to bottom
        // in the order of bodies.
        EXPECT_LT((*lane)[0].MeanY(), (*lane)[1].MeanY()) << "green above white";
        EXPECT_LT((*lane)[1].MeanY(), (*lane)[2].MeanY()) << "white above red";
    }
    EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0) << "the corners stay transparent";
}

// At a high display scale the logo is painted at full resolution, not enlarged from 256.
TEST(LogoArtworkTest, IsPaintedAtTheDisplayScale)
{
    // At ratio 2 a 256 logo is 512 physical pixels; setting the same ratio on the plain 512 image
    // lets the images compare equal only if the pixels match.
    const QImage scaled = zorvanta::LogoImage(256, 2.0);
    EXPECT_EQ(scaled.size(), QSize(512, 512));
    EXPECT_EQ(scaled.devicePixelRatio(), 2.0);
    QImage full = zorvanta::LogoImage(512, 1.0);
    full.setDevicePixelRatio(2.0);
    EXPECT_EQ(scaled, full);
}

TEST_F(InformationWindowTest, LogoIsDrawnCentredAt256)
{
    auto* picture = Child<zorvanta::TLogoPicture>(window, "logo_IMG");
    ASSERT_NE(picture, nullptr);
    // Centred in the 384-pixel width: (384 - 256) / 2 = 64.
    EXPECT_EQ(picture->LogoRect(), QRectF(64, 0, 256, 256));

    QImage image = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    const qreal ratio = picture->devicePixelRatioF();
    QRect drawn;
    // Grows a rectangle over every pixel that differs from the background, giving the bounds of
    // what was painted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Background)
                drawn |= QRect(x, y, 1, 1);
    // From physical to logical pixels, rounding outward so the whole drawing stays inside the
    // rectangle.
    const QRect logical(QPoint(qFloor(drawn.left() / ratio), qFloor(drawn.top() / ratio)),
                        QPoint(qCeil(drawn.right() / ratio), qCeil(drawn.bottom() / ratio)));
    // The 3-pixel tolerance allows for antialiased edges; 319 is 64 + 256 - 1, the last column of
    // the logo.
    EXPECT_NEAR(logical.left(), 64, 3);
    EXPECT_NEAR(logical.right(), 319, 3);
    EXPECT_NEAR(logical.top(), 0, 3);
    EXPECT_NEAR(logical.bottom(), 255, 3);
}

}  // namespace
