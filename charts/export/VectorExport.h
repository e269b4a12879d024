#pragma once

#include <functional>

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

namespace zorvanta {

/// Draws a chart, background included, onto a paint device in the chart's logical units,
/// each `scale` device units: the painter's first transform. The device resolves fonts at
/// 96 units per inch, as the screen does, so texts keep their size relative to the chart.
using ChartDrawing = std::function<void(QPaintDevice& device, qreal scale)>;

/// The drawing as an SVG document of that logical size titled `title`: lines and bars as
/// shapes, texts as text. Empty when the size is empty, or in a build without Qt Svg.
QByteArray EncodeSvg(const ChartDrawing& draw, const QSize& size, const QString& title);

/// The drawing as a one-page PDF titled `title` whose page is that logical size in points:
/// one unit is one point, fonts included, so the page looks as the chart on screen. Lines and
/// bars are shapes, texts searchable text. Empty when the size is empty or the writer fails.
QByteArray EncodePdf(const ChartDrawing& draw, const QSize& size, const QString& title);

}  // namespace zorvanta
