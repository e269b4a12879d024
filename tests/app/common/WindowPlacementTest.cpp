// Where a side window goes on its first showing, and how a placed window's misplacements by the
// window manager are answered, without a window manager.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

#include "WindowPlacement.h"

namespace zorvanta {
namespace {

const QRect kWorkArea(0, 0, 1280, 800);

struct BesideCase {
    const char* Name;
    QRect Anchor;
    QRect KeepInView;
    QSize Outer;
    QSize Minimum;
    QRect Expected;
    QRect WorkArea = kWorkArea;
};

// The main window centred on a 1280 x 800 screen, its fields and icons down its left side.
const QRect kCentredMain(194, 125, 892, 550);
const QRect kCentredFields(194, 125, 300, 270);
constexpr int kTitleBar = 30;

TEST(BesideFrame, TakesTheRoomBesideTheAnchorElseKeepsItsFieldsInSight)
{
    const std::vector<BesideCase> cases = {
        {"right of the anchor", {100, 100, 500, 400}, {100, 100, 200, 300}, {400, 300}, {200, 200},
         {600, 100, 400, 300}},
        {"exactly to the work area's right edge", {100, 100, 500, 400}, {100, 100, 200, 300}, {680, 300}, {200, 200},
         {600, 100, 680, 300}},
        {"left of an anchor at the right", {700, 100, 500, 400}, {700, 100, 200, 300}, {400, 300}, {200, 200},
         {300, 100, 400, 300}},
        {"over the anchor, narrowed right of its fields, below its title bar", kCentredMain, kCentredFields,
         {900, 760}, {500, 400}, {494, 155, 786, 645}},
        {"narrowed no further than its minimum", kCentredMain, kCentredFields, {900, 760}, {850, 400},
         {430, 155, 850, 645}},
        {"lowered no further than its minimum height", kCentredMain, kCentredFields, {900, 760}, {500, 700},
         {494, 100, 786, 700}},
        {"at the far edge of a wide screen, not against the fields", {514, 245, 892, 550}, {514, 245, 300, 270},
         {700, 500}, {500, 400}, {1220, 275, 700, 500}, {0, 0, 1920, 1040}},
        {"at the far left of fields that stand at the right", {300, 100, 980, 500}, {1000, 100, 280, 300}, {900, 500},
         {400, 300}, {0, 130, 900, 500}},
        {"level with the anchor's top where the height allows", {100, 500, 500, 200}, {100, 500, 200, 100},
         {400, 250}, {200, 200}, {600, 500, 400, 250}},
        {"raised to stay inside the work area", {100, 500, 500, 200}, {100, 500, 200, 100}, {400, 400}, {200, 200},
         {600, 400, 400, 400}},
        {"no taller than the work area", {100, 100, 500, 400}, {100, 100, 200, 300}, {400, 1000}, {200, 200},
         {600, 0, 400, 800}},
    };
    for (const BesideCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QRect frame = BesideFrame(c.Anchor, c.KeepInView, kTitleBar, c.Outer, c.Minimum, c.WorkArea);
        EXPECT_EQ(frame, c.Expected);
        EXPECT_TRUE(c.WorkArea.contains(frame)) << "inside the work area";
        // Over the anchor, only a window held at its minimum width may cover the fields.
        if (frame.intersects(c.Anchor) && frame.width() > c.Minimum.width()) {
            EXPECT_FALSE(frame.intersects(c.KeepInView)) << "the fields stay in sight";
        }
        // Over the anchor, its title bar's buttons stay within reach unless the height forbids it.
        if (frame.intersects(c.Anchor) && frame.height() > c.Minimum.height()) {
            EXPECT_GE(frame.top(), c.Anchor.top() + kTitleBar) << "the title bar stays in reach";
        }
    }
}

// A stand-in for a window manager that frames a window in steps: each step reports the frame
// somewhere else until it lands where it was asked to be.
TEST(FrameCorrections, AnswersEachDistinctMisplacementUpToThreeTimes)
{
    const QRect wanted(300, 200, 600, 400);
    const std::vector<QRect> steps = {
        {300, 178, 600, 400},  // the client area placed where the frame belongs
        {300, 178, 600, 400},  // the same misplacement, reported by another event
        {304, 182, 600, 400},  // the border arrives
        {296, 190, 600, 400},  // the title bar arrives
    };
    FrameCorrections corrections;
    std::vector<QRect> answers;
    for (const QRect& actual : steps) {
        if (const std::optional<QRect> answer = corrections.Answer(wanted, actual))
            answers.push_back(*answer);
    }
    EXPECT_EQ(answers, std::vector<QRect>(3, wanted)) << "three distinct misplacements, three corrections";
    EXPECT_FALSE(corrections.Settled());

    EXPECT_EQ(corrections.Answer(wanted, {310, 210, 600, 400}), std::nullopt) << "a fourth is not fought";
    EXPECT_EQ(corrections.Answer(wanted, wanted), std::nullopt);
    EXPECT_TRUE(corrections.Settled());
    EXPECT_EQ(corrections.Answer(wanted, {0, 0, 600, 400}), std::nullopt)
        << "once in place, where the user moves it is theirs";
}

TEST(FrameCorrections, SettlesAtOnceWhenTheFirstReportIsInPlace)
{
    const QRect wanted(10, 20, 300, 200);
    FrameCorrections corrections;
    EXPECT_EQ(corrections.Answer(wanted, wanted), std::nullopt);
    EXPECT_TRUE(corrections.Settled());
    EXPECT_EQ(corrections.Answer(wanted, {0, 0, 300, 200}), std::nullopt);
}

}  // namespace
}  // namespace zorvanta
