/*
 * Sets up a ChartView at 586 by 261 pixels for each test, with helpers that map chart values to
 * widget pixels and back, drive mouse drags through QtTest, and probe rendered images for colours.
 * The mapping helpers read the view's current PlotArea and axis ranges on every call, so they
 * follow any zoom, pan or resize, but only once that change has happened. LeftDrag and RightDrag
 * press, move to the midpoint, move to the end and release, which is the sequence the zoom and pan
 * tests rely on. ExpectDefaultBarsAndLine builds on PixelOf to check the default bar chart
 * wherever the current axes place it.
 */
#pragma once

// The chart widget at the main window's default size, with the axis mapping the tests need
// to find where a value is drawn, and mouse drags driven through QtTest.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

#include "ChartBuilders.h"
#include "ChartGeometry.h"
#include "ChartView.h"
#include "QueueCases.h"

namespace zorvanta::chart_test {

// Tests use these to build queue results whose values are infinite or NaN.
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();


// Only the low 24 bits, the RGB part of a QRgb, are compared, so alpha is ignored: 0xFF0000FF and
// 0x000000FF count as the same blue.
inline bool IsColor(QRgb pixel, QRgb expected) { return (pixel & 0xFFFFFFu) == (expected & 0xFFFFFFu); }

// A NaN end fails isfinite, and equal ends fail the strict `<`, so an empty or degenerate range is
// rejected as well as an infinite one.
inline bool IsFiniteRange(const ChartView::AxisRange& range)
{
    return std::isfinite(range.Lower) && std::isfinite(range.Upper) && range.Lower < range.Upper;
}

// A chart of the main window's default size.
class ChartViewTest : public testing::Test {
protected:
    void SetUp() override { view.resize(586, 261); }

    void ShowView()
    {
        // Waiting for exposure lets the mouse events and grabs that follow reach a mapped window.
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    double PixelX(double x) const
    {
        const QRect area = view.PlotArea();
        const ChartView::AxisRange range = view.XRange();
        // Linear in the range: with the range 0 to 13, a left edge of 40 and a width of 520, x =
        // 6.5 maps to 40 + 0.5 * 520 = 300.
        return area.left() + (x - range.Lower) / (range.Upper - range.Lower) * area.width();
    }
    double PixelY(double y) const
    {
        const QRect area = view.PlotArea();
        const ChartView::AxisRange range = view.YRange();
        // Values are measured upward from area.bottom(), because pixel rows grow downward. With
        // the range 0 to 12800, a bottom of 220 and a height of 200, y = 6400 maps to 120.
        return area.bottom() - (y - range.Lower) / (range.Upper - range.Lower) * area.height();
    }
    double PixelToX(int pixel) const
    {
        const QRect area = view.PlotArea();
        const ChartView::AxisRange range = view.XRange();
        // The inverse of PixelX for a whole pixel. Tests use it to learn which value a rounded
        // drag point really stands for.
        return range.Lower + (pixel - area.left()) / static_cast<double>(area.width()) * (range.Upper - range.Lower);
    }
    QPoint PixelOf(double x, double y) const
    {
        // lround rounds to the nearest pixel, with halves going away from zero, so PixelOf lies
        // within half a pixel of PixelX and PixelY.
        return {static_cast<int>(std::lround(PixelX(x))), static_cast<int>(std::lround(PixelY(y)))};
    }

    // Whether a pixel of the colour lies within `reach` pixels of (x, y) in the column x.
    static bool ColorNearInColumn(const QImage& image, QPoint at, QRgb color, int reach)
    {
        // Scans 2 * reach + 1 rows centred on at.y(). image.valid skips rows outside the image, so
        // a point near the top or bottom edge is never read out of range.
        for (int y = at.y() - reach; y <= at.y() + reach; ++y)
            if (image.valid(at.x(), y) && IsColor(image.pixel(at.x(), y), color))
                return true;
        return false;
    }

    void LeftDrag(QPoint from, QPoint to)
    {
        // The move to the midpoint gives the view motion with the button held before the final
        // move and the release.
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&view, (from + to) / 2);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    }
    void RightDrag(QPoint from, QPoint to)
    {
        QTest::mousePress(&view, Qt::RightButton, {}, from);
        QTest::mouseMove(&view, (from + to) / 2);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::RightButton, {}, to);
    }

    // The bars, the gap at the peak hour and the capacity line of the default inputs, at the
    // places the current axes give them (also when zoomed).
    void ExpectDefaultBarsAndLine(const QImage& image) const
    {
        // h is half the common width of 11 bars. Red bars stand right of their hour and blue bars
        // left of it, so probing h pixels to that side lands in the middle of the bar.
        const int h = BarWidthPixels(view.PlotArea().width(), 11) / 2;
        const QRgb red = qRgb(255, 0, 0);
        const QRgb blue = qRgb(0, 0, 255);
        const QRgb white = qRgb(255, 255, 255);
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(1, 1500) + QPoint(h, 0)), red)) << "red bar right of hour 1";
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(2, 1500) + QPoint(h, 0)), red)) << "red bar right of hour 2";
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(0.5, 400) - QPoint(h, 0)), blue)) << "blue bar left of 0.5";
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(0.5, 400) + QPoint(h, 0)), white)) << "nothing right of 0.5";
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(4, 400) - QPoint(h, 0)), blue)) << "blue bar left of hour 4";
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(13, 400) - QPoint(h, 0)), blue)) << "blue bar left of hour 13";
        // At the peak hour 3, two pixels on either side must be white, so no bar of either colour
        // stands there.
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(3, 400) - QPoint(2, 0)), white)) << "no blue bar at the peak hour";
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(3, 400) + QPoint(2, 0)), white)) << "no red bar at the peak hour";
        EXPECT_TRUE(IsColor(image.pixel(PixelOf(2, 400) - QPoint(2, 0)), white)) << "no blue bar at hour 2";
        // The green capacity line sits at 1000. Hours 3 and 12.6 must touch it and 13.4 must not,
        // which bounds where the line ends.
        EXPECT_TRUE(ColorNearInColumn(image, PixelOf(3, 1000), qRgb(0, 128, 0), 1)) << "capacity line";
        EXPECT_TRUE(ColorNearInColumn(image, PixelOf(12.6, 1000), qRgb(0, 128, 0), 1)) << "capacity line";
        EXPECT_FALSE(ColorNearInColumn(image, PixelOf(13.4, 1000), qRgb(0, 128, 0), 1)) << "line ends at 13";
    }

    // gtest builds a new fixture for each test, so every test starts with a fresh widget.
    ChartView view;
};

}  // namespace zorvanta::chart_test
