#include "ReadoutPainter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>

namespace zorvanta {
namespace {

// The label is never cut at an edge: inside the plot where it fits, else inside the whole
// chart over its axes, and a line wider than the chart shortened with an ellipsis.
TEST(ReadoutLayoutTest, TheLabelStaysInsideTheChart)
{
    const QFont font = QGuiApplication::font();
    const QRect chart(0, 0, 300, 200);
    const QRect plot(60, 20, 220, 140);
    const QString wide = QStringLiteral("Demand 1000 veh/h, capacity 2000 veh/h (closed)");
    const struct {
        const char* Name;
        QPoint Pointer;
        QStringList Lines;
        QRect Room;
    } cases[] = {
        {"a short label by the pointer", {100, 100}, {"07:00"}, plot},
        {"a short label at the plot's right edge", {278, 100}, {"07:00 to 08:00"}, plot},
        {"a label wider than the plot", {270, 30}, {wide}, chart},
        {"a label taller than the plot", {100, 100}, QStringList(12, "07:00"), chart},
        {"a line wider than the chart", {150, 100}, {wide + wide + wide}, chart},
    };
    for (const auto& c : cases) {
        const ReadoutLayout layout = LayOutReadout(plot, chart, c.Pointer, {}, {}, c.Lines, font);
        const QRect drawn = layout.Label.adjusted(0, 0, 1, 1);  // the frame's pixel beyond the box
        EXPECT_TRUE(c.Room.contains(drawn)) << c.Name;
        EXPECT_TRUE(chart.contains(drawn)) << c.Name;
    }
    const ReadoutLayout elided = LayOutReadout(plot, chart, {150, 100}, {}, {}, {wide + wide + wide}, font);
    EXPECT_TRUE(elided.Lines.front().endsWith(QChar(0x2026))) << elided.Lines.front().toStdString();
    EXPECT_EQ(LayOutReadout(plot, chart, {100, 100}, {}, {}, {wide}, font).Lines.front(), wide)
        << "a line that fits stays whole";
}

}  // namespace
}  // namespace zorvanta
